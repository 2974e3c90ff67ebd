// A table whose column names hold a blank and words the server reserves
// ("first name", "order", "group", "key"), on PHP 8.2 and MariaDB: every
// page quotes the names it puts into SQL, so the records are searched,
// shown, added, edited and deleted like any others.
#include <gtest/gtest.h>

#include <regex>

#include "e2e_support.h"
#include "model/project_model.h"

namespace kelo::e2e {
namespace {

constexpr const char* kAwkwardSql = R"(
CREATE TABLE awkward (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, `first name` VARCHAR(40) NOT NULL,
  `order` INT NULL, `group` TINYINT(1) NOT NULL DEFAULT 0, `key` VARCHAR(20) NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO awkward (`first name`, `order`, `group`, `key`) VALUES
  ('Ada', 1, 1, 'k-one'), ('Brook', 10, 0, 'k-two'), ('Adam', 100, 1, NULL);
)";

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string decoded(std::string text) {
  for (const auto& [entity, c] : std::vector<std::pair<std::string, std::string>>{
           {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#039;", "'"}, {"&amp;", "&"}}) {
    for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at + c.size()))
      text.replace(at, entity.size(), c);
  }
  return text;
}

std::string attribute(const std::string& tag, const std::string& name) {
  std::smatch m;
  if (!std::regex_search(tag, m, std::regex("\\s" + name + "=(\"([^\"]*)\"|'([^']*)')", std::regex::icase))) return {};
  return decoded(m[2].matched ? m[2].str() : m[3].str());
}

// What a browser posts for the form: its inputs (ticked boxes only), text
// areas and each list's selected (or first) option; action: its address.
Form postedFields(const std::string& html, const std::string& formName, std::string& action) {
  Form form;
  std::smatch m;
  if (!std::regex_search(html, m, std::regex("<form[^>]*name=\"" + formName + "\"[^>]*>"))) {
    ADD_FAILURE() << "no form " << formName << "\n" << html;
    return form;
  }
  action = attribute(m.str(), "action");
  const std::size_t start = static_cast<std::size_t>(m.position());
  const std::string body = html.substr(start, html.find("</form>", start) - start);
  const std::regex element("<(input|textarea|select)\\b[^>]*>");
  for (auto it = std::sregex_iterator(body.begin(), body.end(), element); it != std::sregex_iterator(); ++it) {
    const std::string tag = it->str();
    const std::string name = attribute(tag, "name");
    const std::size_t after = static_cast<std::size_t>(it->position() + it->length());
    if ((*it)[1] == "input") {
      const std::string type = attribute(tag, "type");
      if (type == "submit" || type == "button" || (type == "checkbox" && !contains(tag, "checked"))) continue;
      form.emplace_back(name, attribute(tag, "value"));
    } else if ((*it)[1] == "textarea") {
      form.emplace_back(name, decoded(body.substr(after, body.find("</textarea>", after) - after)));
    } else {
      const std::string options = body.substr(after, body.find("</select>", after) - after);
      std::smatch o;
      std::string chosen;
      if (std::regex_search(options, o, std::regex("<option[^>]*selected[^>]*>"))) {
        chosen = attribute(o.str(), "value");
      } else if (std::regex_search(options, o, std::regex("<option[^>]*>"))) {
        chosen = attribute(o.str(), "value");
      }
      form.emplace_back(name, chosen);
    }
  }
  return form;
}

void set(Form& form, const std::string& name, const std::string& value) {
  for (auto& [n, v] : form) {
    if (n == name) {
      v = value;
      return;
    }
  }
  form.emplace_back(name, value);
}

void expectNoFault(const Response& r) {
  EXPECT_LT(r.status, 500);
  EXPECT_FALSE(contains(r.body, "SQL syntax")) << r.body;
  EXPECT_FALSE(contains(r.body, "Fatal error")) << r.body;
  EXPECT_FALSE(contains(r.body, "Warning")) << r.body;
}

TEST(AwkwardNamesE2eTest, RecordsAreSearchedShownAddedEditedAndDeleted) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "awkward";
  options.extraSql = kAwkwardSql;
  options.adjust = [](ProjectModel& m) {
    m.frmFields.searchColumnsList.setItems({"first name", "order", "group", "key"});
    m.frmFields.reportColumnsList.setItems({"first name", "order", "group", "key"});
    m.frmMySQL.checkboxFieldsList.setItems({"group"});
    m.frmTables.orderby.setText("order");
    m.frmTables.sortDescendingCheck.setValue(0);
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  auto url = [&](const std::string& page) { return site->url(base + page); };
  HttpClient visitor;

  // Searched: the text anywhere, the number exactly, the yes/no list; the
  // names' sort link is refused nothing.
  const auto found = visitor.post(url("_search_results.php"), {{"first name", "Ad"}, {"order", ""}, {"group", "1"},
                                                                {"key", ""}, {"begin_search", "1"}});
  expectNoFault(found);
  EXPECT_TRUE(contains(found.body, ">Ada<")) << found.body;
  EXPECT_TRUE(contains(found.body, ">Adam<"));
  EXPECT_FALSE(contains(found.body, ">Brook<"));
  const auto exact = visitor.post(url("_search_results.php"), {{"first name", ""}, {"order", "10"}, {"group", ""},
                                                                {"key", "k-"}, {"begin_search", "1"}});
  expectNoFault(exact);
  EXPECT_TRUE(contains(exact.body, ">Brook<")) << exact.body;
  EXPECT_FALSE(contains(exact.body, ">Ada<"));
  const auto sorted = visitor.get(url("_search_results.php?keloOrder=first%20name&keloDesc=1"));
  expectNoFault(sorted);
  EXPECT_LT(sorted.body.find(">Brook<"), sorted.body.find(">Adam<")) << sorted.body;
  const auto byKey = visitor.get(url("_search_results.php?keloOrder=key"));
  expectNoFault(byKey);
  EXPECT_TRUE(contains(byKey.body, ">Brook<")) << byKey.body;

  // Shown.
  const std::string adaId = site->query("SELECT id FROM awkward WHERE `first name` = 'Ada'");
  const std::string ada = adaId.substr(0, adaId.size() - 1);
  const auto detail = visitor.get(url("_detail.php?key=" + ada + "&itemNumber=0"));
  expectNoFault(detail);
  EXPECT_TRUE(contains(detail.body, "Ada")) << detail.body;
  EXPECT_TRUE(contains(detail.body, "k-one")) << detail.body;

  // Added.
  const auto addForm = visitor.get(url("_add_form.php"));
  expectNoFault(addForm);
  std::string action;
  Form add = postedFields(addForm.body, "add", action);
  set(add, "first name", "Zed");
  set(add, "order", "7");
  set(add, "group", "1");
  set(add, "key", "k-zed");
  const auto added = visitor.post(site->url(action.empty() ? base + "_add.php" : action), add);
  expectNoFault(added);
  EXPECT_TRUE(contains(added.body, "Record successfully added!")) << added.body;
  EXPECT_EQ(site->query("SELECT `order`, `group`, `key` FROM awkward WHERE `first name` = 'Zed'"), "7\t1\tk-zed\n");

  // Edited.
  const auto editForm = visitor.get(url("_edit_detail.php?key=" + ada + "&itemNumber=0"));
  expectNoFault(editForm);
  Form edit = postedFields(editForm.body, "edit", action);
  ASSERT_FALSE(action.empty()) << editForm.body;
  set(edit, "order", "2");
  set(edit, "key", "k-edited");
  const auto updated = visitor.post(site->url(action), edit);
  expectNoFault(updated);
  EXPECT_EQ(site->query("SELECT `first name`, `order`, `key` FROM awkward WHERE id = " + ada), "Ada\t2\tk-edited\n");

  // Deleted, as the edit form's delete form posts it.
  const auto again = visitor.get(url("_edit_detail.php?key=" + ada + "&itemNumber=0"));
  std::smatch token;
  ASSERT_TRUE(std::regex_search(again.body, token, std::regex(R"~(name="keloToken" value="([0-9a-f]+)")~"))) << again.body;
  const auto deleted = visitor.post(url("_delete.php"), {{"key", ada}, {"keloToken", token[1].str()}});
  expectNoFault(deleted);
  EXPECT_TRUE(contains(deleted.body, "Record successfully deleted!")) << deleted.body;
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM awkward WHERE id = " + ada), "0\n");
  expectCleanServerLog(*site);
}

// A look-up list whose linked table and columns hold a blank, and column
// totals of a column whose name holds a blank and of a reserved word.
constexpr const char* kStockSql = R"(
CREATE TABLE `stock kinds` (`kind id` INT NOT NULL PRIMARY KEY, `kind name` VARCHAR(40) NOT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO `stock kinds` VALUES (1, 'Bolts'), (2, 'Nuts');
CREATE TABLE stock (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, item VARCHAR(40) NOT NULL, `kind id` INT NULL,
  `unit price` DECIMAL(8,2) NULL, `order` INT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO stock (item, `kind id`, `unit price`, `order`) VALUES
  ('M4 bolt', 1, 1.25, 3), ('M4 nut', 2, 0.50, 4), ('M6 bolt', 1, 2.00, 5);
)";

TEST(AwkwardNamesE2eTest, ALookUpListAndColumnTotalsWorkWithAwkwardNames) {
  KELO_REQUIRE_E2E();
  SiteOptions options;
  options.table = "stock";
  options.extraSql = kStockSql;
  options.adjust = [](ProjectModel& m) {
    m.frmFields.searchColumnsList.setItems({"item", "kind id"});
    m.frmFields.reportColumnsList.setItems({"item", "unit price", "order"});
    m.frmDropDown.selectedDropDownList.setItems({"kind id,stock kinds,kind id,kind name"});
    m.frmAdvanced.chosenColumnTotals.setItems({"unit price", "order"});
    m.frmTables.orderby.setText("id");
    m.frmTables.sortDescendingCheck.setValue(0);
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  HttpClient visitor;

  // The search form lists the linked table's kinds.
  const auto form = visitor.get(site->url(base + "_search_form.php"));
  expectNoFault(form);
  EXPECT_TRUE(contains(form.body, "<option value=\"1\">Bolts</option>")) << form.body;
  EXPECT_TRUE(contains(form.body, "<option value=\"2\">Nuts</option>")) << form.body;

  // Searched by the kind chosen there; the totals row sums the found records.
  const auto bolts = visitor.post(site->url(base + "_search_results.php"),
                                  {{"item", ""}, {"kind id", "1"}, {"begin_search", "1"}});
  expectNoFault(bolts);
  EXPECT_TRUE(contains(bolts.body, ">M4 bolt<")) << bolts.body;
  EXPECT_TRUE(contains(bolts.body, ">M6 bolt<"));
  EXPECT_FALSE(contains(bolts.body, ">M4 nut<"));
  EXPECT_TRUE(contains(bolts.body, "<td>3.25</td>")) << bolts.body;
  EXPECT_TRUE(contains(bolts.body, "<td>8</td>")) << bolts.body;
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
