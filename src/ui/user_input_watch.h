#pragma once

// Tells a list's own changes of its current row (focus arriving, rows being
// filled, a program setting it) from the user's: a mouse button or a key
// pressed on the list. Only the user's changes are choices.

#include <QAbstractItemView>

namespace kelo {

// Watches the view's mouse and key input from now on (once per view).
void watchUserInput(QAbstractItemView& view);
// True while the view handles the user's mouse or key input.
bool userIsActing(const QAbstractItemView& view);
// A view with no current row keeps none when it takes the focus (Qt would
// make its first row current, which looks like a choice nobody made).
void keepNoCurrentRowOnFocus(QAbstractItemView& view);

}  // namespace kelo
