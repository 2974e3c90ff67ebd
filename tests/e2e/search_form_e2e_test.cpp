// The search form of a generated PHP application on a real stack: served by
// PHP 8.2 from a run on the fixture database, its look-up list filled from
// MariaDB and every value HTML-encoded, its form posting the names the
// results page reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

struct Control {
  std::string tag;
  std::string name;
  std::string type;
  std::string value;
};

std::string attribute(const std::string& tag, const std::string& name) {
  const std::regex pattern("\\s" + name + "=(\"([^\"]*)\"|'([^']*)')", std::regex::icase);
  std::smatch m;
  if (!std::regex_search(tag, m, pattern)) return {};
  return m[2].matched ? m[2].str() : m[3].str();
}

// The named inputs and lists of the served form, in page order.
std::vector<Control> formControls(const std::string& html) {
  std::vector<Control> controls;
  const std::regex tag("<(input|select)\\b[^>]*>", std::regex::icase);
  for (auto it = std::sregex_iterator(html.begin(), html.end(), tag); it != std::sregex_iterator(); ++it) {
    const std::string text = it->str();
    controls.push_back({(*it)[1].str(), attribute(text, "name"), attribute(text, "type"), attribute(text, "value")});
  }
  return controls;
}

// The text between <select name="field"> and its </select>.
std::string selectBlock(const std::string& html, const std::string& field) {
  const auto start = html.find("<select name=\"" + field + "\">");
  if (start == std::string::npos) return {};
  const auto end = html.find("</select>", start);
  return html.substr(start, end - start);
}

std::vector<std::string> optionLines(const std::string& block) {
  std::vector<std::string> lines;
  const std::regex option("<option[^>]*>[^<]*</option>");
  for (auto it = std::sregex_iterator(block.begin(), block.end(), option); it != std::sregex_iterator(); ++it)
    lines.push_back(it->str());
  return lines;
}

TEST(SearchFormE2eTest, ServedFormListsTheLinkedValuesEncodedAndPostsToTheResultsPage) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.adjust = [](ProjectModel& m) {
    m.frmDropDown.selectedDropDownList.setItems({"kind_id,kinds,kind_id,kind"});
    m.frmAdvanced.chosenSearchRangesList.setItems({"price"});
    m.frmMySQL.checkboxFieldsList.setItems({"active"});
    m.frmOptions.loginSearchView.setValue(1);
  };
  auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  ASSERT_FALSE(base.empty());
  const std::string formUrl = site->url(base + "_search_form.php");

  HttpClient visitor;
  // Without the view privilege the page sends the visitor away and shows
  // nothing of itself.
  const auto refused = visitor.get(formUrl);
  EXPECT_EQ(refused.status, 302);
  EXPECT_EQ(refused.location, "login_form.php");
  EXPECT_EQ(refused.body.find("<form"), std::string::npos) << refused.body;

  ASSERT_TRUE(setSessionValues(*site, visitor, {{"SSS_privilege", "1"}}));
  const auto page = visitor.get(formUrl);
  ASSERT_EQ(page.status, 200);
  const std::string& html = page.body;
  EXPECT_EQ(html.find("<?"), std::string::npos) << "PHP source reached the browser";

  // The distinct linked rows, ordered by their display text, every value
  // encoded for HTML.
  EXPECT_EQ(optionLines(selectBlock(html, "kind_id")),
            (std::vector<std::string>{
                "<option value=\"\" selected>Choose</option>",
                "<option value=\"5\">&lt;b&gt;Bold&lt;/b&gt; &#039;n &quot;quoted&quot;</option>",
                "<option value=\"2\">Furniture</option>",
                "<option value=\"4\">Kitchen &amp; Home</option>",
                "<option value=\"3\">Music</option>",
                "<option value=\"1\">Tools</option>",
            }));
  EXPECT_NE(html.find("<span class='data3'>(mm/dd/yyyy)</span>"), std::string::npos);

  const std::regex formTag("<form name=\"search\"[^>]*method=\"POST\" action=\"([^\"]*)\">");
  std::smatch form;
  ASSERT_TRUE(std::regex_search(html, form, formTag)) << html;
  EXPECT_EQ(form[1].str(), base + "_search_results.php");

  const auto controls = formControls(html);
  auto find = [&](const std::string& name) {
    return std::find_if(controls.begin(), controls.end(), [&](const Control& c) { return c.name == name; });
  };
  ASSERT_NE(find("begin_search"), controls.end());
  EXPECT_EQ(find("begin_search")->type, "hidden");
  EXPECT_EQ(find("begin_search")->value, "1");
  ASSERT_NE(find("submit"), controls.end());
  EXPECT_EQ(find("submit")->value, "SEARCH");
  ASSERT_NE(find("price"), controls.end());
  EXPECT_NE(find("price_range2"), controls.end());
  ASSERT_NE(find("active"), controls.end());
  // A yes/no field is a list of Any, Yes and No.
  EXPECT_EQ(find("active")->tag, "select");
  EXPECT_EQ(find("kind_id")->tag, "select");
  for (const std::string field : {"id", "name", "quantity", "weight", "born", "updated", "notes"})
    EXPECT_NE(find(field), controls.end()) << field;
  expectCleanServerLog(*site);

  // What a browser sends for the form reaches the results page's address.
  const bool hasResultsPage =
      std::any_of(site->filesWritten().begin(), site->filesWritten().end(),
                  [&](const std::string& f) { return f.ends_with(base + "_search_results.php"); });
  // Until the run writes a results page, the form's address and names above
  // are what can be checked.
  if (!hasResultsPage) return;
  Form posted;
  for (const auto& c : controls) {
    if (c.name.empty() || (c.type == "checkbox")) continue;
    if (c.name == "price") posted.emplace_back(c.name, "10");
    else if (c.name == "price_range2") posted.emplace_back(c.name, "50");
    else posted.emplace_back(c.name, c.value);
  }
  EXPECT_NE(visitor.post(site->url(form[1].str()), posted).status, 404);
}

