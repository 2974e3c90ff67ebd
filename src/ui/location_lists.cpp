#include "ui/location_lists.h"
#include "ui/exception_boundary.h"

#include <QDir>
#include <QStorageInfo>

namespace kelo {

DriveCombo::DriveCombo(QWidget* parent) : QComboBox(parent) {
  QStringList roots{"/", QDir::homePath()};
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes()) {
    const QString root = v.rootPath();
    if (!v.isValid() || !v.isReady() || roots.contains(root)) continue;
    if (root.startsWith("/media/") || root.startsWith("/mnt/") || root.startsWith("/run/media/")) roots << root;
  }
  addItems(roots);
  connect(this, &QComboBox::activated, this, guarded([this](int index) {
    if (chosen_) chosen_(itemText(index).toStdString());
  }));
}

FolderListWidget::FolderListWidget(QWidget* parent) : QListWidget(parent) {
  connect(this, &QListWidget::itemActivated, this, guarded([this](QListWidgetItem* item) {
    if (!chosen_ || !item) return;
    chosen_(item->data(Qt::UserRole).toString().toStdString());
  }));
}

void FolderListWidget::showFolder(const std::string& folder) {
  folder_ = folder;
  clear();
  if (folder.empty()) return;
  auto add = [this](const QString& text, const QString& path) {
    addItem(text);
    item(count() - 1)->setData(Qt::UserRole, path);
  };
  const QString here = QDir::cleanPath(QString::fromStdString(folder));
  if (here != "/") add("[..]", QFileInfo(here).absolutePath());
  const QDir dir(here);
  for (const QFileInfo& info : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    add(info.fileName(), info.absoluteFilePath());
}

}  // namespace kelo
