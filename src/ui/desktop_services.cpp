/*
 * Qt helpers for the desktop: opening addresses that pass webAddress and the http or https check,
 * pausing while events run, and keeping windows on top.
 */
#include "ui/desktop_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QUrl>

#include "base/text.h"

namespace kelo {

bool BrowserOpener::openUrl(const std::string& address) {
  const auto safe = webAddress(address);
  if (!safe) return false;
  const QUrl url(QString::fromStdString(*safe), QUrl::TolerantMode);
  if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https")) return false;
  return QDesktopServices::openUrl(url);
}

void pauseWithEvents(double seconds) {
  pause(seconds, [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 20); });
}

void setTopMost(QWidget& window, bool onTop) {
  window.setAttribute(Qt::WA_ShowWithoutActivating);
  // Changing the flags of a visible window hides it, hence the show() after it.
  window.setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  window.show();
}

}  // namespace kelo
