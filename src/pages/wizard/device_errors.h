#pragma once

#include <string>

#include "services/message_style.h"

namespace kelo {

class Dialogs;
class KeloError;

// A drive or folder list could not be changed: when the device is not
// there, the user is told so under `title`; other failures pass silently.
void tellWhenDeviceUnavailable(Dialogs& dialogs, const KeloError& error, std::string title, ShadowLevel shadow);

}  // namespace kelo
