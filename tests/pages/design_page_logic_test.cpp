/*
 * Tests the Design page logic by driving it through a real ProjectModel, fake wizard services
 * (windows, dialogs, help), a fake file picker and a recording set of colour tools. Each test
 * calls the page's actions, such as next, back, pick, clickSample, pointerOver, activate, explain
 * and close. It then checks the design colours held in the model, the state of the page's
 * controls, the dialogs raised and which page ends up on show. Several tests also check whether an
 * action sets the shared projectChanged flag, so the flag is cleared before the step under test.
 */
#include "pages/design/design_page_logic.h"

#include <gtest/gtest.h>

#include "model/design_samples.h"
#include "model/design_themes.h"
#include "model/project_model.h"
#include "model/projectfile/project_writer.h"
#include "pages/design/colour_tools.h"
#include "pages/wizard/exit_wizard.h"
#include "support/fake_file_picker.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

using testing::FakeFilePicker;
using testing::FakeWizardServices;
using testing::TempDir;
using testing::writeFile;
using E = DesignElement;

// Records what the colour tools were asked, in order.
class RecordingTools : public ColourTools {
 public:
  // Each override appends one string in call order; offer formats the colour with std::to_string,
  // so tests build expected entries by formatting the expected colour the same way.
  void offerColour(ColorValue c) override { calls.push_back("offer " + std::to_string(c)); }
  void showChooser() override { calls.push_back("chooser"); }
  void showSampler() override { calls.push_back("sampler"); }
  void keepChooserOnTop() override { calls.push_back("chooser on top"); }
  std::vector<std::string> calls;
};

// Members are built in declaration order, so m, fakes, exit, files and tools all exist before
// logic takes references to them; d is a reference into the model, not a copy.
struct DesignFixture : ::testing::Test {
  ProjectModel m;
  FakeWizardServices fakes;
  ExitWizard exit{m, fakes.services};
  FakeFilePicker files;
  RecordingTools tools;
  DesignPageLogic logic{m, fakes.services, exit, files, tools};
  DesignPage& d = m.frmDesign;

  // Places the Design window at left 120, top 80 and shows it. It then clears projectChanged so
  // that later checks see only what the step under test sets.
  void onDesignPage() {
    fakes.windows.move(PageId::Design, 120, 80);
    fakes.windows.show(PageId::Design);
    m.shared.projectChanged = false;
  }
  // Returns an empty string when no dialog has been shown, so tests can call it before anything
  // appears.
  std::string lastMessage() const {
    return fakes.dialogs.shown.empty() ? std::string() : fakes.dialogs.shown.back().prompt;
  }
};

// Next copies the painted sample colours into designRgb and unticks global styles before it
// validates Records Per Page; that is why these effects are expected even though this Next is
// refused.
TEST_F(DesignFixture, NextCapturesColoursUnticksGlobalStylesThenChecksRecordsPerPage) {
  onDesignPage();
  paintElement(d, "data2", makeColor(10, 20, 30));
  // Set straight into the model rather than painted; the test expects Next to leave this value as
  // it is.
  m.designRgb[E::tableBorderRgb] = {1, 2, 3};
  d.globalStyleCheck.setValue(1);
  EXPECT_TRUE(d.useGlobalStyleCheck.ticked());  // ticking the one ticks the other
  // Cleared after each edit so that the later projectChanged check proves Next itself sets the
  // flag.
  m.shared.projectChanged = false;
  d.recordsPerPage.setText("abc");
  m.shared.projectChanged = false;

  // A false return means Next was refused and the Design page stays on show.
  EXPECT_FALSE(logic.next());
  EXPECT_EQ(m.designRgb[E::data2Rgb], (RgbTriple{10, 20, 30}));
  EXPECT_EQ(m.designRgb[E::tableBorderRgb], (RgbTriple{1, 2, 3}));
  EXPECT_FALSE(d.globalStyleCheck.ticked());
  EXPECT_FALSE(d.useGlobalStyleCheck.ticked());
  EXPECT_TRUE(m.shared.projectChanged);
  ASSERT_EQ(fakes.dialogs.shown.size(), 1u);
  EXPECT_EQ(lastMessage(), "Please enter a number in the Records Per Page field and try again.");
  EXPECT_EQ(fakes.dialogs.shown[0].title, "Design Reminders");
  EXPECT_EQ(fakes.dialogs.shown[0].style, MessageStyle::Information);
  EXPECT_EQ(fakes.dialogs.shown[0].shadowLevel, ShadowLevel::Soft);
  EXPECT_EQ(d.recordsPerPage.text(), "abc");
  EXPECT_EQ(fakes.windows.shownPage(), PageId::Design);

  // Blanks around the digits are accepted but not trimmed: the box still reads " 25 " after Next.
  d.recordsPerPage.setText(" 25 ");
  EXPECT_TRUE(logic.next());
  EXPECT_EQ(fakes.windows.shownPage(), PageId::Options);
  // The Options page takes the Design page's left position of 120, set by onDesignPage.
  EXPECT_EQ(fakes.windows.state(PageId::Options).left, 120);
  EXPECT_EQ(d.recordsPerPage.text(), " 25 ");
}

