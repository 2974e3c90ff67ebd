#pragma once

#include <QPoint>
#include <optional>

#include "base/colour.h"

namespace kelo {

// The colour of the screen pixel at a point of the desktop, read through
// the platform's screen grab. Nothing where the platform gives no pixels
// (a Wayland session without X11) or no screen holds the point. Needs a
// QGuiApplication.
std::optional<ColorValue> screenPixelAt(QPoint global);

}  // namespace kelo
