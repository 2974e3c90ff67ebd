#include "ui/transfer_events.h"

#include <QCoreApplication>
#include <QEvent>
#include <memory>

#include "publish/internet_transfer.h"
#include "ui/exception_boundary.h"

namespace kelo {

TransferEvents::TransferEvents(InternetTransfer& transfer) : transfer_(transfer) {
  // Called on the transfer's thread. Posting is safe from any thread, and
  // this object lives until the wake-up is detached; an event still queued
  // when it goes is dropped with it.
  transfer_.setWakeup([this] { QCoreApplication::postEvent(this, std::make_unique<QEvent>(QEvent::User).release()); });
}

TransferEvents::~TransferEvents() { transfer_.setWakeup(nullptr); }

void TransferEvents::customEvent(QEvent*) {
  runGuarded([this] { transfer_.deliverEvents(); });
}

}  // namespace kelo
