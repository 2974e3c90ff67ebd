/*
 * Declares the Table page's widgets. There are three framed columns, each with a list, a caption,
 * a read-only box for the chosen value and a help mark. The key column adds Numeric and Auto
 * Number, the sort column adds Descending and a Clear button, and a label shows the chosen table.
 * Accessors expose the widgets to outside code, and table_view.cpp lays them out and binds them to
 * frmTables and TablePageLogic.
 */
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "ui/page_art.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
struct TablesPage;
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
  // Intercepts the mouse release on autoNumberKey_: the base filter handles it first, and the
  // logic's rule is queued so that it runs after the box has toggled.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The page's sections, built in the order they sit on the page.
  void buildTableColumn(TablesPage& t);
  void buildKeyColumn(TablesPage& t);
  void buildSortColumn(TablesPage& t);

  TablePageLogic& logic_;
  // Frames are declared before the widgets they parent, which are then destroyed first, in reverse
  // order.
  QGroupBox tableFrame_{"Choose Table (required)", &content()}, keyFrame_{"Choose Unique Key (required)", &content()},
      sortFrame_{"Choose Sort Field (optional)", &content()};
  QListWidget tables_{&tableFrame_}, uniqueKeyList_{&keyFrame_}, sortFieldList_{&sortFrame_};
  QLabel tableLabel_{"Table", &tableFrame_}, keyLabel_{"Unique Key", &keyFrame_}, sortLabel_{"Sort Field", &sortFrame_};
  QLineEdit tableName_{&tableFrame_}, uniqueKey_{&keyFrame_}, orderby_{&sortFrame_};
  QCheckBox keyNumeric_{"Numeric", &keyFrame_}, autoNumberKey_{"Auto Number", &keyFrame_},
      sortDescendingCheck_{"Descending", &sortFrame_};
  // Acts on release, and a double click presses it a second time.
  PictureButton sortOrderClear_{&sortFrame_, "sortOrderClear",
                                art::pictureButton("Clear", art::ButtonTone::Normal, {60, 24}),
                                PictureButton::Acts::OnRelease, true};
  PictureButton tableHelp_{&tableFrame_, "chooseTablehelp", art::questionMark(), PictureButton::Acts::OnClick},
      keyHelp_{&keyFrame_, "chooseUniquehelp", art::questionMark(), PictureButton::Acts::OnClick},
      sortHelp_{&sortFrame_, "chooseSorthelp", art::questionMark(), PictureButton::Acts::OnClick};
  QLabel tblLabel_{&content()};
};

}  // namespace kelo
