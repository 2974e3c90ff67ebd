/*
 * Checks missingNames, which compares every column and table a project names with what its
 * database holds, and the text each finding gives. The Project fixture builds a model on the table
 * cities whose lists name only columns cities has, plus a drop-down and a relation on countries.
 * Its database() builds the DatabaseNames the check reads: the tables, a columnsOf lookup backed
 * by otherTables, and an optional relatedProject lookup. The tests break one name at a time and
 * check the text, page and role of each finding. They also check that missingNamesRefusal gathers
 * several findings in project file order, that names the check cannot know are left out, that
 * related projects are resolved through the output folder, and how letter case is handled.
 */
#include "model/project_names_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "model/page_owner_record.h"
#include "model/project_model.h"
#include "support/temp_dir.h"

namespace kelo {
namespace {

// A project on the table cities, whose drop-down and relation name the
// table countries, as its database holds them.
struct Project {
  ProjectModel m;
  // Columns of the tables other than cities; columnsOf answers from this map and gives nullopt for
  // any table not in it.
  std::map<std::string, std::vector<std::string>> otherTables{{"countries", {"code", "name", "population"}}};

  Project() {
    m.frmTables.tableName.setText("cities");
    // This list serves as cities' own columns: kCities lists exactly these five in this order, and
    // clearing the list leaves those columns unknown.
    m.frmFields.chooseSearchColumns.setItems({"id", "name", "country_code", "population", "notes"});
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.orderby.setText("name");
    m.frmFields.fieldNamesList.setItems({"id", "name", "country_code"});
    m.frmFields.searchColumnsList.setItems({"name"});
    m.frmFields.reportColumnsList.setItems({"name", "population"});
    m.frmFields.chosenCurrencyList.setItems({"population"});
    m.frmMySQL.memoFieldsList.setItems({"notes"});
    m.frmAdvanced.chosenSearchRangesList.setItems({"population"});
    m.frmAdvanced.chosenColumnTotals.setItems({"population"});
    m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
    // Drop-down items read as field, linked table, value column, display column; relation items
    // below read as relational field, related table, foreign field.
    m.frmDropDown.selectedDropDownList.setItems({"country_code,countries,code,name"});
    m.frmRelations.relatedTablesFieldsList.setItems({"country_code,countries,code"});
  }

