#include "ui/odbc_sources_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "schema/odbc_sources.h"

namespace kelo {

void showOdbcSources(QWidget* owner) {
  QDialog dialog(owner);
  dialog.setObjectName("odbcSources");
  dialog.setWindowTitle("ODBC Data Sources");
  QVBoxLayout layout(&dialog);
  QListWidget list(&dialog);
  list.setObjectName("dataSources");
  for (const schema::DataSource& s : schema::odbcDataSources())
    list.addItem(QString("%1  (%2, %3)")
                     .arg(QString::fromStdString(s.name), QString::fromStdString(s.driver),
                          s.system ? "system" : "user"));
  if (list.count() == 0) list.addItem("No data sources are set up.");
  QLabel files(QString("User data sources: %1\nSystem data sources: %2\nEdit these files (or use odbcinst) to add one.")
                   .arg(QString::fromStdString(schema::userOdbcIniPath()),
                        QString::fromStdString(schema::systemOdbcIniPath())),
               &dialog);
  files.setTextFormat(Qt::PlainText);
  files.setTextInteractionFlags(Qt::TextSelectableByMouse);
  QDialogButtonBox buttons(QDialogButtonBox::Close, &dialog);
  QObject::connect(&buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout.addWidget(&list);
  layout.addWidget(&files);
  layout.addWidget(&buttons);
  dialog.resize(520, 300);
  dialog.exec();
}

}  // namespace kelo
