#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
class AdvancedPageLogic;

// The Advanced options page: the query builder with its list of conditions,
// and the search range and column total check lists.
class AdvancedView : public WizardPage {
 public:
  AdvancedView(ProjectModel& model, AdvancedPageLogic& logic, PageWindows& windows);

  QListWidget& fieldList() { return fields_; }
  QListWidget& operatorList() { return operators_; }
  QLineEdit& valueBox() { return value_; }
  QLineEdit& expressionBox() { return expression_; }
  PictureButton& addQueryButton() { return addQuery_; }
  QListWidget& queryList() { return queries_; }
  QListWidget& searchRanges() { return ranges_; }
  QListWidget& columnTotals() { return totals_; }

 private:
  AdvancedPageLogic& logic_;
  QGroupBox builderFrame_, rangesFrame_, totalsFrame_;
  QLabel fieldsLabel_, operatorsLabel_, valueLabel_, expressionLabel_;
  QListWidget fields_, operators_;
  QLineEdit value_, expression_;
  PictureButton addQuery_;
  QListWidget queries_, ranges_, totals_;
  PictureButton builderHelp_, rangesHelp_, totalsHelp_;
  QLabel optional_;
};

}  // namespace kelo