// Back takes no colours from the sample: data1 keeps the model's starting value {210, 223, 234}
// until a later Next copies the painted {1, 1, 1}. An empty Records Per Page raises no dialog.
TEST_F(DesignFixture, AnEmptyRecordsPerPagePassesAndBackCapturesNothing) {
  onDesignPage();
  d.recordsPerPage.setText("");
  paintElement(d, "data1", makeColor(1, 1, 1));
  logic.back();
  EXPECT_EQ(fakes.windows.shownPage(), PageId::Relations);
  EXPECT_EQ(m.designRgb[E::data1Rgb], (RgbTriple{210, 223, 234}));
  // Back left Relations on show, so the window switch is simulated before Next is pressed again.
  fakes.windows.change(PageId::Relations, PageId::Design);
  EXPECT_TRUE(logic.next());
  EXPECT_TRUE(fakes.dialogs.shown.empty());
  EXPECT_EQ(m.designRgb[E::data1Rgb], (RgbTriple{1, 1, 1}));
}

// Each case names a width box through a member pointer. detailShown says which sample the box lies
// on, and the refused text must come back unchanged in that box. "-5" and "100%" are refused, so
// only digits with surrounding blanks, or an empty box, pass.
TEST_F(DesignFixture, NextRefusesLettersInEveryWidthBoxAndShowsTheSampleThatHoldsIt) {
  struct Case {
    TextBox DesignPage::*box;
    const char* text;
    const char* message;
    bool detailShown;  // the sample the refused box lies on
  };
  const Case cases[] = {
      {&DesignPage::ResultsWidth, "wide", "Please enter a number in the Results Page Width field and try again.",
       false},
      {&DesignPage::ResultsWidth, "100%", "Please enter a number in the Results Page Width field and try again.",
       false},
      {&DesignPage::ReportWidth, "650px", "Please enter a number in the Report Page Width field and try again.", true},
      {&DesignPage::PopupWidth, "abc", "Please enter a number in the Iframe PopUp Width field and try again.", true},
      {&DesignPage::PopupHeight, "-5", "Please enter a number in the Iframe PopUp Height field and try again.", true},
  };
  for (const Case& c : cases) {
    // A fresh model and fresh services per case keep one case's refusal and dialog count from
    // carrying into the next; only the fixture's picker and tools are shared.
    ProjectModel model;
    FakeWizardServices services;
    ExitWizard quit{model, services.services};
    DesignPageLogic page{model, services.services, quit, files, tools};
    services.windows.show(PageId::Design);
    // The other sample is the one on show when Next is pressed.
    if (c.detailShown) page.showResultsSample(); else page.showDetailSample();
    DesignPage& design = model.frmDesign;
    (design.*c.box).setText(c.text);
    EXPECT_FALSE(page.next()) << c.text;
    ASSERT_EQ(services.dialogs.shown.size(), 1u) << c.text;
    EXPECT_EQ(services.dialogs.shown[0].prompt, c.message);
    EXPECT_EQ(services.dialogs.shown[0].title, "Design Reminders");
    EXPECT_EQ(services.windows.shownPage(), PageId::Design);
    // This visibility check proves that Next switched to the sample holding the refused box.
    EXPECT_EQ(design.detailPage.visible(), c.detailShown) << c.text;
    EXPECT_EQ((design.*c.box).visible(), true) << c.text;
    EXPECT_EQ((design.*c.box).text(), c.text);

    // Digits, blanks around them and an empty box go on.
    for (const char* fine : {" 80 ", ""}) {
      (design.*c.box).setText(fine);
      // A passing Next moved the window to Options, so Design is shown again before each try.
      services.windows.show(PageId::Design);
      EXPECT_TRUE(page.next()) << fine;
      EXPECT_EQ(services.windows.shownPage(), PageId::Options);
    }
    // Still one dialog: the accepted texts added none.
    EXPECT_EQ(services.dialogs.shown.size(), 1u);
  }
}

