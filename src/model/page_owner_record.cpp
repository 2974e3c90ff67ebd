#include "model/page_owner_record.h"

#include <fstream>

#include "base/line_io.h"
#include "base/text.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;

// The line of a file that goes with a login table ends in a tab, this mark
// and the table's suffix; lines without it (every line of a record written
// before) name a table alone.
constexpr std::string_view kLoginMark = "\tlogin-table ";

}  // namespace

PageOwners readPageOwners(const fs::path& outputDir) {
  PageOwners owners;
  const fs::path file = outputDir / kPageOwnersFile;
  std::error_code ec;
  std::ifstream in(fs::exists(file, ec) ? file : outputDir / kFormerPageOwnersFile, std::ios::binary);
  std::string line;
  while (in && readLine(in, line)) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos || tab == 0) continue;
    PageOwner owner{line.substr(0, tab), line.substr(tab + 1), {}};
    if (const auto mark = owner.table.rfind(kLoginMark); mark != std::string::npos) {
      owner.loginTable = owner.table.substr(mark + kLoginMark.size());
      owner.table.erase(mark);
    }
    owners[lowerAscii(owner.file)] = std::move(owner);
  }
  return owners;
}

std::string pageOwnerLine(const PageOwner& owner) {
  std::string line = owner.file + "\t" + owner.table;
  if (!owner.loginTable.empty()) line += std::string(kLoginMark) + owner.loginTable;
  return line;
}

}  // namespace kelo
