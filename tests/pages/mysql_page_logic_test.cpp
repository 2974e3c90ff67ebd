/*
 * Tests MySQLPageLogic, which mirrors the ticked names of two check lists into plain lists. On
 * Next it rebuilds the Formatting page's HTML-area list from the memo mirror, and it also handles
 * back, help and close. The fixture puts four field names in both check lists, places the MySQL
 * window at 40, 30 and clears projectChanged, so each test sees only its own edits.
 */
#include "pages/mysql/mysql_page_logic.h"

#include <gtest/gtest.h>

#include "model/project_model.h"
#include "pages/wizard/exit_wizard.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

using testing::FakeWizardServices;
using Names = std::vector<std::string>;

struct MySQLFixture : ::testing::Test {
  ProjectModel m;
  FakeWizardServices fakes;
  ExitWizard exit{m, fakes.services};
  MySQLPageLogic logic{m, fakes.services, exit};
  // p and f are references declared after m, so they bind to its pages once m is built.
  MySQLPage& p = m.frmMySQL;
  FormattingPage& f = m.frmFormatting;

  MySQLFixture() {
    for (const char* name : {"Title", "Notes", "Active", "Body"}) {
      p.MySQLmemoCheckList.addItem(name);
      p.MySQLcheckboxCheckList.addItem(name);
    }
    fakes.windows.move(PageId::MySQL, 40, 30);
    fakes.windows.show(PageId::MySQL);
    m.shared.projectChanged = false;
  }

  Names htmlArea() const {
    Names out;
    // A ticked item gets a trailing +, so names and ticks compare as one vector.
    for (const auto& item : f.htmlAreaList.items()) out.push_back(item.text + (item.checked ? "+" : ""));
    return out;
  }
};

TEST_F(MySQLFixture, TheMirrorsHoldTheTickedFieldsInListOrder) {
  // The clicks go 3 then 1, yet the mirror lists Notes before Body, so it follows the list's order
  // rather than the click order.
  p.MySQLmemoCheckList.clickItem(3);
  p.MySQLmemoCheckList.clickItem(1);
  p.MySQLcheckboxCheckList.clickItem(2);
  // One focus loss on the memo list refreshes the checkbox mirror too, as the next check shows.
  logic.listLostFocus(p.MySQLmemoCheckList);
  EXPECT_EQ(p.memoFieldsList.items(), (Names{"Notes", "Body"}));
  EXPECT_EQ(p.checkboxFieldsList.items(), (Names{"Active"}));
  EXPECT_TRUE(m.shared.projectChanged);

  // A tick set by code without a click still reaches the mirror by Next.
  p.MySQLcheckboxCheckList.setChecked(0, true);
  logic.next();
  EXPECT_EQ(p.checkboxFieldsList.items(), (Names{"Title", "Active"}));

  // A focus loss with nothing ticked leaves an empty mirror and marks the project.
  m.shared.projectChanged = false;
  for (std::size_t i = 0; i < 4; ++i) p.MySQLmemoCheckList.setChecked(i, false);
  logic.listLostFocus(p.MySQLmemoCheckList);
  EXPECT_TRUE(p.memoFieldsList.empty());
  EXPECT_TRUE(m.shared.projectChanged);
}

TEST_F(MySQLFixture, NextRebuildsTheHtmlAreaListFromTheMemoMirror) {
  struct Case {
    const char* name;
    Names memo;
    Names chosen;
    Names expected;
  };
  // htmlAreaList gets every memo-mirror name, each ticked when chosenHTMLareaList holds an exact,
  // case-sensitive match; the chosen list itself stays unchanged.
  const Case cases[] = {
      {"nothing ticked empties what the Fields page put there", {}, {"Notes"}, {}},
      {"mirror order, ticked as chosen", {"Notes", "Body"}, {"Body"}, {"Notes", "Body+"}},
      {"letter case must match", {"Notes"}, {"notes"}, {"Notes"}},
      {"a name twice is added and ticked twice", {"Notes", "Notes"}, {"Notes"}, {"Notes+", "Notes+"}},
      {"chosen names without a memo field are passed over", {"Body"}, {"Title", "Body"}, {"Body+"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The lists of a loaded project that has not been read yet.
    p.MySQLmemoCheckList.clear();
    p.memoFieldsList.setItems(c.memo);
    f.chosenHTMLareaList.setItems(c.chosen);
    f.htmlAreaList.clear();
    // A ticked Leftover item shows that Next clears the list before refilling it.
    f.htmlAreaList.addItem("Leftover", true);
    // Next hides the MySQL window, so it is shown again before each case.
    fakes.windows.show(PageId::MySQL);
    logic.next();
    EXPECT_EQ(htmlArea(), c.expected);
    EXPECT_EQ(f.chosenHTMLareaList.items(), c.chosen);
    EXPECT_EQ(p.memoFieldsList.items(), c.memo);  // an empty list keeps its mirror
    EXPECT_TRUE(fakes.windows.state(PageId::Formatting).shown);
    EXPECT_FALSE(fakes.windows.state(PageId::MySQL).shown);
    EXPECT_EQ(fakes.windows.state(PageId::Formatting).left, 40);
  }
  EXPECT_TRUE(fakes.dialogs.shown.empty());
  // Next alone does not mark the project changed.
  EXPECT_FALSE(m.shared.projectChanged);
}

TEST_F(MySQLFixture, BackHelpBalloonsAndClose) {
  logic.back();
  EXPECT_TRUE(fakes.windows.state(PageId::Fields).shown);
  EXPECT_EQ(fakes.windows.state(PageId::Fields).top, 30);

  logic.help();
  EXPECT_EQ(fakes.help.topics, (std::vector<int>{500}));

  logic.explain(MySQLPageLogic::Help::Memo);
  logic.explain(MySQLPageLogic::Help::Checkbox);
  ASSERT_EQ(fakes.dialogs.shown.size(), 2u);
  EXPECT_EQ(fakes.dialogs.shown[0].title, "MySQL Memo Fields");
  // The memo text ends in a space and keeps its double blanks, so the box shows it exactly as
  // written.
  EXPECT_EQ(fakes.dialogs.shown[0].prompt.back(), ' ');
  EXPECT_NE(fakes.dialogs.shown[0].prompt.find("'Search form',  'Add form'"), std::string::npos);
  EXPECT_EQ(fakes.dialogs.shown[1].title, "MySQL Checkbox Fields");
  EXPECT_NE(fakes.dialogs.shown[1].prompt.find("of type  boolean"), std::string::npos);
  for (const auto& box : fakes.dialogs.shown) {
    EXPECT_EQ(box.style, MessageStyle::Information);
    EXPECT_EQ(box.shadowLevel, ShadowLevel::Dark);
    EXPECT_FALSE(box.noPointer);
  }

  // Close saves what the user ticked: the mirror is current first.
  p.MySQLmemoCheckList.setChecked(1, true);
  logic.close();
  EXPECT_EQ(m.shared.currentPage, PageId::MySQL);
  EXPECT_EQ(p.memoFieldsList.items(), (Names{"Notes"}));
  EXPECT_EQ(fakes.quits, 1);
}

}  // namespace
}  // namespace kelo
