// The screen sampler against a real X server (Xvfb): colours painted on the
// screen by the test are read back through the platform's screen grab.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QTest>
#include <QWidget>

#include "support/scripted_dialogs.h"
#include "ui/colour_model/screen_pixel.h"
#include "ui/colour_tools/colour_sampler.h"

namespace kelo {
namespace {

// A plain window of one colour at a place of the screen.
struct PaintedPatch {
  PaintedPatch(QColor colour, QRect place) {
    window.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, colour);
    window.setPalette(pal);
    window.setAutoFillBackground(true);
    window.setGeometry(place);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100);
  }
  QWidget window;
};

TEST(ScreenSampler, ReadsThePixelOfTheScreenAtAPoint) {
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  PaintedPatch green(QColor(12, 200, 34), QRect(100, 100, 200, 150));
  PaintedPatch blue(QColor(0, 0, 255), QRect(320, 100, 100, 100));
  EXPECT_EQ(screenPixelAt({200, 175}), makeColor(12, 200, 34));
  EXPECT_EQ(screenPixelAt({101, 101}), makeColor(12, 200, 34));
  EXPECT_EQ(screenPixelAt({370, 150}), makeColor(0, 0, 255));
  EXPECT_EQ(screenPixelAt({-50, -50}), std::nullopt) << "no screen holds the point";
}

TEST(ScreenSampler, HoldingTheEyedropperReadsWhereverThePointerGoes) {
  PaintedPatch green(QColor(12, 200, 34), QRect(100, 100, 200, 150));
  PaintedPatch blue(QColor(0, 0, 255), QRect(320, 100, 100, 100));
  PaintedPatch navy(QColor(0, 52, 101), QRect(450, 100, 60, 60));
  testing::ScriptedDialogs dialogs;
  ColourSampler sampler(dialogs);
  sampler.move(500, 400);
  sampler.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&sampler));
  QTest::mousePress(&sampler.sampleBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_TRUE(sampler.timer().isActive());
  QCursor::setPos(200, 175);
  QTest::qWait(100);
  EXPECT_EQ(sampler.hexValue().text(), "0CC822");
  EXPECT_EQ(sampler.value(0).text(), "12");
  EXPECT_EQ(sampler.value(1).text(), "200");
  EXPECT_EQ(sampler.value(2).text(), "34");
  QCursor::setPos(370, 150);
  QTest::qWait(100);
  EXPECT_EQ(sampler.hexValue().text(), "0000FF");
  EXPECT_EQ(sampler.preview(), makeColor(0, 0, 255));
  // The hex is in web order, as a stylesheet takes it.
  QCursor::setPos(480, 130);
  QTest::qWait(100);
  EXPECT_EQ(sampler.hexValue().text(), "003465");
  EXPECT_EQ(sampler.preview(), makeColor(0, 52, 101));
  QTest::mouseRelease(&sampler.sampleBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_FALSE(sampler.timer().isActive());
  EXPECT_TRUE(dialogs.shown.empty());
}

}  // namespace
}  // namespace kelo

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
