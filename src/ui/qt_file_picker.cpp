/*
 * Asks Qt's Open dialog, shown over whichever window is active, for one file and returns its path
 * as a standard string.
 */
#include "ui/qt_file_picker.h"

#include <QApplication>
#include <QFileDialog>

namespace kelo {

std::optional<std::string> QtFilePicker::pickFile(const std::string& title, const std::string& filter,
                                                  const std::string& startFolder) {
  const QString chosen =
      QFileDialog::getOpenFileName(QApplication::activeWindow(), QString::fromStdString(title),
                                   QString::fromStdString(startFolder), QString::fromStdString(filter));
  // Qt gives an empty string when the user cancels, and that becomes no value.
  if (chosen.isEmpty()) return std::nullopt;
  return chosen.toStdString();
}

}  // namespace kelo
