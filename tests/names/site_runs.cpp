#include "names/site_runs.h"

#include <gtest/gtest.h>

#include <functional>

#include "generate/printer.h"
#include "generate/run_context.h"
#include "model/projectfile/error_log.h"
#include "model/projectfile/project_reader.h"
#include "run/driver.h"
#include "run/writer_table.h"
#include "startup/example_projects.h"

namespace kelo::testing {
namespace {

namespace fs = std::filesystem;

// Every file under the folder, by its path relative to it.
std::map<std::string, std::string> filesUnder(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file())
      files[entry.path().lexically_relative(folder).generic_string()] = readFile(entry.path());
  }
  return files;
}

// Generates the project the model holds into a fresh folder.
GeneratedSite generate(const std::string& name, ProjectModel& model) {
  TempDir out;
  ScriptedDialogs dialogs;
  RunContext run{model, dialogs, out.path(), fs::path(KELO_SOURCE_MEDIA_DIR)};
  Printer::takeUnusedVariables();
  Printer::takePageVariablesUsed();
  EXPECT_EQ(generatePages(run, installedWriters(), nullptr), DriverOutcome::Completed) << name;
  GeneratedSite site{name, filesUnder(out.path()), run.options(), Printer::takeUnusedVariables(), {},
                     Printer::takePageVariablesUsed()};
  for (const auto& [variable, value] : run.vars()) site.pageVariables.insert(variable);
  return site;
}

// An example project as its file holds it, in the language asked for.
GeneratedSite example(ExampleFile file, bool php) {
  TempDir folder;
  ProjectModel model;
  ScriptedDialogs dialogs;
  // The MySQL examples leave the server to the user: one is named.
  ExampleSettings settings;
  settings.server = {"localhost", "kelo", "kelo", "secret"};
  const fs::path path = writeExample(file, folder.path().string(), settings);
  // The example's own files (its page template) beside the project, as the
  // example's copy has them.
  const fs::path media = fs::path(KELO_SOURCE_MEDIA_DIR) / "examples" / exampleFolderName(exampleSetOf(file));
  for (const auto& entry : fs::directory_iterator(media))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), folder.path() / entry.path().filename());
  loadProject(model, path.string(), dialogs, ErrorLog(folder.path() / "Error.log"));
  EXPECT_TRUE(model.shared.loadOk) << exampleFileName(file);
  model.frmGenerate.PHP.setValue(php ? 1 : 0);
  return generate(std::string(exampleFileName(file)) + (php ? " PHP" : " ASP"), model);
}

// Where a run's database is.
enum class Server { MySqlPhp, MySqlAsp, Access, SqlServer };

// The choices a run of every feature varies: the related tables in frames
// or as links, the report alone (a results page without links), or the
// detail page on its own with the forms in two columns and the header
// naming the pages written.
struct Variant {
  bool frames = false;
  bool report = false;
  bool detailOnly = false;
};

