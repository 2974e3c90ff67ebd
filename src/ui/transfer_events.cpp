#include "ui/transfer_events.h"
#include "ui/exception_boundary.h"

#include <QPointer>

#include "publish/internet_transfer.h"

namespace kelo {

TransferEvents::TransferEvents(InternetTransfer& transfer) : transfer_(transfer) {
  QPointer<TransferEvents> self(this);
  transfer_.setWakeup([self] {
    // Called on the transfer's thread; the call runs on this object's.
    QMetaObject::invokeMethod(
        self.data(),
        [self] {
          if (self) runGuarded([&] { self->transfer_.deliverEvents(); });
        },
        Qt::QueuedConnection);
  });
}

TransferEvents::~TransferEvents() { transfer_.setWakeup(nullptr); }

}  // namespace kelo
