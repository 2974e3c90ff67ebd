// What the wizard's windows stand on: the tooltip store, the help
// pages and the page windows with the wizard row.
#include <gtest/gtest.h>

#include "services/help_viewer.h"
#include "pages/wizard/exit_wizard.h"
#include "pages/wizard/page_windows.h"
#include "pages/wizard/row_navigation.h"
#include "model/project_model.h"
#include "pages/formatting/tooltip_store.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

using testing::TempDir;
using testing::writeFile;

// Tooltips are kept inside each list item after its first comma, as "name,tip"; the page index
// picks the list, 0 for the edit list and 1 for the search list.
TEST(TooltipStore, WritesIntoTheChosenListOnly) {
  ProjectModel m;
  FormattingPage& f = m.frmFormatting;
  f.editFormattingList.setItems({"name", "price,old tip"});
  f.searchFormattingList.setItems({"name", "price"});

  struct Case {
    int page;
    int index;
    std::string text;
    bool stored;
    std::vector<std::string> edit;
    std::vector<std::string> search;
  };
  // Empty text drops the tip and its comma, and a newline becomes a space. A page or index out of
  // range returns false and leaves both lists as they were.
  const Case cases[] = {
      {0, 1, "new, with commas", true, {"name", "price,new, with commas"}, {"name", "price"}},
      {0, 1, "", true, {"name", "price"}, {"name", "price"}},
      {1, 0, "line one\nline two", true, {"name", "price"}, {"name,line one line two", "price"}},
      {-1, 0, "ignored", false, {"name", "price"}, {"name,line one line two", "price"}},
      {0, 2, "past the end", false, {"name", "price"}, {"name,line one line two", "price"}},
      {0, -1, "before the start", false, {"name", "price"}, {"name,line one line two", "price"}},
  };
  // All rows share one model, so each row's expected lists carry earlier rows' writes, such as the
  // search list's "name,line one line two".
  for (const Case& c : cases) {
    f.ttPageList.setListIndex(c.page);
    EXPECT_EQ(storeTooltip(f, c.index, c.text), c.stored) << c.text;
    EXPECT_EQ(f.editFormattingList.items(), c.edit) << c.text;
    EXPECT_EQ(f.searchFormattingList.items(), c.search) << c.text;
  }
  // Only the first comma splits name from tip, so "price,a, b" gives "a, b"; an item with no comma
  // has an empty tooltip.
  EXPECT_EQ(tooltipOf("price,a, b"), "a, b");
  EXPECT_EQ(tooltipOf("price"), "");
}

TEST(HelpPages, MissingOrWrongPagesAreExplained) {
  TempDir dir;
  // The page id becomes the file name with an .html ending, so 100 gives dir/100.html.
  const auto page = helpPagePath(dir.path(), 100);
  EXPECT_EQ(page, dir / "100.html");
  EXPECT_EQ(helpPageProblem(page), "The file " + page.string() +
                                       " does not exist.\nPlease make sure that the help files of Kelo are installed.");
  writeFile(page, "<html></html>");
  EXPECT_EQ(helpPageProblem(page), std::nullopt);
  // This file was never written, yet the message is not "does not exist": the name alone marks it
  // as no help page.
  EXPECT_EQ(helpPageProblem(dir / "kelo.chm"), (dir / "kelo.chm").string() + " is not a valid help page.");
}

