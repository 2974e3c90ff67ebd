#include "run/page_owners.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "base/atomic_file.h"
#include "base/line_io.h"
#include "base/text.h"
#include "run/writer_table.h"
#include "run/run_spelling.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;

// File names are compared without regard to case: Windows and its web
// servers do not tell "T_detail.asp" from "t_detail.asp".
struct Owner {
  std::string file;  // as written
  std::string table;
};
using Owners = std::map<std::string, Owner>;

Owners readOwners(const fs::path& outputDir) {
  Owners owners;
  std::ifstream in(outputDir / kPageOwnersFile, std::ios::binary);
  std::string line;
  while (in && readLine(in, line)) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos || tab == 0) continue;
    owners[lowerAscii(line.substr(0, tab))] = {line.substr(0, tab), line.substr(tab + 1)};
  }
  return owners;
}

bool isFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

}  // namespace

std::vector<std::string> projectFilesOfRun(const RunOptions& o) {
  const std::string& base = o.pageBaseName;
  const std::string& ext = o.pageExt;
  const std::pair<WriterId, std::string> files[] = {
      {WriterId::AddPage, "_add" + ext},
      {WriterId::AddFormPage, "_add_form" + ext},
      {WriterId::DetailPage, "_detail" + ext},
      {WriterId::EditDetailPage, "_edit_detail" + ext},
      {WriterId::EditUpdatePage, "_edit_update" + ext},
      {WriterId::HeaderInclude, "_header.inc"},
      {WriterId::MenuPage, "_menu" + ext},
      {WriterId::SearchFormPage, "_search_form" + ext},
      {WriterId::SearchResultsPage, "_search_results" + ext},
      {WriterId::PersonalHeader, "_personal_header.inc"},
      {WriterId::PersonalFooter, "_personal_footer.inc"},
      {WriterId::DeletePage, "_delete" + ext},
      {WriterId::ReadmeFile, "_readme.txt"},
      {WriterId::ConnectFile, "_connect" + ext},
      {WriterId::ProjectStyles, "_styles.css"},
  };
  std::vector<std::string> names;
  for (const auto& [id, suffix] : files)
    if (writerWanted(id, o)) names.push_back(base + suffix);
  return names;
}

std::optional<std::string> otherTablesPageRefusal(const fs::path& outputDir, const RunOptions& options) {
  const Owners owners = readOwners(outputDir);
  if (owners.empty()) return std::nullopt;
  const std::string table = RunSpelling::spelled(options.table.name);
  for (const std::string& file : projectFilesOfRun(options)) {
    const auto owner = owners.find(lowerAscii(file));
    if (owner == owners.end() || owner->second.table == table || !isFile(outputDir / owner->second.file)) continue;
    const std::string& other = owner->second.table;
    return "The page \"" + owner->second.file + "\" in the output folder " + outputDir.string() + " was written for the table \"" +
           other + "\": the pages of the table \"" + table +
           "\" would replace it. Nothing was written.\r\n\r\n"
           "Please generate the table \"" + table + "\" into a folder of its own, or give its project a name of "
           "its own (its project file name) that names no page of the table \"" + other + "\".";
  }
  return std::nullopt;
}

void recordPageOwners(const fs::path& outputDir, const RunOptions& options, const std::vector<std::string>& written) {
  Owners owners = readOwners(outputDir);
  const auto own = projectFilesOfRun(options);
  bool changed = false;
  for (const std::string& file : written) {
    if (std::find(own.begin(), own.end(), file) == own.end()) continue;
    owners[lowerAscii(file)] = {file, RunSpelling::spelled(options.table.name)};
    changed = true;
  }
  if (!changed) return;
  std::string text;
  for (const auto& [lower, owner] : owners) {
    // A table name holding a line break cannot be kept on one line.
    if (owner.table.find_first_of("\r\n") != std::string::npos) continue;
    text += owner.file + "\t" + owner.table + "\r\n";
  }
  writeFileAtomically((outputDir / kPageOwnersFile).string(), text);
}

}  // namespace kelo
