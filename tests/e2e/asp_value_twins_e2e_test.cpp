// The twins on the values a column holds and refuses: texts in latin1,
// utf8mb3 and cp1251, ENUMs (one with a member the catalogue cannot
// spell), an unsigned decimal, a DOUBLE and a memo. Both languages refuse,
// show and store each alike.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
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
    steps.push_back({"a search by price", [price](Side& s) { return postForm(s, "search", {{"price", price}}); }});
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
    steps.push_back({"a value its column cannot hold, saved", [name, value](Side& s) { return postForm(s, "edit", {{name, value}}, "edit"); }});
    steps.push_back({"the add form", [](Side& s) { return keep(s, "add", get(s, "_add_form")); }});
    steps.push_back({"a value its column cannot hold, added", [name, value](Side& s) {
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

}  // namespace
}  // namespace kelo::e2e
