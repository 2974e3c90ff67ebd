// Every page of a site says nothing of PHP's own: served by PHP 8.2 with
// every message shown in the pages (display_errors on, error_reporting
// E_ALL), a site with log-in and administration pages and a related table
// shown in frames, whose foreign field has a range on the related results
// page, is walked on its main paths: each page as a stranger and as a
// logged-in visitor, every link and frame the pages hold, the search form
// posted with and without criteria, the record forms posted as shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

// What PHP writes into a page when display_errors is on.
std::vector<std::string> phpMessagesIn(const std::string& body) {
  static const std::regex message(R"((Warning|Notice|Deprecated|Fatal error|Parse error)(</b>)?:\s[^\n]*)");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(body.begin(), body.end(), message); it != std::sregex_iterator(); ++it)
    found.push_back(it->str());
  return found;
}

// The site's own pages a page links to, frames or posts to, as addresses
// relative to the site: no script links, no other sites, no log-out (it
// would end the walk's session).
std::vector<std::string> linksIn(const std::string& body) {
  static const std::regex attribute(R"re(\b(?:href|src|action)\s*=\s*(?:"([^"]*)"|'([^']*)'))re", std::regex::icase);
  std::vector<std::string> links;
  for (auto it = std::sregex_iterator(body.begin(), body.end(), attribute); it != std::sregex_iterator(); ++it) {
    std::string link = htmlDecoded((*it)[1].matched ? (*it)[1].str() : (*it)[2].str());
    if (link.empty() || link.front() == '#' || link.find(':') != std::string::npos || link.front() == '/') continue;
    const std::string page = link.substr(0, link.find('?'));
    if (!page.ends_with(".php") || page.find("logout") != std::string::npos) continue;
    links.push_back(link);
  }
  return links;
}

class QuietPagesE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    SiteOptions options;
    options.displayErrors = true;
    options.adjust = [](ProjectModel& m) {
      const std::string table = m.frmTables.tableName.text();
      m.frmOptions.loginGenerateLoginPages.setValue(1);
      m.frmOptions.loginSearchView.setValue(1);
      m.frmOptions.loginSearchModify.setValue(1);
      m.frmOptions.loginAdd.setValue(1);
      m.frmOptions.loginDelete.setValue(1);
      m.frmGenerate.generateAdminCheck.setValue(1);
      m.frmDesign.recordsPerPage.setText("4");
      m.frmTables.orderby.setText("id");
      // The table is related to itself by its kind: each detail page frames
      // this site's own results page, asked by the kind, which has a range.
      m.frmRelations.relatedTablesFieldsList.setItems({"kind_id," + table + ",kind_id"});
      m.frmRelations.Iframe.select();
      m.frmAdvanced.chosenSearchRangesList.setItems({"kind_id", "price", "born", "updated"});
      m.frmAdvanced.chosenColumnTotals.setItems({"price"});
      m.frmMySQL.checkboxFieldsList.setItems({"active"});
    };
    site = generateSite(options);
    ASSERT_TRUE(site);
  }

  // Fetches the page and says where PHP spoke in it.
  Response fetch(HttpClient& visitor, const std::string& link) {
    const auto r = visitor.get(site->url(link));
    for (const auto& m : phpMessagesIn(r.body)) ADD_FAILURE() << link << ": " << m;
    ++fetched;
    return r;
  }
  Response send(HttpClient& visitor, const std::string& link, const Form& form) {
    const auto r = visitor.post(site->url(link), form);
    for (const auto& m : phpMessagesIn(r.body)) ADD_FAILURE() << "POST " << link << ": " << m;
    ++fetched;
    return r;
  }

  // Every page the site's links reach from the given ones, each once.
  void walk(HttpClient& visitor, std::vector<std::string> start, std::size_t most) {
    std::deque<std::string> queue(start.begin(), start.end());
    std::set<std::string> seen(start.begin(), start.end());
    while (!queue.empty() && seen.size() < most) {
      const std::string link = queue.front();
      queue.pop_front();
      for (const auto& next : linksIn(fetch(visitor, link).body)) {
        // One page of each kind of link is enough to reach every path.
        if (next.find("delete") != std::string::npos) continue;
        if (seen.insert(next).second) queue.push_back(next);
      }
    }
  }

  std::vector<std::string> sitePages() const {
    std::vector<std::string> pages;
    for (const auto& file : site->filesWritten()) {
      const std::string name = std::filesystem::path(file).filename().string();
      if (name.ends_with(".php") && name.find("logout") == std::string::npos) pages.push_back(name);
    }
    std::sort(pages.begin(), pages.end());
    return pages;
  }

  std::unique_ptr<Site> site;
  int fetched = 0;
};

