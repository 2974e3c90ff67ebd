#include "names/parser_reads.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <system_error>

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
    const std::string copy = (folder.path() / (std::to_string(pathOf.size()) + "_" + std::filesystem::path(path).filename().string())).string();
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

namespace {

NameKind kindNamed(const std::string& kind) {
  return kind == "cookie" ? NameKind::Cookie : kind == "session" ? NameKind::Session : NameKind::Request;
}

TokenRead::Form formNamed(const std::string& form) {
  return form == "literal" ? TokenRead::Form::Literal : form == "variable" ? TokenRead::Form::Variable : TokenRead::Form::Unread;
}

NameSource sourceNamed(const std::string& source) {
  return source == "post" ? NameSource::Post : source == "query" ? NameSource::Query : NameSource::Any;
}

// The row's fields after the file and its type, at least `count` of them.
bool fits(const std::vector<std::string>& row, std::size_t count, const char* helper) {
  if (row.size() >= count + 2) return true;
  ADD_FAILURE() << helper << " wrote a " << row[1] << " row of " << row.size() << " fields";
  return false;
}

bool isPhpFile(const std::string& path, const std::string& text) {
  return path.ends_with(".php") || text.find("<?php") != std::string::npos;
}

// The python3 on PATH, resolved once to the interpreter itself: a version
// manager's stand-in (pyenv's shim) spends seconds of shell scripts on each
// start, and the check starts Python once a site and once a planted fault.
const std::string& python() {
  static const std::string command = [] {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen("python3 -c 'import sys; print(sys.executable)' 2>/dev/null", "r"),
                                               pclose);
    std::string path;
    char buffer[4096];
    if (pipe)
      for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) path.append(buffer, got);
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
    std::error_code error;
    if (path.empty() || path.find('\'') != std::string::npos || !std::filesystem::is_regular_file(path, error))
      return std::string("python3");
    return "'" + path + "'";
  }();
  return command;
}

}  // namespace

PhpReading phpRead(const std::map<std::string, std::string>& files) {
  PhpReading reading;
  std::map<std::string, std::string> php;
  for (const auto& [path, text] : files)
    if (isPhpFile(path, text) && !path.ends_with(".js")) php.emplace(path, text);
  for (const auto& row : runOver("php " KELO_NAMES_DIR "/php_reads.php", php, [](const std::string&) { return true; })) {
    if (row.size() < 2) continue;
    const std::string& type = row[1];
    if (type == "read" && fits(row, 9, "php_reads.php")) {
      TokenRead read;
      read.file = row[0];
      read.offset = std::stoul(row[2]);
      read.line = std::stoul(row[3]);
      read.kind = kindNamed(row[4]);
      read.source = sourceNamed(row[5]);
      read.place = row[6];
      read.form = formNamed(row[7]);
      read.text = row[8];
      read.tail = row.size() > 9 ? row[9] : "";
      read.open = row.size() > 10 && row[10] == "1";
      reading.reads.push_back(std::move(read));
    } else if (type == "given" && fits(row, 5, "php_reads.php")) {
      reading.given.push_back({row[0], std::stoul(row[2]), row[4], row[5], row[6] == "1", false});
    } else if (type == "list" && fits(row, 3, "php_reads.php")) {
      reading.given.push_back({row[0], std::stoul(row[2]), row[4], "", false, true});
    } else if (type == "joined" && fits(row, 6, "php_reads.php")) {
      reading.joined.push_back({row[0], std::stoul(row[2]), row[4], row[5], row[6], row[7] == "1"});
    } else if (type == "assigned" && fits(row, 3, "php_reads.php")) {
      reading.assigned.push_back({row[0], std::stoul(row[2]), row[4]});
    } else if (type == "function" && fits(row, 3, "php_reads.php")) {
      TokenFunction function{row[0], row[2], std::stoul(row[3]), std::stoul(row[4]), {}};
      std::istringstream parameters(row.size() > 5 ? row[5] : "");
      for (std::string parameter; std::getline(parameters, parameter, ',');) function.parameters.push_back(parameter);
      reading.functions.push_back(std::move(function));
    } else if (type == "argument" && fits(row, 9, "php_reads.php")) {
      TokenArgument argument;
      argument.file = row[0];
      argument.offset = std::stoul(row[2]);
      argument.function = row[4];
      argument.index = std::stoul(row[5]);
      argument.form = formNamed(row[6]);
      argument.text = row[7];
      argument.tail = row[8];
      argument.open = row[9] == "1";
      argument.whole = row[10];
      reading.arguments.push_back(std::move(argument));
    } else if (type == "walk" && fits(row, 4, "php_reads.php")) {
      reading.walks.push_back({row[0], std::stoul(row[2]), kindNamed(row[4]), row[5]});
    } else if (type == "compare" && fits(row, 4, "php_reads.php")) {
      reading.compares.push_back({row[0], std::stoul(row[2]), kindNamed(row[4]), row[5]});
    } else if (type == "include" && fits(row, 1, "php_reads.php")) {
      // An include by no literal names no file the check can follow.
      reading.includes.push_back({row[0], std::stoul(row[2]), row.size() > 3 ? row[3] : ""});
    } else if (type == "redirect" && fits(row, 2, "php_reads.php")) {
      reading.redirects.push_back({row[0], std::stoul(row[2]), row[3]});
    } else if (!std::set<std::string>{"read", "walk", "compare", "include", "given", "list", "joined", "assigned",
                                      "function", "argument", "redirect"}
                    .contains(type)) {
      ADD_FAILURE() << "php_reads.php wrote " << type;
    }
  }
  return reading;
}