// templateHasMarker returns true or false when the file can be read and nullopt when it cannot.
// The marker is matched without regard to case and on lines ended by CRLF, LF or CR. A tag broken
// by a line break is not found under any of the three endings.
TEST_F(DesignFixture, TheTemplateMarkerIsFoundOnAnyLineEndAndInAnyCase) {
  TempDir dir;
  struct Case {
    const char* bytes;
    bool found;
  };
  const Case cases[] = {
      {"<html>\r\n<head><TITLE>x</TITLE>\r\n{data}", true},
      {"<html>\n<head>\n<title>x</title>\n", true},
      {"<html>\r<head>\r<Title>x</Title>\r", true},
      {"<html>\r\n<ti\r\ntle>\r\n", false},
      {"<html>\n<ti\ntle>", false},
      {"<html>\r<ti\rtle>", false},
      {"", false},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Gives each case its own file: t0.htm, t1.htm and so on.
    const auto path = dir / ("t" + std::to_string(n++) + ".htm");
    writeFile(path, c.bytes);
    EXPECT_EQ(templateHasMarker(path.string(), "<title>"), std::optional<bool>(c.found)) << c.bytes;
  }
  // An empty path reports false rather than nullopt.
  EXPECT_EQ(templateHasMarker("", "<title>"), std::optional<bool>(false));
  EXPECT_EQ(templateHasMarker((dir / "missing.htm").string(), "<title>"), std::nullopt);
  // A folder cannot be read as a file, so it gives nullopt just as a missing file does.
  EXPECT_EQ(templateHasMarker(dir.path().string(), "<title>"), std::nullopt);
}

// The six scripted answers are used in order: template good, template cancel, template without
// <title>, template missing, header, shared styles cancel. Every request is expected to start in
// the Generate page's output folder.
TEST_F(DesignFixture, PickersStartInTheOutputFolderAndAlwaysMarkTheProjectChanged) {
  TempDir dir;
  m.frmGenerate.generateDir.setPath(dir.path().string());
  const auto good = dir / "good.htm";
  const auto bad = dir / "bad.htm";
  writeFile(good, "<html><title>t</title>{data}</html>\n");
  writeFile(bad, "<html>{data}</html>\n");

  files.answers = {good.string(), std::nullopt, bad.string(), (dir / "gone.htm").string(), "/x/head.htm",
                   std::nullopt};
  onDesignPage();
  logic.pick(DesignPageLogic::Picker::Template);
  EXPECT_EQ(d.PageTemplate.text(), good.string());
  EXPECT_TRUE(fakes.dialogs.shown.empty());

  // Cancel keeps the template and still marks the project changed.
  m.shared.projectChanged = false;
  logic.pick(DesignPageLogic::Picker::Template);
  EXPECT_EQ(d.PageTemplate.text(), good.string());
  EXPECT_TRUE(m.shared.projectChanged);

  logic.pick(DesignPageLogic::Picker::Template);
  // A template without the marker clears the box instead of keeping the previous choice.
  EXPECT_EQ(d.PageTemplate.text(), "");
  EXPECT_EQ(lastMessage(), "There seems to be no <title> tag.");
  EXPECT_EQ(fakes.dialogs.shown.back().title, "Design Reminders");

  // A file that cannot be read is refused the same way, never a crash.
  logic.pick(DesignPageLogic::Picker::Template);
  EXPECT_EQ(d.PageTemplate.text(), "");
  EXPECT_EQ(lastMessage(), "The template file could not be read.");

  logic.pick(DesignPageLogic::Picker::Header);
  // The header path is taken as given even though no such file exists; the header picker is not
  // expected to read the file.
  EXPECT_EQ(d.personalheader.text(), "/x/head.htm");
  m.shared.projectChanged = false;
  logic.pick(DesignPageLogic::Picker::SharedStyles);
  // A cancelled shared-styles pick still marks the project changed and leaves globalFile empty.
  EXPECT_TRUE(m.shared.projectChanged);
  EXPECT_EQ(d.globalFile.text(), "");

  ASSERT_EQ(files.asked.size(), 6u);
  for (const auto& r : files.asked) EXPECT_EQ(r.startFolder, dir.path().string());
  // Entry 0 is the template request and entry 5 the shared-styles one, which asks only for .sss
  // files.
  EXPECT_EQ(files.asked[0].filter, "HTM (*.htm);;HTML (*.html);;Text file (*.txt)");
  EXPECT_EQ(files.asked[5].filter, "SSS file (*.sss)");
}

