// Where the database gives no digest (here an Access file), the ASP edit
// form keeps a long value in the visitor's Session and the update and
// delete pages compare the value read again with the kept one. Run by
// Wine's cscript: the Access edit page's own keloShownOf and the site's
// kelo_record_fingerprint.asp, over stand-ins for Session, Server and a
// recordset, each case a form opened on one record and saved on another
// (or the same) as the update page does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run/driver.h"
#include "run/writer_table.h"
#include "support/generation_fixture.h"
#include "support/required_part.h"
#include "support/vbscript_runner.h"
#include "writers/common/value_patterns.h"
#include "writers/support/asp_site_scripts.h"

namespace kelo::testing {
namespace {

struct AccessRun : GenerationFixture {
  AccessRun() {
    auto& m = model;
    m.frmDatabase.MySQLCheck.setValue(0);
    m.frmDatabase.dbName.setText("vets");
    m.frmTables.tableName.setText("visits");
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.keyNumeric.setValue(1);
    const std::vector<std::string> columns = {"id", "notes", "remarks", "height"};
    m.frmFields.chooseSearchColumns.setItems(columns);
    m.frmFields.chooseSearchColumnTypes.setItems({"numeric", "memo", "memo", "numeric"});
    m.frmFields.NullableList.setItems({"Required", "Required", "Nullable", "Nullable"});
    m.frmFields.searchColumnsList.setItems({"height"});
    m.frmFields.reportColumnsList.setItems({"height"});
    setDetailFields(columns);
    m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
    EXPECT_EQ(generatePages(run, installedWriters(), nullptr), DriverOutcome::Completed);
  }
};

std::string functionOf(const std::string& page, const std::string& name) {
  const auto start = page.find("Function " + name + "(");
  if (start == std::string::npos) return "";
  const auto end = page.find("End Function", start);
  if (end == std::string::npos) return "";
  std::string clean;
  for (char c : page.substr(start, end + 12 - start) + "\n")
    if (c != '\r') clean += c;
  return clean;
}

// Session as IIS keeps it (a missing name reads Empty), Server.URLEncode
// as writing every character but letters and digits as its code, a recordset's
// fields by name; keloTestOpen is the edit form's request and keloTestSaves
// the update's (each request with the page's globals new).
const char* kStandIns = R"(
Class KeloTestContents
     Public d
     Private Sub Class_Initialize()
          Set d = CreateObject("Scripting.Dictionary")
     End Sub
     Public Sub Remove(name)
          If d.Exists(name & "") Then d.Remove name & ""
     End Sub
End Class
Class KeloTestSession
     Public Contents
     Public SessionID
     Private Sub Class_Initialize()
          Set Contents = New KeloTestContents
          SessionID = 417
     End Sub
     Public Default Property Get Item(name)
          If Contents.d.Exists(name & "") Then Item = Contents.d.Item(name & "")
     End Property
     Public Property Let Item(name, v)
          Contents.d.Item(name & "") = v
     End Property
End Class
Class KeloTestServer
     Public Function URLEncode(s)
          Dim at, c
          URLEncode = ""
          For at = 1 To Len(s)
               c = Mid(s, at, 1)
               If InStr(1, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", c, vbBinaryCompare) > 0 Then URLEncode = URLEncode & c Else URLEncode = URLEncode & "%" & Hex(Asc(c)) & "."
          Next
     End Function
End Class
Class KeloTestField
     Public Value
End Class
Class KeloTestRow
     Public d
     Private Sub Class_Initialize()
          Set d = CreateObject("Scripting.Dictionary")
     End Sub
     Public Default Function Item(name)
          Dim f
          Set f = New KeloTestField
          f.Value = d.Item(name)
          Set Item = f
     End Function
     Public Sub SetValue(name, v)
          d.Item(name) = v
     End Sub
End Class
Dim Session, Server
Set Session = New KeloTestSession
Set Server = New KeloTestServer
Function keloTestRecord(notes, remarks)
     Dim rs
     Set rs = New KeloTestRow
     rs.SetValue "id", 1
     rs.SetValue "notes", notes
     rs.SetValue "remarks", remarks
     rs.SetValue "height", 3
     Set keloTestRecord = rs
End Function
Function keloTestOpen(rs)
     keloKeptChecking = False
     keloKeptForm = ""
     keloKeptAt = 0
     keloTestOpen = keloShownOf(rs)
End Function
Function keloTestSaves(rs, posted)
     keloKeptChecking = False
     keloKeptForm = ""
     keloKeptFrom posted
     keloTestSaves = (keloShownOf(rs) = posted)
End Function
Function keloTestLong(n)
     keloTestLong = "<p>" & String(n \ 2, "a") & Chr(233) & "m" & Chr(232) & String(n - n \ 2 - 9, "b") & "</p>"
End Function
Function keloTestAt(t, at, c)
     keloTestAt = Left(t, at - 1) & c & Mid(t, at + 1)
End Function
)";

TEST(AspKeptValuesTest, ASaveOfALongValueIsTakenOnlyWhileTheRecordHoldsWhatTheFormShowed) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the fingerprint's parts are not run");
  AccessRun run;
  const std::string shownOf = functionOf(run.output("visits_edit_detail.asp"), "keloShownOf");
  ASSERT_NE(shownOf.find("keloShownPart(rs(\"notes\").Value)"), std::string::npos) << shownOf;
  ASSERT_EQ(shownOf, functionOf(run.output("visits_edit_update.asp"), "keloShownOf"));

