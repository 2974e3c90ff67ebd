/*
 * Shared helpers for the pages' check lists and list boxes. Each edit that counts marks
 * shared.projectChanged, and a move or a focus loss rebuilds the list's mirror after the list
 * itself has changed.
 */
#include "pages/wizard/check_list_rules.h"

#include "model/controls.h"
#include "model/shared_state.h"
#include "services/dialogs.h"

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

void tickNamed(CheckList& list, const std::string& text) {
  // Compares whole texts exactly and never unticks anything, so every duplicate gets ticked and
  // earlier ticks stay.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list.items()[i].text == text) list.setChecked(i, true);
}

void showControls(std::initializer_list<Control*> controls) {
  for (Control* c : controls) c->setVisible(true);
}

bool holdsEntry(const ListBox& list, int n) { return n >= 0 && static_cast<std::size_t>(n) < list.size(); }

bool removeEntryWhenConfirmed(ListBox& list, int n, Dialogs& dialogs, SharedState& shared, std::string_view title) {
  // Marked before the index is checked or the user is asked, so an out-of-range click or a No
  // still counts as a change.
  shared.projectChanged = true;
  if (!holdsEntry(list, n)) return false;
  const MessageAnswer answer = dialogs.msgBox(messageBox("Are you sure you would like to remove this item?",
                                               MessageStyle::YesNo | MessageStyle::Question, std::string(title),
                                               ShadowLevel::Soft));
  if (answer != MessageButton::Yes) return false;
  // The selection is cleared before entry n goes, so no entry is left selected after a removal.
  list.setListIndex(-1);
  list.removeItem(static_cast<std::size_t>(n));
  return true;
}

}  // namespace kelo
