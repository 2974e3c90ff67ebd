/*
 * Drives the Relations page logic through its steps against a fake database, fake dialogs, fake
 * windows and a fake file picker, then checks the controls, message boxes and project-changed flag
 * that each action leaves behind. The fixture binds one ProjectModel to the page logic and the
 * exit wizard, seeds two database tables and a typed list of the page's own fields, and places the
 * Relations window so that later page changes can be checked by position. Tests call the step
 * methods in the order a user would: choose a field, a related table and a foreign field, then
 * add, remove or go Next. The fake dialogs record every box shown and give a scripted answer to
 * the next one.
 */
#include "pages/relations/relations_page_logic.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "model/project_model.h"
#include "model/projectfile/project_writer.h"
#include "pages/save/save_page_logic.h"
#include "pages/wizard/exit_wizard.h"
#include "schema/fake_backend.h"
#include "support/fake_file_picker.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

using namespace schema::test;
using testing::FakeWizardServices;
using Names = std::vector<std::string>;

struct RelationsFixture : ::testing::Test {
  ProjectModel m;
  FakeWizardServices fakes;
  FakeDatabase db;
  testing::FakeFilePicker files;
  ExitWizard exit{m, fakes.services};
  // The logic is declared after m, fakes, exit, files and db because members are built in
  // declaration order, and it is constructed from all of them.
  RelationsPageLogic logic{m, fakes.services, exit, files, db.opener()};
  RelationsPage& r = m.frmRelations;

  RelationsFixture() {
    // orders has numeric, text and numeric columns, and notes has text and numeric ones; the tests
    // expect kAdoInteger to be listed as "numeric" and kAdoVarChar as "text".
    db.tables = {{"orders", "TABLE", {{"order_id", kAdoInteger}, {"note", kAdoVarChar}, {"customer", kAdoInteger}}},
                 {"notes", "TABLE", {{"title", kAdoVarChar}, {"owner", kAdoInteger}}}};
    // These two parallel lists give the type of the field chosen in step one by position: ID is
    // numeric and name is text.
    m.frmFields.chooseSearchColumns.setItems({"ID", "name"});
    m.frmFields.chooseSearchColumnTypes.setItems({"numeric", "text"});
    r.fieldsToRelate.setItems({"ID", "name"});
    r.relatedTablesList.setItems({"orders", "notes"});
    // Placing Relations at left 7 lets the Next test check that the Design page opens at the same
    // position.
    fakes.windows.move(PageId::Relations, 7, 8);
    fakes.windows.show(PageId::Relations);
    // Cleared so that each test sees only the flag that the logic under test sets.
    m.shared.projectChanged = false;
  }

  // Requires at least one box to have been shown; tests that depend on the box count assert it
  // first.
  const MessageBoxRequest& lastBox() const { return fakes.dialogs.shown.back(); }
  Names prompts() const {
    Names out;
    for (const auto& b : fakes.dialogs.shown) out.push_back(b.prompt);
    return out;
  }
};

// A fresh page defaults to Iframe with scrolling on and no width, and keeps the later steps
// hidden; activate reveals only the step-one controls.
TEST_F(RelationsFixture, AFreshPageShowsStepOneAndTheIframeChoice) {
  EXPECT_TRUE(r.Iframe.value());
  EXPECT_EQ(r.IframeScrollingCheckbox.value(), 1);
  EXPECT_EQ(r.IframeWidth.text(), "");
  EXPECT_FALSE(r.LinkFrame.visible());
  // The loop prints each control's name on failure, which shows which control was unexpectedly
  // visible.
  for (Control* c : std::initializer_list<Control*>{&r.relatedTablesList, &r.fieldsToRelateTo, &r.addRelation,
                                                    &r.relatedTablesFieldsList})
    EXPECT_FALSE(c->visible()) << c->name();
  logic.activate();
  EXPECT_TRUE(r.fieldsToRelate.visible());
  EXPECT_TRUE(r.relationFieldLabel.visible());
  EXPECT_TRUE(r.fieldToRelate.visible());
}

