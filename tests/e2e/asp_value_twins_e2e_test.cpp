// The twins on the values a column holds and refuses: texts in latin1,
// utf8mb3 and cp1251, ENUMs (one with a member the catalogue cannot
// spell), an unsigned decimal, a DOUBLE and a memo. Both languages refuse,
// show and store each alike. And the kinds whose values VBScript would
// spell its own way: a table keyed by an INT, a DECIMAL and a DOUBLE, with
// a TIME (a time of day and beyond a day), a BIT(1) and a TINYINT(1) as
// check boxes, a DECIMAL(20,6) and totals, run with the ASP server in the
// United States' locale and in a German one (a decimal comma).
#include <gtest/gtest.h>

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

constexpr const char* kValues = R"(
CREATE TABLE vals (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(20) NOT NULL,
  tl1 VARCHAR(10) CHARACTER SET latin1 NULL, tu3 VARCHAR(10) CHARACTER SET utf8mb3 NULL,
  tcp VARCHAR(10) CHARACTER SET cp1251 NULL, g ENUM('m','f') NULL, emo ENUM('x','y','😀') NULL,
  price DECIMAL(5,2) UNSIGNED NULL, dbl DOUBLE NULL, notes TEXT NULL, body TEXT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO vals (name, tl1, tu3, tcp, g, emo, price, dbl, notes) VALUES
  ('pi', 'Café', 'Zoë', 'жук', 'm', 'x', 12.50, 3.141592653589793, 'one'),
  ('tenth', NULL, NULL, NULL, NULL, '😀', 0.05, 0.30000000000000004, NULL),
  ('huge', NULL, NULL, NULL, NULL, NULL, 999.99, 1e300, NULL),
  ('tiny', NULL, NULL, NULL, NULL, NULL, 0, 0.00000000025, NULL),
  ('whole', NULL, NULL, NULL, NULL, NULL, 1, 100000000000000000000, NULL);
)";

SiteOptions valueOptions(bool php) {
  SiteOptions options;
  options.table = "vals";
  options.php = php;
  options.extraSql = kValues;
  options.adjust = [](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("id");
    m.frmDesign.recordsPerPage.setText("10");
    m.frmFormatting.chosenHTMLareaList.setItems({"body"});
  };
  return options;
}