TEST(PageWindows, AChangedPageTakesThePlaceOfThePageItLeaves) {
  PageWindows w;
  w.move(PageId::Load, 310, 120);
  w.show(PageId::Load);
  std::vector<std::string> order;
  // Each update is logged as the page's form name plus "+" or "-" for whether it is shown at that
  // moment, so the vector keeps the order of events.
  w.onUpdate([&](PageId page) { order.push_back(std::string(pageName(page)) + (w.state(page).shown ? "+" : "-")); });
  // The new page takes the position of the page it replaces, here 310 and 120.
  w.change(PageId::Load, PageId::Database);
  EXPECT_EQ(w.state(PageId::Database).left, 310);
  EXPECT_EQ(w.state(PageId::Database).top, 120);
  EXPECT_EQ(w.shownPage(), PageId::Database);
  // The next page appears before the current one goes; the welcome page goes first.
  EXPECT_EQ(order.back(), "frmLoad-");
  w.show(PageId::Start);
  w.hide(PageId::Database);
  order.clear();
  w.change(PageId::Start, PageId::Load);
  // Load's position is set while it is still hidden ("frmLoad-"), Start is hidden next, and only
  // then is Load shown.
  EXPECT_EQ(order, (std::vector<std::string>{"frmLoad-", "frmStart-", "frmLoad+"}));
}

TEST(PageIds, EachPageHasOneFormNameAndTheNameLeadsBack) {
  std::vector<std::string> names;
  for (PageId page : allPages()) {
    names.emplace_back(pageName(page));
    // Every page's form name must map back to the same page through pageNamed.
    EXPECT_EQ(pageNamed(pageName(page)), page) << names.back();
  }
  EXPECT_EQ(names, (std::vector<std::string>{"frmStart", "frmLoad", "frmDatabase", "frmTables", "frmFields",
                                             "frmMySQL", "frmFormatting", "frmAdvanced", "frmDropDown",
                                             "frmRelations", "frmDesign", "frmOptions", "frmGenerate", "frmFTP",
                                             "frmSave"}));
  // Unknown and empty names find no page.
  EXPECT_EQ(pageNamed("frmNothing"), std::nullopt);
  EXPECT_EQ(pageNamed(""), std::nullopt);
}

TEST(PageWindows, TheMySQLPageIsInTheRowOnlyForMySQLProjects) {
  ProjectModel m;
  EXPECT_EQ(nextInRow(m, PageId::Fields), PageId::Formatting);
  EXPECT_EQ(previousInRow(m, PageId::Formatting), PageId::Fields);
  // Selecting the MySQL option on the load page puts MySQL between Fields and Formatting, in both
  // directions.
  m.frmLoad.mySqlOption.select();
  EXPECT_EQ(nextInRow(m, PageId::Fields), PageId::MySQL);
  EXPECT_EQ(nextInRow(m, PageId::MySQL), PageId::Formatting);
  EXPECT_EQ(previousInRow(m, PageId::Formatting), PageId::MySQL);
  // The row ends at Save going forward and at Start going back.
  EXPECT_EQ(nextInRow(m, PageId::Save), std::nullopt);
  EXPECT_EQ(previousInRow(m, PageId::Start), std::nullopt);
  EXPECT_EQ(nextInRow(m, PageId::FTP), PageId::Save);
}

TEST(RowNavigation, BackAndNextShowTheNeighbourInPlaceAndCloseNamesThePage) {
  ProjectModel m;
  testing::FakeWizardServices fake;
  ExitWizard exit{m, fake.services};
  RowNavigation row{m, fake.windows, exit};
  fake.windows.move(PageId::Fields, 40, 30);
  fake.windows.show(PageId::Fields);
  // Next shows the following page at the old page's position, 40 and 30, through the fake windows.
  row.next(PageId::Fields);
  EXPECT_EQ(fake.windows.shownPage(), PageId::Formatting);
  EXPECT_EQ(fake.windows.state(PageId::Formatting).left, 40);
  row.back(PageId::Formatting);
  EXPECT_EQ(fake.windows.shownPage(), PageId::Fields);
  row.back(PageId::Start);  // the first page has no neighbour: nothing moves
  EXPECT_EQ(fake.windows.shownPage(), PageId::Fields);
  // Close records the page it was called from as the model's current page.
  row.close(PageId::Fields);
  EXPECT_EQ(m.shared.currentPage, PageId::Fields);
}

}  // namespace
}  // namespace kelo