// The dogs table with every feature that brings a name: a key of two
// columns (id and born), a date, a currency that is totalled and searched
// as a range, a check box, a picture, a hyperlink, a rich text, a related
// table and a look-up, and every page behind a log-in, with the
// administration pages.
GeneratedSite everyFeature(Server server, Variant variant) {
  ProjectModel m;
  m.shared.pageBaseName = "dogs";
  m.shared.sessionKeySuffix = "dogs_57";
  if (server == Server::Access) {
    m.frmLoad.accessOption.select();
  } else if (server == Server::SqlServer) {
    m.frmLoad.sqlServerOption.select();
    m.frmDatabase.sqlDBServer.setText("db.example");
  } else {
    m.frmDatabase.MySQLCheck.setValue(1);
    m.frmGenerate.PHP.setValue(server == Server::MySqlPhp ? 1 : 0);
    m.frmMySQL.memoFieldsList.setItems({"notes"});
    m.frmMySQL.checkboxFieldsList.setItems({"vaccinated"});
  }
  m.frmDatabase.dbName.setText("dogs");
  m.frmTables.tableName.setText("dogs");
  m.frmTables.uniqueKey.setText("id");
  m.frmTables.keyNumeric.setValue(1);
  m.frmTables.primaryKeyList.setItems({"id", "born"});
  m.frmTables.orderby.setText("name");
  const std::vector<std::string> all{"id",    "name",    "born",  "price",   "vaccinated",
                                     "photo", "website", "notes", "owner_id"};
  m.frmFields.chooseSearchColumns.setItems(all);
  m.frmFields.chooseSearchColumnTypes.setItems(
      {"numeric", "text", "date", "numeric", "numeric", "text", "text", "memo", "numeric"});
  m.frmFields.NullableList.setItems(
      {"Required", "Required", "Required", "Nullable", "Nullable", "Nullable", "Nullable", "Nullable", "Nullable"});
  m.frmFields.searchColumnsList.setItems({"name", "born", "price", "vaccinated", "notes", "owner_id"});
  m.frmFields.reportColumnsList.setItems({"name", "born", "price", "owner_id"});
  m.frmFields.fieldNamesList.setItems(all);
  m.frmFields.chosenCurrencyList.setItems({"price"});
  m.frmAdvanced.chosenSearchRangesList.setItems({"price", "born"});
  m.frmAdvanced.chosenColumnTotals.setItems({"price"});
  m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  m.frmFormatting.chosenDateFormat.setText("DD/MM/YYYY");
  m.frmOptions.pictureField.setText("photo");
  m.frmOptions.hyperlinkField.setText("website");
  m.frmOptions.loginGenerateLoginPages.setValue(1);
  m.frmOptions.loginSearchView.setValue(1);
  m.frmOptions.loginSearchModify.setValue(1);
  m.frmOptions.loginAdd.setValue(1);
  m.frmOptions.loginDelete.setValue(1);
  m.frmGenerate.generateAdminCheck.setValue(1);
  m.frmRelations.relatedTablesFieldsList.setItems({"owner_id,owners,id", "name,shows,dog_name"});
  if (variant.frames) {
    m.frmRelations.Iframe.select();
  } else {
    m.frmRelations.Link.select();
  }
  m.frmDropDown.selectedDropDownList.setItems({"owner_id,owners,id,owner_name"});
  if (variant.report) m.frmGenerate.GenReportCheck.setValue(1);
  if (variant.detailOnly) {
    m.frmGenerate.GenDetailOnly.setValue(1);
    m.frmGenerate.GenHeaderReflectsCheck.setValue(1);
    for (std::size_t form = 0; form < 4; ++form) m.frmFormatting.TwoColForms.setChecked(form, true);
  }
  const char* names[] = {"PHP on MySQL", "ASP on MySQL", "ASP on Access", "ASP on SQL Server"};
  return generate(std::string("every feature, ") + names[static_cast<int>(server)] +
                      (variant.frames ? ", related frames" : ", related links") + (variant.report ? ", report" : "") +
                      (variant.detailOnly ? ", detail page alone, two columns" : ""),
                  m);
}

}  // namespace

const std::vector<GeneratedSite>& generatedSites() {
  static const std::vector<GeneratedSite> sites = [] {
    std::vector<GeneratedSite> all;
    for (const bool php : {true, false}) {
      for (ExampleFile file : {ExampleFile::DogsMySql, ExampleFile::PaintersMySql, ExampleFile::PhotosMySql})
        all.push_back(example(file, php));
    }
    for (ExampleFile file : {ExampleFile::Dogs2000, ExampleFile::Painters}) all.push_back(example(file, false));
    for (const Server server : {Server::MySqlPhp, Server::MySqlAsp, Server::Access, Server::SqlServer}) {
      for (const bool frames : {true, false}) all.push_back(everyFeature(server, {.frames = frames}));
      all.push_back(everyFeature(server, {.report = true}));
      all.push_back(everyFeature(server, {.frames = true, .detailOnly = true}));
    }
    return all;
  }();
  return sites;
}

}  // namespace kelo::testing
