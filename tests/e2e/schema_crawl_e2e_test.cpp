// Whole schemas crawled on both languages: every table of a sample
// database's shape (tests/fixtures/schema_shapes: Chinook, Northwind,
// employees, Sakila, classicmodels, world) generated as one site, all its
// projects in one folder, once as PHP pages and once as ASP pages, each on
// its own copy of the database. Then:
// - the detail and edit pages of each table's first records say on ASP
//   what they say on PHP (the twins' comparison of what a reader sees);
// - every page of each site is visited (scripts/visit-every-page: links,
//   frames, each form posted once as shown, the deletes last): no server
//   error, no page file left unreached, no page error in either log;
// - after the crawl's posts both databases hold the same rows.
// A table the program will not generate for is refused alike, with the
// same reason, on both languages.
// One case per schema; the matrix label keeps them out of the quick runs.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"
#include "twins.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;
using namespace twins;

// How many of each table's first records are compared page by page.
constexpr std::size_t kComparedRecords = 2;

std::string schemaSql(const std::string& schema) {
  std::ifstream in(fs::path(KELO_TEST_FIXTURES) / "schema_shapes" / (schema + ".sql"), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The fixture's tables, in the order it makes them.
std::vector<std::string> tablesOf(const std::string& sql) {
  static const std::regex created(R"(CREATE TABLE\s+(?:`([^`]+)`|(\w+)))", std::regex::icase);
  std::vector<std::string> tables;
  for (std::sregex_iterator it(sql.begin(), sql.end(), created), end; it != end; ++it)
    tables.push_back((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
  return tables;
}

// The first column of the table's primary key (as the program read it), or "".
std::string firstKeyColumn(const ProjectModel& m) {
  const auto& keys = m.frmTables.primaryKeyList.items();
  return keys.empty() ? std::string() : keys.front();
}

// One language's site: every table's project generated into one folder,
// served from the first table generated.
struct WholeSite {
  std::unique_ptr<Site> host;
  std::map<std::string, std::string> pageBase;  // table -> its pages' base name
  std::map<std::string, std::string> refused;   // table -> what kelogen said
};

WholeSite generateWhole(const std::string& sql, const std::vector<std::string>& tables, bool php) {
  WholeSite whole;
  for (const std::string& table : tables) {
    SiteOptions options;
    options.table = table;
    options.php = php;
    std::string refusal;
    options.refusal = &refusal;
    // A key of several columns offers none of them: a user names its first
    // one (the pages carry the rest of the key).
    options.adjust = [](ProjectModel& m) {
      if (m.frmTables.uniqueKey.text().empty()) m.frmTables.uniqueKey.setText(firstKeyColumn(m));
    };
    if (whole.host) {
      options.database = whole.host->database();
      options.outputDir = whole.host->dir();
    } else {
      options.extraSql = sql;
    }
    auto site = generateSite(options);
    if (!site) {
      whole.refused[table] = refusal.empty() ? "(no message)" : refusal;
      continue;
    }
    whole.pageBase[table] = site->pageBaseName();
    // The first one serves the folder; the others wrote into it (their
    // servers stop with them).
    if (!whole.host) whole.host = std::move(site);
  }
  return whole;
}

struct Crawl {
  int code = -1;
  std::string output;
};

// scripts/visit-every-page on the site, from each table's own pages.
Crawl crawl(const Site& site, const std::map<std::string, std::string>& pageBase) {
  const std::string ext = site.ext().substr(1);
  std::string command = "python3 '" + std::string(KELO_SCRIPTS_DIR) + "/visit-every-page' '" + site.url("") + "' '" +
                        site.dir().string() + "' " + ext;
  for (const auto& [table, base] : pageBase)
    for (const std::string& page : {base + "_menu." + ext, base + "_search_form." + ext, base + "_search_results." + ext})
      if (fs::exists(site.dir() / page)) command += " '" + page + "'";
  Crawl result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) result.output.append(buffer, n);
  const int status = pclose(pipe);
  result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// The n-th record (from 0) the last page links to by the pattern (".page"
// for the language's ending), opened: a record's links are counted once,
// however many of them its row holds.
Response followRecord(Side& side, const std::string& pattern, std::size_t n) {
  static const std::regex link(R"re(href=['"]([^'"]*)['"])re");
  const std::string wanted = neutral(side, pattern);
  std::vector<std::string> records;
  for (std::sregex_iterator it(side.last.body.begin(), side.last.body.end(), link), end; it != end; ++it) {
    const std::string address = htmlDecoded((*it)[1].str());
    if (address.find(wanted) != std::string::npos && std::find(records.begin(), records.end(), address) == records.end())
      records.push_back(address);
  }
  if (records.size() <= n) {
    ADD_FAILURE() << "no record #" << n << " linked by " << pattern << " on the page:\n" << side.last.body;
    return {};
  }
  return side.visitor.get(side.site->url(records[n]));
}

std::size_t requestsOf(const std::string& output) {
  static const std::regex request(R"(^[0-9]{3} (GET|POST) )", std::regex::multiline);
  return std::distance(std::sregex_iterator(output.begin(), output.end(), request), std::sregex_iterator());
}

std::string reachedLine(const std::string& output) {
  static const std::regex reached(R"([0-9]+ pages of [0-9]+ reached)");
  std::smatch m;
  return std::regex_search(output, m, reached) ? m.str() : "no count";
}

// The table's rows in its key's order, each value quoted (bytes as hex).
// Columns whose value the server sets from its clock (a TIMESTAMP's
// CURRENT_TIMESTAMP) are left out: the two sites write at other moments.
std::string rowsOf(const Site& site, const std::string& table) {
  const std::string columns = site.query(
      "SELECT GROUP_CONCAT(IF(DATA_TYPE IN ('tinyblob','blob','mediumblob','longblob','binary','varbinary','bit','geometry'),"
      " CONCAT('HEX(`', COLUMN_NAME, '`)'), CONCAT('QUOTE(`', COLUMN_NAME, '`)')) ORDER BY ORDINAL_POSITION)"
      " FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '" + table + "'"
      " AND NOT (IFNULL(COLUMN_DEFAULT, '') LIKE 'current_timestamp%' OR EXTRA LIKE '%on update%')");
  const std::string list = columns.substr(0, columns.find('\n'));
  return site.query("SELECT " + list + " FROM `" + table + "` ORDER BY 1, 2");
}

class SchemaCrawlE2eTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SchemaCrawlE2eTest, EveryPageAnswersAndTheAspPagesAnswerAsTheirPhpTwins) {
  KELO_REQUIRE_ASP_E2E();
  const std::string schema = GetParam();
  const std::string sql = schemaSql(schema);
  const std::vector<std::string> tables = tablesOf(sql);
  ASSERT_GE(tables.size(), 3u) << schema;

  WholeSite phpSite = generateWhole(sql, tables, true);
  WholeSite aspSite = generateWhole(sql, tables, false);
  ASSERT_TRUE(phpSite.host && aspSite.host) << schema << ": no table generated";
  // A table refused is refused alike, for the same reason.
  EXPECT_EQ(phpSite.refused, aspSite.refused);
  for (const auto& [table, reason] : phpSite.refused)
    std::cout << "[ REFUSED  ] " << schema << "." << table << ": " << reason << "\n";

  Side php, asp;
  php.site = std::move(phpSite.host);
  asp.site = std::move(aspSite.host);

  // The first records of each table, their detail and edit pages.
  std::vector<Step> steps;
  std::deque<std::string> names;  // each step's, naming its table
  const auto named = [&names](const std::string& table, std::size_t n, const char* what) {
    return names.emplace_back(table + ", record " + std::to_string(n) + ": " + what).c_str();
  };
  for (const auto& [table, base] : phpSite.pageBase) {
    for (std::size_t n = 0; n < kComparedRecords; ++n) {
      steps.push_back({named(table, n, "the results page"),
                       [base](Side& s) { return s.visitor.get(s.site->url(neutral(s, base + "_search_results.page"))); }});
      steps.push_back({named(table, n, "its detail page, by the results' link"),
                       [base, n](Side& s) { return followRecord(s, base + "_detail.page?", n); }});
      const std::string kept = table + " " + std::to_string(n);
      steps.push_back({named(table, n, "its edit form, by the detail page's link"),
                       [base, kept](Side& s) { return keep(s, kept, follow(s, base + "_edit_detail.page?")); }});
    }
  }
  {
    SCOPED_TRACE(schema + ": the first records' pages");
    // (The tables compared once after all of them: a schema's every table
    // after each step would cost more than the pages.)
    runTwins(php, asp, steps, {});
  }
  for (const std::string& table : tables)
    EXPECT_EQ(rowsOf(*php.site, table), rowsOf(*asp.site, table)) << schema << "." << table << " after the first records' pages";
  // What the edit forms hold in their boxes (no text a reader sees
  // otherwise), but for the session's own token and the mark of what was
  // shown, which each language writes in its own form.
  for (const auto& [kept, phpForm] : php.kept) {
    std::string action;
    const auto boxes = [&action](const Response& r) {
      Form form = postedFields(r.body, "keloToken", action);
      std::erase_if(form, [](const auto& field) { return field.first == "keloToken" || field.first == "keloShown"; });
      return form;
    };
    EXPECT_EQ(boxes(phpForm), boxes(asp.kept[kept])) << schema << "." << kept << "'s edit form";
  }

  // Every page of each site, each form posted once.
  for (Side* side : {&php, &asp}) {
    const Crawl visit = crawl(*side->site, side == &php ? phpSite.pageBase : aspSite.pageBase);
    std::cout << "[ CRAWLED  ] " << schema << side->site->ext() << ": " << phpSite.pageBase.size() << " tables, "
              << requestsOf(visit.output) << " requests, " << reachedLine(visit.output) << "\n";
    EXPECT_EQ(visit.code, 0) << schema << side->site->ext() << ": the visit of every page failed:\n" << visit.output;
  }
  for (const std::string& table : tables) EXPECT_EQ(rowsOf(*php.site, table), rowsOf(*asp.site, table)) << schema << "." << table;
  expectCleanServerLog(*php.site);
  expectCleanServerLog(*asp.site);
}

INSTANTIATE_TEST_SUITE_P(Schemas, SchemaCrawlE2eTest,
                         ::testing::Values("chinook", "northwind", "employees", "sakila", "classicmodels", "world"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace kelo::e2e
