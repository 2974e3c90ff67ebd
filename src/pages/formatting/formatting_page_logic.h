#pragma once

#include <cstddef>
#include "pages/wizard/page_logic.h"

namespace kelo {

class ExitWizard;
class ProjectModel;
struct WizardServices;

// The Field display page's handlers: labels and tooltips of the fields, the
// view switches, the exclusive date format, the help texts and the row.
class FormattingPageLogic : public PageLogic {
 public:
  enum class Help { Format, DateFormatting, TwoColumns, HtmlArea };

  FormattingPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit);

  // Each time the page is shown: label mode shows no tooltip list.
  void activate();
  void showLabels();
  void showTooltips();
  void chooseTooltipPage(int index);

  // A click on entry n of the label list: the label input box.
  void editLabel(int n);
  // A click on entry n of the tooltip list in view: the tooltip box, or the
  // "Attention" message for a field the forms do not show.
  void editTooltip(int n);
  // A click on date format i ticks it alone.
  void chooseDateFormat(int i);
  void explain(Help help);

  void next();
  void back();
};

}  // namespace kelo
