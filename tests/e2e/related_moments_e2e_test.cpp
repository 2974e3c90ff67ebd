// A related table asked for by a date, a date and time or a time: the
// detail page's link sends the moment as it shows it, and the results page
// reads it back in the project's date format (MM/DD and DD/MM projects),
// listing exactly the rows SQL finds. A value that is not a number, asked
// for by a number column, lists no row and says so; so does a time, date
// or date and time that cannot be read as its column's type, or none (the
// shown record's value is NULL).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <string>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

// 2020-02-01 is 2020-01-02 with its month and day swapped: a format read
// the wrong way round finds those rows instead.
constexpr const char* kDaysSql = R"(
CREATE TABLE days (id INT NOT NULL PRIMARY KEY, day DATE NOT NULL, at DATETIME NOT NULL, clock TIME NOT NULL)
  DEFAULT CHARSET=utf8mb4;
INSERT INTO days VALUES (1, '2020-01-02', '2020-01-02 11:30:37', '11:30:00');
CREATE TABLE events (event_id INT NOT NULL PRIMARY KEY, day DATE NULL, at DATETIME NULL, clock TIME NULL,
  name VARCHAR(20) NOT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO events VALUES
  (1, '2020-01-02', '2020-01-02 11:30:37', '11:30:00', 'one'), (2, '2020-01-02', '2020-01-02 11:30:38', '11:30:00', 'two'),
  (3, '2020-01-02', '2020-01-02 00:00:00', '08:00:00', 'three'), (4, '2020-02-01', '2020-02-01 11:30:37', '11:30:00', 'four'),
  (5, '2020-02-01', '2020-01-02 11:30:37', '11:31:00', 'five'), (6, NULL, NULL, NULL, 'six'),
  (7, NULL, NULL, '34:00:00', 'seven'), (8, NULL, NULL, '-01:00:00', 'eight'), (9, NULL, NULL, '00:00:00', 'nine');
)";

std::string attribute(const std::string& body, const std::string& pattern) {
  std::smatch m;
  return std::regex_search(body, m, std::regex(pattern)) ? m[1].str() : std::string();
}

struct RelatedMomentsE2eTest : ::testing::TestWithParam<const char*> {
  void SetUp() override { KELO_REQUIRE_E2E(); }
};

TEST_P(RelatedMomentsE2eTest, ALinkByADateADateAndTimeOrATimeListsTheRowsSqlFinds) {
  const std::string format = GetParam();
  SiteOptions events;
  events.table = "events";
  events.extraSql = kDaysSql;
  events.adjust = [&format](ProjectModel& m) { m.frmFormatting.chosenDateFormat.setText(format); };
  const auto eventsSite = generateSite(events);
  ASSERT_TRUE(eventsSite);
  SiteOptions days;
  days.table = "days";
  days.database = eventsSite->database();
  days.outputDir = eventsSite->dir();
  days.adjust = [&format](ProjectModel& m) {
    m.frmFormatting.chosenDateFormat.setText(format);
    m.frmRelations.relatedTablesFieldsList.setItems({"day,events,day", "at,events,at", "clock,events,clock"});
    m.frmRelations.Link.select();
  };
  const auto daysSite = generateSite(days);
  ASSERT_TRUE(daysSite);
  HttpClient visitor;
  const auto detail = visitor.get(daysSite->url("days_detail.php?key=1&itemNumber=0"));
  expectNoFault(detail);
  for (const std::string column : {"day", "at", "clock"}) {
    SCOPED_TRACE(column);
    const std::string link =
        htmlDecoded(attribute(detail.body, "<a class='links' href='([^']*keloRelated=" + column + "&[^']*)'"));
    ASSERT_FALSE(link.empty()) << detail.body;
    const std::string found = daysSite->query("SELECT COUNT(*) FROM events JOIN days ON days.id = 1 AND events." +
                                              column + " = days." + column);
    ASSERT_NE(found, "0\n");
    const auto listed = visitor.get(daysSite->url(link));
    expectNoFault(listed);
    EXPECT_TRUE(contains(listed.body, "Records =&nbsp;" + found.substr(0, found.find('\n')))) << link << listed.body;
  }
  expectCleanServerLog(*daysSite);
}

INSTANTIATE_TEST_SUITE_P(DateFormats, RelatedMomentsE2eTest, ::testing::Values("MM/DD/YYYY", "DD/MM/YYYY"));

