/*
 * Reads one desktop pixel: it finds the screen that holds the point, grabs a 1 x 1 pixmap there
 * and takes its RGB. Each step that fails gives nothing.
 */
#include "ui/colour_model/screen_pixel.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

namespace kelo {

std::optional<ColorValue> screenPixelAt(QPoint global) {
  QScreen* screen = QGuiApplication::screenAt(global);
  if (!screen) return std::nullopt;
  // Grabbing the whole screen (window 0) takes coordinates on that screen.
  const QPoint onScreen = global - screen->geometry().topLeft();
  const QPixmap shot = screen->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1);
  if (shot.isNull()) return std::nullopt;
  const QImage image = shot.toImage();
  // An empty grab counts as no pixels.
  if (image.isNull() || image.width() < 1 || image.height() < 1) return std::nullopt;
  const QRgb p = image.pixel(0, 0);
  return makeColor(qRed(p), qGreen(p), qBlue(p));
}

}  // namespace kelo