HtmlReading htmlRead(const std::map<std::string, std::string>& files) {
  HtmlReading reading;
  for (const auto& row : runOver(python() + " " KELO_NAMES_DIR "/html_fields.py", files, [](const std::string& path) {
         for (const std::string_view extension : {".php", ".asp", ".inc", ".htm", ".html"})
           if (path.ends_with(extension)) return true;
         return false;
       })) {
    if (row.size() < 2) continue;
    const std::string& type = row[1];
    auto number = [](const std::string& text) { return text == "-" ? 0 : std::stoi(text); };
    if (type == "form" && fits(row, 5, "html_fields.py")) {
      reading.forms.push_back(
          {row[0], std::stoul(row[2]), number(row[3]), row[4], row[5], row[6], row.size() > 7 ? row[7] : ""});
    } else if (type == "field" && fits(row, 6, "html_fields.py")) {
      reading.fields.push_back({row[0], std::stoul(row[2]), std::stoul(row[3]), row[4], row[5], number(row[6]),
                                row.size() > 7 ? row[7] : "", row.size() > 8 ? row[8] : ""});
    } else if (type == "link" && fits(row, 2, "html_fields.py")) {
      reading.links.push_back({row[0], std::stoul(row[2]), row[3], row.size() > 4 ? row[4] : ""});
    } else if (type == "include" && fits(row, 2, "html_fields.py")) {
      reading.includes.push_back({row[0], std::stoul(row[2]), row[3]});
    } else if (type == "unread" && fits(row, 3, "html_fields.py")) {
      reading.unread.push_back({row[0], std::stoul(row[2]), row[3], row[4]});
    } else if (!std::set<std::string>{"form", "field", "link", "include", "unread"}.contains(type)) {
      ADD_FAILURE() << "html_fields.py wrote " << type;
    }
  }
  return reading;
}

Readings readFiles(const std::map<std::string, std::string>& files) { return {phpRead(files), htmlRead(files)}; }

namespace {

template <typename Row>
void addRows(std::vector<Row>& into, const std::vector<Row>& from,
             const std::function<std::string(const std::string&)>& rename) {
  for (const Row& row : from) {
    std::string file = rename(row.file);
    if (file.empty()) continue;
    into.push_back(row);
    into.back().file = std::move(file);
  }
}

}  // namespace

void addReadings(Readings& into, const Readings& from,
                 const std::function<std::string(const std::string&)>& rename) {
  addRows(into.php.given, from.php.given, rename);
  addRows(into.php.joined, from.php.joined, rename);
  addRows(into.php.assigned, from.php.assigned, rename);
  addRows(into.php.functions, from.php.functions, rename);
  addRows(into.php.arguments, from.php.arguments, rename);
  addRows(into.php.reads, from.php.reads, rename);
  addRows(into.php.walks, from.php.walks, rename);
  addRows(into.php.compares, from.php.compares, rename);
  addRows(into.php.includes, from.php.includes, rename);
  addRows(into.php.redirects, from.php.redirects, rename);
  addRows(into.html.forms, from.html.forms, rename);
  addRows(into.html.fields, from.html.fields, rename);
  addRows(into.html.links, from.html.links, rename);
  addRows(into.html.includes, from.html.includes, rename);
  addRows(into.html.unread, from.html.unread, rename);
}

}  // namespace kelo::testing
