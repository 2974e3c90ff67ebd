/*
 * Tests the drop-down page logic against a fake database holding two tables. The user picks a
 * search field, a linked table, a value field and a display field, and add stores them as one
 * "field,table,value,display" entry. The value field's type must match the search field's type,
 * and names the project file could not hold are refused. Next rebuilds the LinkedType list to line
 * up with the entries. Remove asks before it deletes, and back chooses its page from settings on
 * other pages.
 */
#include "pages/dropdown/dropdown_page_logic.h"

#include <gtest/gtest.h>

#include "model/project_model.h"
#include "pages/wizard/exit_wizard.h"
#include "schema/fake_backend.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

using namespace schema::test;
using testing::FakeWizardServices;
using Names = std::vector<std::string>;

// db is declared before logic because logic is built from db.opener().
struct DropDownFixture : ::testing::Test {
  ProjectModel m;
  FakeWizardServices fakes;
  FakeDatabase db;
  ExitWizard exit{m, fakes.services};
  DropDownPageLogic logic{m, fakes.services, exit, db.opener()};
  DropDownPage& d = m.frmDropDown;

  DropDownFixture() {
    // states has an integer id and two varchar columns; colours has a varchar shade and an integer
    // rank. Search column "state" is text and "owner" is numeric.
    db.tables = {{"states", "TABLE", {{"id", kAdoInteger}, {"code", kAdoVarChar}, {"name", kAdoVarChar}}},
                 {"colours", "TABLE", {{"shade", kAdoVarChar}, {"rank", kAdoInteger}}}};
    m.frmFields.chooseSearchColumns.setItems({"state", "owner"});
    m.frmFields.chooseSearchColumnTypes.setItems({"text", "numeric"});
    d.dropdownFieldsList.setItems({"state", "owner"});
    d.linkedTablesList.setItems({"states", "colours"});
    fakes.windows.move(PageId::DropDown, 5, 6);
    fakes.windows.show(PageId::DropDown);
    m.shared.projectChanged = false;
  }

  const MessageBoxRequest& lastBox() const { return fakes.dialogs.shown.back(); }
};

// Each choice reveals the next step's controls, and entries appear only once one is added.
TEST_F(DropDownFixture, TheStepsShowOneAfterTheOther) {
  EXPECT_FALSE(d.dropdownFieldsList.visible());
  logic.activate();
  EXPECT_TRUE(d.dropdownFieldsList.visible());
  EXPECT_TRUE(d.dropdownField.visible());
  EXPECT_FALSE(d.linkedTablesList.visible());

  logic.chooseField(0);
  EXPECT_EQ(d.dropdownField.text(), "state");
  EXPECT_TRUE(m.shared.projectChanged);
  EXPECT_TRUE(d.linkedTablesList.visible());
  EXPECT_TRUE(d.linkedTableLabel.visible());
  EXPECT_FALSE(d.linkedFieldsList.visible());

  logic.chooseLinkedTable(0);
  EXPECT_EQ(d.linkedTable.text(), "states");
  for (Control* c : std::initializer_list<Control*>{&d.linkedFieldsList, &d.LinkedDisplayList, &d.linkedFieldLabel,
                                                    &d.linkedField, &d.LinkedDisplay})
    EXPECT_TRUE(c->visible()) << c->name();
  EXPECT_EQ(d.linkedFieldsList.items(), (Names{"id", "code", "name"}));
  EXPECT_EQ(d.LinkedDisplayList.items(), (Names{"id", "code", "name"}));
  // One type word per column in column order: integer id gives "numeric", each varchar gives
  // "text".
  EXPECT_EQ(d.chooseDDtype.items(), (Names{"numeric", "text", "text"}));

  logic.chooseValueField(1);
  EXPECT_EQ(d.linkedField.text(), "code");
  // Choosing a value field also fills the display box; a later display choice overrides it.
  EXPECT_EQ(d.LinkedDisplay.text(), "code");  // the display starts as the value
  logic.chooseDisplayField(2);
  EXPECT_EQ(d.LinkedDisplay.text(), "name");
  EXPECT_FALSE(d.selectedDropDownList.visible());

  // add joins the four boxes with commas into one entry, then clears the boxes and both field
  // lists.
  logic.add();
  EXPECT_EQ(d.selectedDropDownList.items(), (Names{"state,states,code,name"}));
  EXPECT_TRUE(d.selectedDropDownList.visible());
  for (TextBox* t : {&d.dropdownField, &d.linkedTable, &d.linkedField, &d.LinkedDisplay}) EXPECT_EQ(t->text(), "");
  EXPECT_TRUE(d.linkedFieldsList.empty());
  EXPECT_TRUE(d.LinkedDisplayList.empty());
  EXPECT_TRUE(fakes.dialogs.shown.empty());
}

