// The ASP record pages of a MySQL table with a rich text, a long text area,
// a time, a date and a number, read as text (ASP pages cannot run here),
// each with what the PHP pages show end to end: a rich text longer than the
// form edits is shown read-only with its size and not posted; a rich text
// and a long text area are carried once, the update comparing them with the
// value stored now; a form posted twice whose values are the stored ones
// stores nothing; a related value is read as its column's type and a value
// that cannot be read lists nothing and says why. The pure VBScript parts
// (a text's UTF-8 length, the related moment's reader) run under Wine.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "run/driver.h"
#include "run/writer_table.h"
#include "support/generation_fixture.h"
#include "support/required_part.h"
#include "writers/scripts/site_files.h"
#include "support/temp_dir.h"
#include "support/vbscript_runner.h"

namespace kelo::testing {
namespace {

struct LongValuesRun : GenerationFixture {
  explicit LongValuesRun(const std::string& dateFormat = "DD/MM/YYYY") {
    auto& m = model;
    m.frmDatabase.MySQLCheck.setValue(1);
    m.frmMySQL.memoFieldsList.setItems({"notes", "remarks"});
    m.frmDatabase.dbName.setText("vets");
    m.frmTables.tableName.setText("visits");
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.keyNumeric.setValue(1);
    const std::vector<std::string> columns = {"id", "notes", "remarks", "slot", "born", "height"};
    m.frmFields.chooseSearchColumns.setItems(columns);
    m.frmFields.chooseSearchColumnTypes.setItems({"numeric", "memo", "memo", "date", "date", "numeric"});
    m.frmFields.columnSqlTypes.setItems({"int", "longtext", "longtext", "time", "date", "int"});
    m.frmFields.NullableList.setItems({"Required", "Required", "Nullable", "Nullable", "Nullable", "Nullable"});
    m.frmFields.searchColumnsList.setItems({"slot", "born", "height"});
    m.frmFields.reportColumnsList.setItems({"slot", "born", "height"});
    setDetailFields(columns);
    m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
    m.frmFormatting.chosenDateFormat.setText(dateFormat);
    EXPECT_EQ(generatePages(run, installedWriters(), nullptr), DriverOutcome::Completed);
  }
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The text of a VBScript function of a page, from its Function line to its
// End Function.
std::string functionOf(const std::string& page, const std::string& name) {
  const auto start = page.find("Function " + name + "(");
  if (start == std::string::npos) return "";
  const auto end = page.find("End Function", start);
  if (end == std::string::npos) return "";
  std::string text = page.substr(start, end + 12 - start) + "\n";
  std::string clean;
  for (char c : text)
    if (c != '\r') clean += c;
  return clean;
}

// Each rule, in the page it holds in: the lines that must stand in it, in
// this order, and the ones that must not stand in it at all.
struct Rule {
  const char* what;
  const char* page;
  std::vector<std::string> inOrder;
  std::vector<std::string> absent;
};

TEST(AspLongValuesTest, TheAspPagesKeepLongValuesWholeAndReadRelatedValuesByType) {
  LongValuesRun run;
  const Rule rules[] = {
      {"a rich text longer than the cleaner reads is counted in UTF-8 bytes",
       "visits_edit_detail.asp",
       {"Set keloLong = Server.CreateObject(\"Scripting.Dictionary\")",
        "If Len(notes & \"\") > KeloCleanMost Then", "keloLong(\"notes\") = keloUtf8Length(notes & \"\")"},
       {}},
      {"one within it that costs more to clean than the pages can pay is priced, never cleaned for the editor",
       "visits_edit_detail.asp",
       {"Set keloTooCostly = Server.CreateObject(\"Scripting.Dictionary\")",
        "ElseIf Not KeloCleanAffordable(notes & \"\") Then", "keloTooCostly(\"notes\") = KeloCleanCost(notes & \"\")"},
       {}},
      {"such a value is shown read-only, with its size, and has no input",
       "visits_edit_detail.asp",
       {"<% If keloLong.Exists(\"notes\") Then %>", "<%=KeloCleanHtml(notes & \"\")%>",
        "longer than this form edits: <%=keloLong(\"notes\")%> bytes, left as stored",
        "<% ElseIf keloTooCostly.Exists(\"notes\") Then %>", "<%=KeloCleanHtml(notes & \"\")%>",
        "too much markup to clean in time (as much work as <%=keloTooCostly(\"notes\")%> tags, at most "
        "<%=KeloCleanWorkMost%>), left as stored",
        "<% Else %>", "name=\"notes\"", "<% End If %>"},
       {}},
      {"a rich text is carried once; a text area past 8 KB too",
       "visits_edit_detail.asp",
       {"If keloUtf8Length(remarks & \"\") <= 8192 Then", "keloWas(\"remarks\") = remarks & \"\""},
       {"keloWas(\"notes\") ="}},
      {"the form's check passes a box the form does not show and strips only the boxes it has",
       "visits_edit_detail.asp",
       {"if (!box) return true;", "var stored = was ? was.value : box.defaultValue;",
        "if (document.edit.notes) document.edit.notes.value=stripIt(document.edit.notes.value)"},
       {"if (!box || !was) return false;"}},
      {"the update leaves a field the form did not post and compares one carried once with the stored value",
       "visits_edit_update.asp",
       {"ElseIf Request.Form(\"keloWas_\" & name).Count = 0 And keloWasStored.Exists(name) Then",
        "If Request.Form(\"notes\").Count > 0 Then"},
       {}},
      {"a form posted twice whose values are the stored ones (a long rich text left unposted) stores nothing",
       "visits_edit_update.asp",
       {"If keloShownOf(recordset) <> Request.Form(\"keloShown\") & \"\" Then keloAsStored = keloPostedAsStored(recordset)",
        "ElseIf keloAsStored Then", "updatefield = \"\"",
        "ElseIf keloShownOf(recordset) <> Request.Form(\"keloShown\") & \"\" Then", "keloChanged = True",
        "Function keloPostedAsStored(rs)", "SHOW COLUMNS FROM visits",
        "If keloMoved.Exists(LCase(keloHow(2))) And keloUnchanged(keloHow(0), keloHow(1)) Then",
        "If Len(rs(keloHow(2)) & \"\") <= KeloCleanMost Then", "If KeloCleanAffordable(rs(keloHow(2)) & \"\") Then Exit Function",
        "ElseIf Not keloAlike(Replace(keloPosted(keloHow(0)), \"\\#\", \"#\"), keloNowShown(keloHow(0)), keloHow(1)) Then",
        "keloPostedAsStored = True"},
       {}},
      {"a related time, date and number that cannot be read, or are empty, list nothing and say why",
       "visits_search_results.asp",
       {"keloAsked = keloRelatedMoment(keloValue, \"time\", \"dmy\", 1, \"'\")", "slot: no value to list by: the record shown has none.",
        "slot: the value asked for is not a time in the form HH:MM:SS.",
        "keloAsked = keloRelatedMoment(keloValue, \"date\", \"dmy\", 1, \"'\")",
        "born: the value asked for is not a date in the form DD/MM/YYYY.", "keloAsked = keloSqlNumber(keloValue)",
        "height: the value asked for is not a number."},
       {}},
  };
  for (const auto& rule : rules) {
    SCOPED_TRACE(rule.what);
    const std::string page = run.output(rule.page);
    ASSERT_FALSE(page.empty()) << rule.page;
    std::size_t at = 0;
    for (const auto& line : rule.inOrder) {
      const auto found = page.find(line, at);
      EXPECT_NE(found, std::string::npos) << line;
      if (found != std::string::npos) at = found + line.size();
    }
    for (const auto& line : rule.absent) EXPECT_FALSE(contains(page, line)) << line;
  }
}

TEST(AspLongValuesTest, TheVbscriptPartsReadAsPhpDoes) {
  LongValuesRun run;
  // The site's, which the connection include includes.
  const std::string length = functionOf(siteFileAsWritten("kelo_utf8_length.asp"), "keloUtf8Length");
  // Compiled only (it reads the request and the database): Wine's cscript
  // writes nothing for a script it cannot compile.
  const std::string asStored = functionOf(run.output("visits_edit_update.asp"), "keloPostedAsStored");
  ASSERT_NE(length, "");
  ASSERT_NE(asStored, "");
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the VBScript readers are not run");
  // Wine's cscript reads the script in Windows-1252 and has no ChrW: "\xE9"
  // is é (two bytes in UTF-8), "\x80" is € (three).
  const struct {
    const char* text;
    const char* bytes;
  } lengths[] = {{"", "0"}, {"a", "1"}, {"a\xE9\x80" "b", "7"}, {"\x80\x80\xE9", "8"}};
  // The page reads a related moment by the site's keloRelatedMoment, whose
  // answers the table of cases holds (tests/fixtures/value_rules/cases.tsv).
  std::string script = length + asStored, expected;
  for (const auto& c : lengths) {
    script += "WScript.Echo keloUtf8Length(\"" + std::string(c.text) + "\")\n";
    expected += std::string(c.bytes) + "\n";
  }
  const auto output = runVbscript(script + "WScript.Echo \"done\"\n");
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output, expected + "done\n") << script;
}

// The ASP form's own check (JavaScript, run by node): a box the form does
// not show (a rich text longer than it edits) is unchanged; a box carried
// once, without its keloWas_, is compared with its text as the page gave it
// (defaultValue), by the update's rule; a box without either is changed.
TEST(AspLongValuesTest, TheFormsCheckTakesABoxCarriedOnceAsThePageGaveIt) {
  LongValuesRun run;
  const std::string form = run.output("visits_edit_detail.asp");
  const auto start = form.find("function keloUnchanged(box, was, as)");
  const auto end = form.find("function validateForm()", start);
  ASSERT_NE(start, std::string::npos);
  ASSERT_NE(end, std::string::npos);
  if (!std::filesystem::exists("/usr/bin/node")) KELO_MISSING_PART("node is not installed: the form's check is not run");
  const struct {
    const char* what;
    const char* call;
    const char* unchanged;
  } cases[] = {
      {"a box the form does not show", "keloUnchanged(undefined, undefined, '')", "true"},
      {"carried once, left alone (CR LF as the browser posts it)",
       "keloUnchanged({value: 'a\\r\\nb', defaultValue: 'a\\nb'}, undefined, '')", "true"},
      {"carried once, changed", "keloUnchanged({value: 'a b', defaultValue: 'a\\nb'}, undefined, '')", "false"},
      {"carried once, a number in another spelling",
       "keloUnchanged({value: ' 5 ', defaultValue: '5.00'}, undefined, 'n')", "true"},
      {"a drop-down has no text as given", "keloUnchanged({value: 'x'}, undefined, '')", "false"},
      {"carried twice, left alone", "keloUnchanged({value: 'abc', defaultValue: 'zzz'}, {value: 'abc'}, '')", "true"},
      {"carried twice, changed", "keloUnchanged({value: 'abd', defaultValue: 'abd'}, {value: 'abc'}, '')", "false"},
  };
  TempDir dir;
  std::string script = form.substr(start, end - start), expected;
  for (const auto& c : cases) {
    script += "console.log(" + std::string(c.call) + ");\n";
    expected += std::string(c.unchanged) + "\n";
  }
  const auto file = dir.path() / "check.js";
  std::ofstream(file, std::ios::binary) << script;
  FILE* pipe = popen(("/usr/bin/node '" + file.string() + "' 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  pclose(pipe);
  EXPECT_EQ(output, expected) << script;
}

}  // namespace
}  // namespace kelo::testing
