// Columns named like a name the pages make from another column's: a ranged
// "price" beside "price_range2" (the upper box's name), the picture field
// "photo" beside "img_photo" (the picture's variable), and "kf_x" beside
// "x[1]" (whose posted name is encoded with "kf_"). On PHP 8.2 and MariaDB
// each column is searched, shown, added and edited with its own value, and
// an edit saved unchanged leaves the row as it was.
#include <gtest/gtest.h>

#include <string>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"
#include "generate/form_names.h"

namespace kelo::e2e {
namespace {

constexpr const char* kNamesakesSql = R"(
CREATE TABLE namesakes (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, price DECIMAL(8,2) NULL,
  price_range2 VARCHAR(40) NULL, photo VARCHAR(60) NULL, img_photo VARCHAR(60) NULL, kf_x VARCHAR(40) NULL,
  `x[1]` VARCHAR(40) NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO namesakes (price, price_range2, photo, img_photo, kf_x, `x[1]`) VALUES
  (10.00, 'pr-one', 'one.jpg', 'img-one', 'kf-one', 'x-one'),
  (50.00, 'pr-two', 'two.jpg', 'img-two', 'kf-two', 'x-two');
)";

constexpr const char* kRowColumns = "price, price_range2, photo, img_photo, kf_x, `x[1]`";

void adjustNamesakes(ProjectModel& m) {
  const std::vector<std::string> columns = {"price", "price_range2", "img_photo", "kf_x", "x[1]"};
  m.frmFields.searchColumnsList.setItems(columns);
  m.frmFields.reportColumnsList.setItems(columns);
  m.frmAdvanced.chosenSearchRangesList.setItems({"price"});
  m.frmOptions.pictureField.setText("photo");
  m.frmOptions.picturesFolder.setText("pics");
  m.frmOptions.picExtCheck.setValue(0);
  m.frmTables.orderby.setText("id");
  m.frmTables.sortDescendingCheck.setValue(0);
}

TEST(NameCollisionsE2eTest, ColumnsNamedLikeAnotherColumnsDerivedNamesKeepTheirOwnValues) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "namesakes";
  options.extraSql = kNamesakesSql;
  options.adjust = adjustNamesakes;
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  auto url = [&](const std::string& page) { return site->url(base + page); };
  auto row = [&](const std::string& id) {
    return site->query(std::string("SELECT ") + kRowColumns + " FROM namesakes WHERE id = " + id);
  };
  HttpClient visitor;

  // Searched: the range on price by its two boxes, and each namesake by
  // its own box.
  const SearchForm search = openSearchForm(*site, visitor);
  const std::string upper = postedUpperFieldName("price");
  ASSERT_NE(upper, postedFieldName("price_range2"));
  expectSearchesFind(visitor, search,
                     {
                         {"price between", {{"price", "20"}}, false, true, {{upper, "100"}}},
                         {"price upper alone: at most", {}, true, false, {{upper, "20"}}},
                         {"price_range2", {{"price_range2", "pr-tw"}}, false, true},
                         {"img_photo", {{"img_photo", "img-on"}}, true, false},
                         {"kf_x", {{"kf_x", "kf-tw"}}, false, true},
                         {"x[1]", {{"x[1]", "x-on"}}, true, false},
                     },
                     "pr-one", "pr-two");

  // The upper box is checked against price's own column, not against its
  // namesake's: three decimals are refused, as in the lower box.
  for (const std::string& box : {std::string("price"), upper}) {
    Form tooFine = search.blank;
    set(tooFine, box, "20.555");
    const auto refused = visitor.post(search.results, tooFine);
    EXPECT_EQ(refused.status, 302) << box << "\n" << refused.body.substr(0, 2000);
    // The search form names the box the refusal is about.
    const auto back = visitor.get(site->url(refused.location));
    const std::string named = std::string("price (") + (box == upper ? "Upper" : "Lower") + "): at most 2 decimals (3 typed).";
    EXPECT_TRUE(contains(back.body, named)) << box << "\n" << back.body.substr(0, 3000);
  }

  // Shown: the results and the detail page show each column's own value,
  // and the detail page the picture by its file's name.
  const auto found = visitor.post(search.results, search.blank);
  expectNoFault(found);
  for (const char* value : {"pr-one", "img-one", "kf-one", "x-one", "pr-two", "img-two", "kf-two", "x-two"})
    EXPECT_TRUE(contains(found.body, std::string(">") + value + "<")) << value << "\n" << found.body;
  const std::string firstId = site->query("SELECT id FROM namesakes WHERE price_range2 = 'pr-one'");
  const std::string first = firstId.substr(0, firstId.find('\n'));
  const auto detail = visitor.get(url("_detail.php?key=" + first + "&itemNumber=0"));
  expectNoFault(detail);
  for (const char* value : {"pr-one", "img-one", "kf-one", "x-one", "pics/one.jpg"})
    EXPECT_TRUE(contains(detail.body, value)) << value << "\n" << detail.body;
  EXPECT_FALSE(contains(detail.body, "pics/img-one")) << detail.body;

