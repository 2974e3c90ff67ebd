// The pages of a run with a rich-text memo, read as text in both languages:
// each page that shows or stores the memo loads the site's allow-list
// cleaner and runs the value through it, the cleaner is written with the
// pages, and nothing of it is written for a run without rich text. ASP
// cannot run here, so its cleaner is checked as VBScript text: every block
// closed, every string literal closed on its line.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "run/driver.h"
#include "run/upload_list.h"
#include "run/writer_table.h"
#include "support/generation_fixture.h"
#include "writers/record_entry/asp_checks.h"
#include "writers/scripts/cleaner_stamp.h"
#include "writers/scripts/site_files.h"
#include "generate/clean_include.h"
#include "writers/support/cleaner_files.h"
#include "writers/support/php_check.h"

namespace kelo::testing {
namespace {

namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A run of every record page on a table with the memo "notes", edited as
// rich text unless richText is false; with a drop-down too when dropDown.
struct RichTextRun : GenerationFixture {
  RichTextRun(bool php, bool richText, bool dropDown = false) {
    auto& m = model;
    if (php) {
      m.frmDatabase.MySQLCheck.setValue(1);
      m.frmGenerate.PHP.setValue(1);
      m.frmMySQL.memoFieldsList.setItems({"notes"});
    } else {
      m.frmLoad.accessOption.select();
    }
    m.frmDatabase.dbName.setText("dogs");
    m.frmTables.tableName.setText("dogs");
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.keyNumeric.setValue(1);
    m.frmFields.chooseSearchColumns.setItems({"id", "name", "notes"});
    m.frmFields.chooseSearchColumnTypes.setItems({"numeric", "text", "memo"});
    m.frmFields.NullableList.setItems({"Required", "Required", "Nullable"});
    m.frmFields.searchColumnsList.setItems({"name", "notes"});
    m.frmFields.reportColumnsList.setItems({"name", "notes"});
    setDetailFields({"id", "name", "notes"});
    if (richText) m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
    if (dropDown) m.frmDropDown.selectedDropDownList.setItems({"notes,snippets,code,said"});
    EXPECT_EQ(generatePages(run, installedWriters(), nullptr), DriverOutcome::Completed);
  }
};

// Whether the run's upload list names the cleaner and each of its parts.
bool uploadsTheCleaner(const RunContext& run, std::string_view first, std::span<const std::string_view> parts) {
  const auto list = uploadListFor(run);
  const auto listed = [&list](std::string_view name) { return std::find(list.begin(), list.end(), name) != list.end(); };
  return listed(first) && std::all_of(parts.begin(), parts.end(), listed);
}

// Each page that shows or stores the memo, and what it must call the
// cleaner on.
struct CleanedPage {
  const char* suffix;
  const char* call;
};

TEST(RichTextPagesTest, AspPagesLoadTheCleanerAndRunTheMemoThroughIt) {
  RichTextRun run(false, true);
  EXPECT_EQ(run.output("kelo_clean.asp"), aspCleanerAsWritten());
  for (const std::string_view part : kCleanPartsAsp) EXPECT_EQ(run.output(std::string(part)), siteFileAsWritten(part));
  EXPECT_TRUE(uploadsTheCleaner(run.run, kCleanIncludeAsp, kCleanPartsAsp));
  EXPECT_FALSE(fs::exists(run.dir / "kelo_clean.php"));
  const CleanedPage pages[] = {
      {"_detail.asp", "<%=KeloCleanHtml(notes)%>"},
      {"_search_results.asp", R"(<%=KeloCleanHtml(recordset("notes"))%>)"},
      {"_edit_detail.asp", R"(Server.HTMLEncode(KeloCleanHtml(notes) & ""))"},
      {"_add.asp", "= KeloCleanHtml("},
      {"_edit_update.asp", "= KeloCleanHtml("},
  };
  const std::string include = R"(<!--#include file="kelo_clean.asp" -->)";
  for (const auto& page : pages) {
    const std::string text = run.output(std::string("dogs") + page.suffix);
    EXPECT_TRUE(contains(text, page.call)) << page.suffix;
    // Once, and after the page's Option Explicit: no code may come before it.
    const auto at = text.find(include);
    ASSERT_NE(at, std::string::npos) << page.suffix;
    EXPECT_EQ(text.find(include, at + 1), std::string::npos) << page.suffix;
    const auto explicitAt = text.find("Option Explicit");
    if (explicitAt != std::string::npos) {
      EXPECT_LT(explicitAt, at) << page.suffix;
    }
    // The memo is never written as it is stored.
    EXPECT_FALSE(contains(text, "<%=notes%>")) << page.suffix;
    EXPECT_FALSE(contains(text, R"(<%=recordset("notes")%>)")) << page.suffix;
    expectBalancedAndDeclaredOnce(text);
  }
  // The pages that neither show nor store it do not load it.
  for (const char* other : {"dogs_search_form.asp", "dogs_add_form.asp", "dogs_delete.asp"}) {
    if (fs::exists(run.dir / other)) {
      EXPECT_FALSE(contains(run.output(other), include)) << other;
    }
  }
}

// The add and update pages clean a posted rich text only once the change
// token has been checked and while the post is still valid, and only a
// value no longer than the most a rich text holds; a longer one is refused
// as posted, its field named. (The PHP pages' order is run end to end.)
TEST(RichTextPagesTest, APostIsCleanedOnlyWhenValidAndNotTooLong) {
  for (const bool php : {false, true}) {
    RichTextRun run(php, true);
    for (const char* suffix : {"_add", "_edit_update"}) {
      const std::string name = std::string("dogs") + suffix + (php ? ".php" : ".asp");
      const std::string text = run.output(name);
      const auto token = text.find(php ? "$keloValid = (isset($HTTP_SESSION_VARS['keloToken_" : "keloValid = (Not keloBadRequest And Session(\"keloToken_");
      const auto gate = text.find(php ? "if ($keloValid && keloUnfit($keloColumns, 'notes', $notes, false, $notes) == \"\")"
                                      : "If keloValid And Len(notes) <= KeloCleanMost Then");
      const auto clean = text.find(php ? "$notes = kelo_clean_html($notes);" : "notes = KeloCleanHtml(notes)");
      ASSERT_NE(token, std::string::npos) << name;
      ASSERT_NE(gate, std::string::npos) << name;
      EXPECT_LT(token, gate) << name;
      EXPECT_LT(gate, clean) << name;
      if (php) {
        // The site's keloUnfit, which the page loads.
        EXPECT_TRUE(contains(text, "require_once('kelo_column_checks.php');")) << name;
        EXPECT_TRUE(contains(run.output("kelo_column_checks.php"),
                             "return 'too long for rich text, at most ' . KELO_CLEAN_MOST . ' bytes (' . strlen($typed) . ' typed).';"))
            << name;
      } else {
        EXPECT_TRUE(contains(text, "ElseIf Len(notes) > KeloCleanMost Then")) << name;
        EXPECT_TRUE(contains(text, R"(& keloAfterCleaning("too long for rich text, at most " & KeloCleanMost & " characters (" & Len(notes) & " typed).", keloTyped, notes) & vbCrLf)")) << name;
      }
    }
  }
}

// A rich-text memo with a drop-down: the forms give it the drop-down, and
// the add and update pages store it as the editor's would be, cleaned when
// valid and refused past the most a rich text holds, in both languages.
TEST(RichTextPagesTest, AMemoWithADropDownIsCleanedAndCappedOnSave) {
  for (const bool php : {false, true}) {
    SCOPED_TRACE(php ? "PHP" : "ASP");
    RichTextRun run(php, true, true);
    const std::string ext = php ? ".php" : ".asp";
    EXPECT_FALSE(contains(run.output("dogs_edit_detail" + ext), "editor_generate('notes')"));
    for (const char* suffix : {"_add", "_edit_update"}) {
      const std::string text = run.output(std::string("dogs") + suffix + ext);
      EXPECT_TRUE(contains(text, php ? "$notes = kelo_clean_html($notes);" : "notes = KeloCleanHtml(notes)")) << suffix;
      EXPECT_TRUE(contains(text, php ? "keloUnfit($keloColumns, 'notes', $notes, false, $keloTyped)"
                                     : "ElseIf Len(notes) > KeloCleanMost Then"))
          << suffix;
    }
  }
}

TEST(RichTextPagesTest, PhpPagesLoadTheCleanerAndRunTheMemoThroughIt) {
  RichTextRun run(true, true);
  EXPECT_EQ(run.output("kelo_clean.php"), siteFileAsWritten("kelo_clean.php"));
  for (const std::string_view part : kCleanPartsPhp) EXPECT_EQ(run.output(std::string(part)), siteFileAsWritten(part));
  EXPECT_TRUE(uploadsTheCleaner(run.run, kCleanIncludePhp, kCleanPartsPhp));
  EXPECT_FALSE(fs::exists(run.dir / "kelo_clean.asp"));
  const CleanedPage pages[] = {
      {"_detail.php", "<?=kelo_clean_html($notes)?>"},
      {"_search_results.php", "echo kelo_clean_html($Row['notes']);"},
      {"_edit_detail.php", "htmlspecialchars((string)kelo_clean_html($notes), ENT_QUOTES, 'ISO-8859-1')"},
      {"_add.php", " = kelo_clean_html("},
      {"_edit_update.php", " = kelo_clean_html("},
  };
  for (const auto& page : pages) {
    const std::string text = run.output(std::string("dogs") + page.suffix);
    EXPECT_TRUE(contains(text, page.call)) << page.suffix;
    // Loaded on the line after the site's includes (which also name the
    // session), before any output.
    EXPECT_EQ(text.rfind("<?php require_once('kelo_page.php');", 0), 0u) << page.suffix;
    const auto second = text.find("\r\n") + 2;
    EXPECT_EQ(text.compare(second, 42, "<?php require_once('kelo_clean.php'); ?>\r\n"), 0) << page.suffix;
    EXPECT_FALSE(contains(text, "<?=$notes?>")) << page.suffix;
    EXPECT_FALSE(contains(text, "echo $Row['notes'];")) << page.suffix;
    if (phpInstalled()) {
      EXPECT_EQ(phpSyntaxError(run.dir / (std::string("dogs") + page.suffix)), "") << page.suffix;
    }
  }
  if (phpInstalled()) {
    EXPECT_EQ(phpSyntaxError(run.dir / "kelo_clean.php"), "");
    for (const std::string_view part : kCleanPartsPhp) EXPECT_EQ(phpSyntaxError(run.dir / std::string(part)), "") << part;
  }
}

TEST(RichTextPagesTest, ARunWithoutRichTextWritesNoCleaner) {
  for (bool php : {true, false}) {
    RichTextRun run(php, false);
    EXPECT_FALSE(fs::exists(run.dir / "kelo_clean.php"));
    EXPECT_FALSE(fs::exists(run.dir / "kelo_clean.asp"));
    for (const auto& entry : fs::directory_iterator(run.dir.path())) {
      const std::string text = readFile(entry.path());
      EXPECT_FALSE(contains(text, "kelo_clean")) << entry.path();
      EXPECT_FALSE(contains(text, "KeloClean")) << entry.path();
    }
    for (const std::string& name : uploadListFor(run.run)) EXPECT_FALSE(name.starts_with("kelo_clean")) << name;
  }
}

// The cleaner's kept markup outlives a new copy of the site: its key holds
// the cleaner's stamp, filled from its text as written, every part of it
// in place of the line that includes it, so a cleaner that differs in one
// rule of any of its files keeps its markup apart.
TEST(RichTextPagesTest, TheAspCleanersCacheKeyHoldsItsOwnStamp) {
  const std::string text = siteFileAsWritten("kelo_clean.asp");
  std::string whole = text;
  for (const std::string_view part : kCleanPartsAsp) {
    const std::string line = "<!--#include file=\"" + std::string(part) + "\" -->\r\n";
    ASSERT_TRUE(contains(whole, line)) << part;
    whole.replace(whole.find(line), line.size(), siteFileAsWritten(part));
  }
  const std::string written = aspCleanerAsWritten();
  static const std::regex stamp(R"re(\r\nConst KeloCleanVersion = "([0-9a-f]{16})"\r\n)re");
  std::smatch filled;
  ASSERT_TRUE(std::regex_search(written, filled, stamp));
  EXPECT_EQ(written.size(), text.size() - std::string("unstamped").size() + 16);
  EXPECT_TRUE(contains(whole, R"(KeloCleanCacheKey = "keloClean:" & KeloCleanVersion & ":" & length)"));
  EXPECT_EQ(stampedCleaner(whole), aspCleanerInlined());
  EXPECT_TRUE(contains(aspCleanerInlined(), "Const KeloCleanVersion = \"" + filled[1].str() + "\""));
  for (const auto& [from, to] : {std::pair{"Const KeloCleanDepth = 100", "Const KeloCleanDepth = 99"},
                                 std::pair{"KeloCleanIn(\"dropped\", name)", "KeloCleanIn(\"kept\", name)"},
                                 std::pair{"If a > b Then KeloCleanMax = a", "If a >= b Then KeloCleanMax = a"},
                                 std::pair{"If depth > 0 Then Current", "If depth > 1 Then Current"},
                                 std::pair{"If total <= KeloCleanCacheMebibytes", "If total < KeloCleanCacheMebibytes"}}) {
    std::string other = whole;
    ASSERT_TRUE(contains(other, from));
    other.replace(other.find(from), std::string(from).size(), to);
    std::smatch otherStamp;
    const std::string stamped = stampedCleaner(other);
    ASSERT_TRUE(std::regex_search(stamped, otherStamp, stamp));
    EXPECT_NE(otherStamp[1], filled[1]) << to;
  }
}

// The VBScript of the cleaner, line by line: every Class, Function, Sub, If
// block, Select, For and Do loop closed in order, each string literal closed on its line,
// one script block around it all and each function defined once; the
// Application, once locked, is unlocked before the routine can end (a lock
// left held would stop every page of the site).
TEST(RichTextPagesTest, TheAspCleanerIsWellFormedVbscript) {
  // kelo_clean.asp includes its parts before its own block; each file is
  // one script block, read here one after another as one.
  std::string first = siteFileAsWritten("kelo_clean.asp");
  for (const std::string_view part : kCleanPartsAsp) {
    const std::string line = "<!--#include file=\"" + std::string(part) + "\" -->\r\n";
    ASSERT_EQ(first.rfind(line, 0), 0u) << part;
    first.erase(0, line.size());
  }
  std::string text = "<%\r\n";
  std::vector<std::string> files{first};
  for (const std::string_view part : kCleanPartsAsp) files.push_back(siteFileAsWritten(part));
  for (const std::string& file : files) {
    ASSERT_EQ(file.rfind("<%\r\n", 0), 0u);
    ASSERT_GE(file.size(), 4u);
    EXPECT_EQ(file.substr(file.size() - 4), "%>\r\n");
    EXPECT_EQ(file.find("<%", 2), std::string::npos);
    EXPECT_EQ(file.find("%>"), file.size() - 4);
    text += file.substr(4, file.size() - 8);
  }
  text += "%>\r\n";
  std::vector<std::string> open;
  // Routine names, a class's own under its class's name (each class has
  // its Class_Initialize).
  std::set<std::string> defined;
  std::string inClass;
  const std::regex blockIf(R"(^If .* Then$)", std::regex::icase);
  const std::regex definition(R"(^(?:(?:Public|Private) )?(Function|Sub) (\w+)\()", std::regex::icase);
  // A statement continued with " _" is read as one line.
  std::vector<std::string> statements;
  bool continued = false;
  for (const std::string& line : aspStatementLines(text)) {
    if (continued) {
      statements.back() += " " + line;
    } else {
      statements.push_back(line);
    }
    continued = line.size() >= 2 && line.compare(line.size() - 2, 2, " _") == 0;
    if (continued) statements.back().erase(statements.back().size() - 2);
  }
  bool locked = false;
  int locks = 0;
  for (std::string& line : statements) {
    // Every string literal is closed: an even count of quotes.
    EXPECT_EQ(std::count(line.begin(), line.end(), '"') % 2, 0) << line;
    if (line == "Application.Lock") {
      EXPECT_FALSE(locked) << "locked twice";
      locked = true;
      ++locks;
    } else if (line == "Application.Unlock") {
      EXPECT_TRUE(locked) << "unlocked without a lock";
      locked = false;
    } else if (locked) {
      // (Exit For and Exit Do stay in the routine.)
      EXPECT_FALSE(contains(line, "Exit Function") || contains(line, "Exit Sub") || line.rfind("End Function", 0) == 0 ||
                   line.rfind("End Sub", 0) == 0)
          << "the routine can end with the Application locked: " << line;
    }
    std::smatch m;
    if (std::regex_search(line, m, definition)) {
      open.push_back(m[1].str());
      const std::string name = inClass.empty() ? m[2].str() : inClass + "." + m[2].str();
      EXPECT_TRUE(defined.insert(name).second) << "defined twice: " << name;
    } else if (std::regex_match(line, blockIf)) {
      open.push_back("If");
    } else if (line.rfind("Select Case", 0) == 0) {
      open.push_back("Select");
    } else if (line.rfind("For ", 0) == 0) {
      open.push_back("For");
    } else if (line.rfind("Class ", 0) == 0) {
      open.push_back("Class");
      inClass = line.substr(6);
    } else if (line == "Do" || line.rfind("Do While ", 0) == 0 || line.rfind("Do Until ", 0) == 0) {
      open.push_back("Do");
    } else if (line == "Next" || line == "Loop" || line.rfind("Loop ", 0) == 0 || line.rfind("End ", 0) == 0) {
      const std::string closes = line == "Next" ? "For" : line.rfind("Loop", 0) == 0 ? "Do" : line.substr(4);
      ASSERT_FALSE(open.empty()) << line;
      EXPECT_EQ(open.back(), closes) << line;
      if (closes == "Class") inClass.clear();
      open.pop_back();
    }
  }
  EXPECT_TRUE(open.empty());
  EXPECT_FALSE(locked);
  EXPECT_GT(locks, 0) << "the cleaner keeps no value in the Application";
  for (const char* name : {"KeloCleanHtml", "KeloCleanAttributes", "KeloCleanAttribute", "KeloCleanValue",
                           "KeloCleanStyle", "KeloCleanAddressAllowed", "KeloCleanText", "KeloCleanRule"}) {
    EXPECT_TRUE(defined.contains(name)) << name;
  }
}

// The two cleaners keep the same elements and drop the same ones.
TEST(RichTextPagesTest, BothCleanersKeepAndDropTheSameElements) {
  const std::string php = cleanerText(true);
  const std::string asp = cleanerText(false);
  for (const char* name : {"script", "style", "iframe", "object", "textarea", "template", "noscript"}) {
    EXPECT_TRUE(contains(php, "'" + std::string(name) + "'")) << name;
    EXPECT_TRUE(contains(asp, " " + std::string(name) + " ") || contains(asp, "\"" + std::string(name) + " ")) << name;
  }
  for (const char* name : {"blockquote", "font", "strike", "table", "caption", "img", "hr", "h6"}) {
    EXPECT_TRUE(contains(php, "'" + std::string(name) + "' =>")) << name;
    EXPECT_TRUE(contains(asp, " " + std::string(name) + " ") || contains(asp, "\"" + std::string(name) + " ")) << name;
  }
  for (const char* pattern : {R"(^([a-z][a-z0-9+.\-]*):)", R"([\x00-\x20\x7f]+)", "rgba", "hsla"}) {
    EXPECT_TRUE(contains(php, pattern)) << pattern;
    EXPECT_TRUE(contains(asp, pattern)) << pattern;
  }
}

}  // namespace
}  // namespace kelo::testing
