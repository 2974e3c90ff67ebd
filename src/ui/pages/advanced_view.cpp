/*
 * Builds the Advanced page's widgets over the model's AdvancedPage and sends each user action to
 * AdvancedPageLogic. The constructor lays out the query builder and then the two tick lists,
 * binding each list and text box to its model control. Clicks on fields, operators and the query
 * list pass the clicked row number to the logic, which decides what changes. Each help mark calls
 * explain with its section's topic.
 */
#include "ui/pages/advanced_view.h"
#include "ui/exception_boundary.h"

#include "model/project_model.h"
#include "pages/advanced/advanced_page_logic.h"
#include "ui/control_bindings.h"
#include "ui/page_art.h"
#include "ui/pages/list_bindings.h"
#include "ui/pages/page_widgets.h"

namespace kelo {

using H = AdvancedPageLogic::Help;

// The base gets the page's chrome and the model's latestVersion. Widgets join the focus groups in
// the listed order: builder first, then ranges and totals. The logic is activated through onShown,
// not here.
AdvancedView::AdvancedView(ProjectModel& model, AdvancedPageLogic& logic, PageWindows& windows)
    : WizardPage(pageChrome(PageId::Advanced), windows, model.frmAdvanced.latestVersion),
      logic_(logic) {
  AdvancedPage& a = model.frmAdvanced;
  content().setFont(pagePixelFont(11));

  buildQueryBuilder(a);
  buildTickLists(a);

  placeOptionalMark(optional_, {24, 348, 57, 17});

  for (QWidget* w : std::initializer_list<QWidget*>{&fields_, &operators_, &value_, &expression_, &queries_, &ranges_,
                                                    &totals_})
    focusGroups().add(*w);

  bindRow(logic_);
  onShown([this] { logic_.activate(); });
}

// The builder: field, operator and value make the expression; Add Query
// puts it in the list below, a click there offers to remove it.
void AdvancedView::buildQueryBuilder(AdvancedPage& a) {
  builderFrame_.setGeometry(10, 8, 548, 200);
  placeCaption(fieldsLabel_, "Fields", {12, 18, 120, 15});
  placeList(fields_, a.chooseWhereField, {12, 34, 130, 156}, "Click on field names to choose them");
  // The logic gets the clicked item's row, not its text, so it works by position in the model's
  // list.
  connect(&fields_, &QListWidget::itemClicked, this, guarded([this](QListWidgetItem* i) { logic_.chooseField(fields_.row(i)); }));
  placeCaption(operatorsLabel_, "Operators", {152, 18, 86, 15});
  placeList(operators_, a.chooseWhereOperator, {152, 34, 86, 156});
  connect(&operators_, &QListWidget::itemClicked, this,
          guarded([this](QListWidgetItem* i) { logic_.chooseOperator(operators_.row(i)); }));
  placeCaption(valueLabel_, "Value", {248, 18, 140, 15});
  value_.setObjectName("WhereValue");
  value_.setGeometry(248, 34, 150, 21);
  bindText(value_, a.WhereValue);
  placeCaption(expressionLabel_, "Expression", {248, 60, 200, 15});
  expression_.setObjectName("AdvancedQuery");
  expression_.setGeometry(248, 76, 288, 21);
  expression_.setReadOnly(true);
  // The user cannot type here. What the box shows arrives through the binding to AdvancedQuery.
  bindText(expression_, a.AdvancedQuery);
  addQuery_.move(410, 30);
  addQuery_.onActivated([this] { logic_.addQuery(); });
  placeList(queries_, a.AdvancedQueryList, {248, 104, 288, 86});
  // A single click on a query row is enough to call removeQuery with that row.
  connect(&queries_, &QListWidget::itemClicked, this, guarded([this](QListWidgetItem* i) { logic_.removeQuery(queries_.row(i)); }));
  placeHelpMark(builderHelp_, {520, 12}, [this] { logic_.explain(H::QueryBuilder); });
}

// The search ranges and column totals, ticked in their lists.
void AdvancedView::buildTickLists(AdvancedPage& a) {
  struct Ticks {
    QGroupBox& frame;
    QRect place;
    QListWidget& widget;
    CheckList& list;
    PictureButton& help;
    H topic;
  };
  // Each Ticks is copied per pass but holds only references, so the setup acts on the real member
  // widgets and model lists.
  for (Ticks t : {Ticks{rangesFrame_, {10, 214, 270, 124}, ranges_, a.SearchRangesList, rangesHelp_, H::SearchRanges},
                  Ticks{totalsFrame_, {288, 214, 270, 124}, totals_, a.ColumnTotals, totalsHelp_, H::ColumnTotals}}) {
    t.frame.setGeometry(t.place);
    t.widget.setObjectName(QString::fromStdString(t.list.name()));
    t.widget.setGeometry(10, 20, 222, 96);
    CheckList& list = t.list;
    // Capturing the reference by reference binds the model's CheckList itself, which outlives this
    // loop.
    bindCheckRows(t.widget, list, [&list](int i) { list.clickItem(static_cast<std::size_t>(i)); });
    const H topic = t.topic;
    // The topic is copied into the lambda because t goes out of scope at the end of each pass.
    placeHelpMark(t.help, {240, 20}, [this, topic] { logic_.explain(topic); });
  }
}

}  // namespace kelo
