#include "writers/record_entry/field_input.h"

#include <gtest/gtest.h>

#include <string>

#include "generate/page_names.h"

namespace kelo {
namespace {

FieldFacts facts(const std::string& name, const std::string& type, int memo = 0, int checkbox = 0,
                 bool lookup = false) {
  FieldFacts f;
  f.name = name;
  f.typeWord = type;
  f.kind = fieldKindOf(type);
  f.mysqlMemoCount = memo;
  f.mysqlCheckboxCount = checkbox;
  if (lookup) f.lookups.push_back({0, "t", "v", "d"});
  return f;
}

TEST(FieldInputTest, TheEditFormChoosesInTheFormsOrder) {
  using I = FieldInput;
  struct Case {
    FieldFacts field;
    bool richText;
    I edit;
  };
  const std::vector<Case> cases = {
      {facts("a", "numeric", 1, 1, true), true, I::Lookup},
      {facts("a", "numeric", 1, 1), true, I::RichTextArea},
      {facts("a", "numeric", 1, 1), false, I::TextArea},
      {facts("a", "memo", 0, 1), true, I::ListedCheckBox},
      {facts("a", "memo"), true, I::RichTextArea},
      {facts("a", "memo"), false, I::TextArea},
      {facts("a", "text"), true, I::TextInput},
      {facts("a", "boolean"), false, I::BooleanCheckBox},
      {facts("a", "boolean", 0, 1), false, I::ListedCheckBox},
      {facts("a", "date"), false, I::TextInput},
      {facts("a", "numeric"), false, I::TextInput},
      {facts("a", "unknown"), false, I::None},
      {facts("a", "135"), false, I::None},
      {facts("loginid", "numeric"), false, I::TextInput},
      // loginID travels in the hidden input only.
      {facts("loginID", "numeric"), false, I::None},
      {facts("loginID", "text"), false, I::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field.typeWord);
    FieldFacts field = c.field;
    field.richText = c.richText;
    EXPECT_EQ(chooseFieldInput(*fieldKindRules(field), EntryForm::Edit), c.edit);
  }
  // The add form gives a numeric loginID its text input.
  EXPECT_EQ(chooseFieldInput(*fieldKindRules(facts("loginID", "numeric")), EntryForm::Add), I::TextInput);
}

TEST(FieldInputTest, TheFormsTakeBothCheckBoxRulesWhateverTheDatabase) {
  struct Case {
    FieldFacts field;
    CheckBoxRule form;
  };
  const std::vector<Case> cases = {
      {facts("a", "text", 0, 1), CheckBoxRule::Listed},
      {facts("a", "boolean", 0, 1), CheckBoxRule::Listed},
      {facts("a", "boolean"), CheckBoxRule::YesNo},
      {facts("a", "text"), CheckBoxRule::None},
      {facts("a", "numeric", 1), CheckBoxRule::None},
  };
  for (auto c : cases) {
    SCOPED_TRACE(c.field.typeWord + " listed " + std::to_string(c.field.mysqlCheckboxCount));
    // The project database's rule (what the search pages follow) does not
    // enter: a MySQL project's yes/no column and another database's listed
    // field are check boxes on the forms too.
    for (const bool mysql : {true, false}) {
      c.field.checkBox = c.field.checkBoxIn(mysql);
      EXPECT_EQ(formCheckBox(c.field), c.form);
    }
  }
}

TEST(PageNamesTest, SafeNamesStayOthersGetTheirOwn) {
  PageNames php(ScriptLanguage::Php, {"key", "Query"});
  EXPECT_EQ(php.variable("name"), "name");
  EXPECT_EQ(php.variable("key"), "kf_key");
  EXPECT_EQ(php.variable("Key"), "Key");  // PHP tells letter case apart
  EXPECT_EQ(php.variable("first name"), "kf_first_20name");
  EXPECT_EQ(php.variable("first-name"), "kf_first_2dname");
  EXPECT_EQ(php.variable("this"), "kf_this");
  EXPECT_EQ(php.variable("2nd"), "kf_2nd");
  EXPECT_EQ(php.variable("key"), "kf_key");  // the same field, the same name
  EXPECT_EQ(php.extra("kf_key"), "kf_kf__key");

  PageNames vb(ScriptLanguage::VbScript, {"key", "recordset"});
  EXPECT_EQ(vb.variable("KEY"), "kf_KEY");
  EXPECT_EQ(vb.variable("Dated"), "Dated");
  EXPECT_EQ(vb.variable("Date"), "kf_Date");  // VBScript's function
  EXPECT_EQ(vb.variable("end"), "kf_end");
  EXPECT_EQ(vb.variable("Recordset"), "kf_Recordset");
  EXPECT_EQ(vb.variable("f_key"), "f_key");
  // Encoded alike but for letter case, which VBScript does not tell apart:
  // the one pair the encoding cannot part is numbered.
  EXPECT_EQ(vb.variable("key"), "kf_key_2");
}

// The page's names and the per-column variables follow one rule of which
// names a language keeps: a reserved or unplain name never keeps itself,
// and every field still gets a valid variable of its own.
TEST(PageNamesTest, OneRuleDecidesWhichNamesStay) {
  struct Case {
    ScriptLanguage language;
    std::string name;
    bool stays;
  };
  const Case cases[] = {
      {ScriptLanguage::Php, "breed", true},        {ScriptLanguage::Php, "this", false},
      {ScriptLanguage::Php, "GLOBALS", false},     {ScriptLanguage::Php, "_GET", false},
      {ScriptLanguage::Php, "argv", false},        {ScriptLanguage::Php, "first name", false},
      // What the pages keep for themselves: the connection, the where
      // clause, the pages' helpers; PHP tells "link" from "Link".
      {ScriptLanguage::Php, "Link", false},        {ScriptLanguage::Php, "link", true},
      {ScriptLanguage::Php, "whereclause", false}, {ScriptLanguage::Php, "keloRefused", false},
      {ScriptLanguage::Php, "SSS_page", false},    {ScriptLanguage::Php, "whereclause_x", false},
      {ScriptLanguage::VbScript, "Len", false},    {ScriptLanguage::VbScript, "mysql_date", false},
      {ScriptLanguage::VbScript, "RecordSet", false}, {ScriptLanguage::VbScript, "keloX", false},
      {ScriptLanguage::VbScript, "breed", true},   {ScriptLanguage::VbScript, "Response", false},
      {ScriptLanguage::VbScript, "end", false},    {ScriptLanguage::VbScript, "_x", false},
      {ScriptLanguage::VbScript, std::string(200, 'a'), true},
      {ScriptLanguage::VbScript, std::string(201, 'a'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.substr(0, 20));
    EXPECT_EQ(keepsItsName(c.name, c.language), c.stays);
    PageNames page(c.language, {});
    EXPECT_EQ(page.variable(c.name) == c.name, c.stays);
    EXPECT_EQ(scriptVariableName(c.name, c.language) == c.name, c.stays);
    EXPECT_EQ(page.expression(c.name), (c.language == ScriptLanguage::Php ? "$" : "") + page.variable(c.name));
  }
  // Too long for VBScript once prefixed: cut, numbered, each its own.
  PageNames vb(ScriptLanguage::VbScript, {});
  const std::string first = vb.variable(std::string(230, 'a'));
  const std::string second = vb.variable(std::string(231, 'a'));
  EXPECT_TRUE(keepsItsName(first, ScriptLanguage::VbScript)) << first;
  EXPECT_TRUE(keepsItsName(second, ScriptLanguage::VbScript)) << second;
  EXPECT_NE(first, second);
}

TEST(PageNamesTest, PhpRequestKeys) {
  EXPECT_EQ(phpRequestKey("first name"), "first_name");
  EXPECT_EQ(phpRequestKey("a.b"), "a_b");
  EXPECT_EQ(phpRequestKey(" lead"), "lead");
  EXPECT_EQ(phpRequestKey("a[b"), "a_b");
  EXPECT_EQ(phpRequestKey("plain"), "plain");
}

}  // namespace
}  // namespace kelo
