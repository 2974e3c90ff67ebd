// What the add form and the add page do with the columns' defaults, checked
// as text on the pages of both languages (the ASP pages cannot run here):
// the boxes start with the literal defaults in the project's formats; an
// empty box whose column has a default leaves the column out of the insert;
// a key column the insert needs that the form lacks is refused by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "asp_checks.h"
#include "dogs_project.h"
#include "writers/record_entry/add_form_page.h"
#include "writers/record_entry/add_page.h"
#include "writers/record_entry/record_facts.h"

namespace kelo {
namespace {

struct AddDefaultsTest : ::testing::Test, testing::DogsProject {
  AddDefaultsTest() {
    auto& m = model;
    // id, name, born, price, breed_id, vaccinated, notes, owner, loginID, colour
    m.frmFields.columnDefaults.setItems({"numbered", "", "literal:2000-01-31", "literal:0.00", "", "literal:1", "",
                                         "literal:Bob's <b>%>", "", "expression:current_user()"});
    // loginID: NOT NULL, no default, part of the key, not on the form.
    m.frmTables.primaryKeyList.setItems({"id", "loginID"});
    m.frmDatabase.MySQLCheck.setValue(1);
    setDetailFields({"id", "name", "born", "price", "vaccinated", "owner"});
  }
  std::string page(const std::string& suffix) const {
    return output("dogs" + suffix + (run.options().php() ? ".php" : ".asp"));
  }
  void expectLines(const std::string& text, const std::vector<std::string>& lines) {
    for (const auto& line : lines) EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
  }
};

TEST_F(AddDefaultsTest, AspOnMysql) {
  model.frmMySQL.checkboxFieldsList.setItems({"vaccinated"});
  writeAddFormPage(run);
  const std::string form = page("_add_form");
  testing::expectBalancedAndDeclaredOnce(form);
  // The site's keloStarted, which the form includes.
  expectLines(output("kelo_started.asp"), {
      "Function keloStarted(name, start)",
      "     keloStarted = Server.HTMLEncode(start)",
      "     If keloRetry Then keloStarted = keloTyped(name)",
  });
  expectLines(form, {
      "<!--#include file=\"kelo_started.asp\" -->",
      "<input class=\"fields\" type=\"text\" name=\"born\" value=\"<%=keloStarted(\"born\", \"01/31/2000\")%>\"",
      "<input class=\"fields\" type=\"text\" name=\"price\" value=\"<%=keloStarted(\"price\", \"0.00\")%>\"",
      "value=\"<%=keloStarted(\"owner\", \"Bob's <b>%\" & \">\")%>\"",
      "<input type=\"checkbox\" name=\"vaccinated\" value=\"1\"<%If keloStarted(\"vaccinated\", \"1\") = \"1\" Then "
      "Response.Write \" checked\"%>>",
      "<input class=\"fields\" type=\"text\" name=\"name\" value=\"<%=keloTyped(\"name\")%>\"",
  });
  // The form's script no longer asks for what the database gives.
  EXPECT_EQ(form.find("Field price is required"), std::string::npos);

  writeAddPage(run);
  const std::string add = page("_add");
  testing::expectBalancedAndDeclaredOnce(add);
  expectLines(add, {
      "Dim keloBefore",
      "keloRefused = keloRefused & \"loginID: required (part of the table's key), and this form has no box for it. "
      "Add the record another way.\" & vbCrLf",
      "fieldname = fieldname + \"name,\"",
      "keloBefore = insertfield",
      "' left to the database's default",
      "If insertfield <> keloBefore Then fieldname = fieldname + \"price,\"",
      "If insertfield <> keloBefore Then fieldname = fieldname + \"born,\"",
      "If insertfield <> keloBefore Then fieldname = fieldname + \"owner,\"",
      "fieldname = fieldname + \"vaccinated,\"",
  });
  EXPECT_EQ(add.find("fieldname = fieldname + \"loginID,\""), std::string::npos);
  EXPECT_EQ(add.find("fieldname = fieldname + \"id,\""), std::string::npos);
}

TEST_F(AddDefaultsTest, Php) {
  usePhp(true);
  writeAddFormPage(run);
  const std::string form = page("_add_form");
  expectPhpParses("dogs_add_form.php");
  expectLines(output("kelo_started.php"), {"function keloStarted($name, $start)"});
  expectLines(form, {
      "require_once('kelo_started.php');",
      "value=\"<?=keloStarted('born', '01/31/2000')?>\"",
      "value=\"<?=keloStarted('owner', 'Bob\\'s <b>%>')?>\"",
      "value=\"<?=keloTyped('name')?>\"",
  });
  writeAddPage(run);
  const std::string add = page("_add");
  expectPhpParses("dogs_add.php");
  expectLines(add, {
      "$keloRefused[] = 'loginID: required (part of the table\\'s key), and this form has no box for it. "
      "Add the record another way.';",
      "$keloBefore = $insertfield;",
      "// left to the database's default",
      "if ($insertfield !== $keloBefore)",
      "     $fieldname = $fieldname . \"price,\";",
      "if ($keloValid)",
  });
}

// The add page's own facts hold what its insert does with an empty box:
// one with a default is left to the database (neither required nor NULL);
// the update's facts, built for the edit form, leave nothing out.
TEST_F(AddDefaultsTest, TheAddPagesFactsLeaveAnEmptyBoxToItsDefault) {
  for (const bool php : {true, false}) {
    SCOPED_TRACE(php ? "PHP" : "ASP");
    usePhp(php);
    PageNames addNames = pageVariables(run.dialect(), {}, {});
    const RecordFacts add = recordFacts(run, addNames, EntryForm::Add);
    PageNames updateNames = pageVariables(run.dialect(), {}, {});
    const RecordFacts update = recordFacts(run, updateNames);
    ASSERT_EQ(add.fields.size(), update.fields.size());
    for (std::size_t i = 0; i < add.fields.size(); ++i) {
      const RecordField& f = add.fields[i];
      SCOPED_TRACE(PageNames::posted(f.name()));
      const bool defaulted = f.name() == DbName{"born"} || f.name() == DbName{"price"} || f.name() == DbName{"owner"};
      EXPECT_EQ(f.emptyLeftOut, defaulted);
      if (defaulted) {
        EXPECT_FALSE(f.required);
        EXPECT_TRUE(f.nullable);
      }
      EXPECT_FALSE(update.fields[i].emptyLeftOut);
    }
  }
}

}  // namespace
}  // namespace kelo
