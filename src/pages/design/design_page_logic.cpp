#include "pages/design/design_page_logic.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "base/line_io.h"
#include "base/text.h"
#include "model/design_samples.h"
#include "model/design_themes.h"
#include "model/project_model.h"
#include "model/projectfile/related_readers.h"
#include "pages/design/colour_tools.h"
#include "pages/wizard/help_texts.h"
#include "pages/wizard/number_boxes.h"
#include "pages/wizard/page_windows.h"
#include "services/dialogs.h"
#include "services/file_picker.h"
#include "services/help_viewer.h"
#include "pages/wizard/wizard_services.h"

namespace kelo {

namespace {

constexpr char kPageFilter[] = "HTM (*.htm);;HTML (*.html);;Text file (*.txt)";
constexpr char kProjectFilter[] = "SSS file (*.sss)";

void remind(Dialogs& dialogs, std::string prompt) {
  dialogs.msgBox(messageBox(std::move(prompt), MessageStyle::Information, "Design Reminders", ShadowLevel::Soft));
}

using Help = DesignPageLogic::Help;

// The help marks' balloons.
constexpr HelpEntry<Help> kHelpTexts[] = {
    {Help::GeneralInfo,
     {"Here you can supply information for your generated pages. Welcome remarks which will show up on the "
      "menu page only. The company name heads every page, and Home is the address that the header's home "
      "link and the logout page lead to. Header and Footer name files to be included at the top and bottom "
      "of each page; to leave out the standard header check Omit Default Header. ",
      "General Information", MessageStyle::Information, ShadowLevel::Softer}},
    {Help::BackgroundImage,
     {"This feature allows you to specify an image that you would like to use as a background image on the "
      "generated pages. Enter the path of the image as the generated pages will find it, for example "
      "'../images/mypicture.jpg', and copy the image there when you upload your pages. Check No Repeat to "
      "show the image once instead of repeating it across the page.",
      "Background Image", MessageStyle::Information, ShadowLevel::Softer}},
    {Help::SharedStyles,
     {"This feature will allow you to use another project file to grab preselected color choices. Click the "
      "button beside Shared Styles and pick the project file (.sss) whose design you want: its colors, "
      "color theme, font size, width units, background image and menu bar setting are taken into this page "
      "at once. The project file itself is not changed.",
      "Shares Styles", MessageStyle::Information, ShadowLevel::Softer}},
    {Help::Template,
     {"Simply select a file from your computer to use as a template. It needs a <title> tag, and {data} where "
      "the generated data is to appear. If the template shows images, copy them along with their folders to "
      "the output folder, so that the generated pages find them where the template expects them.",
      "Templates", MessageStyle::Information, ShadowLevel::Softer}},
    {Help::ShowResults,
     {"This allows you to decide in what fashion you would like your Search Results data to be displayed. The "
      "Column option is the default and will display records much like a spreadsheet. The Row option will "
      "display the field and data in a vertical fashion and allows for a thumbnail image to be displayed.",
      "Search Results Display Options", MessageStyle::Information, ShadowLevel::Softer}},
    {Help::FontSize,
     {"This is to specify the font sizes for all of the text that will be showing up on your generated "
      "pages. ",
      "Font Size", MessageStyle::Information, ShadowLevel::Softer}},
    {Help::ColorThemes,
     {"This allows you to choose from several pre-defined color themes for your generated pages.",
      "Color Themes", MessageStyle::Information, ShadowLevel::Softer}},
};

}  // namespace

std::optional<bool> templateHasMarker(const std::string& path, std::string_view marker) {
  if (path.empty()) return false;
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string wanted = lowerAscii(marker);
  std::string line;
  while (readLine(in, line))
    if (lowerAscii(line).find(wanted) != std::string::npos) return true;
  if (in.bad()) return std::nullopt;
  return false;
}

DesignPageLogic::DesignPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit, FilePicker& files,
                                 ColourTools& tools)
    : PageLogic(PageId::Design, model, services, exit), files_(files), tools_(tools) {}

void DesignPageLogic::activate() {
  DesignPage& d = m_.frmDesign;
  // The detail sample keeps its own width boxes in front while it is shown.
  const bool results = !d.detailPage.visible();
  d.ResultsWidth.setVisible(results);
  d.ResultsList.setVisible(results);
  refreshDerivedColours(d);
  d.generalInfoFrame.setVisible(true);
  d.formattingFrame.setVisible(true);
}

