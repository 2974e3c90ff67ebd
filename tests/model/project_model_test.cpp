/*
 * Checks the project model's fixed layout and how it reacts to edits. The layout checks cover the
 * pages in wizard order and lookup by name, control names that are unique within a page, and a
 * control of a fitting kind for each project-file record. The reaction checks cover the fresh
 * shared values, which edits mark the project changed, and the links between controls: the
 * database type options, the DSN-less box, the server name, the table name and the results layout.
 * The last test checks the design colour table: start values, keys, sample elements and reset.
 * Each test builds its own ProjectModel, so no state passes between tests.
 */
#include "model/project_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/colour.h"
#include "model/projectfile/record_table.h"
#include "support/temp_dir.h"

namespace kelo {
namespace {

TEST(ProjectModel, PagesStandInWizardOrder) {
  ProjectModel m;
  std::vector<std::string> names;
  for (const Page* p : m.pages()) names.push_back(p->name());
  EXPECT_EQ(names, (std::vector<std::string>{"frmStart", "frmLoad", "frmDatabase", "frmTables", "frmFields",
                                             "frmMySQL", "frmFormatting", "frmAdvanced", "frmDropDown",
                                             "frmRelations", "frmDesign", "frmOptions", "frmGenerate", "frmFTP",
                                             "frmSave"}));
  // page() must hand back the same Page object that pages() lists, and null for a name no page
  // has.
  for (const Page* p : m.pages()) EXPECT_EQ(m.page(p->name()), p);
  EXPECT_EQ(m.page("frmNowhere"), nullptr);
}

TEST(ProjectModel, ControlNamesAreUniqueWithinAPage) {
  ProjectModel m;
  for (const Page* p : m.pages()) {
    std::set<std::string> seen;
    // std::set::insert returns false in .second for a name already seen, so a repeated name fails
    // here and shows the control's key.
    for (const Control* c : p->controls()) EXPECT_TRUE(seen.insert(c->name()).second) << c->key() << " twice";
  }
}

// The kind of control a record's form is written from and read into.
bool fitsForm(const RecordSpec& r, Control* c) {
  // Text records may sit in a text box, a drive list or a folder list. A TrueFalse record with
  // item >= 0 needs a check list; one with a negative item needs an option button.
  switch (r.form) {
    case RecordForm::Text:
      return dynamic_cast<TextBox*>(c) || dynamic_cast<DriveList*>(c) || dynamic_cast<FolderList*>(c);
    case RecordForm::CheckBox:
    case RecordForm::CheckBoxNumber: return dynamic_cast<CheckBox*>(c) != nullptr;
    case RecordForm::Option: return dynamic_cast<OptionButton*>(c) != nullptr;
    case RecordForm::TrueFalse:
      return r.item >= 0 ? dynamic_cast<CheckList*>(c) != nullptr : dynamic_cast<OptionButton*>(c) != nullptr;
    case RecordForm::ListIndex:
    case RecordForm::Alignment:
    case RecordForm::ItemList:
    case RecordForm::PlainList: return dynamic_cast<ListBox*>(c) != nullptr;
    case RecordForm::WholeLine:
    case RecordForm::Banner: return dynamic_cast<TextBox*>(c) != nullptr;
    // An RGB record has no control, so no control fits it; the record test skips RGB records
    // before it gets here.
    case RecordForm::RGB: return false;
  }
  // Reached only when form holds a value outside the listed cases.
  return false;
}

TEST(ProjectModel, EveryRecordOfTheProjectFileHasItsControl) {
  ProjectModel m;
  for (const RecordSpec& r : projectRecords()) {
    SCOPED_TRACE("record " + std::to_string(r.number) + " " + std::string(r.control));
    // RGB records name no control and must carry a colour instead.
    if (r.form == RecordForm::RGB) {
      EXPECT_TRUE(r.control.empty());
      ASSERT_TRUE(r.colour.has_value());
      continue;
    }
    // find takes the record's 'page.control' key, and key() must give back that exact string.
    Control* c = m.find(r.control);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->key(), r.control);
    EXPECT_TRUE(fitsForm(r, c));
  }
  // A page name alone, an unknown control on a known page, or an unknown page all give null.
  EXPECT_EQ(m.find("frmTables"), nullptr);
  EXPECT_EQ(m.find("frmTables.nothing"), nullptr);
  EXPECT_EQ(m.find("nowhere.tableName"), nullptr);
  // get<T> throws KeloError when the named control is not a T; tableName exists but is a text box.
  EXPECT_THROW(m.get<CheckBox>("frmTables.tableName"), KeloError);
}

TEST(ProjectModel, AFreshModelCountsAsUnchanged) {
  ProjectModel m;
  EXPECT_FALSE(m.shared.projectChanged);
  EXPECT_FALSE(m.shared.loadOk);
  EXPECT_EQ(m.shared.pageBaseName, "");
  // The start values of the expression opener and the quote character are checked directly.
  EXPECT_EQ(m.shared.exprOpen, "<%=");
  EXPECT_EQ(m.shared.quoteChar, "\"");
}

TEST(ProjectModel, SettingsMarkTheProjectChangedButTheLoadPagesPickerDoesNot) {
  // A real folder holding an empty dogs.sss, so the folder and file pickers get paths that exist.
  testing::TempDir dir;
  testing::writeFile(dir / "dogs.sss", "");
  struct Case {
    std::string name;
    std::function<void(ProjectModel&)> edit;
    bool marks;
  };
  // Each case edits a fresh model. Settings on the working pages mark the project changed. The
  // Load page's folder, file and new-project pickers, the welcome page and the style file chooser
  // do not.
  const std::vector<Case> cases = {
      {"text box", [](ProjectModel& m) { m.frmDesign.companyName.setText("Acme"); }, true},
      {"check box", [](ProjectModel& m) { m.frmTables.keyNumeric.setValue(1); }, true},
      {"list choice", [](ProjectModel& m) { m.frmDesign.FtSize.setListIndex(2); }, true},
      {"option", [](ProjectModel& m) { m.frmOptions.email.select(); }, true},
      {"database type", [](ProjectModel& m) { m.frmLoad.accessOption.select(); }, true},
      {"project file name", [](ProjectModel& m) { m.frmLoad.projectFile.setText("dogs"); }, true},
      {"save folder", [&dir](ProjectModel& m) { m.frmSave.saveDir.setPath(dir.path().string()); }, true},
      {"generate folder", [&dir](ProjectModel& m) { m.frmGenerate.generateDir.setPath(dir.path().string()); }, true},
      {"FTP server", [](ProjectModel& m) { m.frmFTP.ftpServer.setText("ftp.example.org"); }, true},
      {"check list click", [](ProjectModel& m) { m.frmFormatting.TwoColForms.clickItem(1); }, true},
      {"Load page folder", [&dir](ProjectModel& m) { m.frmLoad.LoadDir.setPath(dir.path().string()); }, false},
      {"Load page file",
       [&dir](ProjectModel& m) {
         // The folder is set before the file name, so dogs.sss is picked inside the temporary
         // folder.
         m.frmLoad.loadFile.setPath(dir.path().string());
         m.frmLoad.loadFile.setFileName("dogs.sss");
       },
       false},
      {"new project tick", [](ProjectModel& m) { m.frmLoad.newProjectCheck.setValue(1); }, false},
      {"welcome page", [](ProjectModel& m) { m.frmStart.ftpServer.setText("ftp.example.org"); }, false},
      {"style file chooser", [](ProjectModel& m) { m.frmDesign.globalFile.setText("/tmp/x.sss"); }, false},
  };
  // A fresh model per case, so one edit's mark cannot carry into the next case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectModel m;
    c.edit(m);
    EXPECT_EQ(m.shared.projectChanged, c.marks);
  }
}

