#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "base/web_address.h"

namespace kelo {

// Opens web addresses in the user's browser; anything but http and https is
// refused here as well.
class BrowserOpener : public UrlOpener {
 public:
  bool openUrl(const std::string& address) override;
};

// Waits while window events are delivered.
void pauseWithEvents(double seconds);

// Keeps a window above the others (or lets it go back), shown and not
// activated, at its place.
void setTopMost(QWidget& window, bool onTop);

}  // namespace kelo
