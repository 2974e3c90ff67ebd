// The screen sampler against a real X server (Xvfb): colours painted on the
// screen by the test are read back through the platform's screen grab; the
// chooser and the sampler worked on the Design page with the server's own
// pointer and keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <string>

#include "model/design_samples.h"
#include "model/project_model.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "ui/colour_model/colour_choice.h"
#include "ui/colour_model/screen_pixel.h"
#include "ui/colour_tools/colour_chooser.h"
#include "ui/colour_tools/colour_sampler.h"
#include "ui/colour_tools/qt_colour_tools.h"
#include "ui/pages/design_view.h"
#include "ui/wizard_app.h"
#include <QScreen>
#include "x_input.h"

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
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window, 30000));
    // Painted: the screen shows the colour in the middle.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return screenPixelAt(place.center()) == makeColor(colour.red(), colour.green(), colour.blue()); }, 30000));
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
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&sampler, 30000));
  QTest::mousePress(&sampler.sampleBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_TRUE(sampler.timer().isActive());
  QCursor::setPos(200, 175);
  (void)QTest::qWaitFor([&] { return sampler.hexValue().text() == "0CC822"; }, 30000);
  EXPECT_EQ(sampler.hexValue().text(), "0CC822");
  EXPECT_EQ(sampler.value(0).text(), "12");
  EXPECT_EQ(sampler.value(1).text(), "200");
  EXPECT_EQ(sampler.value(2).text(), "34");
  QCursor::setPos(370, 150);
  (void)QTest::qWaitFor([&] { return sampler.hexValue().text() == "0000FF"; }, 30000);
  EXPECT_EQ(sampler.hexValue().text(), "0000FF");
  EXPECT_EQ(sampler.preview(), makeColor(0, 0, 255));
  // The hex is in web order, as a stylesheet takes it.
  QCursor::setPos(480, 130);
  (void)QTest::qWaitFor([&] { return sampler.hexValue().text() == "003465"; }, 30000);
  EXPECT_EQ(sampler.hexValue().text(), "003465");
  EXPECT_EQ(sampler.preview(), makeColor(0, 52, 101));
  QTest::mouseRelease(&sampler.sampleBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_FALSE(sampler.timer().isActive());
  EXPECT_TRUE(dialogs.shown.empty());
}

// The sampler as a user works it on the Design page, with the X server's own
// pointer and button: a click on a sample element opens the sampler; press on
// the eyedropper, drag it to a colour, let go there, move to Done and rest,
// then click Done. Done hands on the colour the sampler shows, and the
// element keeps it, however long the rest was (KELO_SAMPLER_REST_SECONDS
// sets it; a short rest by default).
TEST(ScreenSampler, DoneAfterARestHandsOnTheSampledColour) {
  testing::XInput x;
  ASSERT_TRUE(x.ok()) << "no XTEST on this display";
  const char* restSetting = std::getenv("KELO_SAMPLER_REST_SECONDS");
  const int rest = restSetting ? std::atoi(restSetting) : 2;
  PaintedPatch red(QColor(200, 30, 40), QRect(20, 560, 160, 120));

  testing::TempDir home, config, data;
  WizardOptions o;
  o.settingsFile = config / "kelo.ini";
  o.errorLog = config / "Error.log";
  o.startFolder = home.path().string();
  o.desktop = ScreenArea{0, 0, 1024, 768};
  o.pause = [](double) {};
  o.quit = [] {};
  o.userPalette = UserPaletteFiles{data / "usercolors.cps", data / "installed.cps"};
  Wizard wizard(std::move(o));
  wizard.start();
  PageWindows& windows = wizard.windows();
  windows.change(*windows.shownPage(), PageId::Design);
  DesignView& page = wizard.designView();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, 30000));
  QTest::qWait(300);
  wizard.model().shared.colorPickerMode = true;
  wizard.model().shared.colorChooserMode = false;
  QLabel* part = page.sample().part("data1");
  ASSERT_NE(part, nullptr);
  x.clickAt(part->mapToGlobal(QPoint(4, 4)));
  ColourSampler& sampler = wizard.colourTools().sampler();
  ASSERT_TRUE(QTest::qWaitFor([&] { return sampler.isVisible(); }, 30000));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&sampler, 30000));
  QTest::qWait(300);
  const DesignPage& design = wizard.model().frmDesign;
  // The element the click chose, as the sample shows it.
  const std::string target = wizard.model().shared.colorTarget;
  const auto element = [&] {
    for (const SampleClick& c : clickableSampleControls())
      if (c.key == target) return shownColour(design, c);
    return ColorValue(0);
  };
  ASSERT_FALSE(target.empty());

  QLabel& box = sampler.sampleBox();
  x.moveTo(box.mapToGlobal(box.rect().center()));
  x.press();
  // Each input is taken when the wizard has handled it, however busy the
  // machine: the X server hands it on in its own time.
  EXPECT_TRUE(QTest::qWaitFor([&] { return sampler.model().sampling; }, 30000));
  // A small move on the eyedropper itself first, then one stroke to the
  // colour: the sampler's own grey is never taken.
  x.moveTo(box.mapToGlobal(box.rect().center() + QPoint(3, 3)));
  EXPECT_NE(sampler.preview(), kToolBackColour);
  EXPECT_NE(element(), kToolBackColour);
  x.moveTo(QPoint(100, 620));
  x.release();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !sampler.model().sampling; }, 30000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return sampler.preview() == makeColor(200, 30, 40); }, 30000));
  EXPECT_EQ(sampler.preview(), makeColor(200, 30, 40));
  EXPECT_EQ(element(), makeColor(200, 30, 40));

  QPushButton& done = sampler.doneButton();
  x.moveTo(done.mapToGlobal(done.rect().center()));
  QTest::qWait(rest * 1000);
  EXPECT_EQ(sampler.preview(), makeColor(200, 30, 40)) << "after a rest of " << rest << " s";
  x.press();
  x.release();
  (void)QTest::qWaitFor([&] { return !sampler.isVisible(); }, 30000);
  EXPECT_FALSE(sampler.isVisible());
  EXPECT_EQ(wizard.colourTools().chooser().chosen(), makeColor(200, 30, 40));
  EXPECT_EQ(element(), makeColor(200, 30, 40));
  if (const char* shots = std::getenv("KELO_SCREENSHOTS"))
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString(shots) + "/sampler-done.png");
}

