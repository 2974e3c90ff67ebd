#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include "pages/wizard/page_logic.h"

namespace kelo {

class ColourTools;
class ExitWizard;
class FilePicker;
class ProjectModel;
struct WizardServices;

// True when some line of the file holds `marker`, compared without regard
// to case (a marker split over two lines is not found); false for an empty
// path. Nothing when the file cannot be read.
std::optional<bool> templateHasMarker(const std::string& path, std::string_view marker);

// The Design page's handlers: its file pickers, help texts, the clickable
// sample page, the theme list's badge, Next, Back, Help and Close.
class DesignPageLogic : public PageLogic {
 public:
  enum class Picker { Header, Footer, Template, SharedStyles };
  enum class Help { GeneralInfo, BackgroundImage, SharedStyles, Template, ShowResults, FontSize, ColorThemes };

  DesignPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit, FilePicker& files,
                  ColourTools& tools);

  // Each time the page is shown.
  void activate();
  void pick(Picker picker);
  void explain(Help help);

  // The sample page: a click (press and release on one control), the
  // pointer moving over a control, and the switch between its two views.
  void clickSample(std::string_view control);
  void pointerOver(std::string_view control);
  void showDetailSample();
  void showResultsSample();
  // A mouse button released over the theme list.
  void themeListReleased();

  // False when the page stays.
  bool next();
  void back();

  ColourTools& colourTools() { return tools_; }
  void setColourTools(ColourTools& tools) { tools_ = tools; }

 private:
  void checkTemplate();

  FilePicker& files_;
  std::reference_wrapper<ColourTools> tools_;
};

}  // namespace kelo
