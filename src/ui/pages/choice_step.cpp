/*
 * Lays out one choice step's frame, list, caption, locked text and help mark. It wires the list so
 * that both a mouse click and a keyboard move of the selection report the chosen row, once, to the
 * page's callback.
 */
#include "ui/pages/choice_step.h"
#include "ui/exception_boundary.h"

#include <QApplication>

#include "model/controls.h"
#include "ui/focus_groups.h"
#include "ui/page_art.h"
#include "ui/user_input_watch.h"
#include "ui/pages/page_widgets.h"

namespace kelo {

ChoiceStep::ChoiceStep(QWidget& parent, const QString& title, const char* helpName)
    : box(title, &parent),
      list(&box),
      label(&box),
      text(&box),
      help(&box, helpName, art::questionMark(), PictureButton::Acts::OnClick) {}

// The callbacks are copied into the lambdas, so the caller's function objects need not outlive
// this call.
void ChoiceStep::show(ListBox& choices, Label& caption, TextBox& choice, const Places& at, const Tips& tips,
                      FocusGroups& focus, std::function<void(int)> choose, std::function<void()> explain) {
  box.setGeometry(at.frame);
  placeList(list, choices, at.list, tips.list);
  placeLabel(label, caption, at.label);
  placeLockedText(text, choice, at.text, tips.text);
  QObject::connect(&list, &QListWidget::itemClicked, &box, guarded([this, choose](QListWidgetItem* i) {
                     choose(list.row(i));
                   }));
  // Moving the selection with the keys chooses as a click does (a click's
  // own move of the row is left to its itemClicked).
  watchUserInput(list);
  QObject::connect(&list, &QListWidget::currentRowChanged, &box, guarded([this, choose](int row) {
                     // Skips a cleared list (row -1) and row changes made by code rather than the
                     // user. It also skips moves made while a mouse button is down, so a click
                     // does not call choose twice.
                     if (row < 0 || !userIsActing(list) || QApplication::mouseButtons() != Qt::NoButton) return;
                     choose(row);
                   }));
  placeHelpMark(help, at.help, std::move(explain));
  focus.addGroup({&list, &text});
}

}  // namespace kelo
