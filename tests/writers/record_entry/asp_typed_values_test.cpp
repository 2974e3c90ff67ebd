// The ASP record pages, read as text, follow the rules the PHP pages show
// end to end: a numeric key is an optional sign and digits on every page
// that takes one, a number has no blanks or exponent, a yes/no takes only
// its box's own values and keeps its unset state on an unchanged edit, a
// required field of blanks only is empty, a text with a control character
// is refused.
#include <gtest/gtest.h>

#include <string>

#include "asp_checks.h"
#include "dogs_project.h"
#include "writers/detail/detail_page.h"
#include "writers/record_entry/add_page.h"
#include "writers/record_entry/delete_page.h"
#include "writers/record_entry/edit_detail_page.h"
#include "writers/record_entry/edit_update_page.h"

namespace kelo {
namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

struct AspTypedValuesTest : ::testing::Test, testing::DogsProject {
  AspTypedValuesTest() {
    setDetailFields({"id", "name", "born", "price", "vaccinated", "notes"});
    model.frmGenerate.GenDetailCheck.setValue(1);
    model.frmDatabase.MySQLCheck.setValue(1);
    writeDetailPage(run);
    writeEditDetailPage(run);
    writeEditUpdatePage(run);
    writeAddPage(run);
    writeDeletePage(run);
  }
};

TEST_F(AspTypedValuesTest, KeysAreAnOptionalSignAndDigitsOnEveryPage) {
  for (const std::string page : {"dogs_detail.asp", "dogs_edit_detail.asp", "dogs_edit_update.asp", "dogs_delete.asp"}) {
    SCOPED_TRACE(page);
    const std::string text = output(page);
    EXPECT_TRUE(has(text, R"(keloDigits.Pattern = "^[-+]?\d+$")")) << text;
    // IsNumeric and the number pattern take " 1e3", "1.0" and "&H10".
    EXPECT_FALSE(has(text, "IsNumeric(key)"));
    EXPECT_FALSE(has(text, "keloNumber.Test(key)"));
  }
  for (const std::string page : {"dogs_edit_update.asp", "dogs_delete.asp"})
    EXPECT_TRUE(has(output(page), "keloDigits.Pattern = \"^[-+]?\\d+$\"\r\nIf keloDigits.Test(key) Then\r\n     keloKeySql = key"))
        << page;
  // A refused request gets the edit form's not-found view.
  EXPECT_TRUE(has(output("dogs_edit_detail.asp"), "If keloBadRequest Then keloFound = False"));
}

TEST_F(AspTypedValuesTest, ValuesAreTakenOnlyAsTheirFieldsHoldThem) {
  for (const std::string page : {"dogs_add.asp", "dogs_edit_update.asp"}) {
    SCOPED_TRACE(page);
    const std::string text = output(page);
    testing::expectBalancedAndDeclaredOnce(text);
    EXPECT_TRUE(has(text, R"(keloNumber.Pattern = "^[-+]?(\d+(\.\d*)?|\.\d+)$")")) << text;
    EXPECT_FALSE(has(text, "[eE]"));
    // A yes/no: the box's own values only; ticked, the hidden 0 and the box
    // come as "0, 1".
    const auto unticked = text.find("If vaccinated = \"\" Or vaccinated = \"0\" Then\r\n");
    ASSERT_NE(unticked, std::string::npos) << text;
    EXPECT_LT(text.find(page == "dogs_add.asp" ? "insertfield + \"0,\"" : "updatefield + \"vaccinated=0,\"", unticked),
              text.find("ElseIf", unticked));
    EXPECT_TRUE(has(text, "ElseIf vaccinated = \"1\" Or vaccinated = \"0, 1\" Then")) << text;
    EXPECT_TRUE(has(text, "Vaccinated: not a yes/no value (tick the box, or leave it unticked).")) << text;
    // Blanks alone are no name; a control character is no text.
    EXPECT_TRUE(has(text, "If Trim(name) = \"\" Then")) << text;
    EXPECT_TRUE(has(text, "keloControl.Pattern = \"[\\x00-\\x08\\x0B\\x0C\\x0E-\\x1F\\x7F]\"")) << text;
    EXPECT_TRUE(has(text, "If keloControl.Test(notes) Then")) << text;
    EXPECT_TRUE(has(text, "Notes: holds a control character (a NUL byte, say), which a text may not hold.")) << text;
  }
}

TEST_F(AspTypedValuesTest, AnUnsetYesNoStaysUnsetOnAnUnchangedEdit) {
  const std::string text = output("dogs_edit_detail.asp");
  testing::expectBalancedAndDeclaredOnce(text);
  const auto unset = text.find("If IsNull(vaccinated) Then%>");
  ASSERT_NE(unset, std::string::npos) << text;
  const auto hidden = text.find("<input type=\"hidden\" name=\"vaccinated\" value=\"0\" disabled>", unset);
  const auto box = text.find("<input type=\"checkbox\" name=\"vaccinated\" value=\"1\" "
                             "onclick=\"this.previousElementSibling.disabled = false\">",
                             unset);
  EXPECT_LT(hidden, box);
  EXPECT_LT(box, text.find("<%ElseIf", unset));
  // The update leaves a field the form did not send as it is.
  EXPECT_TRUE(has(output("dogs_edit_update.asp"), "If Request.Form(\"vaccinated\").Count > 0 Then"));
}

}  // namespace
}  // namespace kelo
