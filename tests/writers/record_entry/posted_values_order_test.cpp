// The order in which the add and update pages look at a post: the log-in
// first, then the change token, then (on the update) the record itself, and
// only then the posted fields and the cleaning of their rich text, so a
// post from a visitor who is not logged in, with an expired token or for a
// record no longer there never pays for reading its values.
#include <gtest/gtest.h>

#include "dogs_project.h"
#include "writers/record_entry/add_page.h"
#include "writers/record_entry/edit_update_page.h"

namespace kelo {
namespace {

struct PostedValuesOrderTest : ::testing::Test, testing::DogsProject {
  PostedValuesOrderTest() {
    setDetailFields({"id", "name", "born", "price", "breed_id", "vaccinated", "notes", "owner"});
    model.frmGenerate.GenDetailCheck.setValue(1);
    model.frmOptions.loginSearchModify.setValue(1);
    model.frmOptions.loginAdd.setValue(1);
    model.frmMySQL.memoFieldsList.setItems({"notes"});
    model.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  }
};

// Where each step first shows in the page; npos fails the order below.
struct Marks {
  const char* guard;
  const char* token;
  const char* record;  // nullptr: the page looks for no record
  const char* field;
  const char* clean;
};

void expectInOrder(const std::string& page, const Marks& marks) {
  const auto at = [&](const char* mark) {
    const auto pos = page.find(mark);
    EXPECT_NE(pos, std::string::npos) << mark;
    return pos;
  };
  const auto guard = at(marks.guard);
  const auto token = at(marks.token);
  const auto field = at(marks.field);
  const auto clean = at(marks.clean);
  EXPECT_LT(guard, token);
  EXPECT_LT(token, field);
  EXPECT_LT(token, clean);
  if (marks.record) {
    const auto record = at(marks.record);
    EXPECT_LT(token, record);
    EXPECT_LT(record, field);
    EXPECT_LT(record, clean);
  }
}

TEST_F(PostedValuesOrderTest, NoFieldIsReadBeforeTheLogInTheTokenAndTheRecord) {
  const Marks phpUpdate{"login_form.php", "$keloValid = (", "SELECT COUNT(*) AS n FROM", "$HTTP_POST_VARS['name']",
                        "kelo_clean_html("};
  const Marks aspUpdate{"Response.Redirect (\"login_form.asp\")", "keloValid = (", "SELECT COUNT(*) FROM",
                        "Request.Form(\"name\")", "KeloCleanHtml("};
  const Marks phpAdd{"login_form.php", "$keloValid = (", nullptr, "$HTTP_POST_VARS['name']", "kelo_clean_html("};
  const Marks aspAdd{"Response.Redirect (\"login_form.asp\")", "keloValid = (", nullptr, "Request.Form(\"name\")",
                     "KeloCleanHtml("};
  struct Case {
    const char* name;
    bool php;
    int mysql;
  };
  for (const Case& c : {Case{"PHP", true, 1}, Case{"ASP on MySQL", false, 1}, Case{"ASP on Access", false, 0}}) {
    SCOPED_TRACE(c.name);
    usePhp(c.php);
    model.frmDatabase.MySQLCheck.setValue(c.mysql);
    writeEditUpdatePage(run);
    writeAddPage(run);
    const std::string ext = c.php ? ".php" : ".asp";
    {
      SCOPED_TRACE("update");
      expectInOrder(output("dogs_edit_update" + ext), c.php ? phpUpdate : aspUpdate);
    }
    {
      SCOPED_TRACE("add");
      const std::string page = output("dogs_add" + ext);
      expectInOrder(page, c.php ? phpAdd : aspAdd);
      // The posted key is a posted field too.
      if (!c.php && page.find("key = Request.Form(") != std::string::npos) {
        EXPECT_LT(page.find("Response.Redirect (\"login_form.asp\")"), page.find("key = Request.Form("));
      }
    }
  }
}

// The update reads the record's fields only inside the branch of a record
// found: the fields and the stored values as the form shows them.
TEST_F(PostedValuesOrderTest, TheUpdateReadsItsFieldsOnlyForARecordFound) {
  for (const bool php : {true, false}) {
    SCOPED_TRACE(php ? "PHP" : "ASP");
    usePhp(php);
    model.frmDatabase.MySQLCheck.setValue(1);
    writeEditUpdatePage(run);
    const std::string page = output(php ? "dogs_edit_update.php" : "dogs_edit_update.asp");
    const auto branch = page.find(php ? "if ($keloFound)\r\n{" : "If keloFound Then\r\n");
    ASSERT_NE(branch, std::string::npos);
    EXPECT_LT(branch, page.find(php ? "$keloWasStored = array();" : "Set keloWasStored = "));
    EXPECT_LT(branch, page.find(php ? "$HTTP_POST_VARS['name']" : "Request.Form(\"name\")"));
  }
}

}  // namespace
}  // namespace kelo
