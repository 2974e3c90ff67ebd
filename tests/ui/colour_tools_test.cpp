// The colour chooser and the screen colour sampler on the offscreen
// platform, opened from the Design page's sample and driven with the mouse
// and keyboard as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "desktop_focus.h"
#include "model/design_samples.h"
#include "pages/design/colour_readout.h"
#include "modal_script.h"
#include "support/temp_dir.h"
#include "ui/colour_model/colour_choice.h"
#include "ui/pages/design_view.h"
#include "ui/wizard_app.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDir;

class ColourToolWindows : public ::testing::Test {
 protected:
  ColourToolWindows() {
    WizardOptions o;
    o.settingsFile = config.path() / "kelo.ini";
    o.helpFolder = KELO_HELP_DIR;
    o.errorLog = config.path() / "Error.log";
    o.startFolder = home.path().string();
    o.desktop = ScreenArea{0, 0, 1280, 1024};
    o.pause = [](double) {};
    o.quit = [] {};
    o.userPalette = UserPaletteFiles{data / "kelo" / "usercolors.cps", data / "installed.cps"};
    o.screenPixels = [this](QPoint at) { return pixelAt ? pixelAt(at) : screenColour; };
    wizard = std::make_unique<Wizard>(std::move(o));
    wizard->start();
    // The pointer starts away from the tools, which open beside the page.
    QCursor::setPos(0, 0);
    PageWindows& windows = wizard->windows();
    windows.change(*windows.shownPage(), PageId::Design);
    QApplication::processEvents();
    // A window manager places the page before the tools open beside it.
    EXPECT_TRUE(testing::activate(wizard->designView()));
  }
  ~ColourToolWindows() override {
    tools().chooser().hide();
    tools().sampler().hide();
  }

  QtColourTools& tools() { return wizard->colourTools(); }
  ColourChooser& chooser() { return tools().chooser(); }
  ColourSampler& sampler() { return tools().sampler(); }
  DesignPage& design() { return wizard->model().frmDesign; }
  SharedState& shared() { return wizard->model().shared; }

