// The message and input balloons on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <functional>
#include <vector>

#include "modal_script.h"
#include "ui/balloon_layout.h"
#include "ui/input_balloon.h"
#include "ui/message_balloon.h"
#include "ui/qt_dialogs.h"

namespace kelo {
namespace {

using testing::ModalScript;
using S = MessageStyle;

// Builds a request with a fixed prompt and title and a pointer target at (200, 150); an empty
// check caption leaves the check box hidden, as the layout test below confirms.
MessageBoxRequest ask(MessageStyle style, std::string check = {}) {
  MessageBoxRequest r;
  r.prompt = "Would you like to save changes to your project at this time?";
  r.style = style;
  r.title = "Save Changes";
  r.checkCaption = std::move(check);
  r.pointerX = 200;
  r.pointerY = 150;
  return r;
}

using testing::click;

// Ticks a check box by its box, where a click always lands.
void tick(QWidget& box) {
  auto* check = box.findChild<QCheckBox*>();
  ASSERT_NE(check, nullptr);
  // x 8 at half the height lands on the indicator, whatever the caption's length.
  QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(8, check->height() / 2));
}

// Each case optionally ticks, then presses one caption; the box gets a check caption only when the
// case ticks, so untouched cases must report no tick.
TEST(MessageBalloon, ReturnsThePressedButtonAndWhetherTheCheckBoxIsTicked) {
  using B = MessageButton;
  struct Case {
    MessageStyle style;
    const char* press;
    bool tick;
    MessageAnswer answer;
  } const cases[] = {
      {S::OkOnly, "OK", false, {B::Ok}},
      {S::OkCancel, "Cancel", false, {B::Cancel}},
      {S::AbortRetryIgnore, "Retry", false, {B::Retry}},
      {S::YesNoCancel, "Cancel", false, {B::Cancel}},
      {S::YesNo | S::Question, "Yes", false, {B::Yes}},
      {S::YesNo | S::Question, "No", true, {B::No, true}},
      {S::RetryCancel, "Retry", true, {B::Retry, true}},
      {S::AbortRetryIgnore, "Abort", false, {B::Abort}},
  };
  // One QtDialogs serves every case, while each case arms a fresh ModalScript whose single step
  // runs on the next modal box.
  QtDialogs dialogs;
  for (const Case& c : cases) {
    ModalScript script;
    script.then([&c](QWidget& box) {
      if (c.tick) tick(box);
      click(c.press)(box);
    });
    // msgBox blocks until the scripted step ends the box, so the answer is read only after the
    // press.
    const MessageAnswer answer = dialogs.msgBox(ask(c.style, c.tick ? "Do not ask again" : ""));
    EXPECT_EQ(answer.button, c.answer.button) << static_cast<int>(c.style) << c.press;
    EXPECT_EQ(answer.checkTicked, c.answer.checkTicked) << static_cast<int>(c.style) << c.press;
    // Exactly one handled step proves the box opened once and the script drove it.
    EXPECT_EQ(script.handled(), 1);
  }
}

// Enter without any click must press whichever button the focus bits made default.
TEST(MessageBalloon, TheDefaultButtonHasTheFocusAndEnterPressesIt) {
  using B = MessageButton;
  struct Case {
    MessageStyle style;
    MessageButton code;
  } const cases[] = {{S::YesNo | S::Question, B::Yes},
                     {S::YesNoCancel | S::FocusThird, B::Cancel},
                     {S::YesNo | S::FocusSecond, B::No},
                     {S::OwnCaptions | S::FocusSecond, B::Second}};
  QtDialogs dialogs;
  for (const Case& c : cases) {
    MessageBoxRequest r = ask(c.style);
    // Set for every case; the OwnCaptions case needs a second caption to show a button that can
    // take the focus.
    r.caption2 = "Later";
    ModalScript script;
    script.then([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Return); });
    EXPECT_EQ(dialogs.msgBox(r), c.code) << static_cast<int>(c.style);
  }
}

// With dismissAnswer None the layout's own rule applies (Cancel, else No, else Ok); a set
// dismissAnswer wins even when, as for YesNo with Cancel, that button is not on the box.
TEST(MessageBalloon, EscapeGivesADefinedAnswer) {
  using B = MessageButton;
  struct Case {
    MessageStyle style;
    MessageButton dismiss;
    MessageButton code;
  } const cases[] = {{S::OkOnly, B::None, B::Ok},
                     {S::YesNo | S::Question, B::None, B::No},
                     {S::YesNoCancel, B::None, B::Cancel},
                     {S::YesNo | S::Question, B::Cancel, B::Cancel}};
  QtDialogs dialogs;
  for (const Case& c : cases) {
    MessageBoxRequest r = ask(c.style);
    r.dismissAnswer = c.dismiss;
    ModalScript script;
    script.then([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); });
    EXPECT_EQ(dialogs.msgBox(r), c.code) << static_cast<int>(c.style);
  }
  // The window's own close command counts the same.
  ModalScript script;
  // Closing the window programmatically, with no dismissAnswer, gives the same No as Escape does
  // for YesNo.
  script.then([](QWidget& box) { box.close(); });
  EXPECT_EQ(dialogs.msgBox(ask(MessageStyle::YesNo | MessageStyle::Question)), MessageButton::No);
}

