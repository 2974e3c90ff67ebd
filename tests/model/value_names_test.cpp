// Pages, message styles and shadow levels print as their names: what a
// failed comparison of them shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/page_id.h"
#include "services/message_style.h"

namespace kelo {
namespace {

// Each page from allPages() must print exactly as pageName gives it, so a failed comparison shows
// the form's name; the vector case checks that gtest's braced, comma-joined container format uses
// the same names.
TEST(ValueNames, PagesPrintAsTheirFormNames) {
  for (PageId page : allPages()) EXPECT_EQ(::testing::PrintToString(page), pageName(page));
  EXPECT_EQ(::testing::PrintToString(std::vector<PageId>{PageId::Load, PageId::FTP}), "{ frmLoad, frmFTP }");
}

// Each case pairs a combined style with its expected text: named parts joined by "|", and any bits
// no name covers shown as a decimal number, alone or after the named parts.
TEST(ValueNames, MessageStylesPrintEachPartByName) {
  const struct {
    MessageStyle style;
    const char* printed;
  } cases[] = {
      {MessageStyle::OkOnly, "OkOnly"},
      {MessageStyle::Exclamation, "OkOnly|Exclamation"},
      {MessageStyle::YesNo | MessageStyle::Question, "YesNo|Question"},
      {MessageStyle::YesNoCancel | MessageStyle::Magnifier | MessageStyle::FocusThird,
       "YesNoCancel|Magnifier|FocusThird"},
      {MessageStyle::OwnCaptions | MessageStyle::People | MessageStyle::FocusKept, "OwnCaptions|People|FocusKept"},
      {MessageStyle::RetryCancel | MessageStyle::FocusSecond, "RetryCancel|FocusSecond"},
      // Values without a name show as numbers.
      {static_cast<MessageStyle>(7), "7"},
      {static_cast<MessageStyle>(0x1000 | 4), "YesNo|4096"},
  };
  // PrintToString goes through the same printer a failed EXPECT_EQ uses, so each case checks what
  // a failure would show.
  for (const auto& c : cases) EXPECT_EQ(::testing::PrintToString(c.style), c.printed);
}

TEST(ValueNames, ShadowLevelsPrintByName) {
  EXPECT_EQ(::testing::PrintToString(ShadowLevel::Darkest), "Darkest");
  EXPECT_EQ(::testing::PrintToString(ShadowLevel::Softer), "Softer");
  EXPECT_EQ(::testing::PrintToString(ShadowLevel::Faintest), "Faintest");
  // A level with no name still prints, as its decimal value.
  EXPECT_EQ(::testing::PrintToString(static_cast<ShadowLevel>(59)), "59");
}

}  // namespace
}  // namespace kelo