TEST(RelatedNumbersE2eTest, AValueThatIsNotANumberListsNoRowAndSaysSo) {
  KELO_REQUIRE_E2E();
  SiteOptions events;
  events.table = "events";
  events.extraSql = kDaysSql;
  const auto site = generateSite(events);
  ASSERT_TRUE(site);
  HttpClient visitor;
  const auto exact = visitor.get(site->url("events_search_results.php?keloRelated=event_id&keloValue=3"));
  expectNoFault(exact);
  EXPECT_TRUE(contains(exact.body, "Records =&nbsp;1")) << exact.body;
  for (const std::string value : {"3abc", "3%20", "0x3"}) {
    SCOPED_TRACE(value);
    // Refused as a criterion is: the search form says why.
    auto listed = visitor.get(site->url("events_search_results.php?keloRelated=event_id&keloValue=" + value));
    if (listed.status == 302) listed = visitor.get(site->url(listed.location));
    expectNoFault(listed);
    EXPECT_FALSE(contains(listed.body, ">three<")) << listed.body;
    EXPECT_TRUE(contains(listed.body, "event_id: the value asked for is not a number.")) << listed.body;
  }
  expectCleanServerLog(*site);
}

// Each related value asked for in the results frame of an events site
// (MM/DD or DD/MM): a value read as its column's type lists exactly the
// rows SQL finds; one that cannot be read, or none, lists no row and the
// frame says why.
TEST(RelatedValuesE2eTest, AValueIsReadAsItsColumnsTypeOrListsNothingAndSaysWhy) {
  KELO_REQUIRE_E2E();
  const struct {
    const char* format;
    const char* column;
    const char* value;     // as the link sends it (URL-encoded)
    const char* where;     // the rows SQL finds; none: refused
    const char* reason;
  } cases[] = {
      {"MM/DD/YYYY", "clock", "", "", "clock: no value to list by: the record shown has none."},
      {"MM/DD/YYYY", "clock", "abc", "", "clock: the value asked for is not a time in the form HH:MM:SS."},
      {"MM/DD/YYYY", "clock", "0", "", "clock: the value asked for is not a time in the form HH:MM:SS."},
      {"MM/DD/YYYY", "clock", "10:30:00abc", "", "clock: the value asked for is not a time in the form HH:MM:SS."},
      {"MM/DD/YYYY", "clock", "11:30:00", "clock = '11:30:00'", ""},
      {"MM/DD/YYYY", "clock", "34:00:00", "clock = '34:00:00'", ""},
      {"MM/DD/YYYY", "clock", "-01:00:00", "clock = '-01:00:00'", ""},
      {"MM/DD/YYYY", "clock", "8:00", "clock = '08:00:00'", ""},
      {"MM/DD/YYYY", "day", "01/02/2020", "day = '2020-01-02'", ""},
      {"MM/DD/YYYY", "day", "", "", "day: no value to list by: the record shown has none."},
      {"MM/DD/YYYY", "day", "3abc", "", "day: the value asked for is not a date in the form MM/DD/YYYY."},
      {"MM/DD/YYYY", "event_id", "", "", "event_id: no value to list by: the record shown has none."},
      {"DD/MM/YYYY", "day", "02/01/2020", "day = '2020-01-02'", ""},
      {"DD/MM/YYYY", "day", "10/19/2004", "", "day: the value asked for is not a date in the form DD/MM/YYYY."},
      {"DD/MM/YYYY", "day", "02/01/2020abc", "", "day: the value asked for is not a date in the form DD/MM/YYYY."},
      {"DD/MM/YYYY", "at", "02/01/2020%2011:30:37", "at = '2020-01-02 11:30:37'", ""},
      {"DD/MM/YYYY", "at", "02/01/2020%2025:30:37", "",
       "at: the value asked for is not a date and time in the form DD/MM/YYYY HH:MM:SS."},
  };
  std::map<std::string, std::unique_ptr<Site>> sites;
  for (const char* format : {"MM/DD/YYYY", "DD/MM/YYYY"}) {
    SiteOptions events;
    events.table = "events";
    events.extraSql = kDaysSql;
    events.adjust = [format](ProjectModel& m) { m.frmFormatting.chosenDateFormat.setText(format); };
    sites[format] = generateSite(events);
    ASSERT_TRUE(sites[format]);
  }
  const char* names[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.format) + " " + c.column + "=" + c.value);
    const Site& site = *sites[c.format];
    HttpClient visitor;
    auto listed = visitor.get(site.url(std::string("events_search_results.php?keloRelated=") + c.column +
                                       "&keloValue=" + c.value + "&keloIfr=1"));
    if (listed.status == 302) listed = visitor.get(site.url(listed.location));
    expectNoFault(listed);
    if (*c.where) {
      const std::string found = site.query(std::string("SELECT COUNT(*) FROM events WHERE ") + c.where);
      ASSERT_NE(found, "0\n");
      EXPECT_TRUE(contains(listed.body, "Records =&nbsp;" + found.substr(0, found.find('\n')))) << listed.body;
    } else {
      EXPECT_TRUE(contains(htmlDecoded(listed.body), c.reason)) << listed.body;
      for (const char* name : names) EXPECT_FALSE(contains(listed.body, std::string(">") + name + "<")) << name;
    }
  }
  for (const auto& [format, site] : sites) expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
