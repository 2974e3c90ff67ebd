#pragma once

#include "pages/wizard/page_logic.h"

namespace kelo {

class ExitWizard;
class ProjectModel;
struct WizardServices;

// The Advanced options page's handlers: the query builder and its list, the
// search ranges and column totals re-ticked each time the page is shown, the
// help balloons and the row.
class AdvancedPageLogic : public PageLogic {
 public:
  enum class Help { QueryBuilder, SearchRanges, ColumnTotals };

  AdvancedPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit);

  // Each time the page is shown, however it is reached: the check lists are
  // ticked again from their mirrors and the mirrors rebuilt from them.
  void activate();

  // The builder's field or operator chosen with the mouse.
  void chooseField(int index);
  void chooseOperator(int index);
  // The expression from the chosen field, operator and typed value.
  void rebuildExpression();
  void addQuery();
  // A click on entry n of the query list offers to remove it.
  void removeQuery(int n);
  void explain(Help help);

  void next();
  void back();
};

}  // namespace kelo