// Saves a real project with saveProject, then makes two broken copies of its file. Loading either
// copy must show the load error and change nothing. The checked values (designRgb, no theme -1,
// FtSize 1, empty background) are the fixture model's own starting state.
TEST_F(DesignFixture, ASharedStyleFileIsTakenWholeOrNotAtAll) {
  TempDir dir;
  // A project in Olive with a hidden menu bar and its own background.
  ProjectModel source;
  source.frmDesign.templates.setListIndex(4);
  source.frmDesign.hideMenu.setValue(1);
  source.frmDesign.styleBackgroundImage.setText("../images/bg.jpg");
  source.frmDesign.FtSize.setListIndex(2);
  source.frmSave.saveDir.setPath(dir.path().string());
  source.frmSave.projectName.setText("olive");
  testing::ScriptedDialogs quiet;
  ASSERT_TRUE(saveProject(source, quiet));
  const auto olive = dir / "olive.sss";

  // The same file cut short, and one with a font size out of range.
  const std::string text = testing::readFile(olive);
  // Keeps only the first half of the text, so the file ends partway through.
  writeFile(dir / "short.sss", text.substr(0, text.size() / 2));
  std::string badFont = text;
  // Finds the "Font Size Choice" line, whose stored value is 2, and turns that digit into 7, a
  // value the test expects loading to reject.
  const auto at = badFont.find("2, Font Size Choice");
  ASSERT_NE(at, std::string::npos);
  badFont.replace(at, 1, "7");
  writeFile(dir / "badfont.sss", badFont);

  for (const char* broken : {"short.sss", "badfont.sss"}) {
    files.answers = {(dir / broken).string()};
    const DesignColours before = m.designRgb;
    logic.pick(DesignPageLogic::Picker::SharedStyles);
    EXPECT_EQ(lastMessage(), "An error occurred loading this project file.") << broken;
    EXPECT_EQ(m.designRgb, before) << broken;
    EXPECT_EQ(d.templates.listIndex(), -1) << broken;
    EXPECT_EQ(d.FtSize.listIndex(), 1) << broken;
    EXPECT_EQ(d.styleBackgroundImage.text(), "") << broken;
  }

  files.answers = {olive.string()};
  // The intact file loads whole: the theme index, colours, menu flag, font size and background
  // image all come back.
  logic.pick(DesignPageLogic::Picker::SharedStyles);
  EXPECT_EQ(d.templates.listIndex(), 4);
  EXPECT_EQ(m.designRgb[E::menuRgb], (RgbTriple{72, 71, 3}));
  EXPECT_EQ(d.data1.backColor(), makeColor(220, 221, 185));
  EXPECT_TRUE(d.hideMenu.ticked());
  // With the menu hidden, the mock menu colour control is hidden as well.
  EXPECT_FALSE(d.mockmenucolor.visible());
  EXPECT_EQ(d.FtSize.listIndex(), 2);
  EXPECT_EQ(d.styleBackgroundImage.text(), "../images/bg.jpg");
}

// A click maps the control's name to an element key, for example "datalink2back" to "data2". It
// selects the Custom Colours theme, marks the project changed and offers the element's current
// colour to the tools. The chooser opens when colorChooserMode is set.
TEST_F(DesignFixture, AnElementClickSetsTheTargetOffersItsColourAndSelectsCustomColors) {
  d.templates.setListIndex(3);
  m.shared.colorChooserMode = true;
  m.shared.colorPickerMode = false;
  m.shared.projectChanged = false;
  logic.clickSample("datalink2back");
  EXPECT_EQ(m.shared.colorTarget, "data2");
  EXPECT_EQ(d.templates.listIndex(), kCustomColoursTheme);
  EXPECT_TRUE(m.shared.projectChanged);
  EXPECT_EQ(tools.calls, (std::vector<std::string>{"offer " + std::to_string(d.data2.backColor()), "chooser"}));
  // Custom Colors changed no colour: Autumn's second row stays.
  EXPECT_EQ(d.data2.backColor(), makeColor(252, 225, 135));

  // Fore colours go to the tools for texts; the sampler opens in its mode.
  tools.calls.clear();
  m.shared.colorChooserMode = false;
  m.shared.colorPickerMode = true;
  // A text control offers its fore colour, and with colorPickerMode set the sampler opens instead
  // of the chooser.
  logic.clickSample("detailfieldText2");
  EXPECT_EQ(m.shared.colorTarget, "detailText");
  EXPECT_EQ(tools.calls,
            (std::vector<std::string>{"offer " + std::to_string(d.detailfieldText2.foreColor()), "sampler"}));

  // The detail area selects the theme first and keeps the chooser on top.
  tools.calls.clear();
  d.templates.setListIndex(0);
  // Clicking the detail area adds a third call that keeps the chooser on top.
  logic.clickSample("detailBack");
  EXPECT_EQ(m.shared.colorTarget, "detailPage");
  EXPECT_EQ(d.templates.listIndex(), kCustomColoursTheme);
  EXPECT_EQ(tools.calls, (std::vector<std::string>{"offer " + std::to_string(d.detailBack.backColor()), "sampler",
                                                   "chooser on top"}));

  // Controls that are not clickable do nothing.
  tools.calls.clear();
  // "detailPage" is an element key but not a clickable control name, so clicking it does nothing;
  // colorTarget stays at the value from the previous click.
  for (const char* dead : {"ghostButton", "detailPage", "detailFieldname1", "mocktablebordercolor", "datafill"})
    logic.clickSample(dead);
  EXPECT_TRUE(tools.calls.empty());
  EXPECT_EQ(m.shared.colorTarget, "detailPage");
}

