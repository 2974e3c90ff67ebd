#pragma once

// Ties widgets to the model's controls: the user's edits go to the control
// (which runs its change handling), the control's changes repaint the widget.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QWidget>
#include <functional>

#include "model/controls.h"

namespace kelo {

void bindText(QLineEdit& edit, TextBox& box);
void bindCheck(QCheckBox& check, CheckBox& box);
// Options of one group may all be unselected, as the model allows.
void bindOption(QRadioButton& radio, OptionButton& option);
void bindCaption(QLabel& label, Label& control);
// The widget is shown while the control is visible.
void bindVisible(QWidget& widget, Control& control);
// Runs `repaint` after each change of the control while `owner` exists.
void followControl(Control& control, QObject& owner, std::function<void()> repaint);

}  // namespace kelo