// Trace: field 0 is ID (numeric); table 0 is orders, whose columns and types fill the two lists;
// foreign 1, note, is text, so it is refused; foreign 2, customer, is numeric, so it is taken.
TEST_F(RelationsFixture, TheStepsBuildARelationOfMatchingTypes) {
  logic.chooseField(0);
  EXPECT_EQ(r.fieldToRelate.text(), "ID");
  EXPECT_TRUE(m.shared.projectChanged);
  EXPECT_TRUE(r.relatedTablesList.visible());
  EXPECT_TRUE(r.chooseRelatedProjectName.visible());
  logic.chooseRelatedTable(0);
  EXPECT_EQ(r.relatedTable.text(), "orders");
  EXPECT_TRUE(r.fieldsToRelateTo.visible());
  EXPECT_EQ(r.fieldsToRelateTo.items(), (Names{"order_id", "note", "customer"}));
  EXPECT_EQ(r.relatedType.items(), (Names{"numeric", "text", "numeric"}));

  logic.chooseForeignField(1);  // a text column for a numeric field
  EXPECT_TRUE(r.addRelation.visible());
  // A refused column leaves the foreign field empty, while the Add button is still shown.
  EXPECT_EQ(r.fieldToRelateTo.text(), "");
  ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
  EXPECT_EQ(lastBox().prompt,
            "This fieldtype does not match the fieldtype from the first table\r\n"
            "-ID is a numeric type field \r\n"
            "-note is a text type field\r\n"
            "Please choose the same field type");
  EXPECT_EQ(lastBox().title, "Related Field");
  EXPECT_EQ(lastBox().style, MessageStyle::Information);
  EXPECT_EQ(lastBox().shadowLevel, ShadowLevel::Soft);

  logic.chooseForeignField(2);
  EXPECT_EQ(r.fieldToRelateTo.text(), "customer");

  // A second related table: only its fields and words are offered.
  logic.chooseRelatedTable(1);
  EXPECT_EQ(r.fieldsToRelateTo.items(), (Names{"title", "owner"}));
  EXPECT_EQ(r.relatedType.items(), (Names{"text", "numeric"}));
  EXPECT_EQ(r.fieldToRelateTo.text(), "customer");  // kept
  logic.chooseForeignField(1);
  // owner in notes is numeric like ID, so add joins field, table and column with commas into one
  // entry and then clears all three boxes and the column list.
  logic.add();
  EXPECT_EQ(r.relatedTablesFieldsList.items(), (Names{"ID,notes,owner"}));
  EXPECT_TRUE(r.relatedTablesFieldsList.visible());
  for (TextBox* t : {&r.fieldToRelate, &r.relatedTable, &r.fieldToRelateTo}) EXPECT_EQ(t->text(), "");
  EXPECT_TRUE(r.fieldsToRelateTo.empty());
  EXPECT_TRUE(r.relatedTablesList.visible());
}

// With no relational field chosen, its type reads as unknown and the prompt shows an empty name.
// Rewriting relatedType to "unknown" makes index 0 match, which shows that the check reads the
// relatedType list as it stands when the column is chosen.
TEST_F(RelationsFixture, WithoutARelationalFieldOnlyAnUnknownTypeMatches) {
  logic.chooseRelatedTable(1);
  logic.chooseForeignField(0);
  EXPECT_EQ(lastBox().prompt,
            "This fieldtype does not match the fieldtype from the first table\r\n"
            "- is a unknown type field \r\n"
            "-title is a text type field\r\n"
            "Please choose the same field type");
  r.relatedType.setItems({"unknown", "numeric"});
  logic.chooseForeignField(0);
  EXPECT_EQ(r.fieldToRelateTo.text(), "title");
}