// The exit question: Yes, No and Cancel shown, Escape and the close box
// both Cancel.
TEST(MessageBalloon, TheSaveChangesQuestionShowsCancelWhichEscapeAndTheCloseBoxGive) {
  MessageBoxRequest r = ask(MessageStyle::Question | MessageStyle::YesNoCancel);
  r.dismissAnswer = MessageButton::Cancel;
  {
    // Built directly in its own block so it is destroyed before the modal runs below open their
    // own boxes.
    MessageBalloon box(r, 0);
    EXPECT_EQ(box.button(0).text(), "Yes");
    EXPECT_EQ(box.button(1).text(), "No");
    EXPECT_EQ(box.button(2).text(), "Cancel");
    EXPECT_FALSE(box.button(2).isHidden());
  }
  QtDialogs dialogs;
  // Escape, the close command and the Cancel button must each give Cancel and each consume one
  // step.
  for (const auto& answer : std::vector<std::function<void(QWidget&)>>{
           [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); }, [](QWidget& box) { box.close(); },
           click("Cancel")}) {
    ModalScript script;
    script.then(answer);
    EXPECT_EQ(dialogs.msgBox(r), MessageButton::Cancel);
    EXPECT_EQ(script.handled(), 1);
  }
}

TEST(MessageBalloon, LaysOutItsTextAsPlainTextWithIconAndButtonsInPlace) {
  MessageBoxRequest r = ask(S::YesNo | S::Question);
  // Markup and an ampersand must come through literally, since the label shows plain text.
  r.prompt = "<b>not bold</b> & plain";
  MessageBalloon box(r, 0);
  EXPECT_EQ(box.messageLabel().textFormat(), Qt::PlainText);
  EXPECT_EQ(box.messageLabel().text(), "<b>not bold</b> & plain");
  EXPECT_FALSE(box.iconLabel().isHidden());
  // 25 pixels is 375 twips, past the icon; without an icon the title sits at the 5-pixel margin.
  EXPECT_EQ(box.titleLabel().x(), 25);
  EXPECT_EQ(box.width(), 359);
  EXPECT_EQ(box.button(0).text(), "Yes");
  EXPECT_EQ(box.button(0).x(), 70);   // 1045 twips
  EXPECT_EQ(box.button(1).x(), 179);  // 2690 twips
  EXPECT_TRUE(box.button(2).isHidden());
  EXPECT_TRUE(box.checkBox().isHidden());
  // Buttons sit 100 twips above the frame's bottom and the window is 65 pixels taller.
  const QWidget* frame = box.button(0).parentWidget();
  // 100 twips is 6.67 pixels, taken as 7, with a tolerance of one for rounding.
  EXPECT_NEAR(box.button(0).geometry().bottom() + 1, frame->height() - 7, 1);
  EXPECT_EQ(box.height(), frame->height() + 65);

  MessageBoxRequest plain = ask(S::OkOnly);
  MessageBalloon noIcon(plain, 0);
  EXPECT_TRUE(noIcon.iconLabel().isHidden());
  EXPECT_EQ(noIcon.titleLabel().x(), 5);  // 75 twips: at the margin
}

TEST(MessageBalloon, TheShapeHasItsPointerUntilTheBoxIsDragged) {
  // In the top left quarter the box opens down and right with style 4, its left 42 pixels short of
  // the target so the pointer reaches it.
  MessageBoxRequest r = ask(S::OkOnly);  // the target (200, 150) lies in the top left quarter
  MessageBalloon box(r, 0);
  EXPECT_EQ(box.pointerStyle(), 4);
  EXPECT_EQ(box.pos(), QPoint(200 - 42, 150));
  // The mask takes in the pointer strip above the body, the body, and a shadow band 8 pixels in
  // from the right edge, but not 2 pixels in.
  EXPECT_TRUE(box.mask().contains(QPoint(45, 10)));               // the pointer
  EXPECT_FALSE(box.mask().contains(QPoint(100, 10)));             // above the body
  EXPECT_TRUE(box.mask().contains(QPoint(100, 60)));              // the body
  EXPECT_TRUE(box.mask().contains(QPoint(box.width() - 8, 80)));  // the shadow
  EXPECT_FALSE(box.mask().contains(QPoint(box.width() - 2, 80)));

  box.show();
  // A drag from near the body's left edge moves the box by (27, 30); afterwards the style drops to
  // 0 and the pointer strip leaves the mask.
  QTest::mousePress(&box, Qt::LeftButton, Qt::NoModifier, QPoint(3, 60));
  QTest::mouseMove(&box, QPoint(30, 90));
  QTest::mouseRelease(&box, Qt::LeftButton, Qt::NoModifier, QPoint(30, 90));
  EXPECT_EQ(box.pointerStyle(), 0);
  EXPECT_FALSE(box.mask().contains(QPoint(45, 10)));
  box.hide();

  MessageBoxRequest centred = ask(S::OkOnly);
  // With noPointer the box gets style 0 and is centred across the primary screen.
  centred.noPointer = true;
  MessageBalloon middle(centred, 0);
  EXPECT_EQ(middle.pointerStyle(), 0);
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(middle.x(), (screen.width() - middle.width()) / 2);
}

