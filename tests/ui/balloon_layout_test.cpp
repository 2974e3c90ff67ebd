/*
 * Checks the pure layout functions behind the balloons without building any widget. buttonRow
 * turns a style, and optional own captions, into three button slots with caption, code, left edge
 * in twips and a shown flag; defaultButton and dismissCode read the style or that row. iconNumber,
 * messageHeights and inputLayout give the icon and the vertical sizes, placeForTarget,
 * outerPointer and innerPointer place the window and its pointer, and ringWeight with
 * blendShadowChannel shades the shadow. Twips convert to pixels at 15 per pixel throughout.
 */
#include "ui/balloon_layout.h"

#include <gtest/gtest.h>

#include "services/dialogs.h"

namespace kelo::balloon {
namespace {

// lefts are doubles compared exactly, so half-twip places such as 1867.5 must match to the half;
// focused counts buttons from 1.
struct RowCase {
  MessageStyle style;
  std::vector<std::string> captions;  // of the shown buttons
  std::vector<MessageButton> codes;
  std::vector<double> lefts;  // twips at 15 twips per pixel
  int focused;                // the default button
};

TEST(BalloonLayout, ButtonStylesGiveTheirCaptionsCodesPlacesAndFocus) {
  using B = MessageButton;
  // One button sits at 1867.5, pairs at 1045 and 2690 (1645 apart), triples at 307.5, 1867.5 and
  // 3427.5 (1560 apart), so a lone OK takes the middle slot of a triple.
  const RowCase cases[] = {
      {MessageStyle::OkOnly, {"OK"}, {B::Ok}, {1867.5}, 1},
      {MessageStyle::OkCancel, {"OK", "Cancel"}, {B::Ok, B::Cancel}, {1045, 2690}, 1},
      {MessageStyle::AbortRetryIgnore,
       {"Abort", "Retry", "Ignore"},
       {B::Abort, B::Retry, B::Ignore},
       {307.5, 1867.5, 3427.5},
       1},
      {MessageStyle::YesNoCancel | MessageStyle::FocusThird,
       {"Yes", "No", "Cancel"},
       {B::Yes, B::No, B::Cancel},
       {307.5, 1867.5, 3427.5},
       3},
      {MessageStyle::YesNo | MessageStyle::Question, {"Yes", "No"}, {B::Yes, B::No}, {1045, 2690}, 1},
      {MessageStyle::RetryCancel | MessageStyle::FocusSecond,
       {"Retry", "Cancel"},
       {B::Retry, B::Cancel},
       {1045, 2690},
       2},
      {static_cast<MessageStyle>(7), {"OK"}, {B::Ok}, {1867.5}, 1},  // no such button set: OK alone
      {MessageStyle::Exclamation, {"OK"}, {B::Ok}, {1867.5}, 1},
  };
  // Only shown slots are collected, so a hidden slot in the row never shifts the expected vectors.
  for (const RowCase& c : cases) {
    const ButtonRow row = buttonRow(c.style);
    std::vector<std::string> captions;
    std::vector<MessageButton> codes;
    std::vector<double> lefts;
    for (const Button& b : row.buttons) {
      if (!b.shown) continue;
      captions.push_back(b.caption);
      codes.push_back(b.code);
      lefts.push_back(b.left);
    }
    const int bits = static_cast<int>(c.style);
    EXPECT_EQ(captions, c.captions) << bits;
    EXPECT_EQ(codes, c.codes) << bits;
    EXPECT_EQ(lefts, c.lefts) << bits;
    EXPECT_EQ(defaultButton(c.style, 0), c.focused) << bits;
  }
  // FocusKept hands back the current button given as the second argument, here 2, instead of
  // deriving one from the style.
  EXPECT_EQ(defaultButton(MessageStyle::FocusKept, 2), 2);
}

TEST(BalloonLayout, CustomCaptionsShowOnlyTheGivenButtons) {
  // Empty captions hide their slots; with only "Later" given, slot 2 shows with code Second at
  // 2690, the right-hand place of a pair, and laidOut is 2.
  const ButtonRow second = buttonRow(MessageStyle::OwnCaptions | MessageStyle::FocusSecond, "", "Later", "");
  EXPECT_EQ(second.laidOut, 2);
  EXPECT_FALSE(second.buttons[0].shown);
  EXPECT_TRUE(second.buttons[1].shown);
  EXPECT_EQ(second.buttons[1].code, MessageButton::Second);
  EXPECT_EQ(second.buttons[1].left, 2690);
  EXPECT_EQ(defaultButton(MessageStyle::OwnCaptions | MessageStyle::FocusSecond, 0), 2);

  const ButtonRow none = buttonRow(MessageStyle::OwnCaptions);
  // With no caption at all nothing is shown, yet laidOut reports 3.
  EXPECT_EQ(none.laidOut, 3);
  for (const Button& b : none.buttons) EXPECT_FALSE(b.shown);
}

TEST(BalloonLayout, ABoxClosedWithoutAButtonAnswersCancelElseNoElseOk) {
  // The pattern is Cancel if shown, else No, else Ok; AbortRetryIgnore answers Ignore, and an
  // own-caption row of Now and Later answers Second.
  EXPECT_EQ(dismissCode(buttonRow(MessageStyle::OkOnly)), MessageButton::Ok);
  EXPECT_EQ(dismissCode(buttonRow(MessageStyle::OkCancel)), MessageButton::Cancel);
  EXPECT_EQ(dismissCode(buttonRow(MessageStyle::YesNoCancel)), MessageButton::Cancel);
  EXPECT_EQ(dismissCode(buttonRow(MessageStyle::YesNo)), MessageButton::No);
  EXPECT_EQ(dismissCode(buttonRow(MessageStyle::RetryCancel)), MessageButton::Cancel);
  EXPECT_EQ(dismissCode(buttonRow(MessageStyle::AbortRetryIgnore)), MessageButton::Ignore);
  EXPECT_EQ(dismissCode(buttonRow(MessageStyle::OwnCaptions, "Now", "Later", "")), MessageButton::Second);
}

TEST(BalloonLayout, IconsFollowTheIconBits) {
  using S = MessageStyle;
  const std::pair<MessageStyle, int> cases[] = {{S::OkOnly, 0},
                                                {S::Critical, 1},
                                                {S::YesNo | S::Critical, 1},
                                                {S::Question, 4},
                                                {S::YesNo | S::Question, 4},
                                                {S::Exclamation, 2},
                                                {S::Information, 3},
                                                {S::YesNo | S::Information, 3},
                                                {S::People, 5},
                                                {S::Keys, 6},
                                                {S::Magnifier, 7},
                                                {S::FocusThird | S::Exclamation, 2}};
  // Button and focus bits never change the icon; a style with no icon bits gives 0.
  for (const auto& [style, icon] : cases) EXPECT_EQ(iconNumber(style), icon) << static_cast<int>(style);
}

TEST(BalloonLayout, HeightsFollowTheMessage) {
  // A one-line message ends at 645 twips: a frame of 103 pixels, a window of 168.
  const MessageHeights one = messageHeights(195);
  EXPECT_EQ(one.frame, 103);
  EXPECT_EQ(one.window, 168);
  EXPECT_EQ(one.buttonTop, 103 * 15 - 375 - 100);
  EXPECT_EQ(one.checkTop, 715);
  // A longer message: the buttons stay 100 twips above the frame's bottom.
  const MessageHeights three = messageHeights(585);
  // Three lines: 585 + 1350 = 1935 twips, so a frame of 129 pixels.
  EXPECT_EQ(three.frame, (585 + 450 + 900) / 15);
  EXPECT_EQ(three.buttonTop + 375 + 100, three.frame * 15);
}

TEST(BalloonLayout, InputBoxesPlaceTheirTextAndButtons) {
  const InputLayout one = inputLayout(195, kInputLineHeight);
  EXPECT_EQ(one.textTop, 960);
  EXPECT_EQ(one.textLeft, 75);
  EXPECT_EQ(one.textWidth, 4805);
  EXPECT_EQ(one.buttonTop, 1345);
  EXPECT_EQ(one.okLeft, 3965);
  EXPECT_EQ(one.cancelLeft, 2980);
  // The check box runs from the 75-twip margin to 10 twips short of Cancel: 2980 − 85 = 2895.
  EXPECT_EQ(one.checkWidth, 2980 - 75 - 10);
  EXPECT_EQ(one.frame, 121);
  // As with the message box, the window is the frame plus 65 pixels: 121 + 65 = 186.
  EXPECT_EQ(one.window, 186);

  const InputLayout area = inputLayout(195, kInputAreaHeight);
  // The several-line area pushes the buttons 840 twips lower than the single line (2185 against
  // 1345); 3630 / 15 = 242 pixels of window, so a frame of 177.
  EXPECT_EQ(area.buttonTop, 2185);
  EXPECT_EQ((area.frame + 65) * 15, 3630);  // within a pixel of 3635 twips
}

TEST(BalloonLayout, TheBoxOpensTowardTheScreensCentre) {
  struct Case {
    int x, y;
    Placement p;
  } const cases[] = {
      {512, 384, {4, 470, 384}},  // the centre counts as top left
      {100, 100, {4, 58, 100}},
      {900, 100, {2, 900 + 42 - 359, 100}},
      {900, 700, {1, 900 + 42 - 359, 700 - 168}},
      {100, 700, {3, 58, 700 - 168}},
      {1020, 760, {1, 1020 + 42 - 359, 760 - 168}},  // near the edge: not pulled back
  };
  for (const Case& c : cases) {
    // On a 1024 by 768 screen with a 359 by 168 window, the target's quarter picks the style: 4
    // top left puts the left at x − 42 and the top at y, 2 top right puts the left at x + 42 −
    // 359, 1 and 3 lift the top to y − 168. Worked: (900, 700) gives style 1 at (583, 532).
    const Placement p = placeForTarget(c.x, c.y, 0, 0, 1024, 768, 359, 168);
    EXPECT_EQ(p.pointerStyle, c.p.pointerStyle) << c.x << "," << c.y;
    EXPECT_EQ(p.left, c.p.left) << c.x << "," << c.y;
    EXPECT_EQ(p.top, c.p.top) << c.x << "," << c.y;
  }
  // A second screen to the right: halves are taken from its own origin.
  EXPECT_EQ(placeForTarget(1024 + 100, 100, 1024, 0, 1024, 768, 359, 168).pointerStyle, 4);
}

TEST(BalloonLayout, PointerTrianglesSitAtTheirCorner) {
  // For a 359 by 168 window, vertex 0 of the bottom-right pointer sits 61 pixels in from the right
  // and vertex 2 sits 9 pixels above the bottom.
  const Triangle bottomRight = outerPointer(1, 359, 168);
  EXPECT_EQ(bottomRight[0].x, 298);
  EXPECT_EQ(bottomRight[2].y, 159);
  const Triangle topLeft = outerPointer(4, 359, 168);
  EXPECT_EQ(topLeft[2].y, 0);
  const Triangle innerTopLeft = innerPointer(4, 359, 168);
  EXPECT_EQ(innerTopLeft[0].x, 41);
  EXPECT_EQ(innerTopLeft[2].y, 3);
}

TEST(BalloonLayout, ShadowRingsDarkenTowardTheBody) {
  // The weight stays at 20 for ring 16 and beyond and at 180 for ring 1 and below, rising between
  // them as the ring number falls.
  EXPECT_EQ(ringWeight(17), 20);
  EXPECT_EQ(ringWeight(16), 20);
  EXPECT_EQ(ringWeight(15), 40);
  EXPECT_EQ(ringWeight(9), 100);
  EXPECT_EQ(ringWeight(1), 180);
  EXPECT_EQ(ringWeight(0), 180);
  // The channel is scaled by (weight + third argument) / 256 with integer division: 180 + 46 =
  // 226, so 200 × 226 / 256 = 176; 180 + 75 = 255 leaves 255 at 254; 20 − 20 = 0 gives 0.
  EXPECT_EQ(blendShadowChannel(200, 180, 46), 200 * 226 / 256);
  EXPECT_EQ(blendShadowChannel(200, 100, 46), 200 * 146 / 256);
  EXPECT_EQ(blendShadowChannel(255, 180, 75), 254);
  EXPECT_EQ(blendShadowChannel(255, 20, -20), 0);
}

}  // namespace
}  // namespace kelo::balloon