// Add with only step one done shows an exclamation box and adds nothing, yet still marks the
// project changed. Remove asks Yes/No first and marks the project changed even on No.
TEST_F(RelationsFixture, AddNeedsAllThreeAndRemoveAsksFirst) {
  logic.chooseField(0);
  m.shared.projectChanged = false;
  logic.add();
  EXPECT_TRUE(r.relatedTablesFieldsList.empty());
  EXPECT_TRUE(m.shared.projectChanged);
  EXPECT_EQ(lastBox().prompt,
            "Please choose a relational field, a related table and a foreign field.   Then try again.");
  EXPECT_EQ(lastBox().title, "Add Relation");
  EXPECT_EQ(lastBox().style, MessageStyle::Exclamation);

  // The two entries are identical, so the test can show that remove drops only the entry at the
  // given index and not every match.
  r.relatedTablesFieldsList.setItems({"ID,orders,customer", "ID,orders,customer"});
  m.shared.projectChanged = false;
  fakes.dialogs.answer(MessageButton::No);
  logic.remove(1);
  EXPECT_EQ(r.relatedTablesFieldsList.size(), 2u);
  EXPECT_TRUE(m.shared.projectChanged);
  EXPECT_EQ(lastBox().title, "Remove Relation");
  EXPECT_EQ(lastBox().prompt, "Are you sure you would like to remove this item?");
  EXPECT_EQ(lastBox().style, MessageStyle::YesNo | MessageStyle::Question);
  fakes.dialogs.answer(MessageButton::Yes);
  logic.remove(1);
  EXPECT_EQ(r.relatedTablesFieldsList.items(), (Names{"ID,orders,customer"}));
}

// Selecting an option control directly, with no logic call, is enough to switch frames and reset
// their options.
TEST_F(RelationsFixture, IframeAndLinkSetTheirOptions) {
  // A click on the Iframe a fresh page has chosen gives it its sizes.
  logic.chooseIframe();
  EXPECT_EQ(r.IframeWidth.text(), "100%");
  EXPECT_EQ(r.IframeHeight.text(), "300");
  EXPECT_TRUE(m.shared.projectChanged);
  r.LinkTarget.setText("_blank");
  // Switching to Link hides the iframe frame and clears scrolling, but keeps the link target that
  // was typed.
  r.Link.select();
  EXPECT_FALSE(r.IframeFrame.visible());
  EXPECT_TRUE(r.LinkFrame.visible());
  EXPECT_EQ(r.IframeScrollingCheckbox.value(), 0);
  EXPECT_EQ(r.LinkTarget.text(), "_blank");
  EXPECT_TRUE(m.shared.projectChanged);

  // Switching back restores the default sizes and scrolling 1, and empties the link target.
  r.Iframe.select();
  EXPECT_TRUE(r.IframeFrame.visible());
  EXPECT_FALSE(r.LinkFrame.visible());
  EXPECT_EQ(r.IframeWidth.text(), "100%");
  EXPECT_EQ(r.IframeHeight.text(), "300");
  EXPECT_EQ(r.IframeScrollingCheckbox.value(), 1);
  EXPECT_EQ(r.LinkTarget.text(), "");

  // A custom width is not remembered: selecting Link clears both sizes.
  r.IframeWidth.setText("80%");
  r.Link.select();
  EXPECT_EQ(r.IframeWidth.text(), "");
  EXPECT_EQ(r.IframeHeight.text(), "");
}