  // Added, each column with its own value.
  std::string action;
  Form add = postedFields(visitor.get(url("_add_form.php")).body, "add", action);
  setColumn(add, "price", "30");
  setColumn(add, "price_range2", "pr-new");
  setColumn(add, "photo", "new.jpg");
  setColumn(add, "img_photo", "img-new");
  setColumn(add, "kf_x", "kf-new");
  setColumn(add, "x[1]", "x-new");
  const auto added = visitor.post(site->url(action.empty() ? base + "_add.php" : action), add);
  expectNoFault(added);
  EXPECT_TRUE(contains(added.body, "Record successfully added!")) << added.body;
  EXPECT_EQ(site->query(std::string("SELECT ") + kRowColumns + " FROM namesakes WHERE price_range2 = 'pr-new'"),
            "30.00\tpr-new\tnew.jpg\timg-new\tkf-new\tx-new\n");

  // The edit form shows each column's own value; saved unchanged, it
  // changes nothing.
  const std::string before = row(first);
  const auto editForm = visitor.get(url("_edit_detail.php?key=" + first + "&itemNumber=0"));
  expectNoFault(editForm);
  Form unchanged = postedFields(editForm.body, "edit", action);
  ASSERT_FALSE(action.empty()) << editForm.body;
  EXPECT_EQ(posted(unchanged, postedFieldName("kf_x")), "kf-one");
  EXPECT_EQ(posted(unchanged, postedFieldName("x[1]")), "x-one");
  EXPECT_EQ(posted(unchanged, postedFieldName("price_range2")), "pr-one");
  EXPECT_EQ(posted(unchanged, postedFieldName("img_photo")), "img-one");
  expectNoFault(visitor.post(site->url(action), unchanged));
  EXPECT_EQ(row(first), before);
  EXPECT_EQ(before, "10.00\tpr-one\tone.jpg\timg-one\tkf-one\tx-one\n");

  // Edited, each column with its own value.
  Form edit = postedFields(visitor.get(url("_edit_detail.php?key=" + first + "&itemNumber=0")).body, "edit", action);
  setColumn(edit, "price", "12.50");
  setColumn(edit, "price_range2", "pr-edited");
  setColumn(edit, "photo", "edited.jpg");
  setColumn(edit, "img_photo", "img-edited");
  setColumn(edit, "kf_x", "kf-edited");
  setColumn(edit, "x[1]", "x-edited");
  expectNoFault(visitor.post(site->url(action), edit));
  EXPECT_EQ(row(first), "12.50\tpr-edited\tedited.jpg\timg-edited\tkf-edited\tx-edited\n");
  expectCleanServerLog(*site);
}

// A search column named like a total's variable ("priceTotal" beside a
// totalled "price"): the search by it finds its own rows, the results show
// its own values and the total is the sum of price over the search.
TEST(NameCollisionsE2eTest, AColumnNamedLikeATotalsVariableKeepsItsOwnValue) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "totalsakes";
  options.extraSql = R"(
CREATE TABLE totalsakes (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, price DECIMAL(8,2) NULL,
  priceTotal DECIMAL(8,2) NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO totalsakes (price, priceTotal) VALUES (10.00, 7.00), (50.00, 8.00);
)";
  options.adjust = [](ProjectModel& m) {
    m.frmFields.searchColumnsList.setItems({"priceTotal"});
    m.frmFields.reportColumnsList.setItems({"price", "priceTotal"});
    m.frmAdvanced.chosenColumnTotals.setItems({"price"});
    m.frmTables.orderby.setText("id");
    m.frmTables.sortDescendingCheck.setValue(0);
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  HttpClient visitor;
  const SearchForm search = openSearchForm(*site, visitor);

  const auto all = visitor.post(search.results, search.blank);
  expectNoFault(all);
  for (const char* value : {">10.00<", ">50.00<", ">7.00<", ">8.00<", ">60.00<"})
    EXPECT_TRUE(contains(all.body, value)) << value << "\n" << all.body;

  Form byOwnValue = search.blank;
  set(byOwnValue, "priceTotal", "7");
  const auto one = visitor.post(search.results, byOwnValue);
  expectNoFault(one);
  for (const char* value : {">10.00<", ">7.00<"}) EXPECT_TRUE(contains(one.body, value)) << value << "\n" << one.body;
  for (const char* value : {">50.00<", ">8.00<", ">60.00<"})
    EXPECT_FALSE(contains(one.body, value)) << value << "\n" << one.body;
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
