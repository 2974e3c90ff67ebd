/*
 * Each bind function first copies the control's value into the widget. It then sends user edits to
 * the control through guarded, and registers an onUpdate callback that pushes the control's later
 * changes back into the widget.
 */
#include "ui/control_bindings.h"
#include "ui/exception_boundary.h"

#include <QPointer>

namespace kelo {

// The model outlives every view and may still report changes after a view is
// closed: each update checks that its widget is still there.

void bindText(QLineEdit& edit, TextBox& box) {
  edit.setText(QString::fromStdString(box.text()));
  QObject::connect(&edit, &QLineEdit::textEdited, &edit, guarded([&box](const QString& t) { box.setText(t.toStdString()); }));
  QPointer<QLineEdit> guard(&edit);
  box.onUpdate([guard, &box] {
    if (!guard) return;
    const QString t = QString::fromStdString(box.text());
    // Compared first because setText moves the cursor; setText does not emit textEdited, so there
    // is no echo back into the box.
    if (guard->text() != t) guard->setText(t);
  });
}

void bindCheck(QCheckBox& check, CheckBox& box) {
  check.setChecked(box.ticked());
  QObject::connect(&check, &QCheckBox::clicked, &check, guarded([&box](bool on) { box.setValue(on ? 1 : 0); }));
  QPointer<QCheckBox> guard(&check);
  box.onUpdate([guard, &box] {
    if (guard && guard->isChecked() != box.ticked()) guard->setChecked(box.ticked());
  });
}

void bindOption(QRadioButton& radio, OptionButton& option) {
  // Qt must not uncheck sibling buttons itself; the model alone decides which option is selected.
  radio.setAutoExclusive(false);
  radio.setChecked(option.value());
  QObject::connect(&radio, &QRadioButton::clicked, &radio, guarded([&option, &radio](bool) {
    option.select();
    // A click toggles the check mark, so the radio is reset to whatever the model ended up
    // holding.
    radio.setChecked(option.value());
  }));
  QPointer<QRadioButton> guard(&radio);
  option.onUpdate([guard, &option] {
    if (guard && guard->isChecked() != option.value()) guard->setChecked(option.value());
  });
}

void bindCaption(QLabel& label, Label& control) {
  // Plain text, so a caption holding markup is shown literally.
  label.setTextFormat(Qt::PlainText);
  label.setText(QString::fromStdString(control.caption()));
  QPointer<QLabel> guard(&label);
  control.onUpdate([guard, &control] {
    if (guard) guard->setText(QString::fromStdString(control.caption()));
  });
}

void bindVisible(QWidget& widget, Control& control) {
  widget.setVisible(control.visible());
  QPointer<QWidget> guard(&widget);
  control.onUpdate([guard, &control] {
    if (guard) guard->setVisible(control.visible());
  });
}

void followControl(Control& control, QObject& owner, std::function<void()> repaint) {
  QPointer<QObject> guard(&owner);
  // The owner is only checked for existence; the repaint callable is held inside the control's
  // callback.
  control.onUpdate([guard, repaint = std::move(repaint)] {
    if (guard) repaint();
  });
}

}  // namespace kelo
