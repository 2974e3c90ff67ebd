// What an add leaves to the database, on a real stack (PHP 8.2, MariaDB):
// the add form starts each box with its column's literal default, in the
// project's formats; a box left empty whose column has a default is left
// out of the INSERT, so the row is the one a plain INSERT of the typed
// columns stores; a key column the insert needs and the form lacks is named
// by the run and by the add page's refusal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

constexpr const char* kAdded = "Record successfully added!";
constexpr const char* kNotAdded = "ERROR:  Record was not successfully added!";

// Northwind's orders, as far as their defaults go: literals MariaDB writes
// quoted ('0.0000' reads back as a bare number), a text with a quote, a date
// and a date and time, '' in a NOT NULL text, CURRENT_TIMESTAMP in a NOT NULL
// DATETIME and an ON UPDATE TIMESTAMP, an expression, and columns without one.
constexpr const char* kOrdersSql = R"(
CREATE TABLE orders (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, customer_id INT NULL,
  shipping_fee DECIMAL(19,4) NULL DEFAULT '0.0000', taxes DECIMAL(19,4) NULL DEFAULT '0.0000',
  tax_rate DOUBLE NULL DEFAULT '0', status_id TINYINT NULL DEFAULT '0',
  ship_name VARCHAR(50) NULL DEFAULT 'Bob''s dock', ship_date DATE NULL DEFAULT '2000-01-31',
  paid_at DATETIME NULL DEFAULT '2001-02-03 04:05:06', code VARCHAR(10) NOT NULL DEFAULT '',
  order_date DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  last_update TIMESTAMP NOT NULL DEFAULT CURRENT_TIMESTAMP ON UPDATE CURRENT_TIMESTAMP,
  boxes INT NULL DEFAULT (1 + 2), note VARCHAR(40) NULL, weight INT NULL) DEFAULT CHARSET=utf8mb4;
)";

// Every stored value of the row but its key, NULLs as "-"; the time stamps
// as whether they are of this minute.
std::string storedRow(const Site& site, const std::string& where) {
  return site.query(
      "SELECT IFNULL(customer_id, '-'), IFNULL(shipping_fee, '-'), IFNULL(taxes, '-'), IFNULL(tax_rate, '-'), "
      "IFNULL(status_id, '-'), IFNULL(ship_name, '-'), IFNULL(ship_date, '-'), IFNULL(paid_at, '-'), HEX(code), "
      "order_date > NOW() - INTERVAL 1 MINUTE, last_update > NOW() - INTERVAL 1 MINUTE, IFNULL(boxes, '-'), "
      "IFNULL(note, '-'), IFNULL(weight, '-') FROM orders WHERE " + where);
}

struct ColumnDefaultsE2eTest : ::testing::Test {
  void SetUp() override { KELO_REQUIRE_E2E(); }
  std::unique_ptr<Site> site;
};

TEST_F(ColumnDefaultsE2eTest, AnAddOfOneColumnStoresWhatAPlainInsertOfItStores) {
  SiteOptions options;
  options.table = "orders";
  options.extraSql = kOrdersSql;
  options.adjust = [](ProjectModel& m) { m.frmFormatting.chosenDateFormat.setText("MM/DD/YYYY"); };
  site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  site->query("INSERT INTO orders (customer_id) VALUES (5)");
  const std::string plain = storedRow(*site, "id = 1");
  ASSERT_EQ(plain, "5\t0.0000\t0.0000\t0\t0\tBob's dock\t2000-01-31\t2001-02-03 04:05:06\t\t1\t1\t3\t-\t-\n");

  HttpClient visitor;
  const auto addForm = visitor.get(site->url(base + "_add_form.php"));
  expectNoFault(addForm);
  std::string action;
  const Form shown = postedFields(addForm.body, "add", action);
  // The literal defaults in the project's formats; no box for what the
  // database works out on each insert.
  const std::vector<std::pair<std::string, std::string>> starts = {
      {"customer_id", ""},          {"shipping_fee", "0.0000"}, {"taxes", "0.0000"},
      {"tax_rate", "0"},            {"status_id", "0"},         {"ship_name", "Bob's dock"},
      {"ship_date", "01/31/2000"},  {"paid_at", "02/03/2001 04:05:06"},
      {"code", ""},                 {"order_date", ""},         {"last_update", ""},
      {"boxes", ""},                {"note", ""},               {"weight", ""}};
  for (const auto& [column, start] : starts) EXPECT_EQ(posted(shown, column), start) << column;

  // Every other box emptied, or the form sent as it starts: the row is the
  // plain INSERT's either way.
  Form emptied = shown;
  for (const auto& [column, start] : starts) setColumn(emptied, column, "");
  setColumn(emptied, "customer_id", "5");
  Form asShown = shown;
  setColumn(asShown, "customer_id", "5");
  int id = 1;
  for (const Form* form : {&emptied, &asShown}) {
    const auto added = visitor.post(site->url(base + "_add.php"), *form);
    expectNoFault(added);
    EXPECT_TRUE(contains(added.body, kAdded)) << added.body;
    EXPECT_EQ(storedRow(*site, "id = " + std::to_string(++id)), plain) << (form == &emptied ? "emptied" : "as shown");
  }
  // A value typed over a default is stored.
  Form typed = shown;
  setColumn(typed, "customer_id", "6");
  setColumn(typed, "shipping_fee", "12.5");
  setColumn(typed, "ship_name", "");
  const auto added = visitor.post(site->url(base + "_add.php"), typed);
  EXPECT_TRUE(contains(added.body, kAdded)) << added.body;
  EXPECT_EQ(site->query("SELECT shipping_fee, ship_name FROM orders WHERE customer_id = 6"), "12.5000\tBob's dock\n");
  expectCleanServerLog(*site);
}