// state is text and id is numeric, so choosing id is refused and linkedField keeps "code".
TEST_F(DropDownFixture, AValueFieldOfAnotherTypeIsRefusedWithTheSixLineMessage) {
  logic.chooseField(0);
  logic.chooseLinkedTable(0);
  logic.chooseValueField(1);
  logic.chooseValueField(0);  // id is numeric, state is text
  EXPECT_EQ(d.linkedField.text(), "code");
  ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
  EXPECT_EQ(lastBox().prompt,
            "This fieldtype does not match the fieldtype from the first table\r\n\r\n"
            "-state is a text type field \r\n"
            "-id is a numeric type field\r\n\r\n"
            "Please choose the same field type");
  EXPECT_EQ(lastBox().title, "Field Type Difference");
  EXPECT_EQ(lastBox().style, MessageStyle::Information);
  EXPECT_EQ(lastBox().shadowLevel, ShadowLevel::Light);

  // No drop-down field: "unknown" matches no mapped type.
  d.dropdownField.setText("");
  logic.chooseValueField(1);
  EXPECT_EQ(lastBox().prompt,
            "This fieldtype does not match the fieldtype from the first table\r\n\r\n"
            "- is a unknown type field \r\n"
            "-code is a text type field\r\n\r\n"
            "Please choose the same field type");

  // A second linked table: the check uses the new table's words, and the
  // value and display fields chosen before stay.
  logic.chooseField(1);  // owner, numeric
  logic.chooseLinkedTable(1);
  EXPECT_EQ(d.chooseDDtype.items(), (Names{"text", "numeric"}));
  logic.chooseValueField(0);
  EXPECT_EQ(fakes.dialogs.shown.size(), 3u);
  logic.chooseValueField(1);
  EXPECT_EQ(d.linkedField.text(), "rank");
}

// With only the field chosen, add raises the message and adds nothing. It still shows the list,
// marks the project changed and keeps the field.
TEST_F(DropDownFixture, AddNeedsFieldTableAndValueField) {
  logic.chooseField(0);
  m.shared.projectChanged = false;
  logic.add();
  EXPECT_TRUE(d.selectedDropDownList.empty());
  EXPECT_TRUE(d.selectedDropDownList.visible());
  EXPECT_TRUE(m.shared.projectChanged);
  EXPECT_EQ(d.dropdownField.text(), "state");
  EXPECT_EQ(lastBox().prompt, "Please choose a dropdown field, a linked table and a linked field. Then try again.");
  EXPECT_EQ(lastBox().title, "Add Dropdown");
  EXPECT_EQ(lastBox().style, MessageStyle::Exclamation);
  EXPECT_EQ(lastBox().shadowLevel, ShadowLevel::Soft);
}

