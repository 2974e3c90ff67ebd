#pragma once

#include <QColor>
#include <QWidget>

#include "base/colour.h"

namespace kelo {

inline QColor qColourOf(ColorValue c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

// A widget that shows a colour as its background.
inline void showColour(QWidget& widget, ColorValue colour) {
  QPalette pal = widget.palette();
  pal.setColor(QPalette::Window, qColourOf(colour));
  widget.setPalette(pal);
  widget.setAutoFillBackground(true);
}

}  // namespace kelo
