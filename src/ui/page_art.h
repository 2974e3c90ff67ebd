#pragma once

// Every picture of the wizard, painted here: the page background, the picture
// buttons, the small marks and the message box icons.

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace kelo::art {

inline constexpr QSize kPageSize{790, 473};
inline constexpr QSize kButtonSize{79, 28};

// The colour of inputs without the focus (&HBC9583) and with it.
inline const QColor kInputIdle{131, 149, 188};
inline const QColor kInputFocused{255, 255, 255};
// Content frame background (&HC0C0C0).
inline const QColor kFrameColour{192, 192, 192};

QPixmap pageBackground();

enum class ButtonTone { Normal, Accent };
// A picture button with its caption.
QPixmap pictureButton(const QString& caption, ButtonTone tone = ButtonTone::Normal, QSize size = kButtonSize);

QPixmap minimizeMark();
QPixmap questionMark();
QPixmap savedMark();
// The side panel picture of a page.
QPixmap sidePanel();
// The pictures above the database type options: 1 Access, 2 SQL Server, 3 MySQL.
QPixmap databaseTypePicture(int type);
// The message box icons 1 to 7 (16 x 16), drawn on `background`.
QPixmap boxIcon(int number, QColor background = Qt::transparent);
QIcon programIcon();

}  // namespace kelo::art
