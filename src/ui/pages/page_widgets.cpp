/*
 * Holds the small placement helpers shared by the option pages. Each helper names, positions and
 * styles one widget. The helpers that take a model control also bind the widget's text, rows or
 * visibility to that control through control_bindings and list_bindings, and use the control's
 * name as the widget's object name.
 */
#include "ui/pages/page_widgets.h"

#include "ui/control_bindings.h"
#include "ui/pages/list_bindings.h"

namespace kelo {

// A pixel size keeps the height fixed in pixels whatever the screen's DPI.
QFont pagePixelFont(int pixels, bool bold) {
  QFont f;
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

void placeCaption(QLabel& label, const QString& text, QRect place) {
  label.setTextFormat(Qt::PlainText);
  label.setText(text);
  label.setGeometry(place);
}

void placeLabel(QLabel& label, Label& control, QRect place) {
  // The object name comes from the model control, so a widget and its control share one name.
  label.setObjectName(QString::fromStdString(control.name()));
  label.setTextFormat(Qt::PlainText);
  label.setGeometry(place);
  bindCaption(label, control);
  bindVisible(label, control);
}

void placeList(QListWidget& widget, ListBox& list, QRect place, const QString& toolTip) {
  widget.setObjectName(QString::fromStdString(list.name()));
  widget.setGeometry(place);
  widget.setWordWrap(false);
  widget.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // An empty tip leaves the widget's own tooltip untouched.
  if (!toolTip.isEmpty()) widget.setToolTip(toolTip);
  bindListRows(widget, list);
  bindVisible(widget, list);
}

void placeLockedText(QLineEdit& edit, TextBox& box, QRect place, const QString& toolTip) {
  edit.setObjectName(QString::fromStdString(box.name()));
  edit.setGeometry(place);
  // Read-only blocks typing, so only the binding to the model's text changes what the box shows.
  edit.setReadOnly(true);
  if (!toolTip.isEmpty()) edit.setToolTip(toolTip);
  bindText(edit, box);
  bindVisible(edit, box);
}

void placeHelpMark(PictureButton& mark, QPoint at, std::function<void()> explain) {
  mark.move(at);
  mark.setSinks(false);
  mark.onActivated(std::move(explain));
}

// Tab order is set pair by pair. For {a, b, c} the loop sets a to b, then b to c. A list of zero
// or one widget sets nothing.
void chainTabs(std::initializer_list<QWidget*> order) {
  QWidget* const* at = order.begin();
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(at[i - 1], at[i]);
}

void placeOptionalMark(QLabel& label, QRect place) {
  placeCaption(label, "Optional", place);
  label.setFont(pagePixelFont(11, true));
  // Only WindowText changes on a copy of the label's palette, so the text turns blue and nothing
  // else does.
  QPalette blue = label.palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 192));
  label.setPalette(blue);
}

}  // namespace kelo
