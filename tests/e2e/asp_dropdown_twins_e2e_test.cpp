// The twins on drop-down lists: a FLOAT(7,3)'s options whole (a list read
// through DISTINCT's own table once cut -1234.567 to -1234.5), a TIME(3)'s
// with their fraction and taken back by the search, labels equal under the
// collation in one order (the label's, then the value's), and the edit
// form's own option with its text. Run with the ASP server in the United
// States' locale and in a German one.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"
#include "twins.h"

namespace kelo::e2e {
namespace {

using namespace twins;

// Three labels equal under utf8mb4_general_ci, their keys not in the
// order they were stored.
constexpr const char* kDrops = R"(
CREATE TABLE tunes (tune_id INT NOT NULL PRIMARY KEY, title VARCHAR(40) NOT NULL)
  DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_general_ci;
INSERT INTO tunes VALUES (7, 'Children of the Damned'), (3, 'Children Of The Damned'), (5, 'Aces High'),
  (9, 'Children of the damned');
CREATE TABLE drops (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(20) NOT NULL,
  f73 FLOAT(7,3) NULL, t3 TIME(3) NULL, tune INT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO drops (name, f73, t3, tune) VALUES ('first', -1234.567, '838:59:59.000', 7),
  ('second', 9999.999, '-12:00:00.500', 3), ('third', 0.5, '13:45:07.125', 9);
)";

SiteOptions dropOptions(bool php, const std::string& locale) {
  SiteOptions options;
  options.table = "drops";
  options.php = php;
  options.extraSql = kDrops;
  if (!php && !locale.empty()) options.serverEnv = {{"KELO_ASP_LOCALE", locale}};
  options.adjust = [](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("id");
    m.frmDesign.recordsPerPage.setText("10");
    m.frmDropDown.selectedDropDownList.setItems({"f73,drops,f73,f73", "t3,drops,t3,t3", "tune,tunes,tune_id,title"});
  };
  return options;
}

using Options = std::vector<std::pair<std::string, std::string>>;

// The options of the page's list whose name ends in the column's name, as
// written: each one's value (its attribute; a "*" after it: selected) and
// its text.
Options optionsOf(const std::string& html, const std::string& column) {
  static const std::regex list(R"re(<select name="([^"]*)">([\s\S]*?)</select>)re");
  static const std::regex option(R"re(<option value="([^"]*)"( selected)?>([^<]*)</option>)re");
  for (auto l = std::sregex_iterator(html.begin(), html.end(), list); l != std::sregex_iterator(); ++l) {
    const std::string name = (*l)[1].str();
    if (name.size() < column.size() || name.compare(name.size() - column.size(), column.size(), column) != 0) continue;
    Options found;
    const std::string body = (*l)[2].str();
    for (auto o = std::sregex_iterator(body.begin(), body.end(), option); o != std::sregex_iterator(); ++o)
      found.emplace_back(htmlDecoded((*o)[1].str()) + ((*o)[2].matched ? "*" : ""), htmlDecoded((*o)[3].str()));
    return found;
  }
  ADD_FAILURE() << "no list of " << column;
  return {};
}

void runDropTwins(const std::string& locale) {
  Side php{generateSite(dropOptions(true, locale))};
  Side asp{generateSite(dropOptions(false, locale))};
  ASSERT_TRUE(php.site && asp.site);
  std::vector<Step> steps = {
      {"the search form", [](Side& s) { return keep(s, "search", get(s, "_search_form")); }},
  };
  // What the TIME(3)'s list offers, its search takes.
  for (const char* at : {"838:59:59.000", "-12:00:00.500", "13:45:07.125"}) {
    steps.push_back({"the search form", [](Side& s) { return get(s, "_search_form"); }});
    steps.push_back({"a search by a time the list offers", [at](Side& s) { return postForm(s, "search", {{"t3", at}}); }});
  }
  steps.push_back({"the search form", [](Side& s) { return get(s, "_search_form"); }});
  steps.push_back({"a search by a title's key", [](Side& s) { return postForm(s, "search", {{"tune", "3"}}); }});
  // The first record's edit form, saved unchanged, then a choice of each
  // list saved: the whole FLOAT is stored.
  steps.push_back({"the search form", [](Side& s) { return get(s, "_search_form"); }});
  steps.push_back({"every record", [](Side& s) { return postForm(s, "search", {}); }});
  steps.push_back({"the first record's edit form", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=0")); }});
  steps.push_back({"saved unchanged", [](Side& s) { return postForm(s, "edit", {}, "edit"); }});
  steps.push_back({"its edit form again", [](Side& s) { return get(s, "_edit_detail", "?itemNumber=0"); }});
  steps.push_back({"other options chosen and saved", [](Side& s) {
                     return postForm(s, "edit", {{"f73", "9999.999"}, {"t3", "-12:00:00.500"}, {"tune", "9"}});
                   }});
  steps.push_back({"where it leads", [](Side& s) { return followRedirect(s); }});
  steps.push_back({"the add form", [](Side& s) { return keep(s, "add", get(s, "_add_form")); }});
  // Options the lists offer now (the edit moved the first record's TIME
  // off 838:59:59.000: a value no list offers is refused).
  steps.push_back({"a record added by the lists' options", [](Side& s) {
                     return postForm(s, "add", {{"name", "added"}, {"f73", "0.500"}, {"t3", "13:45:07.125"}, {"tune", "3"}}, "add");
                   }});
  steps.push_back({"every record after", [](Side& s) { return get(s, "_search_results"); }});
  steps.push_back({"the added record's edit form", [](Side& s) { return keep(s, "added", get(s, "_edit_detail", "?itemNumber=3")); }});
  runTwins(php, asp, steps, {"drops"});

  const Options f73 = {{"*", "Choose"}, {"-1234.567", "-1234.567"}, {"0.500", "0.500"}, {"9999.999", "9999.999"}};
  const Options t3 = {
      {"*", "Choose"}, {"-12:00:00.500", "-12:00:00.500"}, {"13:45:07.125", "13:45:07.125"}, {"838:59:59.000", "838:59:59.000"}};
  const Options tunes = {{"*", "Choose"},
                         {"5", "Aces High"},
                         {"3", "Children Of The Damned"},
                         {"7", "Children of the Damned"},
                         {"9", "Children of the damned"}};
  for (Side* side : {&php, &asp}) {
    SCOPED_TRACE(side == &php ? "PHP" : "ASP");
    EXPECT_EQ(optionsOf(side->kept["search"].body, "f73"), f73);
    EXPECT_EQ(optionsOf(side->kept["search"].body, "t3"), t3);
    EXPECT_EQ(optionsOf(side->kept["search"].body, "tune"), tunes);
    EXPECT_EQ(optionsOf(side->kept["add"].body, "tune"), tunes);
    // The edit form's first option is the record's own, with its text.
    const Options f73Edit = optionsOf(side->kept["edit"].body, "f73");
    ASSERT_FALSE(f73Edit.empty());
    EXPECT_EQ(f73Edit.front(), (std::pair<std::string, std::string>{"-1234.567*", "-1234.567"}));
    const Options tuneEdit = optionsOf(side->kept["edit"].body, "tune");
    ASSERT_FALSE(tuneEdit.empty());
    EXPECT_EQ(tuneEdit.front(), (std::pair<std::string, std::string>{"7*", "Children of the Damned"}));
    const Options added = optionsOf(side->kept["added"].body, "f73");
    ASSERT_FALSE(added.empty());
    EXPECT_EQ(added.front(), (std::pair<std::string, std::string>{"0.500*", "0.500"}));
    EXPECT_EQ(side->site->query("SELECT CONCAT(f73), CONCAT(t3), tune FROM drops ORDER BY id"),
              "9999.999\t-12:00:00.500\t9\n9999.999\t-12:00:00.500\t3\n0.500\t13:45:07.125\t9\n0.500\t13:45:07.125\t3\n");
  }
}

TEST(AspTwinsE2eTest, DropDownsOfferWholeValuesInOneOrderAsThePhpTwin) {
  KELO_REQUIRE_ASP_E2E();
  runDropTwins("");
}

TEST(AspTwinsE2eTest, DropDownsOfferWholeValuesInOneOrderAsThePhpTwinOnAGermanHost) {
  KELO_REQUIRE_ASP_E2E();
  runDropTwins("de_DE");
}

}  // namespace
}  // namespace kelo::e2e