TEST(AspTwinsE2eTest, ValuesAreRefusedShownAndStoredAsByThePhpTwin) {
  KELO_REQUIRE_ASP_E2E();
  Side php{generateSite(valueOptions(true))};
  Side asp{generateSite(valueOptions(false))};
  ASSERT_TRUE(php.site && asp.site);
  std::vector<Step> steps = {
      {"the search form", [](Side& s) { return get(s, "_search_form"); }},
      {"every record: decimals and doubles as stored", [](Side& s) { return postForm(s, "search", {}); }},
  };
  // Searches its column cannot match, refused naming the field: below 0 in
  // an unsigned decimal (the catalogue says unsigned), more digits than it
  // holds; and one that is the same number as 0.
  const std::vector<std::pair<const char*, bool>> prices = {{"-1.5", true}, {"-0.01", true}, {"1000", true}, {"-0.00", false}};
  for (const auto& [price, refused] : prices) {
    steps.push_back({"the search form", [](Side& s) { return get(s, "_search_form"); }});
    steps.push_back({"a search by price", [price = price](Side& s) { return postForm(s, "search", {{"price", price}}); }});
    if (refused) steps.push_back({"where it leads", [](Side& s) { return followRedirect(s); }});
  }
  steps.push_back({"the search form", [](Side& s) { return get(s, "_search_form"); }});
  steps.push_back({"every record again", [](Side& s) { return postForm(s, "search", {}); }});
  for (const char* item : {"1", "2", "3", "4", "5"})
    steps.push_back({"a record's detail", [item](Side& s) { return get(s, "_detail", std::string("?itemNumber=") + item); }});
  // An item number that is not a number is the first record on both.
  for (const char* item : {"5abc", "2.5", "-1", "%203"})
    steps.push_back({"an item number not a number", [item](Side& s) { return get(s, "_detail", std::string("?itemNumber=") + item); }});
  // Values the column cannot hold, refused naming their field; nothing
  // stored.
  const std::vector<std::pair<std::string, std::string>> refused = {
      {"tl1", "a😀"}, {"tu3", "x😀"}, {"tcp", "ж😀"}, {"emo", "Q"}, {"g", "Q"}, {"price", "-1.5"}, {"price", "-0.00"},
      {"price", "1000"}, {"dbl", "1e400"}};
  for (const auto& [name, value] : refused) {
    steps.push_back({"the edit form", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=1")); }});
    steps.push_back({"a value its column cannot hold, saved", [name = name, value = value](Side& s) { return postForm(s, "edit", {{name, value}}, "edit"); }});
    steps.push_back({"the add form", [](Side& s) { return keep(s, "add", get(s, "_add_form")); }});
    steps.push_back({"a value its column cannot hold, added", [name = name, value = value](Side& s) {
                       return postForm(s, "add", {{"name", "new"}, {name, value}}, "add");
                     }});
  }
  // A memo's and a rich text's line ends as a browser posts them: stored
  // alike (a rich text's as LF).
  steps.push_back({"the edit form", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=2")); }});
  steps.push_back({"a memo of two lines saved", [](Side& s) { return postForm(s, "edit", {{"notes", "a\r\nb\rc\n"}, {"body", "<p>a</p>\r\n<p>b</p>"}}, "edit"); }});
  steps.push_back({"the add form", [](Side& s) { return keep(s, "add", get(s, "_add_form")); }});
  steps.push_back({"a memo of two lines added", [](Side& s) { return postForm(s, "add", {{"name", "lines"}, {"notes", "a\r\nb"}, {"body", "x\r\ny"}}, "add"); }});
  runTwins(php, asp, steps, {"vals"});
}

// Rows that share the key field differ in a DECIMAL and a DOUBLE part of
// the key, which a link carries as MySQL spells them (1.10,
// 0.30000000000000004, 1e-7); times of day and beyond a day; check boxes
// ticked and unticked.
constexpr const char* kLots = R"(
CREATE TABLE lots (bin INT NOT NULL, price DECIMAL(8,2) NOT NULL, dbl DOUBLE NOT NULL, name VARCHAR(20) NOT NULL,
  at TIME NULL, lit BIT(1) NULL, flag TINYINT(1) NULL, fine DECIMAL(20,6) NULL, b8 BIT(8) NULL,
  PRIMARY KEY (bin, price, dbl)) DEFAULT CHARSET=utf8mb4;
INSERT INTO lots VALUES
  (1, 1.10, 0.30000000000000004, 'first', '13:45:07', b'1', 1, 0.123450, b'10000001'),
  (1, 2.50, 1e-7, 'second', '838:59:59', b'0', 0, 12.5, b'0'),
  (2, 1.10, 0.3, 'third', '-01:00:00', b'0', 0, NULL, NULL),
  (3, 1.10, 3.141592653589793, 'fourth', '00:00:00', b'1', 1, 0, b'11111111');
)";

SiteOptions lotOptions(bool php, const std::string& locale) {
  SiteOptions options;
  options.table = "lots";
  options.php = php;
  options.extraSql = kLots;
  if (!php && !locale.empty()) options.serverEnv = {{"KELO_ASP_LOCALE", locale}};
  options.adjust = [](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("bin");
    m.frmDesign.recordsPerPage.setText("10");
    m.frmMySQL.checkboxFieldsList.setItems({"lit", "flag"});
    // (The results page shows a listed check box's value as it is on ASP,
    // yes or no on PHP: the detail page shows it.)
    m.frmFields.reportColumnsList.setItems({"bin", "price", "dbl", "name", "at", "fine", "b8"});
    m.frmAdvanced.chosenColumnTotals.setItems({"dbl", "fine", "price"});
  };
  return options;
}

// The edit form of the n-th record of every record (from 0), reached as a
// visitor reaches it: the results' link to its detail, the detail's EDIT.
Response editOf(Side& s, std::size_t n) {
  s.last = get(s, "_search_results");
  s.last = follow(s, "_detail.page", n);
  return follow(s, "_edit_detail.page");
}

// The field posted once more, as a browser posts a ticked box after its
// hidden 0.
Form withTicked(Form form, const std::string& name) {
  form.emplace_back(name, "1");
  return form;
}

Response postTicked(Side& s, const std::string& formName, const std::string& box, const std::string& from) {
  std::string action;
  const Form form = withTicked(postedFields(s.kept[from].body, formName, action), box);
  return s.visitor.post(s.site->url(action), form);
}

void runLotTwins(const std::string& locale) {
  Side php{generateSite(lotOptions(true, locale))};
  Side asp{generateSite(lotOptions(false, locale))};
  ASSERT_TRUE(php.site && asp.site);
  std::vector<Step> steps;
  // A TIME's box read as MySQL reads a time: a time of day, one beyond a
  // day and one below zero find their record; what is no time is refused
  // naming the field.
  for (const char* at : {"13:45:07", "838:59:59", "-01:00:00", "13:45", "24:00:00"}) {
    steps.push_back({"the search form", [](Side& s) { return get(s, "_search_form"); }});
    steps.push_back({"a search by time", [at](Side& s) { return postForm(s, "search", {{"at", at}}); }});
  }
  for (const char* at : {"1:2", "13:60:00", "839:00:00", "01/02/2003"}) {
    steps.push_back({"the search form", [](Side& s) { return get(s, "_search_form"); }});
    steps.push_back({"a search by no time", [at](Side& s) { return postForm(s, "search", {{"at", at}}); }});
    steps.push_back({"where it leads", [](Side& s) { return followRedirect(s); }});
  }
  // Every record, whatever its time, in each order: numbers, times and
  // bits as MySQL spells them, the totals as PHP prints them.
  steps.push_back({"the search form", [](Side& s) { return get(s, "_search_form"); }});
  steps.push_back({"every record", [](Side& s) { return postForm(s, "search", {}); }});
  for (const char* order : {"at", "price", "dbl", "lit", "fine"}) {
    for (const char* desc : {"", "&keloDesc=1"}) {
      steps.push_back({"every record in an order", [order, desc](Side& s) {
                         return get(s, "_search_results", std::string("?keloOrder=") + order + desc);
                       }});
    }
  }
  steps.push_back({"every record by time", [](Side& s) { return get(s, "_search_results", "?keloOrder=at"); }});
  // Each record's detail by its link (the key's DECIMAL and DOUBLE parts
  // as the link carries them), then NEXT and PREVIOUS in the time's order.
  for (std::size_t n = 0; n < 4; ++n) {
    steps.push_back({"every record", [](Side& s) { return get(s, "_search_results"); }});
    steps.push_back({"a record's detail by its link", [n](Side& s) { return follow(s, "_detail.page", n); }});
  }
  steps.push_back({"every record by time", [](Side& s) { return get(s, "_search_results", "?keloOrder=at"); }});
  steps.push_back({"the first one's detail", [](Side& s) { return follow(s, "_detail.page", 0); }});
  for (const char* move : {"NEXT", "NEXT", "NEXT", "PREVIOUS", "PREVIOUS"})
    steps.push_back({move, [move](Side& s) { return followText(s, move); }});
  steps.push_back({"every record", [](Side& s) { return get(s, "_search_results"); }});
  // A ticked record saved unchanged (its box posted twice) writes nothing;
  // an unticked box ticked and saved stores 1; a time beyond a day saved
  // unchanged and changed.
  for (std::size_t n = 0; n < 4; ++n) {
    steps.push_back({"a record's edit form", [n](Side& s) { return keep(s, "edit", editOf(s, n)); }});
    steps.push_back({"saved unchanged", [](Side& s) { return postForm(s, "edit", {}, "edit"); }});
  }
  steps.push_back({"an unticked record's edit form", [](Side& s) { return keep(s, "edit", editOf(s, 1)); }});
  steps.push_back({"its box ticked and saved", [](Side& s) { return postTicked(s, "edit", "lit", "edit"); }});
  steps.push_back({"where it leads", [](Side& s) { return followRedirect(s); }});
  steps.push_back({"its edit form again", [](Side& s) { return keep(s, "edit", editOf(s, 1)); }});
  steps.push_back({"the other box ticked and saved", [](Side& s) { return postTicked(s, "edit", "flag", "edit"); }});
  steps.push_back({"a record's edit form", [](Side& s) { return keep(s, "edit", editOf(s, 2)); }});
  steps.push_back({"a time beyond a day saved", [](Side& s) { return postForm(s, "edit", {{"at", "-838:59:59"}}, "edit"); }});
  // An add with a ticked box.
  steps.push_back({"the add form", [](Side& s) { return keep(s, "add", get(s, "_add_form")); }});
  steps.push_back({"a record added with its box ticked", [](Side& s) {
                     std::string action;
                     Form form = postedFields(s.kept["add"].body, "add", action);
                     for (const auto& [column, value] : std::vector<std::pair<std::string, std::string>>{
                              {"bin", "4"}, {"price", "0.05"}, {"dbl", "2.5e-7"}, {"name", "added"}, {"at", "100:00:00"}, {"fine", "0.123450"}})
                       setColumn(form, column, value);
                     set(form, "lit", "0");
                     return s.visitor.post(s.site->url(action), withTicked(form, "lit"));
                   }});
  // A record whose key has a DOUBLE part beyond 15 digits, deleted.
  steps.push_back({"the edit form of a record to delete", [](Side& s) { return keep(s, "doomed", editOf(s, 0)); }});
  steps.push_back({"the delete", [](Side& s) { return postDelete(s, "doomed"); }});
  steps.push_back({"every record after", [](Side& s) { return get(s, "_search_results"); }});
  runTwins(php, asp, steps, {"lots"});
  // Only a check box may come twice: any other field sent twice is refused
  // on ASP, and stores nothing.
  const std::string before = asp.site->query("CHECKSUM TABLE lots");
  keep(asp, "edit", editOf(asp, 0));
  std::string action;
  Form form = postedFields(asp.kept["edit"].body, "edit", action);
  form.emplace_back("name", "twice");
  EXPECT_EQ(asp.visitor.post(asp.site->url(action), form).status, 400);
  EXPECT_EQ(asp.site->query("CHECKSUM TABLE lots"), before);
}

TEST(AspTwinsE2eTest, KeysTimesBitsAndTotalsAnswerAsThePhpTwin) {
  KELO_REQUIRE_ASP_E2E();
  runLotTwins("");
}

// A German Windows writes 1.1 as "1,1" and True as "Wahr": no page lets it.
TEST(AspTwinsE2eTest, KeysTimesBitsAndTotalsAnswerAsThePhpTwinUnderADecimalComma) {
  KELO_REQUIRE_ASP_E2E();
  runLotTwins("de_DE");
}

}  // namespace
}  // namespace kelo::e2e
