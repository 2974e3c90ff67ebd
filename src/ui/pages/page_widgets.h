#pragma once

// Small helpers the option pages share for placing their widgets.

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRect>
#include <QString>
#include <functional>
#include <initializer_list>

#include "model/controls.h"
#include "ui/picture_button.h"

namespace kelo {

QFont pagePixelFont(int pixels, bool bold = false);

// A caption in plain text at its place.
void placeCaption(QLabel& label, const QString& text, QRect place);
// A caption that follows a model label's text and visibility.
void placeLabel(QLabel& label, Label& control, QRect place);

// A list of the model shown at its place: the user's row is the list's
// position, the model's changes refill it, it shows while the control is
// visible; long items scroll sideways.
void placeList(QListWidget& widget, ListBox& list, QRect place, const QString& toolTip = {});

// A text box only the page's handlers write, shown while the control is.
void placeLockedText(QLineEdit& edit, TextBox& box, QRect place, const QString& toolTip = {});

// A help mark at its place in its frame: it does not sink when pressed, a
// click runs `explain`.
void placeHelpMark(PictureButton& mark, QPoint at, std::function<void()> explain);

// Tab goes from each widget to the next one named.
void chainTabs(std::initializer_list<QWidget*> order);

// The bold blue "Optional" mark of the optional pages.
void placeOptionalMark(QLabel& label, QRect place);

}  // namespace kelo
