#pragma once

// List boxes and check lists of the model shown in QListWidgets. The user's
// choices go to the control (so its handlers run); the control's changes
// refill the widget without raising its signals again.

#include <QListWidget>
#include <functional>

#include "model/controls.h"

namespace kelo {

// The selected row follows the list's position both ways.
void bindListRows(QListWidget& widget, ListBox& list);
// The same for a list whose choice is kept in a text box (the table, key or
// sort field of a loaded project): while the list has no position, the row
// holding the chosen text is highlighted. That only shows the choice; the
// user's click on the row still chooses it.
void bindListRows(QListWidget& widget, ListBox& list, TextBox& chosen);

// Ticks follow the check list. A user's tick on item i runs `clicked(i)`,
// which changes the model (the widget then repaints from it).
// A list one row high that the user scrolls and clicks: exactly one row shows.
void fitOneRow(QListWidget& widget);

void bindCheckRows(QListWidget& widget, CheckList& list, std::function<void(int)> clicked);

}  // namespace kelo