  void clickSample(const char* control) {
    QLabel* part = wizard->designView().sample().part(control);
    ASSERT_NE(part, nullptr) << control;
    QTest::mouseClick(part, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    QApplication::processEvents();
  }
  static void send(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), QPointF(w.mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
  }
  void clickSurface(QPoint at) {
    send(chooser().surface(), QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    send(chooser().surface(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
  }
  void moveOverSurface(QPoint at) {
    send(chooser().surface(), QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
  }
  // Lets the event loop run until the condition holds (a busy machine may
  // take a while to deliver the sampler's timer ticks).
  static bool waitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 600 && !condition(); ++i) QTest::qWait(5);
    return condition();
  }
  static void screenshot(QWidget& w, const std::string& name) {
    const char* folder = std::getenv("KELO_SCREENSHOTS");
    if (!folder || !*folder) return;
    QApplication::processEvents();
    w.grab().save(QString::fromStdString((fs::path(folder) / (name + ".png")).string()));
  }

  TempDir home, config, data;
  std::optional<ColorValue> screenColour = makeColor(0, 0, 255);
  // The screen by place, when a test paints one.
  std::function<std::optional<ColorValue>(QPoint)> pixelAt;
  std::unique_ptr<Wizard> wizard;
};

TEST_F(ColourToolWindows, AClickOnTheSampleOpensTheToolOfTheCurrentModeWithTheElementsColour) {
  shared().colorChooserMode = true;
  shared().colorPickerMode = false;
  clickSample("data1");
  EXPECT_EQ(shared().colorTarget, "data1");
  EXPECT_TRUE(chooser().isVisible());
  EXPECT_FALSE(sampler().isVisible());
  EXPECT_TRUE(chooser().windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(chooser().chosen(), design().data1.backColor());
  // The chooser opens beside the design page, on the screen.
  const QRect page = wizard->designView().frameGeometry();
  const QRect area = wizard->designView().screen()->availableGeometry();
  EXPECT_EQ(chooser().pos().x(), std::min(page.right() + 1, area.right() - chooser().width()));
  EXPECT_EQ(chooser().pos().y(), std::clamp(page.top(), area.top(), area.bottom() - chooser().height()));
  // The sampler's preview took the colour as well, and its read-outs with it.
  EXPECT_EQ(sampler().preview(), design().data1.backColor());
  EXPECT_EQ(sampler().hexValue().text().toStdString(), hexReadout(design().data1.backColor()));
  EXPECT_EQ(sampler().value(0).text(), QString::number(redOf(design().data1.backColor())));

  chooser().hide();
  shared().colorChooserMode = false;
  shared().colorPickerMode = true;
  clickSample("mockpagefont");
  EXPECT_EQ(shared().colorTarget, "pagefont");
  EXPECT_TRUE(sampler().isVisible());
  EXPECT_FALSE(chooser().isVisible()) << "a tool never shows the other by itself";
  EXPECT_EQ(sampler().preview(), design().mockpagefont.foreColor());
}

TEST_F(ColourToolWindows, AClickInTheChooserPaintsTheElementAtOnceAndMovingOverItPaintsLive) {
  shared().colorChooserMode = true;
  clickSample("data1");
  const DesignColours before = wizard->model().designRgb;
  clickSurface({fieldLeft, fieldTop});  // white in H mode
  EXPECT_EQ(chooser().chosen(), 0xFFFFFF);
  EXPECT_EQ(chooser().redBox().text(), "255");
  EXPECT_EQ(design().data1.backColor(), 0xFFFFFF) << "the click reaches the element without a mouse move";
  EXPECT_EQ(wizard->designView().sample().part("data1")->palette().color(QPalette::Window), QColor(Qt::white));
  // A press alone, with the button still held, reaches it too.
  send(chooser().surface(), QEvent::MouseButtonPress, {fieldRight, fieldBottom}, Qt::LeftButton, Qt::LeftButton);
  EXPECT_EQ(design().data1.backColor(), 0);
  send(chooser().surface(), QEvent::MouseButtonRelease, {fieldRight, fieldBottom}, Qt::LeftButton, Qt::NoButton);
  clickSurface({fieldLeft, fieldTop});
  moveOverSurface({200, 200});
  EXPECT_EQ(design().data1.backColor(), 0xFFFFFF);
  EXPECT_EQ(design().datalink1back.backColor(), 0xFFFFFF);
  EXPECT_EQ(design().ghostdatalink1back.backColor(), 0xFFFFFF);
  EXPECT_EQ(wizard->designView().sample().part("data1")->palette().color(QPalette::Window), QColor(Qt::white));
  EXPECT_EQ(wizard->model().designRgb, before) << "the design colours wait for Next";
  // Another element click sends the colour there instead.
  clickSample("data2");
  clickSurface({fieldRight, fieldTop});  // the pure hue of data2's colour
  moveOverSurface({100, 100});
  EXPECT_EQ(design().data2.backColor(), chooser().model().choice().pixel(fieldRight, fieldTop));
  EXPECT_EQ(design().data1.backColor(), 0xFFFFFF);
  screenshot(wizard->designView(), "design-painted-by-chooser");
}

TEST_F(ColourToolWindows, TheModeButtonsRedrawTheFieldAndStrip) {
  shared().colorChooserMode = true;
  clickSample("mockmenucolor");
  screenshot(chooser(), "chooser-h");
  chooser().modeButton(ChooserMode::S).click();
  EXPECT_EQ(chooser().model().mode(), ChooserMode::S);
  EXPECT_EQ(colorToRgb(chooser().model().choice().pixel(fieldLeft, fieldBottom)), (Rgb{0, 0, 0}));
  screenshot(chooser(), "chooser-s");
  chooser().modeButton(ChooserMode::B).click();
  EXPECT_EQ(chooser().model().mode(), ChooserMode::B);
  EXPECT_EQ(colorToRgb(chooser().model().choice().pixel(fieldLeft, fieldBottom)), (Rgb{255, 255, 255}));
  screenshot(chooser(), "chooser-b");
  // The picture on screen is the model's surface.
  const QImage shown = chooser().surface().grab().toImage();
  EXPECT_EQ(shown.pixelColor(fieldLeft, fieldBottom), QColor(Qt::white));
}

TEST_F(ColourToolWindows, AddWritesTheSelectedCellOfTheUserPalette) {
  shared().colorChooserMode = true;
  // On a red element the field shows the red hue.
  design().data2.setBackColor(makeColor(255, 0, 0));
  clickSample("data2");
  clickSurface({fieldLeft + 127, fieldTop + 127});  // (128, 64, 64)
  QTest::mouseClick(&chooser().presetButton(), Qt::LeftButton);
  EXPECT_EQ(chooser().presetButton().text(), "&Picker");
  EXPECT_TRUE(chooser().presetList().isVisible());
  EXPECT_TRUE(chooser().addButton().isVisible());
  EXPECT_FALSE(chooser().hueBox().isVisible());
  const CellRect five = cellRect(5);
  clickSurface({five.left + 5, five.top + 5});
  screenshot(chooser(), "chooser-user-palette");
  QTest::mouseClick(&chooser().addButton(), Qt::LeftButton);
  std::string expected;
  for (int i = 0; i < kUserPaletteEntries; ++i) expected += i == 5 ? " 4210816 \r\n" : " 0 \r\n";
  EXPECT_EQ(readFile(data / "kelo" / "usercolors.cps"), expected);
  // The safe palette has no add button.
  chooser().presetList().setCurrentIndex(1);
  emit chooser().presetList().activated(1);
  EXPECT_FALSE(chooser().addButton().isVisible());
  screenshot(chooser(), "chooser-safe-palette");
  QTest::mouseClick(&chooser().presetButton(), Qt::LeftButton);
  EXPECT_TRUE(chooser().hueBox().isVisible());
  EXPECT_FALSE(chooser().presetList().isVisible());
}

TEST_F(ColourToolWindows, SampleColorsAndChooseColorsHandOverBetweenTheToolsAndSwapTheFlags) {
  shared().colorChooserMode = true;
  shared().colorPickerMode = false;
  clickSample("mockmenubuttoncolor");
  chooser().move(40, 50);
  QTest::mouseClick(&chooser().sampleButton(), Qt::LeftButton);
  EXPECT_TRUE(sampler().isVisible());
  EXPECT_FALSE(chooser().isVisible());
  EXPECT_EQ(sampler().pos(), QPoint(40, 50));
  EXPECT_TRUE(shared().colorPickerMode);
  EXPECT_FALSE(shared().colorChooserMode);

  // Press on the eyedropper, hold it while samples come in, move, release.
  QLabel& box = sampler().sampleBox();
  send(box, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
  EXPECT_TRUE(sampler().model().sampling);
  EXPECT_TRUE(sampler().timer().isActive());
  EXPECT_TRUE(box.pixmap().isNull()) << "the eyedropper is in the pointer now";
  EXPECT_TRUE(waitFor([this] { return sampler().hexValue().text() == "0000FF"; }));
  EXPECT_EQ(sampler().hexValue().text(), "0000FF");
  EXPECT_EQ(sampler().value(0).text(), "0");
  EXPECT_EQ(sampler().value(2).text(), "255");
  send(box, QEvent::MouseMove, {300, -200}, Qt::NoButton, Qt::RightButton);
  EXPECT_EQ(design().mockmenubuttoncolor.backColor(), makeColor(0, 0, 255));
  EXPECT_EQ(design().ghostButton.backColor(), makeColor(0, 0, 255));
  send(box, QEvent::MouseButtonRelease, {300, -200}, Qt::RightButton, Qt::NoButton);
  EXPECT_FALSE(sampler().timer().isActive());
  EXPECT_FALSE(box.pixmap().isNull());
  screenColour = makeColor(255, 0, 0);
  QTest::qWait(5);
  EXPECT_EQ(sampler().hexValue().text(), "0000FF") << "no samples once released";
  screenshot(sampler(), "sampler");

  QTest::mouseClick(&sampler().chooseButton(), Qt::LeftButton);
  EXPECT_TRUE(chooser().isVisible());
  EXPECT_FALSE(sampler().isVisible());
  EXPECT_EQ(chooser().chosen(), makeColor(0, 0, 255));
  EXPECT_EQ(chooser().model().addColour, makeColor(0, 0, 255));
  EXPECT_TRUE(shared().colorChooserMode);
  EXPECT_FALSE(shared().colorPickerMode);

  // Done in the sampler hands the colour over and leaves the flags.
  QTest::mouseClick(&chooser().sampleButton(), Qt::LeftButton);
  send(box, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  sampler().sampleNow();
  send(box, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(sampler().hexValue().text(), "FF0000");
  QTest::mouseClick(&sampler().doneButton(), Qt::LeftButton);
  EXPECT_FALSE(sampler().isVisible());
  EXPECT_EQ(chooser().chosen(), makeColor(255, 0, 0));
  EXPECT_TRUE(shared().colorPickerMode);
  clickSample("data1");
  EXPECT_TRUE(sampler().isVisible());
}

// The screen shows the sampler's own grey where the sampler is and red
// elsewhere. The sampler never takes its own grey: not at the press on the
// eyedropper, not while the pointer rests on Done through any number of
// timer ticks (each sampleNow() is one tick); and Done applies the colour it
// shows, whatever reached the element meanwhile.
TEST_F(ColourToolWindows, TheSamplerNeverSamplesItselfAndDoneAppliesTheColourItShows) {
  shared().colorChooserMode = false;
  shared().colorPickerMode = true;
  clickSample("data1");
  ASSERT_TRUE(sampler().isVisible());
  const ColorValue grey = makeColor(224, 224, 224), red = makeColor(200, 30, 40);
  const ColorValue before = design().data1.backColor();
  pixelAt = [this, grey, red](QPoint at) -> std::optional<ColorValue> {
    return sampler().frameGeometry().contains(at) ? grey : red;
  };
  QLabel& box = sampler().sampleBox();
  const QPoint onBox(10, 10);
  QCursor::setPos(box.mapToGlobal(onBox));
  send(box, QEvent::MouseButtonPress, onBox, Qt::LeftButton, Qt::LeftButton);
  ASSERT_TRUE(sampler().model().sampling);
  for (int tick = 0; tick < 20; ++tick) sampler().sampleNow();
  send(box, QEvent::MouseMove, onBox + QPoint(2, 2), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(sampler().preview(), before) << "the sampler sampled its own window";
  EXPECT_EQ(design().data1.backColor(), before);

  // Dragged out in one stroke: the element takes the colour under the
  // pointer at once, before any tick.
  const QPoint outside = box.mapFromGlobal(sampler().frameGeometry().bottomLeft() + QPoint(-40, 60));
  send(box, QEvent::MouseMove, outside, Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(sampler().preview(), red);
  EXPECT_EQ(design().data1.backColor(), red);
  send(box, QEvent::MouseButtonRelease, outside, Qt::LeftButton, Qt::NoButton);
  EXPECT_FALSE(sampler().timer().isActive());

  // A long rest on Done: every idle tick there finds the sampler itself.
  QPushButton& done = sampler().doneButton();
  QCursor::setPos(done.mapToGlobal(done.rect().center()));
  for (int tick = 0; tick < 35000; tick += 250) sampler().sampleNow();
  EXPECT_EQ(sampler().preview(), red);
  EXPECT_EQ(sampler().hexValue().text().toStdString(), hexReadout(red));
  paintElement(design(), shared().colorTarget, grey);  // whatever reached the element meanwhile
  QTest::mouseClick(&done, Qt::LeftButton);
  EXPECT_FALSE(sampler().isVisible());
  EXPECT_EQ(design().data1.backColor(), red);
  EXPECT_EQ(chooser().chosen(), red);
}

TEST_F(ColourToolWindows, WithoutScreenPixelsTheSamplerSaysSoOnceAndKeepsItsColour) {
  shared().colorChooserMode = false;
  shared().colorPickerMode = true;
  clickSample("data1");
  screenColour = std::nullopt;
  testing::ModalScript script;
  script.then(testing::click("OK"));
  sampler().sampleNow();
  sampler().sampleNow();
  EXPECT_EQ(script.handled(), 1);
  EXPECT_EQ(sampler().preview(), design().data1.backColor());
  EXPECT_EQ(sampler().hexValue().text().toStdString(), hexReadout(design().data1.backColor()));
}

// The chooser opens on the element's colour: its numbers in the H, S, B and
// R, G, B boxes, not the red of a new chooser.
TEST_F(ColourToolWindows, TheChooserOpensShowingTheNumbersOfTheElementsColour) {
  const struct {
    ColorValue colour;
    const char *h, *s, *b, *r, *g, *bl;
  } cases[] = {
      {makeColor(255, 255, 204), "60", "20", "100", "255", "255", "204"},
      {makeColor(0, 52, 101), "209", "100", "40", "0", "52", "101"},
      {makeColor(255, 0, 0), "0", "100", "100", "255", "0", "0"},
      {makeColor(255, 255, 255), "0", "0", "100", "255", "255", "255"},
      {makeColor(0, 0, 0), "0", "0", "0", "0", "0", "0"},
      {makeColor(51, 102, 153), "210", "67", "60", "51", "102", "153"},
  };
  shared().colorChooserMode = true;
  shared().colorPickerMode = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(hexReadout(c.colour));
    design().data2.setBackColor(c.colour);
    clickSample("data2");
    ASSERT_TRUE(chooser().isVisible());
    EXPECT_EQ(chooser().chosen(), c.colour);
    EXPECT_EQ(chooser().hueBox().text(), c.h);
    EXPECT_EQ(chooser().saturationBox().text(), c.s);
    EXPECT_EQ(chooser().brightnessBox().text(), c.b);
    EXPECT_EQ(chooser().redBox().text(), c.r);
    EXPECT_EQ(chooser().greenBox().text(), c.g);
    EXPECT_EQ(chooser().blueBox().text(), c.bl);
    EXPECT_EQ(design().data2.backColor(), c.colour) << "opening paints nothing";
    if (c.colour == makeColor(255, 255, 204)) screenshot(chooser(), "chooser-opened-on-cream");
  }
}

// Red, green and blue typed into their boxes make the colour, and it reaches
// the element when the box is left with Tab or confirmed with Enter.
TEST_F(ColourToolWindows, TypedRedGreenAndBlueReachTheElementOnTabOrEnter) {
  shared().colorChooserMode = true;
  clickSample("data1");
  chooser().activateWindow();
  QApplication::setActiveWindow(&chooser());
  testing::ModalScript script;
  QLineEdit& red = chooser().redBox();
  red.setFocus(Qt::MouseFocusReason);
  red.selectAll();
  QTest::keyClicks(&red, "0");
  QTest::keyClick(&red, Qt::Key_Tab);
  QLineEdit& green = chooser().greenBox();
  green.setFocus(Qt::TabFocusReason);
  green.selectAll();
  QTest::keyClicks(&green, "52");
  QTest::keyClick(&green, Qt::Key_Tab);
  QLineEdit& blue = chooser().blueBox();
  blue.setFocus(Qt::TabFocusReason);
  blue.selectAll();
  QTest::keyClicks(&blue, "101");
  EXPECT_NE(design().data1.backColor(), makeColor(0, 52, 101)) << "typing alone does not yet count";
  QTest::keyClick(&blue, Qt::Key_Return);
  EXPECT_EQ(chooser().chosen(), makeColor(0, 52, 101));
  EXPECT_EQ(design().data1.backColor(), makeColor(0, 52, 101));
  EXPECT_EQ(wizard->designView().sample().part("data1")->palette().color(QPalette::Window), QColor(0, 52, 101));
  EXPECT_EQ(chooser().hueBox().text(), "209");
  EXPECT_EQ(chooser().brightnessBox().text(), "40");
  EXPECT_TRUE(chooser().isVisible()) << "Enter does not press Done";
  // Tab alone, after typing, counts as well; a value past 255 is held at 255.
  red.setFocus(Qt::MouseFocusReason);
  red.selectAll();
  QTest::keyClicks(&red, "300");
  QTest::keyClick(&red, Qt::Key_Tab);
  EXPECT_EQ(design().data1.backColor(), makeColor(255, 52, 101));
  EXPECT_EQ(red.text(), "255");
  EXPECT_EQ(script.handled(), 0);
  screenshot(chooser(), "chooser-typed-rgb");
}

// The sampler opened from the chooser starts from the colour just typed
// there, and a pointer that passes over its eyedropper without a press
// leaves the element as it is; a press and a drag still pick.
TEST_F(ColourToolWindows, TheSamplerStartsFromTheChoosersColourAndAHoverPicksNothing) {
  shared().colorChooserMode = true;
  clickSample("data1");
  chooser().activateWindow();
  QApplication::setActiveWindow(&chooser());
  testing::ModalScript script;
  const char* typed[] = {"200", "30", "30"};
  QLineEdit* boxes[] = {&chooser().redBox(), &chooser().greenBox(), &chooser().blueBox()};
  for (int i = 0; i < 3; ++i) {
    boxes[i]->setFocus(Qt::TabFocusReason);
    boxes[i]->selectAll();
    QTest::keyClicks(boxes[i], typed[i]);
    QTest::keyClick(boxes[i], Qt::Key_Tab);
  }
  const ColorValue red = makeColor(200, 30, 30);
  ASSERT_EQ(design().data1.backColor(), red);
  QTest::mouseClick(&chooser().sampleButton(), Qt::LeftButton);
  ASSERT_TRUE(sampler().isVisible());
  EXPECT_EQ(sampler().hexValue().text(), "C81E1E");
  EXPECT_EQ(sampler().preview(), red);

  QLabel& box = sampler().sampleBox();
  for (const QPoint at : {QPoint(2, 2), QPoint(10, 10), QPoint(20, 15)})
    send(box, QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton);
  EXPECT_EQ(design().data1.backColor(), red) << "a hover changed the element";
  EXPECT_EQ(sampler().hexValue().text(), "C81E1E");

  // A pick: press, drag out, release.
  send(box, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
  const QPoint outside = box.mapFromGlobal(sampler().frameGeometry().bottomLeft() + QPoint(-40, 60));
  send(box, QEvent::MouseMove, outside, Qt::NoButton, Qt::LeftButton);
  send(box, QEvent::MouseButtonRelease, outside, Qt::LeftButton, Qt::NoButton);
  EXPECT_EQ(design().data1.backColor(), makeColor(0, 0, 255));
  EXPECT_EQ(script.handled(), 0);
}

TEST_F(ColourToolWindows, AWrongHueShowsItsMessageOnceForTheKeyAndOnceForLeavingTheBox) {
  shared().colorChooserMode = true;
  clickSample("data1");
  chooser().activateWindow();
  QApplication::setActiveWindow(&chooser());
  QLineEdit& hue = chooser().hueBox();
  hue.setFocus(Qt::MouseFocusReason);
  hue.selectAll();
  testing::ModalScript script;
  script.then(testing::click("OK")).then(testing::click("OK")).then(testing::click("OK"));
  QTest::keyClicks(&hue, "40");
  EXPECT_EQ(script.handled(), 0);
  QTest::keyClick(&hue, Qt::Key_0);
  waitFor([&] { return script.handled() >= 1; });
  EXPECT_EQ(script.handled(), 1);
  EXPECT_EQ(hue.text(), "400");
  // The marks stop at the strip's top, the field shows red again.
  EXPECT_EQ(colorToRgb(chooser().model().choice().pixel(fieldRight, fieldTop)), (Rgb{255, 0, 0}));
  chooser().activateWindow();
  QApplication::setActiveWindow(&chooser());
  hue.setFocus(Qt::MouseFocusReason);
  QTest::keyClick(&chooser(), Qt::Key_Tab);
  waitFor([&] { return script.handled() >= 2 && chooser().focusWidget() == &hue; });
  QTest::qWait(50);
  EXPECT_EQ(script.handled(), 2) << "one message for leaving the box, none for the message itself";
  EXPECT_EQ(chooser().focusWidget(), &hue);
  // A negative hue becomes 0.
  hue.setText("");
  QTest::keyClicks(&hue, "-5");
  waitFor([&] { return script.handled() >= 3; });
  EXPECT_EQ(script.handled(), 3);
  EXPECT_EQ(hue.text(), "0");
}

TEST_F(ColourToolWindows, TheCloseBoxPutsTheChooserBackAsNewAndOnlyUseShowsItAgain) {
  shared().colorChooserMode = true;
  clickSample("data1");
  chooser().modeButton(ChooserMode::B).click();
  clickSurface({100, 100});
  chooser().close();
  EXPECT_FALSE(chooser().isVisible());
  EXPECT_EQ(chooser().model().mode(), ChooserMode::H);
  EXPECT_TRUE(chooser().modeButton(ChooserMode::H).isChecked());
  EXPECT_EQ(chooser().hueBox().text(), "0");
  EXPECT_EQ(chooser().redBox().text(), "255");
  // In sampler mode a click shows only the sampler.
  shared().colorChooserMode = false;
  shared().colorPickerMode = true;
  clickSample("data2");
  EXPECT_TRUE(sampler().isVisible());
  EXPECT_FALSE(chooser().isVisible());
  // The detail record area also puts the chooser up, top-most.
  wizard->designLogic().showDetailSample();
  QApplication::processEvents();
  clickSample("detailBack");
  EXPECT_EQ(shared().colorTarget, "detailPage");
  EXPECT_TRUE(sampler().isVisible());
  EXPECT_TRUE(chooser().isVisible());
}

}  // namespace
}  // namespace kelo
