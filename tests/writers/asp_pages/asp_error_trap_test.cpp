// Every ASP file of runs that write them all (an Access file, a MySQL
// server with dates and rich text, log-in and administration pages), read
// as VBScript text: a failure is noted where it happens and reported as a
// failure. VBScript's On Error Resume Next goes on past any failing line,
// into the Then branch of a failing If among them, so each trap guards one
// step, notes Err and is switched off before anything else runs; Err read
// outside a trap is always 0. Every page declares what it sets.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "generate/asp_site_includes.h"
#include "run/driver.h"
#include "run/writer_table.h"
#include "support/generation_fixture.h"
#include "writers/asp_pages/every_page_runs.h"
#include "writers/record_entry/asp_checks.h"

namespace kelo::testing {
namespace {

namespace fs = std::filesystem;

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The first statement of a line, lower case: "if", "elseif", "do", ...
std::string firstWord(const std::string& l) {
  const auto end = l.find_first_of(" (");
  return l.substr(0, end);
}

// Each trap: opened once, closed by On Error GoTo 0 within a few lines and
// before its procedure or file ends, Err tested inside it; inside, the
// only conditions test Err (or the connection's error list, which Err
// said is filled) and no loop runs; Err is read nowhere else.
TEST(AspErrorTrapTest, EveryTrapGuardsOneStepAndNotesItsFailure) {
  for (const auto& [database, files] : allFiles()) {
    SCOPED_TRACE(database);
    std::size_t traps = 0;
    for (const auto& [name, text] : files) {
      SCOPED_TRACE(name);
      bool open = false;
      bool testedErr = false;
      int lines = 0;
      for (const std::string& statement : aspStatementLines(text)) {
        const std::string l = lower(statement);
        if (l == "on error resume next") {
          EXPECT_FALSE(open) << "a trap opened inside another";
          open = true;
          testedErr = false;
          lines = 0;
          ++traps;
          continue;
        }
        if (l == "on error goto 0") {
          EXPECT_TRUE(open) << "a trap closed that was never opened";
          EXPECT_TRUE(testedErr) << "a trap that never tests Err";
          open = false;
          continue;
        }
        const bool readsErr = l.find("err.") != std::string::npos;
        if (!open) {
          EXPECT_FALSE(readsErr) << "Err read outside a trap: " << statement;
          continue;
        }
        ++lines;
        EXPECT_LE(lines, 6) << "a trap over more than one step: " << statement;
        if (readsErr) testedErr = true;
        const std::string word = firstWord(l);
        if (word == "if" || word == "elseif") {
          const std::string condition = l.substr(word.size() + 1, l.find(" then") - word.size() - 1);
          EXPECT_TRUE(startsWith(condition, "err.number") || condition == "connect.errors.count > 0")
              << "a condition under a trap runs its branch when it fails: " << statement;
        }
        for (const char* block : {"do", "loop", "for", "next", "while", "wend", "select", "end function", "end sub"}) {
          EXPECT_FALSE(word == block || startsWith(l, std::string(block) + " ")) << "under a trap: " << statement;
        }
      }
      EXPECT_FALSE(open) << "a trap left open to the end of the file";
      // Nor in a page's <%= ... %> output.
      EXPECT_FALSE(std::regex_search(text, std::regex(R"(<%=[^%]*\bErr\.)"))) << "Err written outside a trap";
    }
    if (database != "painters_asp") {
      EXPECT_GT(traps, 10u);  // painters: search and detail pages only
    }
  }
}

// The record a save or delete compares with the edit form is locked in
// the transaction before it is read, to the commit: MySQL by its read (FOR
// UPDATE), Access by a write of a column to itself first; and the write
// runs only after the comparison.
TEST(AspErrorTrapTest, TheComparedRecordIsLockedFromItsReadToTheCommit) {
  for (const auto& [database, run] : runs().all()) {
    SCOPED_TRACE(database);
    const bool mysql = run != &runs().access;
    for (const char* name : {"dogs_delete.asp", "dogs_edit_update.asp"}) {
      SCOPED_TRACE(name);
      const std::string page = run->output(name);
      const auto begin = page.find("connect.BeginTrans");
      // (A key of several columns has the rest of it after keloKeySql; the
      // record's columns are named by keloStoredRead, and the MySQL delete
      // reads its key parts as text beside them.)
      const auto read =
          page.find("recordset.Open keloStoredRead(\"SELECT * FROM dogs WHERE dogs.id = \" & keloKeySql", begin);
      const auto lock = page.find("connect.execute \"UPDATE dogs SET name = name WHERE dogs.id = \" & keloKeySql", begin);
      const auto compared = page.find("keloShownOf(recordset)", read);
      const auto commit = page.find("connect.CommitTrans", compared);
      ASSERT_NE(begin, std::string::npos);
      ASSERT_NE(read, std::string::npos);
      ASSERT_NE(compared, std::string::npos);
      ASSERT_NE(commit, std::string::npos);
      if (mysql) {
        EXPECT_EQ(page.find(" SET `name` = `name`"), std::string::npos);
        EXPECT_NE(page.substr(read, page.find('\n', read) - read).find(" FOR UPDATE\""), std::string::npos);
      } else {
        ASSERT_NE(lock, std::string::npos) << page;
        EXPECT_LT(lock, read);
      }
      const std::string write = std::string(name) != "dogs_delete.asp" ? "connect.execute query"
                                : mysql                              ? "keloDeleted = keloDeleteStored(recordset)"
                                                                     : "recordset.Delete";
      EXPECT_LT(compared, page.find(write, compared));
      EXPECT_LT(page.find(write, compared), commit);
    }
  }
}

// The names a file declares: Dim and Const lists, procedures and their
// parameters; VBScript compares names without letter case.
std::set<std::string> declaredNames(const std::string& text) {
  std::set<std::string> names;
  static const std::regex name(R"(([A-Za-z_][A-Za-z0-9_]*))");
  static const std::regex procedure(R"(^(?:private |public )?(?:function|sub) ([a-z_][a-z0-9_]*)\s*(?:\((.*)\))?)");
  for (const std::string& statement : aspStatementLines(text)) {
    const std::string l = lower(statement);
    std::smatch m;
    if (startsWith(l, "dim ") || startsWith(l, "const ") || startsWith(l, "private ") || startsWith(l, "public ")) {
      std::string list = l.substr(l.find(' ') + 1);
      if (startsWith(list, "function ") || startsWith(list, "sub ")) {
        // handled below
      } else {
        for (std::size_t comma; !list.empty(); list = comma == std::string::npos ? "" : list.substr(comma + 1)) {
          comma = list.find(',');
          std::string item = list.substr(0, comma);
          if (std::regex_search(item, m, name)) names.insert(m[1]);
          if (startsWith(l, "const ")) break;
        }
      }
    }
    if (std::regex_search(l, m, procedure)) {
      names.insert(m[1]);
      std::string params = m[2];
      for (auto it = std::sregex_iterator(params.begin(), params.end(), name); it != std::sregex_iterator(); ++it) {
        const std::string p = (*it)[1];
        if (p != "byval" && p != "byref") names.insert(p);
      }
    }
  }
  return names;
}

// The names a file sets: "name = ...", "Set name = ...", "name(i) = ...",
// "For name = ..." and "For Each name In ...".
std::set<std::string> assignedNames(const std::string& text) {
  std::set<std::string> names;
  static const std::regex assignment(
      R"(^(?:(?:if .* then|else) )?(?:set |for each |for )?([a-z_][a-z0-9_]*)\s*(?:\([^=]*\))?\s*(?:=|in )(?!=))");
  for (const std::string& statement : aspStatementLines(text)) {
    const std::string l = lower(statement);
    if (startsWith(l, "dim ") || startsWith(l, "const ") || startsWith(l, "elseif ") || startsWith(l, "if ")) {
      if (!startsWith(l, "if ") || l.find(" then ") == std::string::npos) continue;
    }
    std::smatch m;
    if (std::regex_search(l, m, assignment)) names.insert(m[1]);
  }
  return names;
}

// Every page starts with Option Explicit, before any code of its own or of
// a file it loads, and declares every name it (or a file it loads) sets.
TEST(AspErrorTrapTest, EveryPageIsExplicitAndDeclaresWhatItSets) {
  static const std::set<std::string> builtIn = {"session", "application", "response", "request", "server", "err"};
  for (const auto& [database, files] : allFiles()) {
    SCOPED_TRACE(database);
    for (const auto& [name, text] : files) {
      if (isInclude(name)) continue;
      SCOPED_TRACE(name);
      const std::vector<std::string> statements = aspStatementLines(text);
      ASSERT_FALSE(statements.empty());
      EXPECT_EQ(statements.front(), "Option Explicit");
      // No include before it.
      const auto explicitAt = text.find("Option Explicit");
      EXPECT_EQ(text.substr(0, explicitAt).find("<!--#include"), std::string::npos);
      EXPECT_EQ(text.find("\u00ab"), std::string::npos) << "a placeholder left in the page";
      std::set<std::string> declared = declaredNames(text);
      std::set<std::string> assigned = assignedNames(text);
      static const std::regex include(R"re(<!--#include file="([^"]+)" -->)re");
      for (auto it = std::sregex_iterator(text.begin(), text.end(), include); it != std::sregex_iterator(); ++it) {
        const std::string file = (*it)[1];
        if (!files.contains(file)) continue;
        declared.merge(declaredNames(files.at(file)));
        assigned.merge(assignedNames(files.at(file)));
      }
      for (const std::string& n : assigned) {
        if (builtIn.contains(n)) continue;
        EXPECT_TRUE(declared.contains(n)) << "set and not declared: " << n;
      }
    }
  }
}

}  // namespace
}  // namespace kelo::testing
