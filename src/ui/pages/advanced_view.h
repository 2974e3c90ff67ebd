/*
 * Declares the Advanced page view. Its widgets are by-value members created with their parent
 * frames when the view is built and placed later by the build methods. The accessors hand out the
 * widgets themselves, so other code can reach them directly.
 */
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "ui/page_art.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

// Forward declarations are enough because the view takes the model and logic only by reference.
class ProjectModel;
struct AdvancedPage;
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
  // The page's sections, built in the order they sit on the page.
  void buildQueryBuilder(AdvancedPage& a);
  void buildTickLists(AdvancedPage& a);

  // Not owned. The logic must outlive the view, since every handler the constructor connects calls
  // into it.
  AdvancedPageLogic& logic_;
  // Members are built in declaration order, so each frame is built before the widgets parented to
  // it and destroyed after them. Moving a frame below its children would let it delete member
  // widgets before their own destructors run.
  QGroupBox builderFrame_{"Advanced Query Builder", &content()}, rangesFrame_{"Search Ranges", &content()},
      totalsFrame_{"Column Totals", &content()};
  QLabel fieldsLabel_{&builderFrame_}, operatorsLabel_{&builderFrame_}, valueLabel_{&builderFrame_},
      expressionLabel_{&builderFrame_};
  QListWidget fields_{&builderFrame_}, operators_{&builderFrame_};
  QLineEdit value_{&builderFrame_}, expression_{&builderFrame_};
  PictureButton addQuery_{&builderFrame_, "AddQuery", art::pictureButton("Add Query"), PictureButton::Acts::OnRelease,
                          true};
  QListWidget queries_{&builderFrame_}, ranges_{&rangesFrame_}, totals_{&totalsFrame_};
  PictureButton builderHelp_{&builderFrame_, "fieldshelp", art::questionMark(), PictureButton::Acts::OnClick},
      rangesHelp_{&rangesFrame_, "chooseSearchRangeshelp", art::questionMark(), PictureButton::Acts::OnClick},
      totalsHelp_{&totalsFrame_, "chooseTotalshelp", art::questionMark(), PictureButton::Acts::OnClick};
  QLabel optional_{&content()};
};

}  // namespace kelo
