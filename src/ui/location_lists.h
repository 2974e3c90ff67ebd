#pragma once

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <functional>
#include <string>

namespace kelo {

// A drive list: "/", the user's home folder and the mounted volumes.
class DriveCombo : public QComboBox {
 public:
  explicit DriveCombo(QWidget* parent);
  void onChosen(std::function<void(const std::string&)> chosen) { chosen_ = std::move(chosen); }

 private:
  std::function<void(const std::string&)> chosen_;
};

// A folder list: the parent folder ("..") and the sub folders of the shown
// folder; a double click (or Enter) on one chooses it.
class FolderListWidget : public QListWidget {
 public:
  explicit FolderListWidget(QWidget* parent);
  void showFolder(const std::string& folder);
  void onChosen(std::function<void(const std::string&)> chosen) { chosen_ = std::move(chosen); }

 private:
  std::string folder_;
  std::function<void(const std::string&)> chosen_;
};

}  // namespace kelo