// The related project's table name is read from inside the chosen .sss file, not taken from the
// file's name.
TEST_F(RelationsFixture, ARelatedProjectIsNamedByItsProjectName) {
  testing::TempDir dir;
  // Two project files as the Save page writes them, one without a name.
  for (const char* name : {"OrdersSite", ""}) {
    ProjectModel other;
    other.frmSave.saveDir.setPath(dir.path().string());
    other.frmSave.projectName.setText(*name ? name : "nameless");
    testing::ScriptedDialogs quiet;
    // saveProjectFile writes the file the same way the Save page does; the quiet dialogs absorb
    // any boxes it shows.
    ASSERT_TRUE(saveProjectFile(other, quiet));
    if (!*name) {
      std::string text = testing::readFile(dir / "nameless.sss");
      const auto at = text.find("nameless, Project Name");
      ASSERT_NE(at, std::string::npos);
      // Erasing 8 characters, the length of "nameless", leaves the line as ", Project Name", so
      // this file names no project.
      text.erase(at, 8);
      testing::writeFile(dir / "nameless.sss", text);
    }
  }
  // After the rename the file name (orders) differs from the project name inside it (OrdersSite),
  // so the expected text can only come from the file's contents.
  std::filesystem::rename(dir / "OrdersSite.sss", dir / "orders.sss");
  m.frmGenerate.generateDir.setPath(dir.path().string());

  // The picker answers the three calls in order: orders.sss, nameless.sss, and then nullopt, which
  // stands for a cancel.
  files.answers = {(dir / "orders.sss").string(), (dir / "nameless.sss").string(), std::nullopt};
  logic.chooseRelatedProject();
  ASSERT_EQ(files.asked.size(), 1u);
  EXPECT_EQ(files.asked[0].filter, "SSS file (*.sss)");
  // The picker opens in the generate folder and offers only .sss files.
  EXPECT_EQ(files.asked[0].startFolder, dir.path().string());
  EXPECT_EQ(r.relatedTable.text(), "OrdersSite");
  EXPECT_TRUE(fakes.dialogs.shown.empty());

  logic.chooseRelatedProject();
  // A file without a project name leaves its full path as the related table, and a box says so.
  EXPECT_EQ(r.relatedTable.text(), (dir / "nameless.sss").string());
  EXPECT_EQ(lastBox().prompt, "This sss file has no project name defined");

  m.shared.projectChanged = false;
  logic.chooseRelatedProject();  // cancelled
  // A cancel clears the related table and still marks the project changed.
  EXPECT_EQ(r.relatedTable.text(), "");
  EXPECT_TRUE(m.shared.projectChanged);
}

// Next shows one reminder per listed relation, in list order, drops a half-built relation, adds
// the hyperlink and picture fields to the detail list, and moves to Design.
TEST_F(RelationsFixture, NextRemindsOfEveryRelationAndCompletesTheDetailFields) {
  // An entry whose table is no longer in the database is kept and reminded of.
  r.relatedTablesFieldsList.setItems({"ID,orders,customer", "ID,OrdersSite,order_id", "ID,gone,key"});
  m.frmFields.chooseSearchColumns.setItems({"ID", "name", "photo", "site"});
  m.frmFields.fieldNamesList.setItems({"name", "photo"});
  m.frmOptions.hyperlinkField.setText("site");
  m.frmOptions.pictureField.setText("photo");
  // A half-built relation is dropped.
  r.fieldToRelate.setText("ID");
  r.relatedTable.setText("notes");
  // fieldToRelate and relatedTable are set but fieldToRelateTo is not, so this relation is not
  // added and both boxes are cleared.
  logic.next();
  EXPECT_EQ(r.relatedTablesFieldsList.size(), 3u);
  EXPECT_EQ(r.fieldToRelate.text(), "");
  EXPECT_EQ(r.relatedTable.text(), "");
  EXPECT_EQ(prompts(), (Names{"Remember when building your pages for table/project:orders,\r\n"
                              "you must include fieldname:customer on the search form.",
                              "Remember when building your pages for table/project:OrdersSite,\r\n"
                              "you must include fieldname:order_id on the search form.",
                              "Remember when building your pages for table/project:gone,\r\n"
                              "you must include fieldname:key on the search form."}));
  for (const auto& box : fakes.dialogs.shown) {
    EXPECT_EQ(box.title, "Relations Reminder");
    EXPECT_EQ(box.style, MessageStyle::Information);
    EXPECT_EQ(box.shadowLevel, ShadowLevel::Soft);
  }
  // site, the hyperlink field, is appended; photo, the picture field, was already in the list, so
  // it appears only once.
  EXPECT_EQ(m.frmFields.fieldNamesList.items(), (Names{"name", "photo", "site"}));
  EXPECT_TRUE(fakes.windows.state(PageId::Design).shown);
  EXPECT_EQ(fakes.windows.state(PageId::Design).left, 7);
  EXPECT_FALSE(fakes.windows.state(PageId::Relations).shown);

  // A picture field the table does not have (a loaded project's, the column
  // since dropped) is not put among the detail fields: the Additional
  // options page names it instead.
  m.frmFields.fieldNamesList.setItems({"name"});
  // picture is not among chooseSearchColumns, so only site is added this time.
  m.frmOptions.pictureField.setText("picture");
  // Next hid Relations, so the page is shown again before the second call.
  fakes.windows.show(PageId::Relations);
  logic.next();
  EXPECT_EQ(m.frmFields.fieldNamesList.items(), (Names{"name", "site"}));
}

