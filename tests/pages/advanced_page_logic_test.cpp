/*
 * Tests the Advanced page in two layers: the pure condition builders `conditionExpression` and
 * `conditionProblem`, then `AdvancedPageLogic` driven through a `ProjectModel` and faked wizard
 * services. The fixture fills the Fields page's search columns with their types in the same order,
 * places and shows the Advanced window, and clears `projectChanged`. Each test then sees only the
 * marks its own calls make. The logic writes the built expression into `AdvancedQuery`, keeps the
 * built list in `AdvancedQueryList`, and sends dialogs, help topics, page moves and quitting to
 * the fakes, where the tests read them back.
 */
#include "pages/advanced/advanced_page_logic.h"

#include <gtest/gtest.h>

#include "model/project_model.h"
#include "pages/advanced/advanced_query.h"
#include "pages/wizard/exit_wizard.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

using testing::FakeWizardServices;
using Names = std::vector<std::string>;

// Each row is a field named f, a type, whether the database is MySQL, an operator and a value.
// Dates go between # unless on MySQL, where they are quoted like text. Numeric, memo, boolean and
// unrecognised types such as "unknown" or "131" leave the value bare: memo "x" gives "f = x". A
// quoted date doubles its quotes like a text does.
TEST(AdvancedQuery, TheValueIsQuotedAndEscapedByTypeAndDatabase) {
  struct Case {
    std::string type;
    bool mysql;
    std::string op;
    std::string value;
    std::string expected;
  };
  const Case cases[] = {
      {"text", false, "LIKE", "Johnson", "f LIKE 'Johnson'"},
      {"text", true, "LIKE", "Johnson", "f LIKE 'Johnson'"},
      {"date", false, ">", "1/1/2000", "f > #1/1/2000#"},
      {"date", true, ">", "1/1/2000", "f > '1/1/2000'"},
      {"numeric", false, "<=", "10", "f <= 10"},
      {"memo", true, "=", "x", "f = x"},
      {"boolean", false, "=", "1", "f = 1"},
      {"unknown", false, "=", "5", "f = 5"},
      {"131", false, "=", "5", "f = 5"},
      // A quote inside a text is doubled; on MySQL a backslash too.
      {"text", false, "=", "O'Brien", "f = 'O''Brien'"},
      {"text", true, "=", "O'Brien", "f = 'O''Brien'"},
      {"text", false, "LIKE", "C:\\data", "f LIKE 'C:\\data'"},
      {"text", true, "LIKE", "C:\\data\\", "f LIKE 'C:\\\\data\\\\'"},
      {"date", true, "=", "2000-01-01' OR '1'='1", "f = '2000-01-01'' OR ''1''=''1'"},
      {"date", false, "=", "O'Day", "f = #O'Day#"},
      // IS NOT NULL stays a test for NULL, whatever the type and letter case.
      {"text", false, "IS NOT", "NULL", "f IS NOT NULL"},
      {"date", false, "IS NOT", "null", "f IS NOT null"},
      {"date", true, "IS NOT", "Null", "f IS NOT Null"},
      {"text", false, "IS NOT", "Nullable", "f IS NOT 'Nullable'"},
      {"text", false, "=", "NULL", "f = 'NULL'"},
      {"text", false, "=", "", "f = ''"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + " " + c.op + " " + c.value + (c.mysql ? " (MySQL)" : ""));
    // The braces fill the condition as field, operator, value, type and MySQL flag, the same order
    // the problem test below uses.
    const QueryCondition condition{"f", c.op, c.value, c.type, c.mysql};
    EXPECT_EQ(conditionExpression(condition), c.expected);
    // Every row here is also one the builder accepts, so no problem is reported for any of them.
    EXPECT_FALSE(conditionProblem(condition));
  }
}

// Only a #-delimited date refuses a # inside. The same value passes as a MySQL date, which is
// quoted, and "#12" passes as text. IS NOT NULL is left undelimited, so it passes even for a
// non-MySQL date.
TEST(AdvancedQuery, AHashDateCannotHoldAHash) {
  EXPECT_TRUE(conditionProblem({"born", "=", "1#1#2000", "date", false}));
  EXPECT_FALSE(conditionProblem({"born", "=", "1#1#2000", "date", true}));   // quoted, not #-delimited
  EXPECT_FALSE(conditionProblem({"code", "=", "#12", "text", false}));
  EXPECT_FALSE(conditionProblem({"born", "IS NOT", "NULL", "date", false}));
}

// The model and fakes are declared first because members are built in declaration order, and
// ExitWizard and the logic are handed references to them.
struct AdvancedFixture : ::testing::Test {
  ProjectModel m;
  FakeWizardServices fakes;
  ExitWizard exit{m, fakes.services};
  AdvancedPageLogic logic{m, fakes.services, exit};
  AdvancedPage& a = m.frmAdvanced;

