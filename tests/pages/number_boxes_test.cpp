/*
 * Tests the wizard's number-box checks at three levels: the records-per-page test on raw text, the
 * refusal of one box under each NumberRule, and the check over several boxes that reports through
 * a dialog service. The case tables show which texts each rule takes. The last test shows that
 * only the first refused box is named, in a single Information message under the given title, and
 * that no message appears when every box passes.
 */
#include "pages/wizard/number_boxes.h"

#include <gtest/gtest.h>

#include "model/controls.h"
#include "model/page.h"
#include "support/scripted_dialogs.h"

namespace kelo {
namespace {

TEST(RecordsPerPage, WholeNumbersFromOneTo32767Only) {
  // Leading zeros and a leading space pass. A sign, a decimal point, an exponent, an "&H" prefix,
  // empty text and anything past 32767 are refused, including a value too large for 64 bits.
  const std::pair<const char*, bool> cases[] = {
      {"10", true},  {"1", true},    {"32767", true}, {"007", true},  {" 5", true},    {"0", false},
      {"-3", false}, {"2.5", false}, {"32768", false}, {"abc", false}, {"1e3", false}, {"&H10", false},
      {"+5", false}, {"", false},    {"99999999999999999999", false}};
  for (const auto& [text, ok] : cases) EXPECT_EQ(acceptableRecordsPerPage(text), ok) << text;
}

// Each rule on the same texts: an empty box keeps the page's default under
// every rule.
TEST(NumberBoxes, EachRuleTakesItsOwnNumbersAndEveryRuleTakesAnEmptyBox) {
  struct Case {
    const char* text;
    bool whole, percent, recordsPerPage;
  };
  // "0" and "40000" are whole numbers but fall outside the records-per-page range. A trailing "%",
  // with or without a space before it, passes only WholeOrPercent, and a lone "%" passes no rule.
  const Case cases[] = {
      {"", true, true, true},          {" 12 ", true, true, true},     {"0", true, true, false},
      {"40000", true, true, false},    {"100%", false, true, false},   {"50 %", false, true, false},
      {"%", false, false, false},      {"1.5", false, false, false},   {"x", false, false, false},
  };
  Page page{"frmTest"};
  TextBox box{page, "box"};
  for (const Case& c : cases) {
    box.setText(c.text);
    // The refusal holds a value only when the box is refused, so its absence means the text was
    // accepted.
    auto refused = [&box](NumberRule rule) { return numberBoxRefusal({{box, "Size", rule}}).has_value(); };
    EXPECT_EQ(!refused(NumberRule::Whole), c.whole) << c.text;
    EXPECT_EQ(!refused(NumberRule::WholeOrPercent), c.percent) << c.text;
    EXPECT_EQ(!refused(NumberRule::RecordsPerPage), c.recordsPerPage) << c.text;
  }
}

TEST(NumberBoxes, TheFirstRefusedBoxIsToldUnderTheTitleAndNothingWhenAllAreAccepted) {
  Page page{"frmTest"};
  TextBox width{page, "width"}, height{page, "height"}, depth{page, "depth"};
  width.setText("80%");
  height.setText("tall");
  depth.setText("deep");
  testing::ScriptedDialogs dialogs;
  // Height and Depth name no rule, so they take the entry's default. Width's "80%" passes
  // WholeOrPercent, which makes Height the first refusal and leaves Depth's bad text unmentioned.
  EXPECT_FALSE(numberBoxesAccepted(
      dialogs, {{width, "Width", NumberRule::WholeOrPercent}, {height, "Height"}, {depth, "Depth"}}, "Reminder"));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "Please enter a number in the Height field and try again.");
  EXPECT_EQ(dialogs.shown[0].title, "Reminder");
  EXPECT_EQ(dialogs.shown[0].style, MessageStyle::Information);

  height.setText("300");
  depth.setText("");
  EXPECT_TRUE(numberBoxesAccepted(
      dialogs, {{width, "Width", NumberRule::WholeOrPercent}, {height, "Height"}, {depth, "Depth"}}, "Reminder"));
  // The count stays at one, so an all-accepted check adds no message.
  EXPECT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace
}  // namespace kelo
