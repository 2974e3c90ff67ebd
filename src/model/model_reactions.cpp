#include "model/project_model.h"

#include "model/design_themes.h"
#include "base/page_file_name.h"

#include <utility>

namespace kelo {

namespace {

// The Load page's three database types each show their own frames of the
// Database page.
void wireLoadPageTypeOptions(LoadPage& load, DatabasePage& db) {
  load.accessOption.onChange([&] {
    load.databaseType.setText("access");
    db.MySQLCheck.setValue(0);
    db.sqlServerCheck.setValue(0);
    db.AccessFrame.setVisible(true);
    db.accessFrameset.setVisible(true);
    db.remoteDatabaseFrame.setVisible(false);
    db.SQLFrame.setVisible(false);
    db.MySQLFrame.setVisible(false);
    db.MySQLServerCheckFrame.setVisible(false);
    db.SQLServerCheckFrame.setVisible(false);
    db.sqlDSNlessFrame.setVisible(false);
    db.dbnameLabelFrame.setVisible(false);
  });
  load.sqlServerOption.onChange([&] {
    load.databaseType.setText("sql");
    db.sqlServerCheck.setValue(1);
    db.MySQLCheck.setValue(0);
    db.dsnCheck.setValue(1);
    db.AccessFrame.setVisible(false);
    db.accessFrameset.setVisible(false);
    db.remoteDatabaseFrame.setVisible(true);
    db.SQLFrame.setVisible(true);
    db.MySQLFrame.setVisible(false);
    db.MySQLServerCheckFrame.setVisible(false);
    db.sqlDSNlessFrame.setVisible(true);
    db.dbnameLabelFrame.setVisible(false);
    // The server of a connection without a DSN shows with its tick.
    db.SQLServerCheckFrame.setVisible(db.sqlDSNlessCheck.ticked());
  });
  load.mySqlOption.onChange([&] {
    load.databaseType.setText("mysql");
    db.MySQLCheck.setValue(1);
    db.sqlServerCheck.setValue(0);
    db.AccessFrame.setVisible(false);
    db.accessFrameset.setVisible(false);
    db.remoteDatabaseFrame.setVisible(true);
    db.SQLFrame.setVisible(false);
    db.MySQLFrame.setVisible(true);
    db.MySQLServerCheckFrame.setVisible(true);
    db.SQLServerCheckFrame.setVisible(false);
    db.sqlDSNlessFrame.setVisible(false);  // SQL Server's alone
    db.dbnameLabelFrame.setPlace(DatabaseNamePlace::UnderServerName);
    db.dbnameLabelFrame.setVisible(true);
    db.dbName.setText("");
  });
}

// The Database page's own type boxes exclude each other.
void wireDatabasePageTypeBoxes(DatabasePage& db) {
  db.sqlServerCheck.onChange([&] {
    if (!db.sqlServerCheck.ticked()) return;
    db.MySQLCheck.setValue(0);
    db.dsnCheck.setValue(1);
  });
  db.MySQLCheck.onChange([&] {
    if (db.MySQLCheck.ticked()) db.sqlServerCheck.setValue(0);
  });
  db.sqlDSNlessCheck.onChange([&] {
    const bool dsnless = db.sqlDSNlessCheck.ticked();
    db.dbnameLabelFrame.setPlace(dsnless ? DatabaseNamePlace::UnderDsnlessBox : DatabaseNamePlace::UnderServerName);
    db.dbnameLabelFrame.setVisible(dsnless);
    db.SQLServerCheckFrame.setVisible(dsnless);
  });
  // Naming a MySQL server makes the project a MySQL one.
  db.dbserverName.onChange([&] {
    if (!db.dbserverName.text().empty()) db.MySQLCheck.setValue(1);
  });
}

// The Load page keeps the database type in its three places: the options,
// the type word and the Database page's hidden type boxes.
void wireDatabaseType(ProjectModel& m) {
  LoadPage& load = m.frmLoad;
  DatabasePage& db = m.frmDatabase;
  wireLoadPageTypeOptions(load, db);
  load.projectFile.onChange([&] { load.loadDocument.setCaption(load.projectFile.text()); });
  wireDatabasePageTypeBoxes(db);
}

void wireTablePage(ProjectModel& m) {
  m.frmTables.tableName.onChange([&m] {
    const std::string& project = m.frmLoad.projectFile.text();
    m.shared.pageBaseName = pageBaseNameOf(project, m.frmTables.tableName.text());
    m.frmTables.tblLabel.setCaption(m.frmTables.tableName.text());
    // A run's display on the Generate page belongs to the table it wrote.
    m.frmGenerate.generatedThisVisit = false;
    m.frmGenerate.WebBrowser1.setVisible(false);
  });
}

void wireDesignPage(ProjectModel& m) {
  DesignPage& d = m.frmDesign;
  d.resultsColumnsOption.onChange([&d] { d.SearchResultsVerticalCheck.setValue(0); });
  d.resultsRowsOption.onChange([&d] { d.SearchResultsVerticalCheck.setValue(1); });
  d.hideMenu.onChange([&d] {
    if (d.hideMenu.ticked()) {
      d.mockmenucolor.setVisible(false);
      d.mocktablebordercolor.setVisible(false);
    } else {
      d.mockmenucolor.setVisible(true);
    }
  });
  d.templates.onChange([&m] { applyColorTheme(m.frmDesign, m.designRgb, m.frmDesign.templates.listIndex()); });
  d.globalStyleCheck.onChange([&d] {
    if (d.globalStyleCheck.ticked()) d.useGlobalStyleCheck.setValue(1);
  });
  // Results in columns show no thumbnails: the Options page's thumbnail
  // choices for the results go. Not while a project file is read, whose
  // thumbnail field comes before its layout.
  d.SearchResultsVerticalCheck.onChange([&m] {
    if (m.frmDesign.SearchResultsVerticalCheck.value() != 0 || m.shared.readingProject) return;
    m.frmOptions.includeThumbsOnResultsCheck.setValue(0);
    m.frmOptions.thumbnailField.setText("");
    m.frmOptions.thumbExtCheck.setValue(0);
  });
}

void wireFormattingPage(ProjectModel& m) {
  FormattingPage& f = m.frmFormatting;
  // The float position boxes belong to "Float Align" only; hiding keeps them.
  f.tooltipAlignList.onChange([&f] {
    const bool floating = f.tooltipAlignList.listIndex() == 3;
    for (Control* c : std::initializer_list<Control*>{&f.topLabel, &f.topPos, &f.leftLabel, &f.leftPos})
      c->setVisible(floating);
  });
}

// The Options page: a field picked from a list goes into its box, and the
// password protection keeps "Generate Login Pages", "Generate Admin Pages"
// and the wish for administration pages in step with the permission boxes.
void wireOptionsPage(ProjectModel& m) {
  OptionsPage& o = m.frmOptions;
  for (const auto& pick : {std::pair<ListBox*, TextBox*>{&o.choosePictureFromList, &o.pictureField},
                            {&o.chooseThumnailsFromList, &o.thumbnailField},
                            {&o.chooseHyperlinkFromList, &o.hyperlinkField}}) {
    ListBox* list = pick.first;
    TextBox* field = pick.second;
    list->onChange([list, field] {
      if (list->listIndex() >= 0) field->setText(list->selectedText());
    });
  }
  for (CheckBox* box : {&o.loginSearchView, &o.loginSearchModify, &o.loginAdd, &o.loginDelete}) {
    box->onChange([&m, box] {
      OptionsPage& o = m.frmOptions;
      if (box->ticked()) {
        o.loginGenerateLoginPages.setValue(1);
        m.shared.adminPagesWanted = true;
        m.frmGenerate.generateAdminCheck.setValue(1);
      }
      if (anyPermissionTicked(o)) return;
      o.loginGenerateLoginPages.setValue(0);
      o.indCheck.setValue(0);
      o.loginAdminUserName.setText("");
      o.loginAdminPassword.setText("");
      m.frmGenerate.generateAdminCheck.setValue(m.shared.adminPagesWanted ? 1 : 0);
    });
  }
  o.loginGenerateLoginPages.onChange([&m] {
    OptionsPage& o = m.frmOptions;
    if (o.loginGenerateLoginPages.ticked()) return;
    for (CheckBox* box : {&o.loginAdd, &o.loginSearchView, &o.loginSearchModify, &o.loginDelete}) box->setValue(0);
    m.frmGenerate.generateAdminCheck.setValue(0);
    m.shared.adminPagesWanted = false;
  });
  o.indCheck.onChange([&o] {
    if (!o.indCheck.ticked()) return;
    for (CheckBox* box :
         {&o.loginGenerateLoginPages, &o.loginAdd, &o.loginSearchView, &o.loginSearchModify, &o.loginDelete})
      box->setValue(1);
  });
}

void wireGeneratePage(ProjectModel& m) {
  GeneratePage& g = m.frmGenerate;
  g.PHP.onChange([&g] { g.phpDirectSessionCheck.setVisible(g.PHP.ticked()); });
  // Report Only writes a results page without links: the pages those links
  // would lead to are not wanted.
  g.GenReportCheck.onChange([&g] {
    if (!g.GenReportCheck.ticked()) return;
    g.GenSearchResultsCheck.setValue(1);
    g.GenDetailCheck.setValue(0);
    g.GenDetailOnly.setValue(0);
    g.GenEditDetailCheck.setValue(0);
    g.GenAddFormCheck.setValue(0);
    g.GenDeleteCheck.setValue(0);
  });
  g.GenDetailOnly.onChange([&g] {
    if (g.GenDetailOnly.ticked()) g.GenDetailCheck.setValue(1);
  });
}

void wireSavePage(ProjectModel& m) {
  m.frmSave.projectName.onChange([&m] { m.frmSave.saved.setVisible(false); });
}

}  // namespace

void wirePageReactions(ProjectModel& model) {
  wireDatabaseType(model);
  wireTablePage(model);
  wireDesignPage(model);
  wireFormattingPage(model);
  wireOptionsPage(model);
  wireGeneratePage(model);
  wireSavePage(model);
}

}  // namespace kelo
