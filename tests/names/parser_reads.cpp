#include "names/parser_reads.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <sstream>

#include "support/temp_dir.h"

namespace kelo::testing {
namespace {

// Runs the command over copies of the files it takes, each line of its
// output split at tabs, its first field the file's own path again.
std::vector<std::vector<std::string>> runOver(const std::string& command,
                                              const std::map<std::string, std::string>& files,
                                              const std::function<bool(const std::string&)>& takes) {
  TempDir folder;
  std::string line = command;
  std::map<std::string, std::string> pathOf;
  for (const auto& [path, text] : files) {
    if (!takes(path)) continue;
    const std::string copy = (folder.path() / (std::to_string(pathOf.size()) + ".page")).string();
    writeFile(copy, text);
    pathOf[copy] = path;
    line += " '" + copy + "'";
  }
  std::vector<std::vector<std::string>> rows;
  if (pathOf.empty()) return rows;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen((line + " 2>&1").c_str(), "r"), pclose);
  EXPECT_TRUE(pipe) << command;
  if (!pipe) return rows;
  std::string out;
  char buffer[4096];
  for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, got);
  std::istringstream lines(out);
  for (std::string text; std::getline(lines, text);) {
    std::vector<std::string> fields;
    std::istringstream split(text);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    const auto original = fields.empty() ? pathOf.end() : pathOf.find(fields[0]);
    if (original == pathOf.end()) {
      ADD_FAILURE() << command << ": " << text;
      continue;
    }
    fields[0] = original->second;
    rows.push_back(std::move(fields));
  }
  return rows;
}

}  // namespace

std::vector<TokenRead> phpTokenReads(const std::map<std::string, std::string>& files) {
  std::vector<TokenRead> reads;
  for (const auto& row : runOver("php " KELO_NAMES_DIR "/php_reads.php", files,
                                 [](const std::string& path) { return path.ends_with(".php"); })) {
    if (row.size() != 4) {
      ADD_FAILURE() << "php_reads.php wrote " << row.size() << " fields";
      continue;
    }
    const NameKind kind =
        row[2] == "cookie" ? NameKind::Cookie : row[2] == "session" ? NameKind::Session : NameKind::Request;
    reads.push_back({{row[0], std::stoul(row[1]), kind}, row[3]});
  }
  return reads;
}

std::vector<HtmlField> htmlFields(const std::map<std::string, std::string>& files) {
  std::vector<HtmlField> fields;
  for (const auto& row : runOver("python3 " KELO_NAMES_DIR "/html_fields.py", files, [](const std::string& path) {
         for (const std::string_view extension : {".php", ".asp", ".inc", ".htm", ".html"})
           if (path.ends_with(extension)) return true;
         return false;
       })) {
    if (row.size() != 5) {
      ADD_FAILURE() << "html_fields.py wrote " << row.size() << " fields";
      continue;
    }
    fields.push_back({row[0], std::stoul(row[1]), std::stoul(row[2]), row[3], row[4]});
  }
  return fields;
}

}  // namespace kelo::testing
