#pragma once

#include "pages/wizard/page_logic.h"

namespace kelo {

class CheckList;
class ProjectModel;
class ExitWizard;
struct WizardServices;
enum class MoveDirection;

enum class FieldsHelp { Search, Report, Detail, Currency };

// The Fields page's handlers beyond the page chrome: All and None on the
// detail list, the key that Access and MySQL tables without auto-increment
// keep ticked, the move buttons and focus loss of the four check lists, and
// Next, which prepares the search ranges, column totals and rich-text fields
// of the later pages from fresh mirrors.
class FieldsPageLogic : public PageLogic {
 public:
  FieldsPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit);

  void all();
  void none();
  // The release of a mouse button on the detail list.
  void detailMouseUp();
  void move(CheckList& list, MoveDirection direction);
  void listFocusLost(CheckList& list);

  // The three ordered lists' mirrors from their ticks; run first by Next, Back and Close so
  // a button that takes no focus never reads a stale mirror.
  void refreshMirrors();
  void next();
  void back();
  void explain(FieldsHelp which);

 private:
  bool settleBeforeClose() override;
  void tickKeyWhenTyped();
};

}  // namespace kelo
