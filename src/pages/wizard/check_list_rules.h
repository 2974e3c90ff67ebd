#pragma once

namespace kelo {

class CheckList;
struct SharedState;

// What the pages' check lists share beyond the control itself.

enum class MoveDirection { Up, Down };

// The user leaves a check list: its mirror is rebuilt from the ticks and,
// where the list's edits count as changes (all but the currency list), the
// project is marked changed even when nothing was edited.
void checkListFocusLost(CheckList& list, SharedState& shared, bool marksChanged = true);

// A move button under an ordered check list: the current item moves one
// place with its mark, the mirror is rebuilt in the new order and the
// project is marked changed, also when nothing could move.
void moveCheckListItem(CheckList& list, SharedState& shared, MoveDirection direction);

}  // namespace kelo
