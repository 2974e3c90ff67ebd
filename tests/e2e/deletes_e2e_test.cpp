// A delete removes the record the edit form showed and nothing else, on a
// real stack (MariaDB, PHP 8.2's server, headless Chromium): a project key
// that several rows share deletes the one row shown; a row that changed or
// went meanwhile is left and the page says why; a record other rows refer to
// is kept and the page names who refers to it; an old token, or a GET,
// deletes nothing; the delete button works with scripts turned off. The
// ASP pages of Northwind's Order Details are read as text.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "model/projectfile/project_writer.h"
#include "page_forms.h"
#include "schema/field_reader.h"
#include "schema/table_list.h"
#include "schema/wizard_connection.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace kelo::e2e {
namespace {

// A cast list keyed on (actor_id, film_id), whose project key is actor_id
// alone; genres that films refer to.
constexpr const char* kTables = R"(
CREATE TABLE film_cast (actor_id INT NOT NULL, film_id INT NOT NULL, role VARCHAR(40) NULL,
  PRIMARY KEY (actor_id, film_id)) ENGINE=InnoDB;
INSERT INTO film_cast VALUES (1, 25, 'lead'), (1, 26, 'extra'), (1, 27, 'cameo'), (1, 28, 'voice'), (2, 25, 'villain');
CREATE TABLE genre (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, name VARCHAR(40) NOT NULL) ENGINE=InnoDB;
INSERT INTO genre VALUES (1, 'drama'), (2, 'comedy'), (3, 'unused'), (4, 'spare'), (5, 'old');
CREATE TABLE `film list` (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, title VARCHAR(40) NOT NULL, genre_id INT NULL,
  FOREIGN KEY (genre_id) REFERENCES genre (id)) ENGINE=InnoDB;
INSERT INTO `film list` (title, genre_id) VALUES ('Heat', 1);
)";

std::unique_ptr<Site> siteFor(const std::string& table) {
  SiteOptions options;
  options.table = table;
  options.extraSql = kTables;
  options.adjust = [table](ProjectModel& m) {
    if (table != "film_cast") return;
    m.frmTables.uniqueKey.setText("actor_id");
    m.frmTables.keyNumeric.setValue(1);
    m.frmTables.autoNumberKey.setValue(0);
  };
  return generateSite(options);
}

class DeletesE2eTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (missingService()) return;
    cast_ = siteFor("film_cast").release();
    genres_ = siteFor("genre").release();
  }
  static void TearDownTestSuite() {
    delete cast_;
    delete genres_;
    cast_ = genres_ = nullptr;
  }
  void SetUp() override {
    KELO_REQUIRE_E2E();
    ASSERT_NE(cast_, nullptr);
    ASSERT_NE(genres_, nullptr);
  }
  static std::string url(const Site& site, const std::string& page) { return site.url(site.pageBaseName() + page); }

  // The edit form of the record whose column holds value: its delete form
  // (found by walking the positions of the search the page starts with).
  static PostedForm deleteFormShowing(const Site& site, HttpClient& visitor, const std::string& column,
                                      const std::string& value) {
    for (int item = 0; item < 10; ++item) {
      const auto page = visitor.get(url(site, "_edit_detail.php?itemNumber=" + std::to_string(item)));
      std::string action;
      const Form shown = postedFields(page.body, "edit", action);
      if (posted(shown, column) != value) continue;
      const auto removal = deleteFormOf(page.body);
      if (removal) return *removal;
    }
    ADD_FAILURE() << "no edit form shows " << column << " " << value;
    return {};
  }

  static Site* cast_;
  static Site* genres_;
};

Site* DeletesE2eTest::cast_ = nullptr;
Site* DeletesE2eTest::genres_ = nullptr;

