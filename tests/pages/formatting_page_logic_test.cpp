/*
 * Tests for the Formatting page's logic, run against a project model and fake wizard services
 * rather than a window. The fixture fills three lists whose entries are "field,text": the labels,
 * the edit forms' tooltips and the search form's tooltips. It also makes Name and Notes the only
 * detail fields. Each test drives the logic and then checks the list entries, the input and
 * message boxes the fakes recorded, which controls are visible, the page shown and the
 * project-changed flag.
 */
#include "pages/formatting/formatting_page_logic.h"

#include <gtest/gtest.h>

#include "model/project_model.h"
#include "pages/wizard/exit_wizard.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

using testing::FakeWizardServices;

// Members are built in the order they are declared, so exit exists before logic, which takes a
// reference to it; moving logic above exit would hand it an object that is not yet built.
struct FormattingFixture : ::testing::Test {
  ProjectModel m;
  FakeWizardServices fakes;
  ExitWizard exit{m, fakes.services};
  FormattingPageLogic logic{m, fakes.services, exit};
  FormattingPage& f = m.frmFormatting;

  FormattingFixture() {
    // The text after the first comma is the label, commas included: "Name,Last, First" has the
    // label "Last, First", and that is the box's default text in the first test.
    f.formattingList.setItems({"Name,Last, First", "City,Town", "Notes,Notes"});
    // "City" has no comma, so it carries no tooltip; "Notes,Write, briefly" keeps its comma, which
    // the tooltip test relies on.
    f.editFormattingList.setItems({"Name,Name", "City", "Notes,Write, briefly"});
    f.searchFormattingList.setItems({"Name", "City,Where", "Notes"});
    // City is left out on purpose: it is searched on but is not a detail field, which is what
    // brings up the Attention box in the tooltip test.
    m.frmFields.fieldNamesList.setItems({"Name", "Notes"});
    // Left 40 is the value the Next/Back test expects the following page to take over from this
    // one.
    fakes.windows.move(PageId::Formatting, 40, 30);
    fakes.windows.show(PageId::Formatting);
    // Cleared after setup so that each test sees only the changes its own calls make.
    m.shared.projectChanged = false;
  }
};

TEST_F(FormattingFixture, TheLabelBoxShowsTheWholeLabelAndCancelKeepsIt) {
  // Answers are used in order: the first editLabel gets "Full name" and the second gets nullopt,
  // which stands for Cancel.
  fakes.inputs.answers = {std::string("Full name"), std::nullopt};
  logic.editLabel(0);
  ASSERT_EQ(fakes.inputs.asked.size(), 1u);
  const InputBoxRequest& ask = fakes.inputs.asked[0];
  EXPECT_EQ(ask.defaultText, "Last, First");
  EXPECT_EQ(ask.title, "Field Display Name");
  EXPECT_EQ(ask.style, MessageStyle::Question);
  EXPECT_EQ(ask.shadowLevel, ShadowLevel::Light);
  EXPECT_EQ(ask.prompt,
            "You can change the default field name to a friendlier field display name.   Simply replace current "
            "field name with your own text below.");
  EXPECT_EQ(f.formattingList.item(0), "Name,Full name");
  EXPECT_TRUE(m.shared.projectChanged);

  // Cancel leaves "City,Town" exactly as it was, and the box still offered "Town" as the default.
  logic.editLabel(1);
  EXPECT_EQ(fakes.inputs.asked[1].defaultText, "Town");
  EXPECT_EQ(f.formattingList.item(1), "City,Town");
}

// "Search Form" scrolled into view in the form chooser is the chosen form:
// its list shows and takes the tooltips typed, the edit forms' list keeps
// its own.
TEST_F(FormattingFixture, TheFormScrolledIntoTheChooserTakesTheTooltips) {
  f.TooltipsOption.select();
  // Index 1 of the form chooser is "Search Form", so scrolling alone makes the search list the one
  // shown.
  f.ttPageList.scrollTo(1);
  EXPECT_EQ(f.ttPageList.selectedText(), "Search Form");
  EXPECT_TRUE(f.searchFormattingList.visible());
  EXPECT_FALSE(f.editFormattingList.visible());
  fakes.inputs.answers = {std::string("Part of a name")};
  logic.editTooltip(0);
  EXPECT_EQ(f.searchFormattingList.item(0), "Name,Part of a name");
  EXPECT_EQ(f.editFormattingList.item(0), "Name,Name");

  f.ttPageList.scrollTo(0);
  EXPECT_TRUE(f.editFormattingList.visible());
  EXPECT_FALSE(f.searchFormattingList.visible());
}