  // relatedProject defaults to an empty function for tests that need no other project.
  DatabaseNames database(std::function<std::optional<std::string>(const std::string&)> relatedProject = {}) const {
    DatabaseNames names;
    names.tables = {"cities", "countries"};
    // Captures this, so the DatabaseNames returned must not outlive the Project that made it.
    names.columnsOf = [this](const std::string& table) -> std::optional<std::vector<std::string>> {
      const auto at = otherTables.find(table);
      if (at == otherTables.end()) return std::nullopt;
      return at->second;
    };
    names.relatedProject = std::move(relatedProject);
    return names;
  }
  // Checks the model against a database with no related-project lookup.
  std::vector<MissingName> missing() const { return missingNames(m, database()); }
};

// Ending of every message about a column cities lacks; the columns are listed in the order of
// chooseSearchColumns.
const char* const kCities = "which the table \"cities\" does not have (its columns: id, name, country_code, "
                            "population, notes)";
const char* const kCountries = "which the table \"countries\" does not have (its columns: code, name, population)";

TEST(ProjectNamesCheck, ASoundProjectNamesNothingTheDatabaseLacks) {
  const Project p;
  EXPECT_TRUE(p.missing().empty());
  // With nothing found, missingNamesRefusal gives an empty result, so it converts to false.
  EXPECT_FALSE(missingNamesRefusal(p.missing()));
}

// Each place a project names a column or a table, with a name the database
// does not have: the holder and page the wizard shows, the project file's
// line as it is written, and what the table or the database has instead.
TEST(ProjectNamesCheck, EachNameIsNamedWithItsPageItsLineAndWhatTheDatabaseHas) {
  struct Case {
    const char* what;
    std::function<void(ProjectModel&)> change;
    PageId page;
    std::string text;
  };
  const std::string cities = kCities;
  const std::string countries = kCountries;
  // Each case breaks one name of a sound project. 'Name' against 'name' shows that column names
  // must match in letter case. The relation in the wrong order reads 'countries' as its relational
  // field, so that field is what gets named.
  const Case cases[] = {
      {"key", [](ProjectModel& m) { m.frmTables.uniqueKey.setText("idd"); }, PageId::Tables,
       "The unique key (Table page; project file line \"idd, unique key\") names the column \"idd\", " + cities + "."},
      {"sort", [](ProjectModel& m) { m.frmTables.orderby.setText("nmae"); }, PageId::Tables,
       "The sort field (Table page; project file line \"nmae, orderby\") names the column \"nmae\", " + cities + "."},
      {"detail", [](ProjectModel& m) { m.frmFields.fieldNamesList.addItem("extension"); }, PageId::Fields,
       "The Detail Fields list (Fields page; project file line \"extension, Detail Field 4\") names the column "
       "\"extension\", " + cities + "."},
      {"search", [](ProjectModel& m) { m.frmFields.searchColumnsList.setItems({"Name"}); }, PageId::Fields,
       "The Search Fields list (Fields page; project file line \"Name, Search Column Field 1\") names the column "
       "\"Name\", " + cities + "."},
      {"report", [](ProjectModel& m) { m.frmFields.reportColumnsList.setItems({"name", "popluation"}); },
       PageId::Fields,
       "The Report Fields list (Fields page; project file line \"popluation, Results Column Field 2\") names the "
       "column \"popluation\", " + cities + "."},
      {"currency", [](ProjectModel& m) { m.frmFields.chosenCurrencyList.setItems({"price"}); }, PageId::Fields,
       "The currency list (Fields page; project file line \"price, Currency Field 1\") names the column \"price\", " +
           cities + "."},
      {"memo", [](ProjectModel& m) { m.frmMySQL.memoFieldsList.setItems({"description"}); }, PageId::MySQL,
       "The memo fields list (MySQL options page; project file line \"description, MySQL Memo Field 1\") names the "
       "column \"description\", " + cities + "."},
      {"check box", [](ProjectModel& m) { m.frmMySQL.checkboxFieldsList.setItems({"capital"}); }, PageId::MySQL,
       "The check box fields list (MySQL options page; project file line \"capital, MySQL Checkbox Field 1\") names "
       "the column \"capital\", " + cities + "."},
      {"range", [](ProjectModel& m) { m.frmAdvanced.chosenSearchRangesList.setItems({"area"}); }, PageId::Advanced,
       "The range list (Advanced options page; project file line \"area, Range List 1\") names the column \"area\", " +
           cities + "."},
      {"totals", [](ProjectModel& m) { m.frmAdvanced.chosenColumnTotals.setItems({"area"}); }, PageId::Advanced,
       "The column totals list (Advanced options page; project file line \"area, Column Totals List 1\") names the "
       "column \"area\", " + cities + "."},
      {"rich text", [](ProjectModel& m) { m.frmFormatting.chosenHTMLareaList.setItems({"about"}); },
       PageId::Formatting,
       "The HTML area list (Field display page; project file line \"about\", after the line that ends in \", Add "
       "Form 2 column format\") names the column \"about\", " + cities + "."},
      {"picture", [](ProjectModel& m) { m.frmOptions.pictureField.setText("picture"); }, PageId::Options,
       "The picture field (Additional options page; project file line \"picture, Picture Field\") names the column "
       "\"picture\", " + cities + "."},
      {"hyperlink", [](ProjectModel& m) { m.frmOptions.hyperlinkField.setText("site"); }, PageId::Options,
       "The hyperlink field (Additional options page; project file line \"site, Hyperlink Field\") names the column "
       "\"site\", " + cities + "."},
      {"thumbnail", [](ProjectModel& m) { m.frmOptions.thumbnailField.setText("thumb"); }, PageId::Options,
       "The thumbnails field (Additional options page; project file line \"thumb, Thumbnails Field\") names the "
       "column \"thumb\", " + cities + "."},
      {"drop-down field",
       [](ProjectModel& m) { m.frmDropDown.selectedDropDownList.setItems({"countrycode,countries,code,name"}); },
       PageId::DropDown,
       "A drop-down (Drop-down page; project file line \"countrycode,countries,code,name\", after the line that "
       "ends in \", Your Site URL (DropDown Lists Follow)\") names its field \"countrycode\", " + cities + "."},
      {"drop-down table",
       [](ProjectModel& m) { m.frmDropDown.selectedDropDownList.setItems({"country_code,country,code,name"}); },
       PageId::DropDown,
       "A drop-down (Drop-down page; project file line \"country_code,country,code,name\", after the line that ends "
       "in \", Your Site URL (DropDown Lists Follow)\") names its linked table \"country\", which the database does "
       "not have (its tables: cities, countries)."},
      {"drop-down value",
       [](ProjectModel& m) { m.frmDropDown.selectedDropDownList.setItems({"country_code,countries,Code,name"}); },
       PageId::DropDown,
       "A drop-down (Drop-down page; project file line \"country_code,countries,Code,name\", after the line that "
       "ends in \", Your Site URL (DropDown Lists Follow)\") names its value column \"Code\", " + countries + "."},
      {"drop-down display",
       [](ProjectModel& m) { m.frmDropDown.selectedDropDownList.setItems({"country_code,countries,code,nmae"}); },
       PageId::DropDown,
       "A drop-down (Drop-down page; project file line \"country_code,countries,code,nmae\", after the line that "
       "ends in \", Your Site URL (DropDown Lists Follow)\") names its display column \"nmae\", " + countries + "."},
      {"relation field",
       [](ProjectModel& m) { m.frmRelations.relatedTablesFieldsList.setItems({"country,countries,code"}); },
       PageId::Relations,
       "A relation (Relations page; project file line \"country,countries,code\", after the line that ends in \", "
       "Page Hyperlink Color\") names its relational field \"country\", " + cities + "."},
      {"relation table, its names in the wrong order",
       [](ProjectModel& m) { m.frmRelations.relatedTablesFieldsList.setItems({"countries,country_code,code"}); },
       PageId::Relations,
       "A relation (Relations page; project file line \"countries,country_code,code\", after the line that ends in "
       "\", Page Hyperlink Color\") names its relational field \"countries\", " + cities + "."},
      {"relation foreign field",
       [](ProjectModel& m) { m.frmRelations.relatedTablesFieldsList.setItems({"country_code,countries,iso"}); },
       PageId::Relations,
       "A relation (Relations page; project file line \"country_code,countries,iso\", after the line that ends in "
       "\", Page Hyperlink Color\") names its foreign field \"iso\", " + countries + "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Project p;
    c.change(p.m);
    // A fresh Project per case, so exactly one name is wrong each time.
    const auto missing = p.missing();
    ASSERT_FALSE(missing.empty());
    // The first finding's text must match word for word, including the project file line and, for
    // list entries, the line they follow.
    EXPECT_EQ(missing.front().text(), c.text);
    EXPECT_EQ(missing.front().page, c.page);
    // Filtering by the case's page must keep every finding, since the change touches only that
    // page.
    EXPECT_EQ(missingNamesOn(missing, c.page).size(), missing.size());
  }
}

// Four wrong names are set out of file order on four pages; the refusal must give the count and
// then each line in project file order.
TEST(ProjectNamesCheck, TheRefusalNamesEveryOneAtOnceInProjectFileOrder) {
  Project p;
  p.m.frmOptions.pictureField.setText("picture");
  p.m.frmFields.reportColumnsList.setItems({"popluation"});
  p.m.frmDropDown.selectedDropDownList.setItems({"country_code,countries,code,nmae"});
  p.m.frmTables.uniqueKey.setText("idd");
  const auto refusal = missingNamesRefusal(p.missing());
  ASSERT_TRUE(refusal);
  std::size_t at = 0;
  // Each part is searched from where the one before was found, so this list's order is the order
  // the refusal must keep: key, report field, picture, drop-down.
  for (const char* part : {"The project names 4 things its database does not have", "\"idd, unique key\"",
                           "\"popluation, Results Column Field 1\"", "\"picture, Picture Field\"",
                           "\"country_code,countries,code,nmae\""}) {
    const auto found = refusal->find(part, at);
    EXPECT_NE(found, std::string::npos) << part << " after " << at << " in\n" << *refusal;
    // Advances only on a hit, so one part not found does not stop the order check of the rest.
    if (found != std::string::npos) at = found;
  }
}

// What the check cannot know it does not name: the project's own table
// before its columns are read, a table whose columns could not be read,
// and a relation to another project whose pages no run recorded.
TEST(ProjectNamesCheck, WhatCannotBeKnownIsNotNamed) {
  {
    Project p;
    // With cities' own columns cleared, the wrong key 'idd' cannot be checked and is not named.
    p.m.frmFields.chooseSearchColumns.clear();
    p.m.frmTables.uniqueKey.setText("idd");
    EXPECT_TRUE(p.missing().empty());
  }
  {
    Project p;
    // With no columns known for countries, the drop-down's display column 'nmae' cannot be
    // checked.
    p.otherTables.clear();
    p.m.frmDropDown.selectedDropDownList.setItems({"country_code,countries,code,nmae"});
    EXPECT_TRUE(p.missing().empty());
  }
  testing::TempDir out;
  // A towns page in the output folder makes towns a project the relation may name; villages has no
  // page.
  testing::writeFile(out / "towns_search_results.php", "");
  Project p;
  p.m.frmRelations.relatedTablesFieldsList.setItems({"country_code,towns,code", "country_code,villages,code"});
  const auto missing = missingNames(p.m, p.database(relatedProjectPagesIn(out.path())));
  // Only villages is named, as the related table; towns is resolved through the output folder.
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing.front().name, "villages");
  EXPECT_EQ(missing.front().role, "its related table");
}

// A relation to another project of the output folder (its pages named by
// its project name) names a foreign field of the table those pages show,
// as the folder's record of its runs says: a column that table lacks is
// named with that table's columns.
TEST(ProjectNamesCheck, ARelatedProjectsForeignFieldIsAColumnOfTheTableItsPagesShow) {
  testing::TempDir out;
  testing::writeFile(out / "towns_search_results.asp", "");
  // The page-owner file opens with its guard line, followed by a CRLF line of tab-separated fields
  // that gives the towns page and the table 'Countries'.
  testing::writeFile(out / kPageOwnersFile, std::string(kPageOwnersGuard) +
                                                "\r\ntowns_search_results.asp\tCountries\tlogin-table x\r\n");
  // Each relation names towns; a null named means every name in it is found.
  const struct {
    const char* relation;
    const char* named;  // the foreign field named missing, or nothing
  } cases[] = {
      {"country_code,towns,code", nullptr},
      {"country_code,towns,name", nullptr},
      {"country_code,towns,cde", "cde"},
      {"country_code,towns,population2", "population2"},
  };
  for (const auto& c : cases) {
    Project p;
    p.m.frmRelations.relatedTablesFieldsList.setItems({c.relation});
    // The related project's foreign field is checked against the table its pages show, which is
    // countries.
    const auto missing = missingNames(p.m, p.database(relatedProjectPagesIn(out.path())));
    if (!c.named) {
      EXPECT_TRUE(missing.empty()) << c.relation;
      continue;
    }
    ASSERT_EQ(missing.size(), 1u) << c.relation;
    EXPECT_EQ(missing.front().role, "its foreign field");
    EXPECT_EQ(missing.front().name, c.named);
    // The record spells the table 'Countries', yet the text lists the columns of countries as the
    // database holds them.
    EXPECT_NE(missing.front().text().find(kCountries), std::string::npos) << missing.front().text();
  }
}

// A table named in another letter case: where the server reads it only as
// it keeps it, refused by its line with the server's spelling; where it
// reads it in any case (or cannot be asked), not named, and the project
// takes the server's spelling.
TEST(ProjectNamesCheck, ATableInAnotherLetterCaseIsRefusedOnlyWhereTheServerTellsCaseApart) {
  struct Case {
    const char* what;
    std::function<void(ProjectModel&)> change;
    std::string text;  // as refused where the server tells case apart
  };
  // Each case names a table in a letter case the database does not hold; the text is the refusal
  // given when the server tells case apart.
  const Case cases[] = {
      {"the table line", [](ProjectModel& m) { m.frmTables.tableName.setText("Cities"); },
       "The table line (Table page; project file line \"Cities, table name\") names the table \"Cities\", which the "
       "database holds as \"cities\": the server tells the letter case of table names apart, so a page would not "
       "find \"Cities\"."},
      {"a drop-down's table",
       [](ProjectModel& m) { m.frmDropDown.selectedDropDownList.setItems({"country_code,Countries,code,name"}); },
       "A drop-down (Drop-down page; project file line \"country_code,Countries,code,name\", after the line that "
       "ends in \", Your Site URL (DropDown Lists Follow)\") names its linked table \"Countries\", which the database "
       "holds as \"countries\": the server tells the letter case of table names apart, so a page would not find "
       "\"Countries\"."},
      {"the log-in pages' table",
       [](ProjectModel& m) { m.frmOptions.loginGenerateLoginPages.setValue(1); },
       "The log-in pages (Additional options page; project file line \"1, Generate Login Pages\") names their table "
       "\"login\", which the database holds as \"Login\": the server tells the letter case of table names apart, so "
       "a page would not find \"login\"."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Project p;
    c.change(p.m);
    DatabaseNames names = p.database();
    // 'Login' is added so that the log-in pages' table 'login' differs from a held table only in
    // letter case.
    names.tables.push_back("Login");
    // A server that reads a table under its own spelling only.
    names.answersTo = [&names](const std::string& table) {
      return std::find(names.tables.begin(), names.tables.end(), table) != names.tables.end();
    };
    // Exactly one finding: the table named in the wrong case, and nothing else of the project.
    const auto refused = missingNames(p.m, names);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused.front().text(), c.text);
    // One that reads it in any case, or that cannot be asked.
    for (const bool asked : {true, false}) {
      // An answersTo that always says yes, and an empty one, both leave the case difference
      // unnamed.
      names.answersTo = asked ? std::function<bool(const std::string&)>([](const std::string&) { return true; })
                              : std::function<bool(const std::string&)>();
      EXPECT_TRUE(missingNames(p.m, names).empty());
    }
    // Nor where the server reads the table under neither spelling: its
    // letter case is not what is wrong.
    names.answersTo = [](const std::string&) { return false; };
    EXPECT_TRUE(missingNames(p.m, names).empty());
  }
  // useDatabaseSpellings turns 'CITIES', 'Countries' and 'COUNTRIES' into the database's 'cities'
  // and 'countries'; the second drop-down already matches and comes through unchanged.
  Project p;
  p.m.frmTables.tableName.setText("CITIES");
  p.m.frmDropDown.selectedDropDownList.setItems({"country_code,Countries,code,name", "name,countries,code,name"});
  p.m.frmRelations.relatedTablesFieldsList.setItems({"country_code,COUNTRIES,code"});
  // Rewrites the model in place from the names the database holds.
  useDatabaseSpellings(p.m, p.database());
  EXPECT_EQ(p.m.frmTables.tableName.text(), "cities");
  EXPECT_EQ(p.m.frmDropDown.selectedDropDownList.items(),
            (std::vector<std::string>{"country_code,countries,code,name", "name,countries,code,name"}));
  EXPECT_EQ(p.m.frmRelations.relatedTablesFieldsList.items(), std::vector<std::string>{"country_code,countries,code"});
}

}  // namespace
}  // namespace kelo
