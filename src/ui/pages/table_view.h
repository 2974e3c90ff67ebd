#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
class TablePageLogic;

// The Table page: the table, its unique key with Numeric and Auto Number,
// and the sort field with its direction.
class TableView : public WizardPage {
 public:
  TableView(ProjectModel& model, TablePageLogic& logic, PageWindows& windows);

  QListWidget& tables() { return tables_; }
  QListWidget& keyList() { return uniqueKeyList_; }
  QListWidget& sortList() { return sortFieldList_; }
  QLineEdit& tableName() { return tableName_; }
  QLineEdit& uniqueKey() { return uniqueKey_; }
  QLineEdit& sortField() { return orderby_; }
  QCheckBox& numeric() { return keyNumeric_; }
  QCheckBox& autoNumber() { return autoNumberKey_; }
  QCheckBox& descending() { return sortDescendingCheck_; }
  PictureButton& clearSortButton() { return sortOrderClear_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ProjectModel& model_;
  TablePageLogic& logic_;
  QGroupBox tableFrame_, keyFrame_, sortFrame_;
  QListWidget tables_, uniqueKeyList_, sortFieldList_;
  QLabel tableLabel_, keyLabel_, sortLabel_;
  QLineEdit tableName_, uniqueKey_, orderby_;
  QCheckBox keyNumeric_, autoNumberKey_, sortDescendingCheck_;
  PictureButton sortOrderClear_;
  PictureButton tableHelp_, keyHelp_, sortHelp_;
  QLabel tblLabel_;
};

}  // namespace kelo
