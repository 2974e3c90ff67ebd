/*
 * Turns a failed drive or folder change into a Critical balloon only when its error number is
 * DeviceUnavailable.
 */
#include "pages/wizard/device_errors.h"

#include "base/errors.h"
#include "services/dialogs.h"

namespace kelo {

void tellWhenDeviceUnavailable(Dialogs& dialogs, const KeloError& error, std::string title, ShadowLevel shadow) {
  if (error.number() != ErrorNumber::DeviceUnavailable) return;
  dialogs.msgBox(messageBox("Device is unavailable. Please choose another one or try again!", MessageStyle::Critical,
                            std::move(title), shadow));
}

}  // namespace kelo