  AdvancedFixture() {
    // Columns and types are parallel lists. Index 1, born, is a date and index 2, price, is
    // numeric; the expression test relies on that.
    m.frmFields.chooseSearchColumns.setItems({"lname", "born", "price", "notes"});
    m.frmFields.chooseSearchColumnTypes.setItems({"text", "date", "numeric", "memo"});
    a.chooseWhereField.setItems({"lname", "born", "price", "notes"});
    // The Advanced window is placed at 10, 20 so the next page's position can be checked against
    // it.
    fakes.windows.move(PageId::Advanced, 10, 20);
    fakes.windows.show(PageId::Advanced);
    // Cleared after setup, so that only marks made by each test's own calls are seen.
    m.shared.projectChanged = false;
  }

  // Turns an operator's text into its position in the offered list, as a user's pick would. A text
  // that is not offered gives the list's size.
  int op(const std::string& text) const {
    const auto& ops = a.chooseWhereOperator.items();
    return static_cast<int>(std::find(ops.begin(), ops.end(), text) - ops.begin());
  }
};

TEST_F(AdvancedFixture, TheNineOperatorsAreOffered) {
  EXPECT_EQ(a.chooseWhereOperator.items(),
            (Names{"=", "<>", "<", "<=", ">", ">=", "LIKE", "NOT LIKE", "IS NOT"}));
}

TEST_F(AdvancedFixture, TheExpressionFollowsFieldOperatorAndValue) {
  logic.chooseField(0);
  // With no operator picked yet, the text type still quotes the empty value, leaving two spaces
  // between the field and ''.
  EXPECT_EQ(a.AdvancedQuery.text(), "lname  ''");
  logic.chooseOperator(op("LIKE"));
  a.WhereValue.setText("O'Brien");
  EXPECT_EQ(a.AdvancedQuery.text(), "lname LIKE 'O''Brien'");
  logic.chooseField(1);
  logic.chooseOperator(op(">"));
  a.WhereValue.setText("1/1/2000");
  EXPECT_EQ(a.AdvancedQuery.text(), "born > #1/1/2000#");
  // Ticking MySQL on the Database page and rebuilding turns the #date# into a quoted one.
  m.frmDatabase.MySQLCheck.setValue(1);
  logic.rebuildExpression();
  EXPECT_EQ(a.AdvancedQuery.text(), "born > '1/1/2000'");
  // Building marks nothing changed.
  m.shared.projectChanged = false;
  // Switching to the numeric price keeps the operator and value but drops the quoting: "price >
  // 1/1/2000".
  logic.chooseField(2);
  EXPECT_EQ(a.AdvancedQuery.text(), "price > 1/1/2000");
  EXPECT_FALSE(m.shared.projectChanged);
}

TEST_F(AdvancedFixture, AddQueryAppendsAndEmptiesTheValue) {
  logic.chooseField(0);
  logic.chooseOperator(op("LIKE"));
  logic.addQuery();  // no value: nothing, silently
  EXPECT_TRUE(a.AdvancedQueryList.empty());
  a.WhereValue.setText("Johnson");
  logic.addQuery();
  EXPECT_EQ(a.AdvancedQueryList.items(), (Names{"lname LIKE 'Johnson'"}));
  EXPECT_EQ(a.WhereValue.text(), "");
  // After a successful add, the value box is emptied and the expression is rebuilt with the field
  // and operator kept.
  EXPECT_EQ(a.AdvancedQuery.text(), "lname LIKE ''");

  // Without field or operator: two blanks and the value; duplicates allowed.
  a.chooseWhereField.setListIndex(-1);
  // Index -1 in both lists leaves field and operator blank.
  a.chooseWhereOperator.setListIndex(-1);
  a.WhereValue.setText("5");
  logic.addQuery();
  a.WhereValue.setText("5");
  logic.addQuery();
  EXPECT_EQ(a.AdvancedQueryList.items(), (Names{"lname LIKE 'Johnson'", "  5", "  5"}));
  EXPECT_TRUE(fakes.dialogs.shown.empty());

  // A # inside a #-date is refused with a message; the value stays to mend.
  logic.chooseField(1);
  logic.chooseOperator(op("="));
  a.WhereValue.setText("1#1#2000");
  logic.addQuery();
  EXPECT_EQ(a.AdvancedQueryList.size(), 3u);
  EXPECT_EQ(a.WhereValue.text(), "1#1#2000");
  // The refusal is one exclamation box titled for the page, and nothing is added.
  ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
  EXPECT_EQ(fakes.dialogs.shown[0].title, "Advanced Queries");
  EXPECT_EQ(fakes.dialogs.shown[0].style, MessageStyle::Exclamation);
  EXPECT_EQ(fakes.dialogs.shown[0].shadowLevel, ShadowLevel::Soft);
}