// Hovering shows the link in its hover colour, and the click offers that colour, 4. The click also
// puts the menu button back to its normal colour, 1. Moving the pointer onto the page background
// puts the link back to its normal colour, 3.
TEST_F(DesignFixture, TheMenuHyperlinkEndsTheButtonPreviewAndHandsOverItsRolloverColour) {
  paintElement(d, "menubutton", makeColor(1, 1, 1));
  paintElement(d, "menubuttonhover", makeColor(2, 2, 2));
  paintElement(d, "menuhyperlink", makeColor(3, 3, 3));
  paintElement(d, "menuhyperlinkhover", makeColor(4, 4, 4));
  logic.pointerOver("mockmenuhyperlink");
  logic.clickSample("mockmenuhyperlink");
  EXPECT_EQ(d.mockmenubuttoncolor.backColor(), makeColor(1, 1, 1));
  EXPECT_EQ(d.mockmenuhyperlink.foreColor(), makeColor(4, 4, 4));
  EXPECT_EQ(tools.calls.front(), "offer " + std::to_string(makeColor(4, 4, 4)));
  logic.pointerOver("mockpagebackgroundcolor");
  EXPECT_EQ(d.mockmenuhyperlink.foreColor(), makeColor(3, 3, 3));
}

// Every entry in clickableSampleControls must set its own key as the target and switch the theme
// list to Custom Colours.
TEST_F(DesignFixture, EveryClickableControlSelectsItsElement) {
  m.shared.colorChooserMode = true;
  for (const SampleClick& c : clickableSampleControls()) {
    d.templates.setListIndex(0);
    logic.clickSample(c.control);
    EXPECT_EQ(m.shared.colorTarget, c.key) << c.control;
    EXPECT_EQ(d.templates.listIndex(), kCustomColoursTheme) << c.control;
  }
}

// The results sample shows by default with widths "100" and "650". Showing the detail sample also
// shows the switch that leads back to results. Activation keeps whichever sample is on show, and
// neither switch marks the project changed.
TEST_F(DesignFixture, TheSwitchShowsOneSampleAndActivationKeepsItsBoxes) {
  EXPECT_TRUE(d.ResultsWidth.visible());
  EXPECT_FALSE(d.ReportWidth.visible());
  EXPECT_EQ(d.ResultsWidth.text(), "100");
  EXPECT_EQ(d.ReportWidth.text(), "650");
  m.shared.projectChanged = false;
  logic.showDetailSample();
  EXPECT_TRUE(d.detailPage.visible());
  EXPECT_TRUE(d.ReportList.visible());
  EXPECT_FALSE(d.ResultsList.visible());
  EXPECT_TRUE(d.resultsPageClick.visible());
  EXPECT_FALSE(d.reportPageClick.visible());
  EXPECT_EQ(d.sampleLabel.caption(), "Sample Detail Page:");
  logic.activate();
  EXPECT_FALSE(d.ResultsWidth.visible());
  logic.showResultsSample();
  EXPECT_FALSE(d.detailPage.visible());
  EXPECT_TRUE(d.ResultsWidth.visible());
  EXPECT_EQ(d.sampleLabel.caption(), "Sample Search Results Page:");
  EXPECT_FALSE(m.shared.projectChanged);
}