TEST_F(QuietPagesE2eTest, NoPageWritesAPhpMessageOnItsMainPaths) {
  const std::string base = site->pageBaseName();
  const auto pages = sitePages();
  ASSERT_GE(pages.size(), 10u);

  // A stranger: every page sends to its log-in or shows itself.
  HttpClient stranger;
  for (const auto& page : pages) fetch(stranger, page);

  // A visitor of every privilege.
  HttpClient visitor;
  ASSERT_TRUE(setSessionValues(*site, visitor, {{"SSS_privilege", "5"}}));
  for (const auto& page : pages) fetch(visitor, page);

  // The search form's criteria as typed: none, a bound alone, both, and a
  // value the page refuses.
  const std::string results = base + "_search_results.php";
  const SearchForm search = openSearchForm(*site, visitor);
  struct Criteria {
    const char* what;
    std::vector<std::pair<std::string, std::string>> fields;
  };
  const std::vector<Criteria> searches = {
      {"nothing typed", {}},
      {"lower bounds", {{"kind_id", "2"}, {"price", "10"}, {"born", "01/01/2015"}}},
      {"upper bounds", {{"kind_id_range2", "3"}, {"price_range2", "50"}, {"updated_range2", "06/30/2024"}}},
      {"both bounds", {{"kind_id", "1"}, {"kind_id_range2", "4"}, {"born", "01/01/2012"}, {"born_range2", "12/31/2020"}}},
      {"text and yes/no", {{"name", "a"}, {"active", "1"}}},
      {"refused", {{"price", "cheap"}, {"born", "yesterday"}}},
  };
  for (const auto& s : searches) {
    SCOPED_TRACE(s.what);
    Form form = search.blank;
    for (const auto& [name, value] : s.fields) set(form, name, value);
    const auto r = send(visitor, results, form);
    EXPECT_TRUE(r.status == 200 || r.status == 302) << r.status;
  }

  // Address searches as a related page's link, frame or a bookmark asks.
  for (const std::string query :
       {"?kind_id=2", "?kind_id=2&keloIfr=1", "?kind_id_range2=3&keloIfr=1", "?kind_id=1&kind_id_range2=3",
        "?begin_search=1", "?begin_search=1&name=a&active=0", "?price=10", "?born=01/01/2015&born_range2=",
        "?keloOrder=price&keloDesc=1", "?screen=2", "?keloIfr=1&screen=3"})
    fetch(visitor, results + query);

  // Every page the links, frames and buttons of the site reach.
  walk(visitor, {base + "_search_form.php", results, base + "_detail.php?itemNumber=0", base + "_menu.php"}, 150);

  // The record forms posted as they are shown.
  std::string action;
  const auto addForm = fetch(visitor, base + "_add_form.php");
  Form add = postedFields(addForm.body, "add", action);
  setColumn(add, "name", "Quiet");
  setColumn(add, "born", "02/03/2020");
  if (!action.empty()) send(visitor, action, add);
  const auto edit = fetch(visitor, base + "_edit_detail.php?key=3&itemNumber=0");
  Form update = postedFields(edit.body, "edit", action);
  if (!action.empty()) send(visitor, action, update);

  EXPECT_GT(fetched, 60);
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