// The colour the X server shows at a point of the screen.
QColor shownAt(QPoint global) {
  return QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage().pixelColor(0, 0);
}

void saveScreen(const char* name) {
  if (const char* shots = std::getenv("KELO_SCREENSHOTS"))
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString(shots) + "/" + name + ".png");
}

// The colour chooser as a user works it on the Design page, with the X
// server's own pointer and keyboard: a click on the sample's header opens
// the chooser on the header's colour; red, green and blue typed into their
// boxes (each clicked, all of it selected, typed over, left with Tab) paint
// the header; Sample Colors opens the sampler on that colour, and a pointer
// that passes over the eyedropper without a press leaves the header as the
// chooser made it.
TEST(ScreenSampler, TheSamplerOpensOnTheColourTypedInTheChooserAndAHoverLeavesTheHeaderRed) {
  testing::XInput x;
  ASSERT_TRUE(x.ok()) << "no XTEST on this display";
  testing::TempDir home, config, data;
  WizardOptions o;
  o.settingsFile = config / "kelo.ini";
  o.errorLog = config / "Error.log";
  o.startFolder = home.path().string();
  o.desktop = ScreenArea{0, 0, 1024, 768};
  o.pause = [](double) {};
  o.quit = [] {};
  o.userPalette = UserPaletteFiles{data / "usercolors.cps", data / "installed.cps"};
  Wizard wizard(std::move(o));
  wizard.start();
  PageWindows& windows = wizard.windows();
  windows.change(*windows.shownPage(), PageId::Design);
  DesignView& page = wizard.designView();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page, 30000));
  QTest::qWait(300);
  wizard.model().shared.colorChooserMode = true;
  wizard.model().shared.colorPickerMode = false;
  const DesignPage& design = wizard.model().frmDesign;
  // The header of the sample's results (the row of field names), navy as
  // the page starts; its own colour shows at its right end, clear of the
  // caption.
  const ColorValue navy = makeColor(0, 52, 101);
  const ColorValue red = makeColor(200, 30, 30);
  QLabel* header = page.sample().part("datafillborder");
  ASSERT_NE(header, nullptr);
  const QPoint headerPixel = header->mapToGlobal(QPoint(header->width() - 20, 6));
  ASSERT_TRUE(QTest::qWaitFor([&] { return shownAt(headerPixel) == QColor(0, 52, 101); }, 30000))
      << shownAt(headerPixel).name().toStdString();

  x.clickAt(headerPixel);
  const std::string target = wizard.model().shared.colorTarget;
  const auto headerColour = [&] {
    for (const SampleClick& c : clickableSampleControls())
      if (c.key == target) return shownColour(design, c);
    return ColorValue(0);
  };
  ASSERT_EQ(target, "menu");
  ColourChooser& chooser = wizard.colourTools().chooser();
  ASSERT_TRUE(QTest::qWaitFor([&] { return chooser.isVisible(); }, 30000));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser, 30000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return chooser.chosen() == navy; }, 30000));
  QTest::qWait(300);
  EXPECT_FALSE(chooser.geometry().contains(headerPixel)) << "the chooser lies over the header";

  // Each box as a hand fills it: a click, the window active and the box
  // holding the keyboard, all of it selected, the value typed, Tab. Each
  // step waits for the program to show it took the one before.
  const struct {
    QLineEdit* box;
    const char* value;
    Rgb after;
  } boxes[] = {{&chooser.redBox(), "200", {200, 52, 101}},
               {&chooser.greenBox(), "30", {200, 30, 101}},
               {&chooser.blueBox(), "30", {200, 30, 30}}};
  for (const auto& step : boxes) {
    QLineEdit& box = *step.box;
    SCOPED_TRACE(box.toolTip().toStdString() + " " + step.value);
    x.clickAt(box.mapToGlobal(box.rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser.isActiveWindow() && box.hasFocus(); }, 30000))
        << "the box did not take the keyboard";
    ASSERT_TRUE(x.key("a", {"Control_L"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !box.text().isEmpty() && box.selectedText() == box.text(); }, 30000))
        << "select all did not reach the box: " << box.text().toStdString();
    ASSERT_TRUE(x.type(step.value));
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.text() == step.value; }, 30000))
        << "the box holds " << box.text().toStdString();
    ASSERT_TRUE(x.key("Tab"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return colorToRgb(chooser.chosen()) == step.after; }, 30000))
        << "the chooser holds " << colorToRgb(chooser.chosen()).red << "," << colorToRgb(chooser.chosen()).green
        << "," << colorToRgb(chooser.chosen()).blue;
  }
  EXPECT_EQ(headerColour(), red);
  EXPECT_TRUE(QTest::qWaitFor([&] { return shownAt(headerPixel) == QColor(200, 30, 30); }, 30000))
      << "the header shows " << shownAt(headerPixel).name().toStdString();
  saveScreen("chooser-typed-200-30-30");

  QPushButton& sampleColours = chooser.sampleButton();
  x.clickAt(sampleColours.mapToGlobal(sampleColours.rect().center()));
  ColourSampler& sampler = wizard.colourTools().sampler();
  ASSERT_TRUE(QTest::qWaitFor([&] { return sampler.isVisible(); }, 30000));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&sampler, 30000));
  (void)QTest::qWaitFor([&] { return !chooser.isVisible() && sampler.hexValue().text() == "C81E1E"; }, 30000);
  EXPECT_FALSE(chooser.isVisible());
  EXPECT_EQ(sampler.hexValue().text().toStdString(), "C81E1E");
  EXPECT_EQ(sampler.value(0).text().toStdString(), "200");
  EXPECT_EQ(sampler.value(1).text().toStdString(), "30");
  EXPECT_EQ(sampler.value(2).text().toStdString(), "30");
  QLabel& preview = sampler.previewBox();
  const QPoint previewPixel = preview.mapToGlobal(preview.rect().center());
  EXPECT_TRUE(QTest::qWaitFor([&] { return shownAt(previewPixel) == QColor(200, 30, 30); }, 30000))
      << "the preview shows " << shownAt(previewPixel).name().toStdString();
  saveScreen("sampler-opened-on-the-typed-colour");

  // The pointer passes over the eyedropper, no button held.
  QLabel& eyedropper = sampler.sampleBox();
  for (const QPoint at : {QPoint(2, 2), QPoint(10, 10), QPoint(16, 16), QPoint(28, 20), QPoint(5, 30)})
    x.moveTo(eyedropper.mapToGlobal(at));
  // The pointer's last move has reached the program.
  EXPECT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == eyedropper.mapToGlobal(QPoint(5, 30)); }, 30000));
  EXPECT_FALSE(sampler.model().sampling);
  EXPECT_EQ(sampler.hexValue().text().toStdString(), "C81E1E");
  EXPECT_EQ(sampler.preview(), red);
  EXPECT_EQ(headerColour(), red) << "a hover changed the header";
  EXPECT_EQ(shownAt(headerPixel), QColor(200, 30, 30))
      << "the header shows " << shownAt(headerPixel).name().toStdString();
  saveScreen("sampler-after-a-hover");
  sampler.hide();
}

}  // namespace
}  // namespace kelo

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