TEST_F(FormattingFixture, TheTooltipBoxEditsTheListInViewAndFieldsOffTheFormsGetAttention) {
  f.TooltipsOption.select();
  // A tooltip equal to the field name counts as none.
  fakes.inputs.answers = {std::string("Your 'full' name")};
  logic.editTooltip(0);
  ASSERT_EQ(fakes.inputs.asked.size(), 1u);
  EXPECT_EQ(fakes.inputs.asked[0].defaultText, "");
  EXPECT_EQ(fakes.inputs.asked[0].title, "Last");  // the label up to its first comma
  EXPECT_EQ(fakes.inputs.asked[0].style, MessageStyle::People);
  EXPECT_EQ(fakes.inputs.asked[0].shadowLevel, ShadowLevel::Soft);
  EXPECT_EQ(fakes.inputs.asked[0].prompt,
            "Do not use quotes (\"quotes\") but instead use single apostrophes ('quotes') to avoid errors on your "
            "generated pages.");
  EXPECT_EQ(f.editFormattingList.item(0), "Name,Your 'full' name");

  // The whole tooltip, commas kept; Cancel keeps it; OK with nothing clears it.
  fakes.inputs.answers = {std::nullopt, std::string("")};
  // The first answer (Cancel) keeps the tooltip with its comma; the second, an empty OK, leaves
  // just "Notes" with no comma at all.
  logic.editTooltip(2);
  EXPECT_EQ(fakes.inputs.asked[1].defaultText, "Write, briefly");
  EXPECT_EQ(f.editFormattingList.item(2), "Notes,Write, briefly");
  logic.editTooltip(2);
  EXPECT_EQ(f.editFormattingList.item(2), "Notes");

  // City is searched on but not a detail field: both lists refuse it.
  m.shared.projectChanged = false;
  // Page 0 is the edit forms and page 1 the search form. City, entry 1, is refused on both, and no
  // input box opens: the asked count stays at 3, one from the first edit and two from the Notes
  // edits.
  for (int page : {0, 1}) {
    f.ttPageList.setListIndex(page);
    logic.editTooltip(1);
    EXPECT_EQ(fakes.dialogs.shown.back().title, "Attention");
    EXPECT_EQ(fakes.dialogs.shown.back().style, MessageStyle::Exclamation);
    EXPECT_EQ(fakes.dialogs.shown.back().shadowLevel, ShadowLevel::Softer);
  }
  EXPECT_EQ(fakes.dialogs.shown.size(), 2u);
  EXPECT_EQ(fakes.dialogs.shown[0].prompt,
            "Title is not currently being used on the add/edit forms.  You can go back to the 'fields' page within "
            "Kelo and add it now if you meant for it to show up on these pages.");
  EXPECT_EQ(fakes.inputs.asked.size(), 3u);
  EXPECT_EQ(f.searchFormattingList.item(1), "City,Where");
  EXPECT_TRUE(m.shared.projectChanged);

  // The search form's list is the one written while it is in view.
  fakes.inputs.answers = {std::string("Pick one")};
  // The loop left page index 1 selected, so entry 2 is written to the search list and the edit
  // list keeps "Notes".
  logic.editTooltip(2);
  EXPECT_EQ(f.searchFormattingList.item(2), "Notes,Pick one");
  EXPECT_EQ(f.editFormattingList.item(2), "Notes");
}