// What page_in_chromium.js says of the expression on the page, and its exit
// status (0: no script error; 77: no Chromium).
std::pair<int, std::string> inChromium(const std::string& url, const std::string& expr) {
  const std::string command = std::string(KELO_NODE) + " " + std::string(KELO_E2E_DIR) + "/page_in_chromium.js --url '" +
                              url + "' --expr \"" + expr + "\" 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, "no pipe"};
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

// A field in the drop-down list and in the range list gets the list alone,
// under its name: what the visitor chooses is what is searched, the run
// says what it left out, and the form's first field takes the focus
// whatever control it is.
TEST(SearchFormE2eTest, ADropDownFieldWithARangeHasOneControlThatFindsItsChoice) {
  KELO_REQUIRE_E2E();
  struct Case {
    const char* what;
    std::vector<std::string> search;
    std::string focused;
  };
  const std::vector<Case> cases = {
      {"the list first", {"kind_id", "name", "price"}, "kind_id:SELECT"},
      {"a range first", {"price", "kind_id", "name"}, "price:INPUT"},
      {"a yes/no list first", {"active", "kind_id", "price"}, "active:SELECT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SiteOptions options;
    options.adjust = [&c](ProjectModel& m) {
      m.frmFields.searchColumnsList.setItems(c.search);
      m.frmDropDown.selectedDropDownList.setItems({"kind_id,kinds,kind_id,kind"});
      m.frmAdvanced.chosenSearchRangesList.setItems({"kind_id", "price"});
      m.frmMySQL.checkboxFieldsList.setItems({"active"});
      m.frmDesign.recordsPerPage.setText("100");
    };
    auto site = generateSite(options);
    ASSERT_TRUE(site);
    EXPECT_NE(site->runMessages().find("\"kind_id\" has a drop-down list and a range"), std::string::npos)
        << site->runMessages();

    HttpClient visitor;
    const auto page = visitor.get(site->url(site->pageBaseName() + "_search_form.php"));
    ASSERT_EQ(page.status, 200);
    const auto controls = formControls(page.body);
    const auto named = [&](const std::string& name) {
      return std::count_if(controls.begin(), controls.end(), [&](const Control& k) { return k.name == name; });
    };
    EXPECT_EQ(named("kind_id"), 1);
    EXPECT_EQ(named("kind_id_range2"), 0);
    EXPECT_EQ(named("price"), 1);
    EXPECT_EQ(named("price_range2"), 1);

    // Choosing Music finds the Music items only, the other boxes left as
    // shown.
    const SearchForm search = openSearchForm(*site, visitor);
    Form form = search.blank;
    set(form, "kind_id", "3");
    const auto found = visitor.post(search.results, form);
    ASSERT_EQ(found.status, 200);
    std::smatch records;
    ASSERT_TRUE(std::regex_search(found.body, records, std::regex(R"(Records =&nbsp;(\d+))")));
    const std::string music = site->query("SELECT COUNT(*) FROM items WHERE kind_id = 3");
    EXPECT_EQ(records[1].str(), music.substr(0, music.find('\n')));
    expectCleanServerLog(*site);

    if (std::string(KELO_NODE).empty()) continue;
    const auto [code, output] = inChromium(site->url(site->pageBaseName() + "_search_form.php"),
                                           "document.activeElement.name + ':' + document.activeElement.tagName");
    if (code == 77) continue;
    EXPECT_EQ(code, 0) << output;
    EXPECT_NE(output.find("RESULT \"" + c.focused + "\""), std::string::npos) << output;
  }
}

}  // namespace
}  // namespace kelo::e2e
