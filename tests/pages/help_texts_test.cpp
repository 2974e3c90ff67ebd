/*
 * Checks showHelpText against a two-row table keyed by a local enum. A listed mark raises one box
 * that carries its row's prompt, title, style and shadow level unchanged. A mark missing from the
 * table raises no box.
 */
#include "pages/wizard/help_texts.h"

#include <gtest/gtest.h>

#include "support/scripted_dialogs.h"

namespace kelo {
namespace {

enum class Mark { First, Second, Unlisted };

// The prompts keep double blanks, a trailing space and CRLF pairs, so the checks show the text
// reaches the box exactly as written; Unlisted has no row here.
constexpr HelpEntry<Mark> kTable[] = {
    {Mark::First, {"One  text, double blanks kept. ", "First", MessageStyle::OkOnly, ShadowLevel::Soft}},
    {Mark::Second, {"Two\r\n\r\nlines", "Second", MessageStyle::Information, ShadowLevel::Faintest}},
};

TEST(HelpTexts, TheMarkShowsItsOwnBalloonAsWrittenAndAMarkWithoutOneShowsNothing) {
  testing::ScriptedDialogs dialogs;
  // The calls run out of table order, so shown[0] must be Second and shown[1] First; the Unlisted
  // call must add nothing, hence a size of 2.
  showHelpText(dialogs, kTable, Mark::Second);
  showHelpText(dialogs, kTable, Mark::First);
  showHelpText(dialogs, kTable, Mark::Unlisted);
  ASSERT_EQ(dialogs.shown.size(), 2u);
  const MessageBoxRequest& second = dialogs.shown[0];
  EXPECT_EQ(second.prompt, "Two\r\n\r\nlines");
  EXPECT_EQ(second.title, "Second");
  EXPECT_EQ(second.style, MessageStyle::Information);
  EXPECT_EQ(second.shadowLevel, ShadowLevel::Faintest);
  EXPECT_FALSE(second.noPointer) << "a help balloon points at its mark";
  const MessageBoxRequest& first = dialogs.shown[1];
  EXPECT_EQ(first.prompt, "One  text, double blanks kept. ");
  EXPECT_EQ(first.title, "First");
  EXPECT_EQ(first.style, MessageStyle::OkOnly);
  EXPECT_EQ(first.shadowLevel, ShadowLevel::Soft);
}

}  // namespace
}  // namespace kelo
