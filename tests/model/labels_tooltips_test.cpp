#include "model/labels_tooltips.h"

#include <gtest/gtest.h>

#include "model/project_model.h"

namespace kelo {
namespace {

// Each line is read into its parts, and the parts are written back as the
// line a project keeps from then on.
TEST(LabelsTooltipsTest, LabelLinesReadIntoFieldAndLabelAndBack) {
  struct Case {
    std::string line;
    FieldLabel label;
    std::string written;
  };
  const Case cases[] = {
      {"Price,Unit price", {"Price", "Unit price"}, "Price,Unit price"},
      {" Price , Unit ", {" Price ", " Unit "}, " Price , Unit "},
      // A field without a label is labelled with its name.
      {"Price", {"Price", "Price"}, "Price,Price"},
      {"Price,", {"Price", ""}, "Price,"},
      {",Unit price", {"", "Unit price"}, ",Unit price"},
      // A comma ends the label, as the pages read it.
      {"Name,Last, First", {"Name", "Last"}, "Name,Last"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(fieldLabelOf(c.line), c.label);
    EXPECT_EQ(entryOf(c.label), c.written);
    EXPECT_EQ(fieldLabelOf(c.written), c.label);
  }
  // The Formatting page offers the stored text whole, so a cut label can be mended.
  EXPECT_EQ(storedLabelText("Name,Last, First"), "Last, First");
  EXPECT_EQ(storedLabelText("Name"), "Name");
}

TEST(LabelsTooltipsTest, TooltipLinesReadIntoFieldAndTextAndBack) {
  struct Case {
    std::string line;
    FieldTooltip tooltip;
    std::string written;
  };
  const Case cases[] = {
      {"Price,What it costs", {"Price", "What it costs"}, "Price,What it costs"},
      // The text keeps its commas.
      {"Price,Cost, with tax", {"Price", "Cost, with tax"}, "Price,Cost, with tax"},
      {"Price", {"Price", std::nullopt}, "Price"},
      // A text that is the field's name, up to a comma, is no tooltip.
      {"Price,Price", {"Price", std::nullopt}, "Price"},
      {"Price,Price, with tax", {"Price", std::nullopt}, "Price"},
      {"Price,Prices", {"Price", "Prices"}, "Price,Prices"},
      // An empty text after a comma is a tooltip of its own.
      {"Price,", {"Price", ""}, "Price,"},
      {",What it costs", {"", "What it costs"}, ",What it costs"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(fieldTooltipOf(c.line), c.tooltip);
    EXPECT_EQ(entryOf(c.tooltip), c.written);
    EXPECT_EQ(fieldTooltipOf(c.written), c.tooltip);
  }
  // The Formatting page offers what was typed, even a text the pages take
  // for no tooltip.
  EXPECT_EQ(storedTooltipText("Price,Price, in euros"), "Price, in euros");
  EXPECT_EQ(storedTooltipText("Price,Cost, with tax"), "Cost, with tax");
  EXPECT_EQ(storedTooltipText("Price,Price"), "");
  EXPECT_EQ(storedTooltipText("Price"), "");
}

TEST(LabelsTooltipsTest, EveryEntryOfAListInItsOrder) {
  ProjectModel model;
  FormattingPage& f = model.frmFormatting;
  f.formattingList.setItems({"b,B", "a"});
  f.editFormattingList.setItems({"b", "a,Tip, long"});
  EXPECT_EQ(fieldLabelsOf(f.formattingList), (std::vector<FieldLabel>{{"b", "B"}, {"a", "a"}}));
  EXPECT_EQ(fieldTooltipsOf(f.editFormattingList),
            (std::vector<FieldTooltip>{{"b", std::nullopt}, {"a", "Tip, long"}}));
}

}  // namespace
}  // namespace kelo
