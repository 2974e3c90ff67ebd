#pragma once

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>

namespace kelo::testing {

// Acts on modal boxes as they open, one scripted action per box, in order.
// Keep it alive while the code under test shows its boxes.
class ModalScript {
 public:
  using Action = std::function<void(QWidget&)>;

  ModalScript() {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(5);
  }
  ModalScript& then(Action action) {
    actions_.push_back(std::move(action));
    return *this;
  }
  int handled() const { return handled_; }
  bool finished() const { return actions_.empty(); }

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == last_ || actions_.empty() || !modal->isVisible()) return;
    last_ = modal;
    Action action = std::move(actions_.front());
    actions_.pop_front();
    ++handled_;
    action(*modal);
    // A box closed by its action may be shown again for the next message.
    if (!modal->isVisible()) last_ = nullptr;
  }

  QTimer timer_;
  std::deque<Action> actions_;
  QPointer<QWidget> last_;
  int handled_ = 0;
};

// An action that clicks the box's shown button with this caption.
inline ModalScript::Action click(const QString& caption) {
  return [caption](QWidget& box) {
    for (QPushButton* b : box.findChildren<QPushButton*>())
      if (b->isVisible() && b->text() == caption) {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
  };
}

}  // namespace kelo::testing