// A column or linked table whose name the project file would split is
// refused in each of the entry's four parts, named in the message under its
// kind's title; the entry is not added.
TEST_F(DropDownFixture, AColumnOrTableTheProjectFileCannotHoldIsRefused) {
  const struct {
    std::string field, table, value, display;
    std::string kind, title, refused;
  } cases[] = {
      {"state,code", "states", "id", "name", "column", "Column Name", "state,code"},
      {"state", "states", "id,2", "name", "column", "Column Name", "id,2"},
      {"state", "states", "id", "full\nname", "column", "Column Name", "full\nname"},
      {"state", "states,old", "id", "name", "table", "Table Name", "states,old"},
      {"state", "us\nstates", "id", "name", "table", "Table Name", "us\nstates"},
      {"state", "states\r", "id", "name", "table", "Table Name", "states\r"},
  };
  for (const auto& c : cases) {
    // Labels any failure with the refused name.
    SCOPED_TRACE(c.refused);
    // Cleared so each case must raise exactly one dialog of its own.
    fakes.dialogs.shown.clear();
    d.dropdownField.setText(c.field);
    d.linkedTable.setText(c.table);
    d.linkedField.setText(c.value);
    d.LinkedDisplay.setText(c.display);
    logic.add();
    EXPECT_TRUE(d.selectedDropDownList.empty());
    ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
    EXPECT_EQ(lastBox().title, c.title);
    EXPECT_EQ(lastBox().style, MessageStyle::Exclamation);
    EXPECT_NE(lastBox().prompt.find("The " + c.kind + " \"" + c.refused + "\" holds "), std::string::npos)
        << lastBox().prompt;
    EXPECT_NE(lastBox().prompt.find("leave it out of the drop-down entries."), std::string::npos);
  }
  // Names the file can hold, blanks and signs among them, are added.
  fakes.dialogs.shown.clear();
  d.dropdownField.setText("state");
  // Blanks and a semicolon are allowed; only the comma, LF and CR cases above are refused.
  d.linkedTable.setText("us states; old");
  d.linkedField.setText("id");
  d.LinkedDisplay.setText("name");
  logic.add();
  EXPECT_EQ(d.selectedDropDownList.items(), (Names{"state,us states; old,id,name"}));
  EXPECT_TRUE(fakes.dialogs.shown.empty());
}

// Entries give LinkedType words: state→text and owner→numeric. x names a missing table, y a
// missing column and z a table name holding SQL text, and all three give "unknown". The empty
// db.executed and the unchanged table count show z's text was never run as a statement.
TEST_F(DropDownFixture, NextRebuildsLinkedTypeInStepWithTheEntries) {
  d.selectedDropDownList.setItems({"state,states,code,name", "owner,colours,rank,shade", "x,gone,id,name",
                                   "y,states,missing,name", "z,states; DROP TABLE states --,id,name"});
  d.dropdownField.setText("state");
  d.linkedTable.setText("states");
  m.shared.projectChanged = false;
  logic.next();
  EXPECT_EQ(d.LinkedType.items(), (Names{"text", "numeric", "unknown", "unknown", "unknown"}));
  // One notice for the entries that could not be read.
  ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
  EXPECT_NE(lastBox().prompt.find("-x,gone,id,name"), std::string::npos);
  EXPECT_TRUE(db.executed.empty());
  EXPECT_EQ(db.tables.size(), 2u);
  // Next also clears the four boxes, marks the project changed and shows Relations at the Drop
  // Down page's left of 5.
  for (TextBox* t : {&d.dropdownField, &d.linkedTable, &d.linkedField, &d.LinkedDisplay}) EXPECT_EQ(t->text(), "");
  EXPECT_TRUE(m.shared.projectChanged);
  EXPECT_TRUE(fakes.windows.state(PageId::Relations).shown);
  EXPECT_EQ(fakes.windows.state(PageId::Relations).left, 5);

  // Removing an entry after Next removes its word; one added later has none.
  fakes.dialogs.answer(MessageButton::Yes);
  // Removing index 1 (owner) removes its "numeric" word too.
  logic.remove(1);
  EXPECT_EQ(d.LinkedType.items(), (Names{"text", "unknown", "unknown", "unknown"}));
  // Added straight to the list, so it has no LinkedType word: the list holds 5 entries and
  // LinkedType 4.
  d.selectedDropDownList.addItem("a,states,id,id");
  fakes.dialogs.answer(MessageButton::Yes);
  // Index 4 is past LinkedType's end, so LinkedType stays at 4 while the list drops to 4.
  logic.remove(4);
  EXPECT_EQ(d.LinkedType.size(), 4u);
  EXPECT_EQ(d.selectedDropDownList.size(), 4u);

  // Next with no entries: an empty LinkedType and no connection at all.
  d.selectedDropDownList.clear();
  // Records the open count so the test can show an empty Next opens no connection.
  const std::size_t opened = db.opened.size();
  fakes.windows.show(PageId::DropDown);
  logic.next();
  EXPECT_TRUE(d.LinkedType.empty());
  EXPECT_EQ(db.opened.size(), opened);
  EXPECT_TRUE(fakes.windows.state(PageId::Relations).shown);
}