TEST(ProjectModel, DatabaseTypeOptionsKeepTheTypeWordAndTheDatabasePageInStep) {
  enum Frame { kShown, kHidden, kKept };
  struct Case {
    std::string option;
    std::string word;
    int mysql;
    int sqlServer;
    int dsn;  // -1: kept
    Frame access, remote, sqlFrame, mysqlFrame, dbnameFrame;
    bool dbNameEmptied;
  };
  // Example: choosing mySqlOption after accessOption writes 'mysql' and ticks MySQLCheck while
  // leaving dsnCheck as it was. It shows the MySQL frames and the name row under the server name,
  // and it empties dbName from 'shop' to ''.
  const std::vector<Case> cases = {
      {"accessOption", "access", 0, 0, -1, kShown, kHidden, kHidden, kHidden, kHidden, false},
      {"sqlServerOption", "sql", 0, 1, 1, kHidden, kShown, kShown, kHidden, kHidden, false},
      {"mySqlOption", "mysql", 1, 0, -1, kHidden, kShown, kHidden, kShown, kShown, true},
  };
  const std::vector<std::string> options = {"accessOption", "sqlServerOption", "mySqlOption"};
  for (const Case& c : cases) {
    for (const std::string& before : options) {
      // Skipping the target option itself makes every select a real change of type.
      if (before == c.option) continue;
      // Each start type is tried with dsnCheck both 0 and 1, so a kept value (-1 in the table) is
      // told apart from one that is set.
      for (int dsnBefore : {0, 1}) {
        SCOPED_TRACE(c.option + " after " + before + ", dsnCheck " + std::to_string(dsnBefore));
        ProjectModel m;
        m.get<OptionButton>("frmLoad." + before).select();
        m.frmDatabase.dsnCheck.setValue(dsnBefore);
        m.frmDatabase.dbName.setText("shop");
        // Cleared before the switch, so the later EXPECT_TRUE proves that the type change on its
        // own marks the project.
        m.shared.projectChanged = false;

        m.get<OptionButton>("frmLoad." + c.option).select();

        const DatabasePage& db = m.frmDatabase;
        EXPECT_EQ(m.frmLoad.databaseType.text(), c.word);
        EXPECT_EQ(db.MySQLCheck.value(), c.mysql);
        EXPECT_EQ(db.sqlServerCheck.value(), c.sqlServer);
        EXPECT_EQ(db.dsnCheck.value(), c.dsn < 0 ? dsnBefore : c.dsn);
        // A kKept entry skips the visibility check for that frame.
        auto frame = [](const Control& f, Frame want) {
          if (want != kKept) {
            EXPECT_EQ(f.visible(), want == kShown) << f.name();
          }
        };
        frame(db.AccessFrame, c.access);
        frame(db.accessFrameset, c.access);
        frame(db.remoteDatabaseFrame, c.remote);
        frame(db.SQLFrame, c.sqlFrame);
        frame(db.MySQLFrame, c.mysqlFrame);
        frame(db.MySQLServerCheckFrame, c.mysqlFrame);
        frame(db.dbnameLabelFrame, c.dbnameFrame);
        // The place is checked only where the row is shown; for SQL Server it stays hidden.
        if (c.dbnameFrame == kShown) {
          EXPECT_EQ(db.dbnameLabelFrame.place(), DatabaseNamePlace::UnderServerName);
        }
        EXPECT_EQ(db.dbName.text(), c.dbNameEmptied ? "" : "shop");
        EXPECT_TRUE(m.shared.projectChanged);
        // The group's selected() must point at the very button that was chosen.
        EXPECT_EQ(m.frmLoad.databaseTypeGroup.selected(), &m.get<OptionButton>("frmLoad." + c.option));
      }
    }
  }
}