// removeQuery asks Yes/No first. On No the list keeps both items, yet projectChanged is set, so
// the mark does not wait for the answer.
TEST_F(AdvancedFixture, RemovalAsksFirstAndMarksTheProjectWhateverTheAnswer) {
  a.AdvancedQueryList.setItems({"lname LIKE 'A'", "price <= 10"});
  m.shared.projectChanged = false;
  fakes.dialogs.answer(MessageButton::No);
  logic.removeQuery(1);
  EXPECT_EQ(a.AdvancedQueryList.size(), 2u);
  EXPECT_TRUE(m.shared.projectChanged);
  ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
  const MessageBoxRequest& ask = fakes.dialogs.shown[0];
  EXPECT_EQ(ask.prompt, "Are you sure you would like to remove this item?");
  EXPECT_EQ(ask.style, MessageStyle::YesNo | MessageStyle::Question);
  EXPECT_EQ(ask.title, "Advanced Queries");
  EXPECT_EQ(ask.shadowLevel, ShadowLevel::Soft);
  // A queued Yes then removes the entry at index 1.
  fakes.dialogs.answer(MessageButton::Yes);
  logic.removeQuery(1);
  EXPECT_EQ(a.AdvancedQueryList.items(), (Names{"lname LIKE 'A'"}));
}

// The chosen* lists mirror the ticks of SearchRangesList and ColumnTotals. While the lists are
// empty, activate leaves a mirror as it is. Once they hold items, it ticks each item named in its
// mirror and drops names that match none. next rewrites the mirrors from the ticks in list order,
// shows DropDown, and marks nothing changed.
TEST_F(AdvancedFixture, ActivationReticksTheMirrorsAndNextRebuildsThem) {
  // A loaded project: its choices wait in the mirrors.
  a.chosenSearchRangesList.setItems({"born", "gone"});
  a.chosenColumnTotals.setItems({"price"});
  logic.activate();  // lists still empty: the mirrors keep what they hold
  EXPECT_EQ(a.chosenSearchRangesList.items(), (Names{"born", "gone"}));

  // SearchRangesList holds price then born, so the mirrored born ticks index 1 and stays at that
  // place.
  for (const char* f : {"price", "born"}) a.SearchRangesList.addItem(f);
  for (const char* f : {"qty", "price"}) a.ColumnTotals.addItem(f);
  logic.activate();
  EXPECT_TRUE(a.SearchRangesList.checked(1));
  EXPECT_FALSE(a.SearchRangesList.checked(0));
  EXPECT_EQ(a.SearchRangesList.items()[1].text, "born");  // ticked in place
  EXPECT_EQ(a.chosenSearchRangesList.items(), (Names{"born"}));  // "gone" dropped
  EXPECT_EQ(a.chosenColumnTotals.items(), (Names{"price"}));

  // Ticking price and unticking the totals' price gives the mirror price, born in list order and
  // an empty totals mirror.
  a.SearchRangesList.setChecked(0, true);
  a.ColumnTotals.setChecked(1, false);
  logic.next();
  EXPECT_EQ(a.chosenSearchRangesList.items(), (Names{"price", "born"}));
  EXPECT_TRUE(a.chosenColumnTotals.empty());
  EXPECT_TRUE(fakes.windows.state(PageId::DropDown).shown);
  // DropDown opens at the Advanced window's left of 10.
  EXPECT_EQ(fakes.windows.state(PageId::DropDown).left, 10);
  EXPECT_FALSE(m.shared.projectChanged);

  logic.back();
  EXPECT_TRUE(fakes.windows.state(PageId::Formatting).shown);
}

// Each explain call shows one information balloon with its own title and the Soft shadow.
TEST_F(AdvancedFixture, HelpBalloonsTopicAndClose) {
  logic.explain(AdvancedPageLogic::Help::QueryBuilder);
  logic.explain(AdvancedPageLogic::Help::SearchRanges);
  logic.explain(AdvancedPageLogic::Help::ColumnTotals);
  ASSERT_EQ(fakes.dialogs.shown.size(), 3u);
  const char* titles[] = {"Advanced Query Builder", "Choose Search Ranges", "Choose Column Totals"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(fakes.dialogs.shown[i].title, titles[i]);
    EXPECT_EQ(fakes.dialogs.shown[i].style, MessageStyle::Information);
    EXPECT_EQ(fakes.dialogs.shown[i].shadowLevel, ShadowLevel::Soft);
  }
  EXPECT_NE(fakes.dialogs.shown[0].prompt.find("lname LIKE 'Johnson' would search"), std::string::npos);
  EXPECT_EQ(fakes.dialogs.shown[2].prompt.back(), ' ');
  EXPECT_NE(fakes.dialogs.shown[2].prompt.find("selected in the this list."), std::string::npos);
  // help asks the help fake for topic 700.
  logic.help();
  EXPECT_EQ(fakes.help.topics, (std::vector<int>{700}));
  // close leaves currentPage on Advanced and quits once through the fakes.
  logic.close();
  EXPECT_EQ(m.shared.currentPage, PageId::Advanced);
  EXPECT_EQ(fakes.quits, 1);
}

}  // namespace
}  // namespace kelo