// All three parts chosen without pressing Add: Next adds the relation itself, and shows the single
// reminder for it.
TEST_F(RelationsFixture, NextKeepsARelationBuiltWholeButNotAdded) {
  m.frmFields.chooseSearchColumns.setItems({"ID", "name", "site"});
  m.frmOptions.hyperlinkField.setText("site");
  // The hyperlink and picture fields are the same column, and the later check expects it in the
  // detail list only once.
  m.frmOptions.pictureField.setText("site");
  logic.chooseField(0);
  logic.chooseRelatedTable(0);
  logic.chooseForeignField(0);
  logic.next();
  EXPECT_EQ(r.relatedTablesFieldsList.items(), (Names{"ID,orders,order_id"}));
  EXPECT_TRUE(r.relatedTablesFieldsList.visible());
  EXPECT_EQ(fakes.dialogs.shown.size(), 1u);
  EXPECT_EQ(m.frmFields.fieldNamesList.items(), (Names{"site"}));  // once

  // Built again and already listed: not added twice.
  fakes.windows.show(PageId::Relations);
  logic.chooseField(0);
  logic.chooseRelatedTable(0);
  logic.chooseForeignField(0);
  logic.next();
  // The same relation built a second time is already listed, so Next does not add it again.
  EXPECT_EQ(r.relatedTablesFieldsList.size(), 1u);
}

// A column or related table whose name the project file would split is
// refused when the relation is added and when Next would keep it, naming it
// under its kind's title.
TEST_F(RelationsFixture, AColumnOrTableTheProjectFileCannotHoldIsRefused) {
  // Each case gives the three relation parts, the kind and title of the refusal box, and the exact
  // text it should name. The cases cover a comma, a newline and a trailing carriage return;
  // entries are stored comma-joined, as in "ID,orders,customer".
  const struct {
    std::string local, table, foreign;
    std::string kind, title, refused;
  } cases[] = {
      {"price,usd", "orders", "id", "column", "Column Name", "price,usd"},
      {"id", "orders", "owner\nid", "column", "Column Name", "owner\nid"},
      {"id", "orders", "code\r", "column", "Column Name", "code\r"},
      {"id", "orders,2024", "order_id", "table", "Table Name", "orders,2024"},
      {"id", "open\norders", "order_id", "table", "Table Name", "open\norders"},
      // A related project whose file names no project stays as its path.
      {"id", "/projects/a,b.sss", "order_id", "table", "Table Name", "/projects/a,b.sss"},
  };
  // Each case runs once through add and once through Next. Clearing the list and showing Relations
  // first lets the test confirm that a refusal keeps the page and adds nothing.
  for (const bool viaNext : {false, true}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.refused + (viaNext ? " on Next" : " on Add"));
      fakes.dialogs.shown.clear();
      fakes.windows.show(PageId::Relations);
      r.relatedTablesFieldsList.clear();
      r.fieldToRelate.setText(c.local);
      r.relatedTable.setText(c.table);
      r.fieldToRelateTo.setText(c.foreign);
      viaNext ? logic.next() : logic.add();
      EXPECT_TRUE(r.relatedTablesFieldsList.empty());
      EXPECT_EQ(fakes.windows.shownPage(), PageId::Relations);
      ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
      EXPECT_EQ(lastBox().title, c.title);
      // Only fragments of the prompt are checked, and the full prompt is printed if one is
      // missing.
      EXPECT_NE(lastBox().prompt.find("The " + c.kind + " \"" + c.refused + "\" holds "), std::string::npos)
          << lastBox().prompt;
      EXPECT_NE(lastBox().prompt.find("leave it out of the relations."), std::string::npos) << lastBox().prompt;
    }
  }
  // A plain space in a table name is accepted as typed, with no box.
  fakes.dialogs.shown.clear();
  r.fieldToRelate.setText("ID");
  r.relatedTable.setText("open orders");
  r.fieldToRelateTo.setText("order_id");
  logic.add();
  EXPECT_EQ(r.relatedTablesFieldsList.items(), (Names{"ID,open orders,order_id"}));
  EXPECT_TRUE(fakes.dialogs.shown.empty());
}