TEST(ProjectModel, TheDsnlessBoxShowsTheDatabaseNameRowUnderItself) {
  ProjectModel m;
  m.frmLoad.sqlServerOption.select();
  DatabasePage& db = m.frmDatabase;
  int moves = 0;
  // Counts updates of the name row, so the test can see that views are told of its move.
  db.dbnameLabelFrame.onUpdate([&moves] { ++moves; });
  db.sqlDSNlessCheck.setValue(1);
  EXPECT_TRUE(db.dbnameLabelFrame.visible());
  EXPECT_TRUE(db.SQLServerCheckFrame.visible());
  EXPECT_EQ(db.dbnameLabelFrame.place(), DatabaseNamePlace::UnderDsnlessBox);
  EXPECT_GT(moves, 0) << "the views hear of the move";
  // Unticking hides the row again and moves it back under the server name.
  db.sqlDSNlessCheck.setValue(0);
  EXPECT_FALSE(db.dbnameLabelFrame.visible());
  EXPECT_EQ(db.dbnameLabelFrame.place(), DatabaseNamePlace::UnderServerName);
  // A MySQL project shows the row under the server name again.
  db.sqlDSNlessCheck.setValue(1);
  m.frmLoad.mySqlOption.select();
  EXPECT_TRUE(db.dbnameLabelFrame.visible());
  EXPECT_EQ(db.dbnameLabelFrame.place(), DatabaseNamePlace::UnderServerName);
}

TEST(ProjectModel, NamingAMySQLServerTicksTheMySQLBox) {
  ProjectModel m;
  m.frmLoad.sqlServerOption.select();
  // With SQL Server chosen, naming a server ticks MySQLCheck and unticks sqlServerCheck.
  m.frmDatabase.dbserverName.setText("db.example.org");
  EXPECT_EQ(m.frmDatabase.MySQLCheck.value(), 1);
  EXPECT_EQ(m.frmDatabase.sqlServerCheck.value(), 0) << "the type boxes exclude each other";
  m.frmDatabase.dbserverName.setText("");
  EXPECT_EQ(m.frmDatabase.MySQLCheck.value(), 1) << "emptying the name unticks nothing";
}