  // Each case: the record's notes and remarks when the form opened and
  // when it is saved (VBScript expressions over L, a 150,000-character
  // text), and whether the save is taken.
  struct Case {
    const char* what;
    const char* opened;
    const char* saved;
    bool taken;
  };
  const Case cases[] = {
      {"unchanged", "L, \"short\"", "L, \"short\"", true},
      {"unchanged, two long values", "L, L & \"x\"", "L, L & \"x\"", true},
      {"the first character changed", "L, Null", "keloTestAt(L, 1, \"[\"), Null", false},
      {"a middle character's case changed", "L, Null", "keloTestAt(L, 75001, \"A\"), Null", false},
      {"an accented letter changed", "L, Null", "Replace(L, Chr(233), Chr(234)), Null", false},
      {"the last character changed", "L, Null", "keloTestAt(L, Len(L), \"]\"), Null", false},
      {"one character longer", "L, Null", "L & \" \", Null", false},
      {"the second long value changed", "L, L", "L, keloTestAt(L, 2, \"q\")", false},
      {"the long value moved to the other column", "L, Null", "Null, L", false},
      {"made Null", "L, Null", "Null, Null", false},
      {"a short value changed", "\"a\", L", "\"b\", L", false},
      {"made long from short", "\"a\", Null", "L, Null", false},
  };
  std::string script = std::string(kStandIns) + aspSiteScript(aspIncludeFile(AspInclude::RecordFingerprint)) + shownOf +
                       "Dim L, posted\nL = keloTestLong(150000)\n";
  std::string expected;
  for (const Case& c : cases) {
    script += "posted = keloTestOpen(keloTestRecord(" + std::string(c.opened) + "))\n";
    script += "WScript.Echo \"" + std::string(c.what) + ": \" & keloTestSaves(keloTestRecord(" + c.saved + "), posted)\n";
    expected += std::string(c.what) + ": " + (c.taken ? "True" : "False") + "\n";
  }
  // The form carries the value's length and place, never the value.
  script += "WScript.Echo \"carried: \" & (Len(keloTestOpen(keloTestRecord(L, L))) < 100)\n";
  expected += "carried: True\n";
  const auto output = runVbscript(script + "WScript.Echo \"done\"\n");
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output, expected + "done\n");
}

// A fault planted in the posted form's id as the fingerprint reads it (the
// table's pattern): the id read to a character short. The form's kept
// values are not found, and an unchanged save is not taken.
TEST(AspKeptValuesTest, APlantedFaultInTheKeptFormsIdFails) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the fingerprint's parts are not run");
  AccessRun run;
  std::string fingerprint = aspSiteScript(aspIncludeFile(AspInclude::RecordFingerprint));
  const std::string sound = valuePatternBody(ValueForm::KeptForm);
  const auto at = fingerprint.find(sound);
  ASSERT_NE(at, std::string::npos) << "keloKeptFrom reads no form id by the table's pattern";
  const std::string script = std::string(kStandIns) + "%FINGERPRINT%" +
                             functionOf(run.output("visits_edit_update.asp"), "keloShownOf") + R"(
Dim L, posted
L = keloTestLong(1000)
posted = keloTestOpen(keloTestRecord(L, Null))
WScript.Echo "unchanged: " & keloTestSaves(keloTestRecord(L, Null), posted)
WScript.Echo "done"
)";
  const auto runWith = [&](const std::string& text) {
    std::string whole = script;
    whole.replace(whole.find("%FINGERPRINT%"), 13, text);
    return runVbscript(whole);
  };
  const auto soundOutput = runWith(fingerprint);
  ASSERT_TRUE(soundOutput.has_value());
  EXPECT_EQ(*soundOutput, "unchanged: True\ndone\n");
  fingerprint.replace(at, sound.size(), "K([0-9A-Za-z]{1,80})[0-9A-Za-z]");
  const auto plantedOutput = runWith(fingerprint);
  ASSERT_TRUE(plantedOutput.has_value());
  EXPECT_EQ(*plantedOutput, "unchanged: False\ndone\n");
}