TEST_F(FormattingFixture, TheDateFormatIsExclusiveAndAlwaysOneIsTicked) {
  // Index 1 is clicked twice: a second click on the ticked format keeps it ticked instead of
  // clearing it, and it still sets the flag.
  const std::vector<std::pair<int, std::string>> clicks{{1, "DD/MM/YYYY"}, {1, "DD/MM/YYYY"}, {2, "YYYY/MM/DD"},
                                                        {0, "MM/DD/YYYY"}};
  for (const auto& [i, format] : clicks) {
    m.shared.projectChanged = false;
    logic.chooseDateFormat(i);
    EXPECT_EQ(f.chosenDateFormat.text(), format);
    EXPECT_EQ(f.dateFormattingList.checkedItems(), std::vector<std::string>{format});
    EXPECT_TRUE(m.shared.projectChanged);
  }
}

TEST_F(FormattingFixture, ModesSwitchWhatIsShownWithoutMarkingTheProject) {
  logic.activate();
  EXPECT_TRUE(f.formattingList.visible());
  EXPECT_FALSE(f.editFormattingList.visible());
  EXPECT_FALSE(f.tooltipsFrame.visible());
  f.TooltipsOption.select();
  EXPECT_TRUE(f.tooltipsFrame.visible());
  EXPECT_TRUE(f.editFormattingList.visible());
  EXPECT_FALSE(f.formattingList.visible());
  // The page choice survives a switch of mode: after Labels and back to Tooltips, the search list
  // returns because the index is still 1.
  f.ttPageList.setListIndex(1);
  EXPECT_TRUE(f.searchFormattingList.visible());
  EXPECT_FALSE(f.editFormattingList.visible());
  f.LabelsOption.select();
  EXPECT_FALSE(f.searchFormattingList.visible());
  EXPECT_TRUE(f.formattingList.visible());
  f.TooltipsOption.select();
  EXPECT_TRUE(f.searchFormattingList.visible());
  EXPECT_FALSE(m.shared.projectChanged);

  // Float Align alone shows the position boxes; hiding keeps their texts.
  f.tooltipAlignList.setListIndex(3);
  EXPECT_TRUE(f.topPos.visible());
  EXPECT_TRUE(f.leftLabel.visible());
  f.tooltipAlignList.setListIndex(0);
  EXPECT_FALSE(f.topPos.visible());
  // The position boxes keep 50 and 10 while hidden, so switching back to Float Align shows the
  // same values.
  EXPECT_EQ(f.topPos.text(), "50");
  EXPECT_EQ(f.leftPos.text(), "10");
}

// A label is read up to its first comma by the project file and the pages:
// one with a comma is refused where it is typed and the entry stays.
TEST_F(FormattingFixture, ALabelWithACommaIsRefusedWithTheReason) {
  fakes.inputs.answers = {std::string("Price, EUR")};
  // The comma is refused because a label is read only up to its first comma: "Price, EUR" would
  // become "Price".
  logic.editLabel(2);
  EXPECT_EQ(f.formattingList.item(2), "Notes,Notes");
  ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
  EXPECT_EQ(fakes.dialogs.shown[0].prompt, "Commas are not allowed in a field display name.  Please try again without one.");
  EXPECT_EQ(fakes.dialogs.shown[0].title, "Field Display Name");
  // The box asks again holding what was typed, so nothing typed is lost.
  ASSERT_EQ(fakes.inputs.asked.size(), 2u);
  EXPECT_EQ(fakes.inputs.asked[1].defaultText, "Price, EUR");

  fakes.inputs.asked.clear();
  // The first answer is refused and asked again with "Price, EUR" as the default; the second,
  // without a comma, is stored.
  fakes.inputs.answers = {std::string("Price, EUR"), std::string("Price in EUR")};
  logic.editLabel(2);
  EXPECT_EQ(f.formattingList.item(2), "Notes,Price in EUR");
}

