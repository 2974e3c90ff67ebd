#pragma once

#include <QObject>

namespace kelo {

class InternetTransfer;

// Hands a transfer's states to its handler on the window thread: the
// transfer's own thread only posts a bare wake-up event to this object, and
// the states themselves are taken from the transfer's queue under its lock.
// The wake-up is detached before this object goes (the transfer waits for
// a call in flight), so the transfer's thread never reaches a destroyed one.
class TransferEvents : public QObject {
 public:
  explicit TransferEvents(InternetTransfer& transfer);
  ~TransferEvents() override;
  TransferEvents(const TransferEvents&) = delete;
  TransferEvents& operator=(const TransferEvents&) = delete;

 protected:
  void customEvent(QEvent* event) override;

 private:
  InternetTransfer& transfer_;
};

}  // namespace kelo
