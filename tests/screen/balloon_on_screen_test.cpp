// A message balloon over a wizard page, as the X server shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include "model/controls.h"
#include "model/page.h"
#include "pages/wizard/page_windows.h"
#include "screen_test_env.h"
#include "ui/message_balloon.h"
#include "ui/page_chrome.h"
#include "ui/wizard_page.h"
#include "xvfb_display.h"

namespace kelo {
namespace {

using testing::screenDisplay;

// Runs the event loop for at least ms milliseconds, handling events in slices of up to 50 ms
// between 20 ms waits, so pending painting can reach the display.
void settle(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 50);
    QTest::qWait(20);
  }
}

// The widget's rectangle in screen coordinates, to match pixels of a full-screen capture.
QRect onScreen(const QWidget& w) { return QRect(w.mapToGlobal(QPoint(0, 0)), w.size()); }

// A pixel can count in several fields: a black pixel is also dark, and "dark" means red + green +
// blue below 200.
struct Counts {
  int box = 0;   // the balloon's colour
  int dark = 0;  // text
  int black = 0;
  int all = 0;
};

Counts count(const QImage& screen, const QRect& area, QColor boxColour) {
  Counts c;
  // Clipping to the image keeps pixelColor inside its bounds, so "all" counts only the visible
  // part.
  const QRect r = area.intersected(screen.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor p = screen.pixelColor(x, y);
      ++c.all;
      if (p == boxColour) ++c.box;
      if (p.red() + p.green() + p.blue() < 200) ++c.dark;
      if (p.red() + p.green() + p.blue() == 0) ++c.black;
    }
  }
  return c;
}

TEST(ScreenBalloon, AMessageBoxOverAPageShowsItsTitleAndTextOnTheScreen) {
  ASSERT_NE(screenDisplay, nullptr);
  Page model(PageId::Load);
  Label version(model, "latestVersion", "3.2.6");
  PageWindows windows;
  WizardPage page(pageChrome(PageId::Load), windows, version);
  // The page sits at the origin, so the balloon over it falls inside the captured screen.
  windows.move(PageId::Load, 0, 0);
  windows.show(PageId::Load);
  settle(300);

  MessageBoxRequest request = messageBox("You must select a project file or click on 'New Project'.",
                                         MessageStyle::Exclamation, "Project", ShadowLevel::Softer);
  request.pointerX = 530;
  request.pointerY = 400;
  MessageBalloon box(request, 0);
  box.show();
  // The screen once the box shows its text, its title and its button.
  QImage screen;
  (void)QTest::qWaitFor(
      [&] {
        screen = screenDisplay->screen();
        if (screen.isNull()) return false;
        const QColor colour = box.boxColour();
        return count(screen, onScreen(box.messageLabel()), colour).dark > 40 &&
               count(screen, onScreen(box.titleLabel()), colour).dark > 20 &&
               count(screen, onScreen(box.button(0)), colour).dark > 10;
      },
      30000);
  ASSERT_FALSE(screen.isNull());
  // The name marks compositor runs, so the two screenshots do not overwrite each other.
  const std::string shot = std::string("balloon_on_screen") + (testing::withCompositor ? "_compositor" : "") + ".png";
  screen.save(QString::fromStdString(shot));
  SCOPED_TRACE("screenshot: " + shot);

  const QColor colour = box.boxColour();
  const Counts message = count(screen, onScreen(box.messageLabel()), colour);
  const Counts title = count(screen, onScreen(box.titleLabel()), colour);
  // The body shows in the box colour, with the dark pixels of the text on it.
  EXPECT_GT(message.box, message.all / 2);
  EXPECT_GT(message.dark, 40);
  EXPECT_LT(message.black, message.all / 4);
  EXPECT_GT(title.box, title.all / 3);
  EXPECT_GT(title.dark, 20);
  // The OK button shows its caption too.
  const Counts ok = count(screen, onScreen(box.button(0)), colour);
  EXPECT_GT(ok.dark, 10);
  EXPECT_LT(ok.black, ok.all / 4);
  // Closed before the test ends, while the page windows it sits over still exist.
  box.close();
}

}  // namespace
}  // namespace kelo
