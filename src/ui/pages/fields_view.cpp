/*
 * Builds the Fields page from four Frame groups, each bound to a CheckList of the model's fields
 * page. Search, report and detail have lists that can be reordered; the currency list cannot.
 * setUp places a frame, binds its list and reports focus loss to the logic, and for the
 * reorderable lists it places and wires the up and down buttons. The constructor then adds the All
 * and None buttons, the help marks and the tab chain. List and button events go to
 * FieldsPageLogic, with the CheckList they concern where they are per-list.
 */
#include "ui/pages/fields_view.h"
#include "ui/exception_boundary.h"

#include "model/project_model.h"
#include "pages/fields/fields_page_logic.h"
#include "pages/wizard/check_list_rules.h"
#include "ui/control_bindings.h"
#include "ui/page_art.h"
#include "ui/pages/page_widgets.h"

namespace kelo {

// The arrow buttons show the Unicode up and down triangles; box is declared first, so it exists
// before the list and buttons made inside it.
FieldsView::Frame::Frame(QWidget* parent, const char* caption)
    : box(caption, parent), list(&box), up(QString::fromUtf8("\u25B2"), &box), down(QString::fromUtf8("\u25BC"), &box) {}

// currency_ gets its caption from its member initialiser, the other three frames here.
FieldsView::FieldsView(ProjectModel& model, FieldsPageLogic& logic, PageWindows& windows)
    : WizardPage(pageChrome(PageId::Fields), windows, model.frmFields.latestVersion),
      model_(model),
      logic_(logic),
      search_(&content(), "Choose Search Fields (required)"),
      report_(&content(), "Choose Report Fields (required)"),
      detail_(&content(), "Choose Detail Fields (required)") {
  FieldsPage& f = model.frmFields;
  // Frames at their places on the page (15 twips to the pixel).
  setUp(search_, f.SearchColumnsCheckList, {15, 15, 230, 154}, 104, true, "SearchColumnsCheckList",
        "cmdMoveUpSummary", "cmdMoveDownSummary");
  // The arguments after the rectangle are list height, whether the list can be reordered, and the
  // object names of the list and its two arrows; for example, the detail list is 248 high in a
  // 325-high frame.
  setUp(report_, f.ReportColumnsCheckList, {15, 176, 230, 163}, 113, true, "ReportColumnsCheckList",
        "cmdMoveUpReport", "cmdMoveDownReport");
  setUp(detail_, f.DetailColumnsCheckList, {273, 15, 230, 325}, 248, true, "DetailColumnsCheckList",
        "cmdMoveUpDetail", "cmdMoveDownDetail");
  setUp(currency_, f.CurrencyCheckList, {520, 184, 174, 156}, 100, false, "CurrencyCheckList", "", "");
  bindVisible(search_.box, f.chooseSearchFrame);
  bindVisible(report_.box, f.chooseReportFrame);
  bindVisible(detail_.box, f.chooseDetailFrame);

  buildCopyButtons(f);
  placeHelpMarks();
  chainTabOrder();

  bindRow(logic_);
}

// All and None under the detail list.
void FieldsView::buildCopyButtons(FieldsPage& f) {
  // Mouse-up on the detail list goes to the logic separately from the check binding.
  detail_.list.onMouseUp([this] { logic_.detailMouseUp(); });
  // All and None sit at x 8 and 82 under the detail list, which ends at 22 + 248 = 270.
  copyAll_.move(8, 294);
  copyAll_.setToolTip("Check every field");
  bindVisible(copyAll_, f.copyAll);
  copyAll_.onActivated([this] { logic_.all(); });
  copyNone_.move(82, 294);
  copyNone_.setToolTip("Uncheck every field");
  copyNone_.onActivated([this] { logic_.none(); });
}

// A help mark per frame.
void FieldsView::placeHelpMarks() {
  const std::pair<PictureButton*, FieldsHelp> helps[] = {{&searchHelp_, FieldsHelp::Search},
                                                         {&reportHelp_, FieldsHelp::Report},
                                                         {&detailHelp_, FieldsHelp::Detail},
                                                         {&currencyHelp_, FieldsHelp::Currency}};
  for (const auto& [button, which] : helps) {
    // The currency frame's caption fills its width: its mark goes below the list.
    const int right = button->parentWidget()->width();
    const QPoint at = button == &currencyHelp_ ? QPoint(right - 28, 128) : QPoint(right - 24, 2);
    // Copied into a plain variable because a structured binding cannot be captured by a lambda
    // before C++20.
    const FieldsHelp topic = which;
    placeHelpMark(*button, at, [this, topic] { logic_.explain(topic); });
  }
}

// Tab goes down each frame, list then its arrows, frame by frame.
void FieldsView::chainTabOrder() {
  // The chain ends at the currency list, which has no arrows.
  setTabOrder(&search_.list, &search_.up);
  setTabOrder(&search_.up, &search_.down);
  setTabOrder(&search_.down, &report_.list);
  setTabOrder(&report_.list, &report_.up);
  setTabOrder(&report_.up, &report_.down);
  setTabOrder(&report_.down, &detail_.list);
  setTabOrder(&detail_.list, &detail_.up);
  setTabOrder(&detail_.up, &detail_.down);
  setTabOrder(&detail_.down, &currency_.list);
}

void FieldsView::setUp(Frame& fr, CheckList& list, QRect frame, int listHeight, bool ordered, const char* listName,
                       const char* upName, const char* downName) {
  fr.box.setGeometry(frame);
  QFont small = fr.box.font();
  small.setPixelSize(11);
  fr.box.setFont(small);
  // The list is inset 8 pixels on each side, so a 230-wide frame gives a 214-wide list starting 22
  // below the frame's top.
  fr.list.setGeometry(8, 22, frame.width() - 16, listHeight);
  fr.list.setObjectName(listName);
  fr.list.bind(list);
  // The lambda keeps a reference to the model's CheckList and passes it to the logic.
  fr.list.onFocusLost([this, &list] { logic_.listFocusLost(list); });
  fr.up.setVisible(ordered);
  fr.down.setVisible(ordered);
  if (!ordered) {
    // The currency list keeps the idle colour, focused or not.
    QPalette pal = fr.list.palette();
    pal.setColor(QPalette::Base, art::kInputIdle);
    fr.list.setPalette(pal);
    fr.list.viewport()->setPalette(pal);
    return;
  }
  // Right-aligned under the list, up on the left; 495 x 285 twips each.
  const int right = 8 + frame.width() - 16;
  fr.down.setGeometry(right - 33, 22 + listHeight + 3, 33, 19);
  fr.up.setGeometry(right - 66 - 2, 22 + listHeight + 3, 33, 19);
  fr.up.setObjectName(upName);
  fr.down.setObjectName(downName);
  fr.up.setToolTip("Move the chosen field up");
  fr.down.setToolTip("Move the chosen field down");
  // The list stays lit while its buttons are used.
  focusGroups().addGroup({&fr.list, &fr.up, &fr.down});
  // Each arrow passes its own list and direction, so one logic method serves all three reorderable
  // frames.
  connect(&fr.up, &QPushButton::clicked, this, guarded([this, &list] { logic_.move(list, MoveDirection::Up); }));
  connect(&fr.down, &QPushButton::clicked, this, guarded([this, &list] { logic_.move(list, MoveDirection::Down); }));
}

}  // namespace kelo