TEST(InputBalloon, OkWaitsForTextAndCancelGivesNothing) {
  QtDialogs dialogs;
  InputBoxRequest r;
  r.prompt = "Enter the label";
  r.title = "Field Label";
  r.style = MessageStyle::Question;

  ModalScript script;
  script.then([](QWidget& box) {
    auto* ok = box.findChild<QPushButton*>();
    for (QPushButton* b : box.findChildren<QPushButton*>())
      if (b->text() == "OK") ok = b;
    // The first OK press on an empty line must leave the box open; the assert aborts only this
    // step if it closes.
    QTest::mouseClick(ok, Qt::LeftButton);
    ASSERT_TRUE(box.isVisible());  // still open: nothing typed
    QTest::keyClicks(box.findChild<QLineEdit*>(), "Price");
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  EXPECT_EQ(dialogs.inputBox(r), "Price");

  // With prefilled text, Cancel and Escape both give an empty string while Enter in the line
  // accepts "Old".
  r.defaultText = "Old";
  script.then(click("Cancel"));
  EXPECT_EQ(dialogs.inputBox(r), "");
  script.then([](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); });
  EXPECT_EQ(dialogs.inputBox(r), "");
  script.then([](QWidget& box) { QTest::keyClick(box.findChild<QLineEdit*>(), Qt::Key_Return); });
  EXPECT_EQ(dialogs.inputBox(r), "Old");

  // With a check caption, ticking and pressing OK puts the two bytes shown ahead of the text;
  // ticking then Cancel still gives an empty string.
  r.checkCaption = "For every page";
  script.then([](QWidget& box) {
    tick(box);
    click("OK")(box);
  });
  EXPECT_EQ(dialogs.inputBox(r),
            "\xC2\xAC"
            "Old");
  script.then([](QWidget& box) {
    tick(box);
    click("Cancel")(box);
  });
  EXPECT_EQ(dialogs.inputBox(r), "");
  // finished() confirms that every queued step was consumed by a box.
  EXPECT_TRUE(script.finished());
}

// The several-line box returns an optional: OK on emptied text gives an empty string rather than
// nullopt, and Cancel gives nullopt even after edits.
TEST(InputBalloon, TheSeveralLineBoxClosesOnOkEvenWhenEmptied) {
  QtDialogs dialogs;
  InputBoxRequest r;
  r.title = "Price";
  r.style = MessageStyle::People;
  r.defaultText = "Old tip";
  ModalScript script;
  script.then([](QWidget& box) {
    box.findChild<QPlainTextEdit*>()->clear();
    click("OK")(box);
  });
  EXPECT_EQ(dialogs.multiLineBox(r), std::optional<std::string>(""));
  script.then([](QWidget& box) {
    QTest::keyClicks(box.findChild<QPlainTextEdit*>(), " more");
    click("Cancel")(box);
  });
  EXPECT_EQ(dialogs.multiLineBox(r), std::nullopt);
}

// Two Tabs in the area must move the focus on, leaving the prefilled text unchanged for OK to
// return.
TEST(InputBalloon, TabInTheSeveralLineBoxMovesOnAndTypesNothing) {
  QtDialogs dialogs;
  InputBoxRequest r;
  r.title = "Price";
  r.style = MessageStyle::People;
  r.defaultText = "Old tip";
  ModalScript script;
  script.then([](QWidget& box) {
    auto* area = box.findChild<QPlainTextEdit*>();
    QTest::keyClick(area, Qt::Key_Tab);
    QTest::keyClick(area, Qt::Key_Tab);
    click("OK")(box);
  });
  EXPECT_EQ(dialogs.multiLineBox(r), std::optional<std::string>("Old tip"));
}

TEST(InputBalloon, LaysOutTheTextAboveTheButtons) {
  InputBoxRequest r;
  r.prompt = "One line";
  InputBalloon box(r, false);
  EXPECT_EQ(box.okButton().x(), 264);      // 3965 twips
  EXPECT_EQ(box.cancelButton().x(), 199);  // 2980 twips
  // OK sits 5 pixels below the line edit's bottom edge.
  EXPECT_EQ(box.okButton().y(), box.lineEdit().geometry().bottom() + 1 + 5);
  EXPECT_TRUE(box.textArea().isHidden());
}

// plainBox routes the request to a QMessageBox; the step asserts that type before pressing No.
TEST(PlainMessageBox, UsesThePlatformBoxWithTheStylesButtons) {
  MessageBoxRequest r = ask(S::YesNo);
  r.plainBox = true;
  ModalScript script;
  script.then([](QWidget& box) {
    ASSERT_NE(qobject_cast<QMessageBox*>(&box), nullptr);
    click("No")(box);
  });
  QtDialogs dialogs;
  EXPECT_EQ(dialogs.msgBox(r), MessageButton::No);
}

}  // namespace
}  // namespace kelo