void DesignPageLogic::pick(Picker picker) {
  DesignPage& d = m_.frmDesign;
  const bool project = picker == Picker::SharedStyles;
  const auto chosen = files_.pickFile({}, project ? kProjectFilter : kPageFilter, m_.frmGenerate.generateDir.path());
  if (chosen && !chosen->empty()) {
    switch (picker) {
      case Picker::Header: d.personalheader.setText(*chosen); break;
      case Picker::Footer: d.personalfooter.setText(*chosen); break;
      case Picker::Template:
        d.PageTemplate.setText(*chosen);
        checkTemplate();
        break;
      case Picker::SharedStyles:
        d.globalFile.setText(*chosen);
        loadStylesFromProject(m_, services_.dialogs);
        break;
    }
  }
  m_.shared.projectChanged = true;
}

void DesignPageLogic::checkTemplate() {
  TextBox& templ = m_.frmDesign.PageTemplate;
  const auto found = templateHasMarker(templ.text(), "<title>");
  if (found && *found) return;
  templ.setText("");
  // An unreadable file is refused like one without a title, with its own reason.
  remind(services_.dialogs, found ? "There seems to be no <title> tag." : "The template file could not be read.");
}

void DesignPageLogic::explain(Help help) { showHelpText(services_.dialogs, kHelpTexts, help); }

void DesignPageLogic::clickSample(std::string_view control) {
  const auto click = sampleClickOf(control);
  if (!click) return;
  DesignPage& d = m_.frmDesign;
  SharedState& shared = m_.shared;
  const bool detailArea = click->control == "detailBack";
  // The hyperlink text ends the button's rollover only; it hands over its
  // own rollover colour.
  if (click->control == "mockmenuhyperlink") d.mockmenubuttoncolor.setBackColor(d.ghostButton.backColor());
  if (detailArea) d.templates.setListIndex(kCustomColoursTheme);
  shared.colorTarget = std::string(click->key);
  ColourTools& tools = tools_;
  tools.offerColour(shownColour(d, *click));
  if (shared.colorChooserMode) tools.showChooser();
  if (shared.colorPickerMode) tools.showSampler();
  if (detailArea)
    tools.keepChooserOnTop();
  else
    d.templates.setListIndex(kCustomColoursTheme);
}

void DesignPageLogic::pointerOver(std::string_view control) {
  DesignPage& d = m_.frmDesign;
  if (control == "mockmenubuttoncolor" || control == "mockmenuhyperlink")
    previewMenuRollover(d);
  else if (control == "mockmenucolor" || control == "mockpagebackgroundcolor")
    endMenuRollover(d);
  else if (control == "datafill")
    restoreRecordLinks(d);
}

void DesignPageLogic::showDetailSample() {
  DesignPage& d = m_.frmDesign;
  d.detailPage.setVisible(true);
  d.ReportWidth.setVisible(true);
  d.ReportList.setVisible(true);
  d.ResultsWidth.setVisible(false);
  d.ResultsList.setVisible(false);
  d.reportPageClick.setVisible(false);
  d.resultsPageClick.setVisible(true);
  d.sampleLabel.setCaption("Sample Detail Page:");
}

void DesignPageLogic::showResultsSample() {
  DesignPage& d = m_.frmDesign;
  d.detailPage.setVisible(false);
  d.ReportWidth.setVisible(false);
  d.ReportList.setVisible(false);
  d.ResultsWidth.setVisible(true);
  d.ResultsList.setVisible(true);
  d.reportPageClick.setVisible(true);
  d.resultsPageClick.setVisible(false);
  d.sampleLabel.setCaption("Sample Search Results Page:");
}

void DesignPageLogic::themeListReleased() { paintThemeBadge(m_.frmDesign); }

bool DesignPageLogic::next() {
  DesignPage& d = m_.frmDesign;
  readDesignColors(d, m_.designRgb);
  // The global style boxes come only from a loaded project and last one run.
  if (d.globalStyleCheck.ticked()) d.globalStyleCheck.setValue(0);
  if (d.useGlobalStyleCheck.ticked()) d.useGlobalStyleCheck.setValue(0);
  const std::vector<NumberBox> numbers = {{d.recordsPerPage, "Records Per Page", NumberRule::RecordsPerPage},
                                          {d.ResultsWidth, "Results Page Width"},
                                          {d.ReportWidth, "Report Page Width"},
                                          {d.PopupWidth, "Iframe PopUp Width"},
                                          {d.PopupHeight, "Iframe PopUp Height"}};
  // The two samples hold different boxes: the one the refusal names is shown.
  if (const auto refused = firstRefusedBox(numbers)) {
    const TextBox& box = numbers[*refused].box;
    if (&box == &d.ResultsWidth) showResultsSample();
    else if (&box != &d.recordsPerPage) showDetailSample();
  }
  if (!numberBoxesAccepted(services_.dialogs, numbers, "Design Reminders")) return false;
  showPage(PageId::Options);
  return true;
}

void DesignPageLogic::back() { showPage(PageId::Relations); }

}  // namespace kelo
