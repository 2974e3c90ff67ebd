// Picture buttons, page windows, focus colours and the help window.
#include "desktop_focus.h"
#include "ui/page_chrome.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <filesystem>

#include "modal_script.h"
#include "model/help_topics.h"
#include "pages/wizard/page_windows.h"
#include "model/project_model.h"
#include "schema/wizard_connection.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "ui/desktop_services.h"
#include "ui/help_window.h"
#include "ui/page_art.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {
namespace {

// Host widget of 200 by 100 that the button under test sits in at (50, 40), the position every
// check measures against.
class PictureButtons : public ::testing::Test {
 protected:
  PictureButtons() { host.resize(200, 100); }

  PictureButton& make(PictureButton::Acts acts, bool doubleClickPresses) {
    // Each call replaces the button; reassigning the pointer destroys the one made before.
    button = std::make_unique<PictureButton>(&host, "b", art::pictureButton("Go"), acts, doubleClickPresses);
    button->move(50, 40);
    // actions counts activations, the only effect the tests read.
    button->onActivated([this] { ++actions; });
    host.show();
    return *button;
  }

  QWidget host;
  std::unique_ptr<PictureButton> button;
  int actions = 0;
};

TEST_F(PictureButtons, SinkWhilePressedAndActOnRelease) {
  // Acts on release, no second press on double click; the right button also works.
  PictureButton& b = make(PictureButton::Acts::OnRelease, false);
  QTest::mousePress(&b, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
  // Pressed, the picture sinks 2 pixels right and down: (50, 40) becomes (52, 42).
  EXPECT_EQ(b.pos(), QPoint(52, 42));
  EXPECT_EQ(actions, 0);
  // Released away from the picture: it still acts.
  QTest::mouseRelease(&b, Qt::RightButton, Qt::NoModifier, QPoint(150, 150));
  // Released, it goes back to (50, 40) and acts once.
  EXPECT_EQ(b.pos(), QPoint(50, 40));
  EXPECT_EQ(actions, 1);
}

TEST_F(PictureButtons, OnClickButtonsActOnlyWhenReleasedOverThem) {
  PictureButton& b = make(PictureButton::Acts::OnClick, true);
  QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // An OnClick button released outside itself does not act, yet still rises back.
  QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, QPoint(150, 150));
  EXPECT_EQ(actions, 0);
  EXPECT_EQ(b.pos(), QPoint(50, 40));
  QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(actions, 1);
  // A double click's second press gives no click.
  QTest::mouseDClick(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // The extra release ends the press left open by the double click before the position is checked.
  QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(b.pos(), QPoint(50, 40));
}

TEST_F(PictureButtons, DoubleClicksPressAgainOnlyWhereAllowed) {
  // Each case pairs the doubleClickPresses flag with the activations expected from one click then
  // one double click: 2 when a double click presses again, 1 otherwise.
  struct Case {
    bool doubleClickPresses;
    int actions;
  } const cases[] = {{true, 2}, {false, 1}};
  for (const Case& c : cases) {
    // make keeps the fixture's counter, so it is reset for each case.
    actions = 0;
    PictureButton& b = make(PictureButton::Acts::OnRelease, c.doubleClickPresses);
    QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseDClick(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(actions, c.actions);
    // The sink is undone every time, so repeated presses leave the button where it started.
    EXPECT_EQ(b.pos(), QPoint(50, 40)) << "no drift";
  }
}

class Pages : public ::testing::Test {
 protected:
  // windows and model come before the pages, which take references to them, so both exist when the
  // pages are built.
  PageWindows windows;
  ProjectModel model;
  // Each page's version label is bound to its form's latestVersion.
  WizardPage load{pageChrome(PageId::Load), windows, model.frmLoad.latestVersion};
  WizardPage database{pageChrome(PageId::Database), windows, model.frmDatabase.latestVersion};
};

TEST_F(Pages, ArePageSizedRoundedAndShowTheirHeadingAndVersion) {
  // 790 by 473, with a mask that cuts the corners: (0, 0) and (789, 472) fall outside, while (10,
  // 0) and the centre fall inside.
  EXPECT_EQ(load.size(), QSize(790, 473));
  EXPECT_TRUE(load.mask().contains(QPoint(395, 236)));
  EXPECT_TRUE(load.mask().contains(QPoint(10, 0)));
  EXPECT_FALSE(load.mask().contains(QPoint(0, 0)));
  EXPECT_FALSE(load.mask().contains(QPoint(789, 472)));
  EXPECT_EQ(load.heading().text(), "LOAD / NEW PROJECT");
  EXPECT_EQ(load.windowTitle(), "Kelo!");
  // Setting the caption on the model updates the page's version label.
  model.frmLoad.latestVersion.setCaption("3.2.6");
  EXPECT_EQ(load.version().text(), "3.2.6");
  // The Load page has no Back button and returns nullptr; the Database page has Back at (210, 345)
  // and Next at (450, 345).
  EXPECT_EQ(load.rowButton(WizardPage::Row::Back), nullptr);
  ASSERT_NE(database.rowButton(WizardPage::Row::Back), nullptr);
  EXPECT_EQ(database.rowButton(WizardPage::Row::Back)->pos(), QPoint(210, 345));
  EXPECT_EQ(database.rowButton(WizardPage::Row::Next)->pos(), QPoint(450, 345));
}

TEST_F(Pages, AChangedPageOpensWhereTheLastOneStood) {
  // A position set before showing is where the page appears.
  windows.move(PageId::Load, 140, 90);
  windows.show(PageId::Load);
  EXPECT_TRUE(load.isVisible());
  EXPECT_EQ(load.pos(), QPoint(140, 90));
  // The user drags the page; the next page follows it there.
  load.move(220, 130);
  // Moving the page by hand updates its recorded state.
  EXPECT_EQ(windows.state(PageId::Load).left, 220);
  // change hides Load and opens Database at Load's last position, (220, 130).
  windows.change(PageId::Load, PageId::Database);
  EXPECT_TRUE(database.isVisible());
  EXPECT_FALSE(load.isVisible());
  EXPECT_EQ(database.pos(), QPoint(220, 130));
}

TEST_F(Pages, DraggingTakesTheLeftButtonOnTheBackground) {
  // On a desktop the page hands the drag to the window manager, which moves
  // it with the real pointer: made-up mouse events do not reach it.
  if (QGuiApplication::platformName() != "offscreen") GTEST_SKIP() << "the window manager drags the page";
  windows.show(PageId::Load);
  const QPoint start = load.pos();
  // A right-button drag on the background leaves the page where it was.
  QTest::mousePress(&load, Qt::RightButton, Qt::NoModifier, QPoint(10, 200));
  QTest::mouseMove(&load, QPoint(60, 240));
  QTest::mouseRelease(&load, Qt::RightButton, Qt::NoModifier, QPoint(60, 240));
  QApplication::processEvents();
  EXPECT_EQ(load.pos(), start);
  QTest::mousePress(&load, Qt::LeftButton, Qt::NoModifier, QPoint(10, 200));
  // A hand-made move with the left button held, 50 right and 40 down from the press point.
  QMouseEvent move(QEvent::MouseMove, QPointF(60, 240), load.mapToGlobal(QPointF(60, 240)), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&load, &move);
  QTest::mouseRelease(&load, Qt::LeftButton, Qt::NoModifier, QPoint(60, 240));
  // settles waits for the page to reach start plus (50, 40); on failure the message prints where
  // it ended up.
  EXPECT_TRUE(testing::settles([&] { return load.pos() == start + QPoint(50, 40); }))
      << load.pos().x() << "," << load.pos().y();
  // The recorded left edge follows the drag.
  EXPECT_EQ(windows.state(PageId::Load).left, start.x() + 50);
}

TEST_F(Pages, InputsOfAGroupLightUpTogether) {
  QLineEdit list(&load.content());
  QLineEdit choice(&load.content());
  QLineEdit alone(&load.content());
  // list and choice light up as one group; alone is added on its own.
  load.focusGroups().addGroup({&list, &choice});
  load.focusGroups().add(alone);
  windows.show(PageId::Load);
  load.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&load));
  auto base = [](QWidget& w) { return w.palette().color(QPalette::Base); };
  alone.setFocus();
  QApplication::processEvents();
  // With alone focused, the inputs of the group show the unfocused colour.
  EXPECT_EQ(base(list), QColor(131, 149, 188));
  EXPECT_EQ(base(choice), QColor(131, 149, 188));

  // Focusing choice turns both members of its group white, and alone goes back to the unfocused
  // colour.
  choice.setFocus();
  QApplication::processEvents();
  EXPECT_EQ(base(list), QColor(Qt::white));
  EXPECT_EQ(base(choice), QColor(Qt::white));
  EXPECT_EQ(base(alone), QColor(131, 149, 188));

  alone.setFocus();
  QApplication::processEvents();
  // Focus back on alone: the group returns to the unfocused colour together.
  EXPECT_EQ(base(list), QColor(131, 149, 188));
  EXPECT_EQ(base(alone), QColor(Qt::white));
}

TEST(TopMost, KeepsAWindowAboveTheOthersAndShown) {
  QWidget chooser;
  // setTopMost also shows the window, set to show without being activated.
  setTopMost(chooser, true);
  EXPECT_TRUE(chooser.isVisible());
  EXPECT_TRUE(chooser.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(chooser.testAttribute(Qt::WA_ShowWithoutActivating));
  // Turning it off leaves the window shown and only clears the stay-on-top flag.
  setTopMost(chooser, false);
  EXPECT_TRUE(chooser.isVisible());
  EXPECT_FALSE(chooser.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(HelpWindow, ShowsTheTopicsPageOrSaysItIsMissing) {
  testing::TempDir dir;
  // Only topic 100 has a page in this folder.
  testing::writeFile(dir / "100.html", "<html><body><h1>Loading a project</h1></body></html>");
  testing::ScriptedDialogs dialogs;
  HelpWindow help(dialogs, dir.path());
  help.closeAll();  // nothing open: nothing happens
  // Topic 1200 has no file: one plain critical box is shown and no help window is made.
  help.showTopic(1200);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(dialogs.shown[0].plainBox);
  EXPECT_EQ(dialogs.shown[0].style, MessageStyle::Critical);
  // rfind at position 0 checks that the prompt starts with this sentence naming the missing file.
  EXPECT_EQ(dialogs.shown[0].prompt.rfind("The file " + (dir / "1200.html").string() + " does not exist.\n", 0), 0u);
  EXPECT_EQ(help.window(), nullptr);

  // An existing topic opens the help window, named "Main", with the page's heading in its text.
  help.showTopic(100);
  ASSERT_NE(help.window(), nullptr);
  EXPECT_TRUE(help.window()->isVisible());
  EXPECT_EQ(help.window()->objectName(), "Main");
  EXPECT_NE(help.window()->page.toPlainText().indexOf("Loading a project"), -1);
  // closeAll hides the window but keeps the object, so window() still returns it.
  help.closeAll();
  EXPECT_FALSE(help.window()->isVisible());
}

// The help window closes by its own Close button and by Escape: without a
// window manager it has no title bar to close it with.
TEST(HelpWindow, ClosesByItsCloseButtonAndByEscape) {
  testing::TempDir dir;
  testing::writeFile(dir / "100.html", "<html><body><h1>Loading a project</h1></body></html>");
  testing::ScriptedDialogs dialogs;
  HelpWindow help(dialogs, dir.path());
  help.showTopic(100);
  // The reference stays in use after the window closes, which works because the second showTopic
  // shows the same frame again.
  HelpFrame& window = *help.window();
  ASSERT_TRUE(window.isVisible());
  EXPECT_EQ(window.closeButton.text(), "Close");
  EXPECT_TRUE(window.closeButton.isVisible());
  QTest::mouseClick(&window.closeButton, Qt::LeftButton);
  EXPECT_FALSE(window.isVisible());

  help.showTopic(100);
  ASSERT_TRUE(window.isVisible());
  window.activateWindow();
  // Making the window active and focusing its page lets the Escape key event reach it.
  QApplication::setActiveWindow(&window);
  window.page.setFocus();
  QTest::keyClick(&window.page, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible()) << "Escape closes the help";
  // Neither way of closing shows a message.
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST(HelpPages, EveryPageHasItsHelpTopic) {
  // For each page, its help topic's file must raise no problem; the topic number is printed on
  // failure.
  for (PageId page : allPages()) {
    const int topic = helpTopic(page);
    EXPECT_EQ(helpPageProblem(helpPagePath(KELO_HELP_DIR, topic)), std::nullopt) << topic;
  }
}

}  // namespace
}  // namespace kelo