// A CHAR key the insert needs, left off the Fields page's detail list: the
// run says so, and the add page refuses before any SQL, naming it.
TEST_F(ColumnDefaultsE2eTest, ARequiredKeyOffTheFormIsNamedByTheRunAndTheAddPage) {
  SiteOptions options;
  options.table = "departments";
  options.extraSql = R"(
CREATE TABLE departments (dept_no CHAR(4) NOT NULL PRIMARY KEY, dept_name VARCHAR(40) NOT NULL)
  DEFAULT CHARSET=utf8mb4;
INSERT INTO departments VALUES ('d001', 'Marketing');
)";
  options.adjust = [](ProjectModel& m) {
    CheckList& detail = m.frmFields.DetailColumnsCheckList;
    for (std::size_t i = 0; i < detail.size(); ++i)
      if (detail.items()[i].text == "dept_no") detail.setChecked(i, false);
    detail.syncMirror();
  };
  site = generateSite(options);
  ASSERT_TRUE(site);
  EXPECT_TRUE(contains(site->runMessages(), "the key field dept_no needs a value")) << site->runMessages();
  const std::string base = site->pageBaseName();

  HttpClient visitor;
  const auto addForm = visitor.get(site->url(base + "_add_form.php"));
  std::string action;
  Form form = postedFields(addForm.body, "add", action);
  EXPECT_EQ(posted(form, "dept_no"), "");
  setColumn(form, "dept_name", "Finance");
  const auto refused = visitor.post(site->url(base + "_add.php"), form);
  expectNoFault(refused);
  EXPECT_TRUE(contains(refused.body, kNotAdded)) << refused.body;
  EXPECT_TRUE(contains(refused.body, "dept_no: required (part of the table&#039;s key)")) << refused.body;
  EXPECT_FALSE(contains(refused.body, "A required field was left empty")) << refused.body;
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM departments"), "1\n");
  expectCleanServerLog(*site);
}

// A column the insert needs, neither on the form nor given a default: the
// database refuses the insert, and the add page names the column it
// named, not "a required field".
TEST_F(ColumnDefaultsE2eTest, ARequiredColumnOffTheFormIsNamedByTheAddPage) {
  SiteOptions options;
  options.table = "badges";
  options.extraSql = R"(
CREATE TABLE badges (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, title VARCHAR(40) NULL, issuer VARCHAR(40) NOT NULL)
  DEFAULT CHARSET=utf8mb4;
)";
  options.adjust = [](ProjectModel& m) {
    CheckList& detail = m.frmFields.DetailColumnsCheckList;
    for (std::size_t i = 0; i < detail.size(); ++i)
      if (detail.items()[i].text == "issuer") detail.setChecked(i, false);
    detail.syncMirror();
  };
  site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  HttpClient visitor;
  const auto addForm = visitor.get(site->url(base + "_add_form.php"));
  std::string action;
  Form form = postedFields(addForm.body, "add", action);
  setColumn(form, "title", "Founder");
  const auto refused = visitor.post(site->url(base + "_add.php"), form);
  expectNoFault(refused);
  EXPECT_TRUE(contains(refused.body, kNotAdded)) << refused.body;
  EXPECT_TRUE(contains(refused.body, "The field issuer needs a value, and this form has no box for it.")) << refused.body;
  EXPECT_FALSE(contains(refused.body, "A required field was left empty")) << refused.body;
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM badges"), "0\n");
}

}  // namespace
}  // namespace kelo::e2e