TEST_F(FormattingFixture, NextRefusesLettersInTheNumberBoxesAndNamesTheBox) {
  struct Case {
    TextBox* box;
    const char* text;
    const char* refusal;  // nullptr: accepted
  } cases[] = {
      {&f.colSize, "abc", "Please enter a number in the Column Size field and try again."},
      {&f.colSize, " 72 ", nullptr},
      {&f.colSize, "", nullptr},
      {&f.rowSize, "10 rows", "Please enter a number in the Row Size field and try again."},
      {&f.topPos, "-5", "Please enter a number in the Top (T) field and try again."},
      {&f.leftPos, "1.5", "Please enter a number in the Left (L) field and try again."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string before = c.box->text();
    c.box->setText(c.text);
    fakes.dialogs.shown.clear();
    // An accepted case moves on to the next page, so the page is put back before each run.
    if (fakes.windows.shownPage() != PageId::Formatting) fakes.windows.change(*fakes.windows.shownPage(), PageId::Formatting);
    logic.next();
    if (c.refusal) {
      ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
      EXPECT_EQ(fakes.dialogs.shown[0].prompt, c.refusal);
      EXPECT_EQ(fakes.windows.shownPage(), PageId::Formatting);
      EXPECT_EQ(c.box->text(), c.text);  // kept for the user to mend
    } else {
      EXPECT_TRUE(fakes.dialogs.shown.empty());
      EXPECT_NE(fakes.windows.shownPage(), PageId::Formatting);
    }
    // The box is restored so that each later case tests one box on its own.
    c.box->setText(before);
  }
}

TEST_F(FormattingFixture, HtmlAreaChoicesReachTheirListOnlyOnNext) {
  f.htmlAreaList.addItem("Notes");
  f.htmlAreaList.addItem("Bio");
  f.htmlAreaList.addItem("Memo");
  // Memo is clicked before Notes, yet the chosen list follows list order, Notes then Memo; the
  // clicks mark the project but copy nothing.
  f.htmlAreaList.clickItem(2);
  f.htmlAreaList.clickItem(0);
  EXPECT_TRUE(m.shared.projectChanged);
  EXPECT_TRUE(f.chosenHTMLareaList.empty());
  // Back does not copy the ticks; only Next fills the chosen list.
  logic.back();
  EXPECT_TRUE(f.chosenHTMLareaList.empty());
  fakes.windows.change(PageId::Fields, PageId::Formatting);
  logic.next();
  EXPECT_EQ(f.chosenHTMLareaList.items(), (std::vector<std::string>{"Notes", "Memo"}));
}

TEST_F(FormattingFixture, NextAndBackFollowTheAdvancedQueryAndTheDatabaseType) {
  struct Case {
    int advanced, mysql;
    PageId next;
    PageId back;
  };
  // Next depends only on the advanced flag (Advanced or DropDown), and Back only on the MySQL flag
  // (MySQL or Fields).
  const Case cases[] = {{1, 0, PageId::Advanced, PageId::Fields},
                        {0, 0, PageId::DropDown, PageId::Fields},
                        {1, 1, PageId::Advanced, PageId::MySQL},
                        {0, 1, PageId::DropDown, PageId::MySQL}};
  for (const Case& c : cases) {
    m.frmFields.UseAdvancedQuery.setValue(c.advanced);
    m.frmDatabase.MySQLCheck.setValue(c.mysql);
    fakes.windows.change(*fakes.windows.shownPage(), PageId::Formatting);
    logic.next();
    EXPECT_EQ(fakes.windows.shownPage(), c.next);
    // The next page takes its left position, 40, from the Formatting page placed by the fixture.
    EXPECT_EQ(fakes.windows.state(c.next).left, 40);
    fakes.windows.change(c.next, PageId::Formatting);
    logic.back();
    EXPECT_EQ(fakes.windows.shownPage(), c.back);
  }
}

TEST_F(FormattingFixture, HelpBoxesAndTopic) {
  logic.explain(FormattingPageLogic::Help::DateFormatting);
  logic.explain(FormattingPageLogic::Help::Format);
  ASSERT_EQ(fakes.dialogs.shown.size(), 2u);
  EXPECT_EQ(fakes.dialogs.shown[0].title, "Date Formatting");
  EXPECT_EQ(fakes.dialogs.shown[0].shadowLevel, ShadowLevel::Dark);
  // rfind with position 0 checks that the prompt starts with this sentence; the rest of the text
  // is not pinned.
  EXPECT_EQ(fakes.dialogs.shown[1].prompt.rfind(
                "This allows you to change the way fields get displayed  or to add notes to the field.", 0),
            0u);
  logic.help();
  EXPECT_EQ(fakes.help.topics, std::vector<int>{800});
}

}  // namespace
}  // namespace kelo