// After activate, the badge parts take these colours: Line8 the menu button, Frame2 the menu,
// Line4 data1 and Line7 data2. The test checks Line9 against the hover colour after the theme list
// is released.
TEST_F(DesignFixture, ActivationAndTheThemeListReleaseRecolourTheBadge) {
  paintElement(d, "menubutton", makeColor(1, 1, 1));
  paintElement(d, "menubuttonhover", makeColor(2, 2, 2));
  paintElement(d, "menu", makeColor(3, 3, 3));
  logic.activate();
  EXPECT_EQ(d.Line8.backColor(), makeColor(1, 1, 1));
  EXPECT_EQ(d.Frame2.backColor(), makeColor(3, 3, 3));
  EXPECT_EQ(d.Line4.backColor(), d.data1.backColor());
  EXPECT_EQ(d.Line7.backColor(), d.data2.backColor());
  logic.themeListReleased();
  EXPECT_EQ(d.Line9.backColor(), makeColor(2, 2, 2));
}

// Choosing rows sets the vertical flag to 1, and choosing rows again leaves the Options page
// alone. A switch to columns sets the flag to 0 and clears the three thumbnail settings; returning
// to rows does not clear them.
TEST_F(DesignFixture, ColumnsAfterRowsClearsTheResultsThumbnailsOnTheOptionsPage) {
  d.resultsRowsOption.select();
  EXPECT_EQ(d.SearchResultsVerticalCheck.value(), 1);
  m.frmOptions.includeThumbsOnResultsCheck.setValue(1);
  m.frmOptions.thumbnailField.setText("photo");
  m.frmOptions.thumbExtCheck.setValue(1);
  d.resultsRowsOption.select();
  EXPECT_EQ(m.frmOptions.thumbnailField.text(), "photo");
  d.resultsColumnsOption.select();
  EXPECT_EQ(d.SearchResultsVerticalCheck.value(), 0);
  EXPECT_FALSE(m.frmOptions.includeThumbsOnResultsCheck.ticked());
  EXPECT_EQ(m.frmOptions.thumbnailField.text(), "");
  EXPECT_FALSE(m.frmOptions.thumbExtCheck.ticked());
  m.frmOptions.thumbnailField.setText("photo");
  d.resultsRowsOption.select();
  EXPECT_EQ(m.frmOptions.thumbnailField.text(), "photo");
}

TEST_F(DesignFixture, HelpTextsTopicAndClose) {
  logic.explain(DesignPageLogic::Help::ShowResults);
  logic.explain(DesignPageLogic::Help::FontSize);
  ASSERT_EQ(fakes.dialogs.shown.size(), 2u);
  EXPECT_EQ(fakes.dialogs.shown[0].title, "Search Results Display Options");
  EXPECT_EQ(fakes.dialogs.shown[1].prompt,
            "This is to specify the font sizes for all of the text that will be showing up on your generated pages. ");
  EXPECT_EQ(fakes.dialogs.shown[1].shadowLevel, ShadowLevel::Softer);
  logic.explain(DesignPageLogic::Help::GeneralInfo);
  // rfind from position 0 returns 0 only when the message starts with the given text, so this is a
  // prefix check.
  EXPECT_EQ(lastMessage().rfind("Here you can supply information for your generated pages.", 0), 0u);
  logic.help();
  EXPECT_EQ(fakes.help.topics, std::vector<int>{1600});
  m.shared.projectChanged = false;
  // With no changes, close records Design as the current page and quits once without asking.
  logic.close();
  EXPECT_EQ(m.shared.currentPage, PageId::Design);
  EXPECT_EQ(fakes.quits, 1);
}

// Answering Yes to the exit question saves the project. The painted page font is first copied into
// designRgb, so the saved file holds "12,34,56".
TEST_F(DesignFixture, SavingFromTheExitQuestionKeepsTheSampleColours) {
  TempDir dir;
  m.frmSave.saveDir.setPath(dir.path().string());
  m.frmSave.projectName.setText("p");
  paintElement(d, "pagefont", makeColor(12, 34, 56));
  m.shared.projectChanged = true;
  fakes.dialogs.answer(MessageButton::Yes);
  logic.close();
  EXPECT_EQ(m.designRgb[E::pageFontRgb], (RgbTriple{12, 34, 56}));
  EXPECT_NE(testing::readFile(dir / "p.sss").find("12,34,56"), std::string::npos);
}

}  // namespace
}  // namespace kelo
