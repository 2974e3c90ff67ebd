#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace kelo {

// Inputs that light up together: every input of a group is white while one
// of them has the focus and &HBC9583 otherwise.
class FocusGroups : public QObject {
 public:
  void addGroup(std::vector<QWidget*> inputs);
  // An input that is a group of its own.
  void add(QWidget& input) { addGroup({&input}); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static void paint(const std::vector<QPointer<QWidget>>& group, bool focused);
  std::vector<std::vector<QPointer<QWidget>>> groups_;
};

}  // namespace kelo