// With no project file name, the base follows the table ('dogs'). With one set, the base is the
// project file name ('kennel'). With both empty, the base becomes '' and does not stay 'before'.
// In every case the label shows the table name.
TEST(ProjectModel, TableNameGivesThePageBaseNameUnlessAProjectFileNameIsSet) {
  struct Case {
    std::string projectFile;
    std::string tableName;
    std::string base;
  };
  const std::vector<Case> cases = {
      {"", "dogs", "dogs"},
      {"kennel", "dogs", "kennel"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.projectFile + "/" + c.tableName);
    ProjectModel m;
    m.shared.pageBaseName = "before";
    m.frmLoad.projectFile.setText(c.projectFile);
    // Setting 'other' first makes the next setText a real change even when the case's table name
    // is empty.
    m.frmTables.tableName.setText("other");
    m.frmTables.tableName.setText(c.tableName);
    EXPECT_EQ(m.shared.pageBaseName, c.base);
    EXPECT_EQ(m.frmTables.tblLabel.caption(), c.tableName);
  }
}

TEST(ProjectModel, ResultsLayoutOptionsSetTheVerticalBox) {
  ProjectModel m;
  // Rows sets the vertical box to 1 and columns sets it back to 0.
  m.frmDesign.resultsRowsOption.select();
  EXPECT_EQ(m.frmDesign.SearchResultsVerticalCheck.value(), 1);
  m.frmDesign.resultsColumnsOption.select();
  EXPECT_EQ(m.frmDesign.SearchResultsVerticalCheck.value(), 0);
}

TEST(DesignColours, StartValuesAndKeys) {
  struct Case {
    DesignElement element;
    std::string key;
    RgbTriple start;
    std::string sample;
  };
  // Each case pairs an element with its key, start colour and the name of its sample on the Design
  // page.
  const std::vector<Case> cases = {
      {DesignElement::menuButtonRgb, "menubutton", {255, 255, 255}, "mockmenubuttoncolor"},
      {DesignElement::tableBorderRgb, "tableborder", {0, 0, 0}, "mocktablebordercolor"},
      {DesignElement::menuRgb, "menu", {0, 52, 101}, "mockmenucolor"},
      {DesignElement::menuFontRgb, "menufont", {255, 247, 206}, "mockMenuFont"},
      {DesignElement::data2Rgb, "data2", {157, 181, 209}, "data2"},
      {DesignElement::datalink2HoverTextRgb, "datalink2hovertext", {255, 247, 206}, "datalink2hovertext"},
      {DesignElement::detailBackRgb, "detailPage", {210, 223, 234}, "detailBack"},
      {DesignElement::detailTextRgb, "detailText", {0, 52, 101}, "detailfieldText1"},
  };
  ProjectModel m;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(m.designRgb[c.element], c.start);
    EXPECT_EQ(designElementInfo(c.element).key, c.key);
    EXPECT_EQ(designElementInfo(c.element).sampleElement, c.sample);
    // designElementByKey turns each key back into its element; it matches exactly, so 'Menu' finds
    // nothing.
    EXPECT_EQ(designElementByKey(c.key), c.element);
  }
  EXPECT_EQ(designElementByKey("Menu"), std::nullopt) << "keys are exact";

  std::set<std::string_view> keys;
  // Walks every element: keys must be unique, each sample name must find a SampleElement on the
  // Design page, and each start component must lie in 0..255.
  for (const DesignElementInfo& info : designElements()) {
    SCOPED_TRACE(info.name);
    EXPECT_TRUE(keys.insert(info.key).second) << "key used twice";
    EXPECT_NE(dynamic_cast<SampleElement*>(m.frmDesign.find(info.sampleElement)), nullptr);
    for (int v : {info.start.red, info.start.green, info.start.blue}) {
      EXPECT_GE(v, 0);
      EXPECT_LE(v, 255);
    }
  }
  // The number of distinct keys must equal kDesignElementCount.
  EXPECT_EQ(keys.size(), kDesignElementCount);

  const RgbTriple& menu = m.designRgb[DesignElement::menuRgb];
  // menuRgb starts at 0, 52, 101, which in hex is 00, 34, 65, giving '#003465'.
  EXPECT_EQ(rgbToHexColor(menu.red, menu.green, menu.blue), "#003465");

  m.designRgb[DesignElement::menuRgb] = {1, 2, 3};
  // resetToStart must leave the table equal to a default-constructed DesignColours.
  m.designRgb.resetToStart();
  EXPECT_EQ(m.designRgb, DesignColours());
}

}  // namespace
}  // namespace kelo
