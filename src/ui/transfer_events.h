#pragma once

#include <QObject>

namespace kelo {

class InternetTransfer;

// Hands a transfer's states to its handler on the window thread: the
// transfer's own thread only posts a call into this object's event queue.
class TransferEvents : public QObject {
 public:
  explicit TransferEvents(InternetTransfer& transfer);
  ~TransferEvents() override;
  TransferEvents(const TransferEvents&) = delete;
  TransferEvents& operator=(const TransferEvents&) = delete;

 private:
  InternetTransfer& transfer_;
};

}  // namespace kelo
