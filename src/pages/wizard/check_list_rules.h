#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace kelo {

class CheckList;
class Control;
class Dialogs;
class ListBox;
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

// Ticks every item that reads `text` (a saved choice found again).
void tickNamed(CheckList& list, const std::string& text);

// Shows each control: the next step of a page's builder appears.
void showControls(std::initializer_list<Control*> controls);

// True when the list has an entry at index n.
bool holdsEntry(const ListBox& list, int n);

// A click on entry n of a page's list of built entries: the project counts
// as changed, and the entry goes once the user answers Yes to the question
// under `title`. True when it went.
bool removeEntryWhenConfirmed(ListBox& list, int n, Dialogs& dialogs, SharedState& shared, std::string_view title);

}  // namespace kelo