// Next checks both frame sizes. The cases show that a number with or without % passes, an empty
// height passes, and a word, a lone %, or -40 is refused with a box naming the field.
TEST_F(RelationsFixture, NextRefusesAFrameSizeThatIsNotANumber) {
  const struct {
    const char* width;
    const char* height;
    const char* refusal;  // nullptr: accepted
  } cases[] = {
      {"wide", "300", "Please enter a number in the Width field and try again."},
      {"100%", "tall", "Please enter a number in the Height field and try again."},
      {"%", "300", "Please enter a number in the Width field and try again."},
      {"100%", "-40", "Please enter a number in the Height field and try again."},
      {"100%", "300", nullptr},
      {"640", "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.width) + " x " + c.height);
    r.IframeWidth.setText(c.width);
    r.IframeHeight.setText(c.height);
    fakes.dialogs.shown.clear();
    // An accepted case leaves Design shown, so the page is switched back to Relations before the
    // next case; shownPage is optional and is dereferenced here.
    if (fakes.windows.shownPage() != PageId::Relations) fakes.windows.change(*fakes.windows.shownPage(), PageId::Relations);
    logic.next();
    if (c.refusal) {
      ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
      EXPECT_EQ(lastBox().prompt, c.refusal);
      EXPECT_EQ(fakes.windows.shownPage(), PageId::Relations);
    } else {
      EXPECT_EQ(fakes.windows.shownPage(), PageId::Design);
    }
  }
}

// A relation's frame is the related table's results page, which its own
// project writes into the same folder under its project's name. A page not
// made yet (no project beside makes it) is a warning that names the table
// whose project to make next, and Next goes on: the related project may
// come after this one. A project beside that names its pages otherwise
// keeps the user on the page, naming its line; one under its table's name
// lets Next go on without a word.
TEST_F(RelationsFixture, NextWarnsOfARelationWhosePagesAreNotMadeAndRefusesOneNamedOtherwise) {
  namespace fs = std::filesystem;
  // site is the output folder, shop/customers is where this project is saved, and shop/orders sits
  // beside it and holds the related project.
  testing::TempDir dir;
  const fs::path site = dir / "site";
  for (const fs::path& folder : {site, dir / "shop" / "customers", dir / "shop" / "orders"}) fs::create_directories(folder);
  m.frmGenerate.generateDir.setPath(site.string());
  m.frmSave.saveDir.setPath((dir / "shop" / "customers").string());
  m.frmTables.tableName.setText("customers");
  r.relatedTablesFieldsList.setItems({"ID,orders,customer"});
  // Writes an orders project that uses the given project name into shop/orders/orders.sss, encoded
  // as a project file.
  auto ordersProject = [&](const std::string& name) {
    ProjectModel orders;
    orders.frmTables.tableName.setText("orders");
    orders.frmLoad.projectFile.setText(name);
    testing::writeFile(dir / "shop" / "orders" / "orders.sss", encodeProject(orders).text);
  };
  const struct {
    const char* what;
    std::optional<std::string> ordersName;  // the orders project beside, by its project name
    std::string warning;                    // the box Next shows before it goes on
    std::string refusal;                    // the box that keeps the user on the page
  } cases[] = {
      {"no project beside", std::nullopt,
       "The detail page shows the related records of orders in a frame, from the pages of that table "
       "(orders_search_results and so on). They are not made yet: the output folder " +
           site.string() +
           " does not hold them, and no project saved beside this one makes them.\r\n\r\nYou can go on and finish "
           "this project. Then make a project of the table orders next (New Project on the Load page) and generate "
           "its pages into the same output folder, leaving its Project Name empty or \"orders\". Until then the "
           "frame shows \"not found\".",
       ""},
      {"one named otherwise", "shoporders", "",
       "A relation (Relations page; project file line \"ID,orders,customer\") names the pages of \"orders\" "
       "(orders_search_results), but the project " +
           (dir / "shop" / "orders" / "orders.sss").string() +
           ", whose table is orders, names its pages \"shoporders_...\" (its line \"shoporders, Project File "
           "Name\"): its frame would answer \"not found\". Generate the project of the table orders into " +
           site.string() +
           " under its table's name (its project file's line \", Project File Name\" left empty, or \"orders, "
           "Project File Name\"), or remove the relation."},
      {"one under its table's name", "", "", ""},
  };
  // The cases share the folder and run in order: the first has no orders file, the second writes
  // one named shoporders, and the third rewrites it with an empty name.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.ordersName) ordersProject(*c.ordersName);
    fakes.dialogs.shown.clear();
    if (fakes.windows.shownPage() != PageId::Relations) fakes.windows.change(*fakes.windows.shownPage(), PageId::Relations);
    logic.next();
    // A refusal keeps the page and leaves the relation list as it was.
    if (!c.refusal.empty()) {
      ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
      EXPECT_EQ(lastBox().prompt, c.refusal);
      EXPECT_EQ(fakes.windows.shownPage(), PageId::Relations);
      EXPECT_EQ(r.relatedTablesFieldsList.items(), (Names{"ID,orders,customer"}));
      continue;
    }
    EXPECT_EQ(fakes.windows.shownPage(), PageId::Design);
    ASSERT_FALSE(fakes.dialogs.shown.empty());
    // With no warning expected, the boxes still shown, such as the reminder, must not contain the
    // not-made-yet text.
    if (c.warning.empty()) {
      for (const MessageBoxRequest& box : fakes.dialogs.shown)
        EXPECT_EQ(box.prompt.find("not made yet"), std::string::npos) << box.prompt;
    } else {
      EXPECT_EQ(fakes.dialogs.shown.front().prompt, c.warning);
      EXPECT_EQ(fakes.dialogs.shown.front().title, "Relations Reminder");
      EXPECT_EQ(fakes.dialogs.shown.front().style, MessageStyle::Exclamation);
    }
  }
}