// A form whose kept values the session no longer holds is refused as
// such (keloKeptGone), never taken as unchanged: an expired session, a
// form older than the session's latest eight, a fingerprint whose form id
// was altered. The latest eight are kept.
TEST(AspKeptValuesTest, AFormTheSessionKeepsNoMoreIsRefusedAsSuch) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the fingerprint's parts are not run");
  AccessRun run;
  std::string script = std::string(kStandIns) + aspSiteScript(aspIncludeFile(AspInclude::RecordFingerprint)) +
                       functionOf(run.output("visits_edit_update.asp"), "keloShownOf") + R"(
Dim L, oldest, kept, i, posted
L = keloTestLong(1000)
posted = keloTestOpen(keloTestRecord(L, Null))
Session.Contents.d.RemoveAll
WScript.Echo "expired: " & keloTestSaves(keloTestRecord(L, Null), posted) & " " & keloKeptGone
oldest = keloTestOpen(keloTestRecord(L, Null))
For i = 1 To 8
     kept = keloTestOpen(keloTestRecord(L & i, Null))
     If i = 1 Then posted = kept
Next
WScript.Echo "ninth form back: " & keloTestSaves(keloTestRecord(L, Null), oldest) & " " & keloKeptGone
WScript.Echo "eighth form back: " & keloTestSaves(keloTestRecord(L & 1, Null), posted) & " " & keloKeptGone
WScript.Echo "latest: " & keloTestSaves(keloTestRecord(L & 8, Null), kept) & " " & keloKeptGone
WScript.Echo "altered id: " & keloTestSaves(keloTestRecord(L & 8, Null), "K9" & Mid(kept, 2)) & " " & keloKeptGone
WScript.Echo "no id: " & keloTestSaves(keloTestRecord(L & 8, Null), Mid(kept, InStr(kept, "%") + 1)) & " " & keloKeptGone
WScript.Echo "changed, kept: " & keloTestSaves(keloTestRecord(L & 7, Null), kept) & " " & keloKeptGone
WScript.Echo "forms kept: " & (UBound(Split(Session("keloKeptForms"), " ")) + 1) & " values kept: " & (Session.Contents.d.Count - 2)
WScript.Echo "done"
)";
  const auto output = runVbscript(script);
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output,
            "expired: False True\n"
            "ninth form back: False True\n"
            "eighth form back: True False\n"
            "latest: True False\n"
            "altered id: False True\n"
            "no id: False True\n"
            "changed, kept: False False\n"
            "forms kept: 8 values kept: 8\n"
            "done\n");
}

// The edit form's keeping and the update's comparison of a
// 150,000-character value, each well under a second: native reads of the
// value, not a loop over its characters (which took seconds).
TEST(AspKeptValuesTest, ALongValueIsKeptAndComparedInNativeTime) {
  if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the fingerprint's parts are not run");
  AccessRun run;
  std::string script = std::string(kStandIns) + aspSiteScript(aspIncludeFile(AspInclude::RecordFingerprint)) +
                       functionOf(run.output("visits_edit_update.asp"), "keloShownOf") + R"(
Dim L, rs, changed, posted, started, opened, saved
L = keloTestLong(150000)
Set rs = keloTestRecord(L, Null)
Set changed = keloTestRecord(keloTestAt(L, 149990, "c"), Null)
started = Timer
posted = keloTestOpen(rs)
opened = Timer - started
started = Timer
WScript.Echo keloTestSaves(rs, posted) & " " & keloTestSaves(changed, posted)
saved = Timer - started
WScript.Echo "open " & FormatNumber(opened, 3) & " s, two saves " & FormatNumber(saved, 3) & " s"
WScript.Echo "fast: " & (opened < 0.5 And saved < 0.5)
WScript.Echo "done"
)";
  const auto output = runVbscript(script);
  ASSERT_TRUE(output.has_value());
  std::printf("%s", output->c_str());
  EXPECT_NE(output->find("True False\n"), std::string::npos) << *output;
  EXPECT_NE(output->find("fast: True\ndone\n"), std::string::npos) << *output;
}

}  // namespace
}  // namespace kelo::testing
