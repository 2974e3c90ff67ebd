#include "ui/pages/table_view.h"
#include "ui/exception_boundary.h"

#include <QEvent>
#include <QMouseEvent>
#include <functional>
#include <memory>

#include "model/project_model.h"
#include "pages/tables/table_page_logic.h"
#include "ui/control_bindings.h"
#include "ui/page_art.h"
#include "ui/pages/list_bindings.h"
#include "ui/pages/page_widgets.h"
#include "ui/user_input_watch.h"

namespace kelo {

namespace {

// A locked text box that shows a choice made in a list.
void shownChoice(QLineEdit& box, TextBox& control, const char* name, const char* tip) {
  box.setObjectName(name);
  box.setToolTip(tip);
  box.setReadOnly(true);
  bindText(box, control);
}

// A choice in a list, by mouse or by the arrow keys: once per change of the
// row, and again for a click on the row already chosen. The row focus or a
// refill makes current is no choice.
void onChoose(QListWidget& list, std::function<void(int)> choose) {
  watchUserInput(list);
  auto changedNow = std::make_shared<bool>(false);
  QObject::connect(&list, &QListWidget::currentRowChanged, &list, guarded([&list, choose, changedNow](int row) {
    if (row < 0 || !userIsActing(list)) return;
    *changedNow = true;
    QMetaObject::invokeMethod(&list, [changedNow] { *changedNow = false; }, Qt::QueuedConnection);
    choose(row);
  }));
  QObject::connect(&list, &QListWidget::itemClicked, &list, guarded([&list, choose, changedNow](QListWidgetItem* item) {
    if (*changedNow) return;
    choose(list.row(item));
  }));
}

}  // namespace

TableView::TableView(ProjectModel& model, TablePageLogic& logic, PageWindows& windows)
    : WizardPage(pageChrome(PageId::Tables), windows, model.frmTables.latestVersion),
      logic_(logic) {
  TablesPage& t = model.frmTables;
  const int frameTop = 8, frameHeight = 326, width = 180;
  tableFrame_.setGeometry(4, frameTop, width, frameHeight);
  keyFrame_.setGeometry(190, frameTop, width, frameHeight);
  sortFrame_.setGeometry(376, frameTop, width, frameHeight);
  // The frames' captions fit their frames in a smaller type.
  for (QGroupBox* frame : {&tableFrame_, &keyFrame_, &sortFrame_}) {
    QFont small = frame->font();
    small.setPixelSize(11);
    frame->setFont(small);
  }

  buildTableColumn(t);
  buildKeyColumn(t);
  buildSortColumn(t);

  // Beside the chosen value's caption, clear of the frame's own.
  placeHelpMark(tableHelp_, {width - 28, 207}, [this] { logic_.explain(TableHelp::Table); });
  placeHelpMark(keyHelp_, {width - 28, 207}, [this] { logic_.explain(TableHelp::UniqueKey); });
  placeHelpMark(sortHelp_, {width - 28, 207}, [this] { logic_.explain(TableHelp::SortField); });

  // The chosen table under the side panel, in small blue letters.
  tblLabel_.setGeometry(560, 170, 116, 36);
  tblLabel_.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  tblLabel_.setWordWrap(true);
  tblLabel_.setStyleSheet("color: #1f3f9f; font-size: 11px;");
  bindCaption(tblLabel_, t.tblLabel);

  focusGroups().addGroup({&tables_, &tableName_});
  focusGroups().addGroup({&uniqueKeyList_, &uniqueKey_});
  focusGroups().addGroup({&sortFieldList_, &orderby_});
  setTabOrder(&tables_, &uniqueKeyList_);
  setTabOrder(&uniqueKeyList_, &keyNumeric_);
  setTabOrder(&keyNumeric_, &autoNumberKey_);
  setTabOrder(&autoNumberKey_, &sortFieldList_);
  setTabOrder(&sortFieldList_, &sortDescendingCheck_);

  bindRow(logic_);
}

// The tables and the one chosen.
void TableView::buildTableColumn(TablesPage& t) {
  tables_.setGeometry(10, 24, 160, 180);
  tables_.setObjectName("tables");
  tables_.setToolTip("Click on a Table name");
  bindListRows(tables_, t.tables, t.tableName);
  onChoose(tables_, [this](int) { logic_.chooseTable(); });
  tableLabel_.setGeometry(10, 210, 130, 18);
  tableName_.setGeometry(10, 230, 160, 24);
  shownChoice(tableName_, t.tableName, "tableName", "This is the table you've chosen to generate Web pages for");
}

// The unique key: the fields, the one chosen and what kind of key it is.
void TableView::buildKeyColumn(TablesPage& t) {
  uniqueKeyList_.setGeometry(10, 24, 160, 180);
  uniqueKeyList_.setObjectName("uniqueKeyList");
  uniqueKeyList_.setToolTip("Choose which field is the unique key");
  bindListRows(uniqueKeyList_, t.uniqueKeyList, t.uniqueKey);
  onChoose(uniqueKeyList_, [this](int row) { logic_.chooseKey(row); });
  keyLabel_.setGeometry(10, 210, 130, 18);
  uniqueKey_.setGeometry(10, 230, 160, 24);
  shownChoice(uniqueKey_, t.uniqueKey, "uniqueKey", "This is the field you've indicated is the unique key");
  keyNumeric_.setGeometry(10, 262, 150, 22);
  keyNumeric_.setObjectName("keyNumeric");
  keyNumeric_.setToolTip("Check if the unique key is numeric");
  bindCheck(keyNumeric_, t.keyNumeric);
  autoNumberKey_.setGeometry(10, 288, 150, 22);
  autoNumberKey_.setObjectName("autoNumberKey");
  autoNumberKey_.setToolTip("Check if the key is of type 'Auto Number'");
  bindCheck(autoNumberKey_, t.autoNumberKey);
  // The user's own release: Access and MySQL keys the database does not
  // number cannot be ticked.
  autoNumberKey_.installEventFilter(this);
}

// The sort field and its direction.
void TableView::buildSortColumn(TablesPage& t) {
  sortFieldList_.setGeometry(10, 24, 160, 180);
  sortFieldList_.setObjectName("SortFieldList");
  sortFieldList_.setToolTip("Click on a Field name");
  bindListRows(sortFieldList_, t.SortFieldList, t.orderby);
  onChoose(sortFieldList_, [this](int row) { logic_.chooseSortField(row); });
  sortLabel_.setGeometry(10, 210, 130, 18);
  orderby_.setGeometry(10, 230, 160, 24);
  shownChoice(orderby_, t.orderby, "orderby", "This is the field the results are sorted by");
  sortDescendingCheck_.setGeometry(10, 262, 150, 22);
  sortDescendingCheck_.setObjectName("sortDescendingCheck");
  sortDescendingCheck_.setToolTip("Check this box if you want the sort to be descending (going from Z to A).");
  bindCheck(sortDescendingCheck_, t.sortDescendingCheck);
  sortOrderClear_.move(10, 290);
  sortOrderClear_.onActivated([this] { logic_.clearSortField(); });
}

bool TableView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &autoNumberKey_ && event->type() == QEvent::MouseButtonRelease) {
    // Let the box take the click first, then apply the rule to its result.
    const bool handled = WizardPage::eventFilter(watched, event);
    QMetaObject::invokeMethod(this, guarded([this] { logic_.autoNumberReleased(); }), Qt::QueuedConnection);
    return handled;
  }
  return WizardPage::eventFilter(watched, event);
}

}  // namespace kelo