// Answering No keeps the entry but still marks the project changed; Yes removes it and leaves the
// list visible.
TEST_F(DropDownFixture, RemovalAsksUnderTheAdvancedQueriesTitle) {
  d.selectedDropDownList.setItems({"state,states,code,name"});
  d.selectedDropDownList.setVisible(true);
  m.shared.projectChanged = false;
  fakes.dialogs.answer(MessageButton::No);
  logic.remove(0);
  EXPECT_EQ(d.selectedDropDownList.size(), 1u);
  EXPECT_TRUE(m.shared.projectChanged);
  EXPECT_EQ(lastBox().prompt, "Are you sure you would like to remove this item?");
  EXPECT_EQ(lastBox().title, "Advanced Queries");
  EXPECT_EQ(lastBox().style, MessageStyle::YesNo | MessageStyle::Question);
  EXPECT_EQ(lastBox().shadowLevel, ShadowLevel::Soft);
  fakes.dialogs.answer(MessageButton::Yes);
  logic.remove(0);
  EXPECT_TRUE(d.selectedDropDownList.empty());
  EXPECT_TRUE(d.selectedDropDownList.visible());
}

// With the connection refused, no fields are listed and the drop-down connection error is shown.
TEST_F(DropDownFixture, AFailedLinkedTableReadShowsTheDropDownMessage) {
  db.refuseConnection = true;
  logic.chooseField(0);
  logic.chooseLinkedTable(0);
  EXPECT_TRUE(d.linkedFieldsList.empty());
  EXPECT_EQ(lastBox().prompt,
            "ERROR:  Please check your DSN, database path, user ID and password (if necessary) and try again. "
            "(drop down table connection error)");
  EXPECT_EQ(lastBox().title, "Database Error");
}

// Back goes to Advanced when UseAdvancedQuery is ticked, otherwise to MySQL when MySQLCheck is
// ticked, otherwise to Formatting. DropDown is re-shown before each back because the previous back
// moved away.
TEST_F(DropDownFixture, BackHelpBalloonsAndClose) {
  m.frmFields.UseAdvancedQuery.setValue(1);
  logic.back();
  EXPECT_TRUE(fakes.windows.state(PageId::Advanced).shown);
  m.frmFields.UseAdvancedQuery.setValue(0);
  m.frmDatabase.MySQLCheck.setValue(1);
  fakes.windows.show(PageId::DropDown);
  logic.back();
  EXPECT_TRUE(fakes.windows.state(PageId::MySQL).shown);
  m.frmDatabase.MySQLCheck.setValue(0);
  fakes.windows.show(PageId::DropDown);
  logic.back();
  EXPECT_TRUE(fakes.windows.state(PageId::Formatting).shown);

  using H = DropDownPageLogic::Help;
  struct Balloon {
    H help;
    const char* title;
    ShadowLevel shadow;
  };
  // Each help balloon has its own title and shadow; all use OkOnly.
  const Balloon balloons[] = {{H::Field, "Drop Down Field", ShadowLevel::Soft},
                              {H::LinkedTable, "Linked Table", ShadowLevel::Dim},
                              {H::ValueField, "Linked Field", ShadowLevel::Dim},
                              {H::DisplayField, "Linked Field (Display)", ShadowLevel::Dim},
                              {H::List, "Selected Drop Downs", ShadowLevel::Softer}};
  for (const Balloon& b : balloons) {
    logic.explain(b.help);
    EXPECT_EQ(lastBox().title, b.title);
    EXPECT_EQ(lastBox().shadowLevel, b.shadow);
    EXPECT_EQ(lastBox().style, MessageStyle::OkOnly);
  }
  logic.help();
  // Help opens topic 2200, and close records DropDown as the current page.
  EXPECT_EQ(fakes.help.topics, (std::vector<int>{2200}));
  logic.close();
  EXPECT_EQ(m.shared.currentPage, PageId::DropDown);
}

}  // namespace
}  // namespace kelo