// Each delete from an edit form, and what happened to the table: the rows
// that are left, and what the page says.
TEST_F(DeletesE2eTest, ADeleteRemovesTheRecordShownAndNothingElse) {
  const struct {
    const char* what;
    bool castTable;
    std::string column, value;
    // Done to the database after the form was opened.
    std::string meanwhile;
    const char* said;
    std::string rowsLeft;
  } cases[] = {
      {"one row of a key several rows share", true, "film_id", "26", "", "Record successfully deleted!",
       "1\t25\n1\t27\n1\t28\n2\t25\n"},
      {"a row changed meanwhile", true, "film_id", "27",
       "UPDATE film_cast SET role = 'star' WHERE actor_id = 1 AND film_id = 27",
       "This record was changed by someone else after you opened it.", "1\t25\n1\t27\n1\t28\n2\t25\n"},
      {"a record gone meanwhile", false, "name", "comedy", "DELETE FROM genre WHERE id = 2",
       "The record was not found: it may have been deleted meanwhile.", "1\tdrama\n3\tunused\n"},
      {"a one-column key", false, "name", "unused", "", "Record successfully deleted!", "1\tdrama\n"},
      {"a record other records refer to", false, "name", "drama", "",
       "This record is still used by other records (in film list), so it was not deleted.", "1\tdrama\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Site& site = c.castTable ? *cast_ : *genres_;
    HttpClient visitor;
    const PostedForm removal = deleteFormShowing(site, visitor, c.column, c.value);
    ASSERT_FALSE(removal.action.empty());
    if (!c.meanwhile.empty()) site.query(c.meanwhile);
    const auto r = visitor.post(site.url(removal.action), removal.fields);
    expectNoFault(r);
    EXPECT_TRUE(contains(r.body, c.said)) << r.body;
    const std::string rows = c.castTable ? site.query("SELECT actor_id, film_id FROM film_cast ORDER BY 1, 2")
                                         : site.query("SELECT id, name FROM genre WHERE id <= 3 ORDER BY id");
    EXPECT_EQ(rows, c.rowsLeft);
  }
  expectCleanServerLog(*cast_);
  expectCleanServerLog(*genres_);
}

// Without the session's token as the form carries it nothing is deleted,
// and the page says what the other pages say of an expired form: an old
// token, a post without the shown record, a GET with every value.
TEST_F(DeletesE2eTest, AnOldTokenOrAGetDeletesNothing) {
  const Site& site = *genres_;
  HttpClient visitor;
  const PostedForm removal = deleteFormShowing(site, visitor, "name", "old");
  ASSERT_FALSE(removal.action.empty());
  const std::string before = site.query("SELECT id, name FROM genre ORDER BY id");
  Form oldToken = removal.fields;
  set(oldToken, "keloToken", std::string(32, 'a'));
  Form withoutShown;
  for (const auto& field : removal.fields)
    if (field.first != "keloShown") withoutShown.push_back(field);
  const struct {
    const char* what;
    Response response;
  } requests[] = {
      {"an old token", visitor.post(site.url(removal.action), oldToken)},
      {"no shown record", visitor.post(site.url(removal.action), withoutShown)},
      {"a GET", visitor.get(site.url(removal.action + "?" + HttpClient::encode(removal.fields)))},
  };
  for (const auto& r : requests) {
    SCOPED_TRACE(r.what);
    expectNoFault(r.response);
    EXPECT_TRUE(contains(r.response.body,
                         "The form has expired or did not come from this site: open it again and send it once more."))
        << r.response.body;
    EXPECT_EQ(site.query("SELECT id, name FROM genre ORDER BY id"), before);
  }
  // The form as it was sent still deletes.
  EXPECT_TRUE(contains(visitor.post(site.url(removal.action), removal.fields).body, "Record successfully deleted!"));
  expectCleanServerLog(site);
}

// A key field that is one column of a two-column key, on a table with no
// one column to name a record by, draws no advice: the pages carry the
// key's other column (and delete only their own record, as above); a
// one-column key draws no word either.
TEST_F(DeletesE2eTest, TheRunAdvisesNothingWhereThePagesCarryTheWholeKey) {
  EXPECT_FALSE(contains(cast_->runMessages(), "does not identify")) << cast_->runMessages();
  EXPECT_FALSE(contains(genres_->runMessages(), "does not identify")) << genres_->runMessages();
}

// With scripts turned off in Chromium, the edit form's delete button posts
// its form and the record is gone.
TEST_F(DeletesE2eTest, TheDeleteButtonWorksWithScriptsTurnedOffInChromium) {
  const Site& site = *genres_;
  HttpClient visitor;
  std::string page;
  for (int item = 0; item < 10 && page.empty(); ++item) {
    const std::string address = url(site, "_edit_detail.php?itemNumber=" + std::to_string(item));
    std::string action;
    if (posted(postedFields(visitor.get(address).body, "edit", action), "name") == "spare") page = address;
  }
  ASSERT_FALSE(page.empty());
  const std::string command = std::string(KELO_NODE) + " " + std::string(KELO_E2E_DIR) +
                              "/delete_in_chromium.js --url '" + page + "' 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code == 77) GTEST_SKIP() << output;
  ASSERT_EQ(code, 0) << output;
  EXPECT_TRUE(contains(output, "\"scriptsOff\":true")) << output;
  EXPECT_TRUE(contains(output, "\"button\":true")) << output;
  EXPECT_TRUE(contains(output, "\"after\":\"/" + site.pageBaseName() + "_delete.php\"")) << output;
  EXPECT_TRUE(contains(output, "Record successfully deleted!")) << output;
  EXPECT_EQ(site.query("SELECT COUNT(*) FROM genre WHERE name = 'spare'"), "0\n");
}

// Northwind's Order Details (key OrderID, ProductID) with the project key
// OrderID: the run says so, and the ASP delete page removes the one row whose
// values the form showed, by the recordset, never by a DELETE on the key.
TEST(DeletesAspE2eTest, NorthwindOrderDetailsDeletesTheRowShown) {
  const fs::path nwind = fs::path(KELO_TESTDATA_DIR) / "nwind.mdb";
  ASSERT_TRUE(fs::exists(nwind)) << nwind;
  ProjectModel m;
  m.frmLoad.newProjectCheck.setValue(1);
  m.frmLoad.accessOption.select();
  m.frmDatabase.dirText.setText(KELO_TESTDATA_DIR);
  m.frmDatabase.fileText.setText("nwind.mdb");
  m.frmDatabase.dbName.setText("nwind");
  testing::ScriptedDialogs quiet;
  schema::SchemaReaderContext context{m, quiet, schema::realBackendOpener(), {}};
  ASSERT_TRUE(schema::loadTableList(context).listed);
  const auto& tables = m.frmTables.tables.items();
  const auto it = std::find(tables.begin(), tables.end(), "Order Details");
  ASSERT_NE(it, tables.end());
  m.frmTables.tables.setListIndex(static_cast<int>(it - tables.begin()));
  ASSERT_TRUE(schema::loadTableFields(context, true).ok);
  m.frmTables.uniqueKey.setText("OrderID");
  m.frmTables.keyNumeric.setValue(1);
  for (CheckList* list : {&m.frmFields.SearchColumnsCheckList, &m.frmFields.ReportColumnsCheckList,
                          &m.frmFields.DetailColumnsCheckList}) {
    for (std::size_t i = 0; i < list->size(); ++i) list->setChecked(i, true);
    list->syncMirror();
  }
  m.frmGenerate.GenEditDetailCheck.setValue(1);
  m.frmGenerate.GenDeleteCheck.setValue(1);
  m.frmLoad.projectFile.setText("orders");
  testing::TempDir out;
  const fs::path site = out.path() / "site";
  fs::create_directories(site);
  m.frmGenerate.generateDir.setPath(site.string());
  m.frmSave.saveDir.setPath(out.path().string());
  m.frmSave.projectName.setText("nwind_orders");
  ASSERT_TRUE(saveProject(m, quiet));
  const std::string command = "XDG_DATA_HOME='" + (out.path() / "data").string() + "' '" + KELO_KELOGEN +
                              "' --generate '" + (out.path() / "nwind_orders.sss").string() + "' >/dev/null 2>'" +
                              (out.path() / "err").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto text = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  const std::string said = text(out.path() / "err");
  // The pages carry ProductID beside OrderID, and no one column could name
  // a row instead: nothing to advise.
  EXPECT_FALSE(contains(said, "does not identify one record")) << said;

  const std::string removal = text(site / "orders_delete.asp");
  const std::string edit = text(site / "orders_edit_detail.asp");
  for (const char* held :
       {"recordset.Open keloStoredRead(\"SELECT * FROM [Order Details] WHERE [Order Details].OrderID = \" & keloKeySql & "
        "\"\"), connect, adOpenDynamic, adLockOptimistic",
        "keloStoredRead = \"SELECT [Order Details].OrderID, [Order Details].ProductID,",
        "If keloShownOf(recordset) = Request.Form(\"keloShown\") & \"\" Then\r\n", "recordset.Delete\r\n",
        "connect.BeginTrans", "keloRefused = \"This record was changed by someone else after you opened it.\"",
        "InStr(keloDesc, \"includes related records\") > 0",
        "keloRefused = \"The form has expired or did not come from this site: open it again and send it once more.\"",
        "<%=Server.HTMLEncode(keloRefused & \"\")%>"})
    EXPECT_TRUE(contains(removal, held)) << held;
  EXPECT_FALSE(contains(removal, "DELETE FROM")) << removal;
  // The edit form's delete control is a form of its own with a button,
  // carrying what the form showed of the record.
  EXPECT_TRUE(contains(edit, "<form name=\"keloDelete\" method=\"post\" action=\"orders_delete.asp\"")) << edit;
  EXPECT_TRUE(contains(edit, "<input type=\"hidden\" name=\"keloShown\" value=\"<%=Server.HTMLEncode(keloShown & \"\")%>\">"))
      << edit;
  EXPECT_TRUE(contains(edit, "<button type=\"submit\" class=\"button\">Delete This Record</button>")) << edit;
  EXPECT_FALSE(contains(edit, "javascript:")) << edit;
}

}  // namespace
}  // namespace kelo::e2e
