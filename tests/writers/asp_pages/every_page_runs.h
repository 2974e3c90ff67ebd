#pragma once

// Every ASP file of runs that write them all (an Access file, a MySQL
// server with dates and rich text, log-in and administration pages, a
// MySQL table keyed by three columns (id INT, b CHAR(3), c DATE)), and
// of the example projects' kept copies, for the tests that read the ASP
// pages as VBScript text.

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "generate/asp_site_includes.h"
#include "generate/clean_include.h"
#include "run/driver.h"
#include "run/writer_table.h"
#include "support/generation_fixture.h"

namespace kelo::testing {

// A run of every page; on MySQL log-in and administration pages too.
struct EveryPageRun : GenerationFixture {
  explicit EveryPageRun(bool mysql, bool threeColumnKey = false) {
    auto& m = model;
    if (mysql) {
      m.frmDatabase.MySQLCheck.setValue(1);
      m.frmMySQL.memoFieldsList.setItems({"notes"});
    } else {
      m.frmLoad.accessOption.select();
    }
    m.frmDatabase.dbName.setText("dogs");
    m.frmTables.tableName.setText("dogs");
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.keyNumeric.setValue(1);
    m.frmFields.chooseSearchColumns.setItems({"id", "name", "born", "notes"});
    m.frmFields.chooseSearchColumnTypes.setItems({"numeric", "text", "date", "memo"});
    m.frmFields.NullableList.setItems({"Required", "Required", "Nullable", "Nullable"});
    m.frmFields.searchColumnsList.setItems({"name", "born", "notes"});
    m.frmFields.reportColumnsList.setItems({"name", "born", "notes"});
    setDetailFields({"id", "name", "born", "notes"});
    m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
    m.frmFormatting.chosenDateFormat.setText("DD/MM/YYYY");
    if (threeColumnKey) {
      // The key field is one column of a key of three: the pages carry the
      // other two.
      m.frmTables.primaryKeyList.setItems({"id", "b", "c"});
      m.frmFields.chooseSearchColumns.setItems({"id", "b", "c", "name"});
      m.frmFields.chooseSearchColumnTypes.setItems({"numeric", "text", "date", "text"});
      m.frmFields.NullableList.setItems({"Required", "Required", "Required", "Nullable"});
      m.frmFields.searchColumnsList.setItems({"b", "c", "name"});
      m.frmFields.reportColumnsList.setItems({"b", "c", "name"});
      setDetailFields({"id", "b", "c", "name"});
      m.frmFormatting.chosenHTMLareaList.setItems({});
    }
    if (mysql) {
      m.frmOptions.loginGenerateLoginPages.setValue(1);
      m.frmOptions.loginSearchView.setValue(1);
      m.frmOptions.loginSearchModify.setValue(1);
      m.frmOptions.loginAdd.setValue(1);
      m.frmOptions.loginDelete.setValue(1);
      m.frmGenerate.generateAdminCheck.setValue(1);
    }
    EXPECT_EQ(generatePages(run, installedWriters(), nullptr), DriverOutcome::Completed);
  }

  // Every .asp file the run wrote, includes too, by name.
  std::map<std::string, std::string> aspFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".asp")) files[name] = output(name);
    }
    return files;
  }
};

// Files that run only as part of the pages that load them.
inline bool isInclude(const std::string& name) {
  return name.ends_with("_connect.asp") || name == "mysql_date.asp" || name == kCleanIncludeAsp ||
         std::find(kCleanPartsAsp.begin(), kCleanPartsAsp.end(), name) != kCleanPartsAsp.end() ||
         isAspSiteInclude(name);
}

struct Runs;
inline Runs& runs();
struct Runs {
  EveryPageRun access{false};
  EveryPageRun mysql{true};
  EveryPageRun threeColumnKey{true, true};
  std::vector<std::pair<std::string, const EveryPageRun*>> all() const {
    return {{"Access", &access}, {"MySQL", &mysql}, {"MySQL, a key of three columns", &threeColumnKey}};
  }
};

// The ASP files of the example projects' kept copies (tests/fixtures/golden),
// by example and name.
inline std::vector<std::pair<std::string, std::map<std::string, std::string>>> exampleFiles() {
  std::vector<std::pair<std::string, std::map<std::string, std::string>>> examples;
  const std::filesystem::path golden = std::filesystem::path(KELO_TESTDATA_DIR).parent_path() / "golden";
  for (const char* example : {"dogs_asp", "painters_asp"}) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(golden / example)) {
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".asp")) files[name] = readFile(entry.path());
    }
    examples.emplace_back(example, std::move(files));
  }
  return examples;
}

// Every run's files and every example's.
inline std::vector<std::pair<std::string, std::map<std::string, std::string>>> allFiles() {
  auto all = exampleFiles();
  for (const auto& [database, run] : runs().all()) all.emplace_back(database, run->aspFiles());
  return all;
}

inline Runs& runs() {
  static Runs* r = new Runs;
  return *r;
}

}  // namespace kelo::testing
