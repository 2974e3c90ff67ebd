// A related table's results page reads the moment a detail page's link
// asks for by the site's one rule in both languages, keloRelatedMoment
// (media/site/kelo_value_rules.php and .asp: keloDate, keloMoment or
// keloTime by the column's kind), whose answers the table of cases holds
// (tests/fixtures/value_rules/cases.tsv, its "related" rows). Each page of
// an MM/DD/YYYY project calls it with the project's order, the first year
// its database holds and its quote, and prints no reader of its own.

#include <gtest/gtest.h>

#include <string>

#include "run/driver.h"
#include "run/writer_table.h"
#include "support/generation_fixture.h"

namespace kelo::testing {
namespace {

// A MySQL table whose results page lists its DATE, DATETIME and TIME.
struct EventsRun : GenerationFixture {
  explicit EventsRun(bool php) {
    auto& m = model;
    m.frmGenerate.PHP.setValue(php ? 1 : 0);
    m.frmLoad.mySqlOption.select();
    m.frmDatabase.dbName.setText("vets");
    m.frmTables.tableName.setText("events");
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.keyNumeric.setValue(1);
    m.frmFields.chooseSearchColumns.setItems({"id", "day", "at", "clock"});
    m.frmFields.chooseSearchColumnTypes.setItems({"numeric", "date", "date", "date"});
    m.frmFields.columnSqlTypes.setItems({"int", "date", "datetime", "time"});
    m.frmFields.NullableList.setItems({"Required", "Nullable", "Nullable", "Nullable"});
    m.frmFields.searchColumnsList.setItems({"day"});
    m.frmFields.reportColumnsList.setItems({"day", "at", "clock"});
    setDetailFields({"id", "day", "at", "clock"});
    m.frmFormatting.chosenDateFormat.setText("MM/DD/YYYY");
    EXPECT_EQ(generatePages(run, installedWriters(), nullptr), DriverOutcome::Completed);
  }
};

TEST(AspRelatedMomentsTest, BothPagesReadAnAskedMomentByTheSiteRule) {
  const EventsRun asp(false);
  const EventsRun php(true);
  const std::string aspPage = asp.output("events_search_results.asp");
  const std::string phpPage = php.output("events_search_results.php");
  for (const char* kind : {"date", "datetime", "time"}) {
    EXPECT_NE(aspPage.find(std::string("keloRelatedMoment(keloValue, \"") + kind + "\", \"mdy\", 1, \"'\")"),
              std::string::npos)
        << kind;
  }
  EXPECT_NE(phpPage.find(R"(keloRelatedMoment($keloRelatedValue, $keloAsked[1], 'mdy', 1, "'"))"), std::string::npos);
  EXPECT_NE(phpPage.find("'date', "), std::string::npos);
  EXPECT_NE(phpPage.find("'datetime', "), std::string::npos);
  EXPECT_EQ(aspPage.find("Function keloRelatedMoment"), std::string::npos);
  EXPECT_EQ(phpPage.find("function keloRelatedMoment"), std::string::npos);
  EXPECT_EQ(phpPage.find("checkdate"), std::string::npos);
}

}  // namespace
}  // namespace kelo::testing