// Back leaves the typed steps as they are and shows the DropDown page.
TEST_F(RelationsFixture, BackKeepsTheStepsAndHelpBalloons) {
  r.fieldToRelate.setText("ID");
  logic.back();
  EXPECT_EQ(r.fieldToRelate.text(), "ID");
  EXPECT_TRUE(fakes.windows.state(PageId::DropDown).shown);

  using H = RelationsPageLogic::Help;
  const std::pair<H, const char*> balloons[] = {{H::Field, "Relational Field"},
                                                {H::Table, "Related Table"},
                                                {H::ForeignField, "Choose Foreign Field"},
                                                {H::Add, "Add Relation"},
                                                {H::Display, "Choose Related Preferences"}};
  // Each help topic shows an OkOnly box with a soft shadow, titled for its step.
  for (const auto& [help, title] : balloons) {
    logic.explain(help);
    EXPECT_EQ(lastBox().title, title);
    EXPECT_EQ(lastBox().style, MessageStyle::OkOnly);
    EXPECT_EQ(lastBox().shadowLevel, ShadowLevel::Soft);
  }
  logic.help();
  // help opens topic 1000, and close leaves the current page recorded as Relations.
  EXPECT_EQ(fakes.help.topics, (std::vector<int>{1000}));
  logic.close();
  EXPECT_EQ(m.shared.currentPage, PageId::Relations);
}

}  // namespace
}  // namespace kelo
