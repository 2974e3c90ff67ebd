#pragma once

#include <QListWidget>
#include <functional>

namespace kelo {

class CheckList;

// A check list of the model in a QListWidget. The rows, their marks and the
// current row follow the model; the user's actions go to the model by the
// list's toggle mode: a click on a mark toggles it, a click on a text makes
// the item current (and toggles it on an any-click list), a double click
// toggles it on a double-click list. The release of a mouse button is
// reported after the model has taken the action, and so is the focus
// leaving the list once the user clicked or pressed a key in it (focus only
// passing through, as a window manager gives it, changes nothing).
class CheckListWidget : public QListWidget {
 public:
  explicit CheckListWidget(QWidget* parent = nullptr);

  void bind(CheckList& list);
  CheckList* list() const { return list_; }

  void onFocusLost(std::function<void()> action) { focusLost_ = std::move(action); }
  void onMouseUp(std::function<void()> action) { mouseUp_ = std::move(action); }
  // Repaints every row from the model.
  void refill();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int rowOf(QListWidgetItem* item) const;

  CheckList* list_ = nullptr;
  bool markToggled_ = false;
  bool refilling_ = false;
  bool touched_ = false;  // the user clicked or typed since the focus came
  int shownIndex_ = -2;   // the model's current row as last shown
  std::function<void()> focusLost_;
  std::function<void()> mouseUp_;
};

}  // namespace kelo
