#include "pages/wizard/check_list_rules.h"

#include "model/controls.h"
#include "model/shared_state.h"

namespace kelo {

void checkListFocusLost(CheckList& list, SharedState& shared, bool marksChanged) {
  list.syncMirror();
  if (marksChanged) shared.projectChanged = true;
}

void moveCheckListItem(CheckList& list, SharedState& shared, MoveDirection direction) {
  if (direction == MoveDirection::Up)
    list.moveUp();
  else
    list.moveDown();
  list.syncMirror();
  shared.projectChanged = true;
}

}  // namespace kelo
