/*
 * Builds the Drop-down page from four ChoiceStep boxes, an Add button and a fifth box listing the
 * entries. Each step holds a list, a caption label and a text, all bound to the model's drop-down
 * fields. A row chosen in a step goes to the matching DropDownPageLogic method. Clicking an entry
 * asks the logic to remove that row, and the Add button asks it to add. Tab order visits the five
 * lists before the four texts.
 */
#include "ui/pages/dropdown_view.h"
#include "ui/exception_boundary.h"

#include "model/project_model.h"
#include "pages/dropdown/dropdown_page_logic.h"
#include "ui/control_bindings.h"
#include "ui/page_art.h"
#include "ui/pages/page_widgets.h"

namespace kelo {

namespace {

using H = DropDownPageLogic::Help;

// List, label and text places inside each of the first three step boxes; the fourth step uses its
// own narrower list and text.
constexpr QRect kList{8, 34, 154, 86};
constexpr QRect kLabel{8, 122, 154, 15};
constexpr QRect kText{8, 138, 154, 21};

}  // namespace

DropDownView::DropDownView(ProjectModel& model, DropDownPageLogic& logic, PageWindows& windows)
    : WizardPage(pageChrome(PageId::DropDown), windows, model.frmDropDown.latestVersion),
      logic_(logic) {
  DropDownPage& d = model.frmDropDown;
  content().setFont(pagePixelFont(11));

  field_.show(d.dropdownFieldsList, d.dropdownFieldLabel, d.dropdownField,
              {{10, 6, 176, 166}, kList, kLabel, kText, {150, 14}},
              {"Click to choose a field, then choose a table below", {}}, focusGroups(),
              [this](int row) { logic_.chooseField(row); }, [this] { logic_.explain(H::Field); });
  table_.show(d.linkedTablesList, d.linkedTableLabel, d.linkedTable,
              {{194, 6, 176, 166}, kList, kLabel, kText, {150, 14}},
              {"Select the table that will supply the dropdown choices, then select the field", {}}, focusGroups(),
              [this](int row) { logic_.chooseLinkedTable(row); }, [this] { logic_.explain(H::LinkedTable); });
  value_.show(d.linkedFieldsList, d.linkedFieldLabel, d.linkedField,
              {{378, 6, 180, 166}, kList, kLabel, kText, {154, 14}},
              {"Select the field that will supply the dropdown values, then select the field that will supply the "
               "display choices ",
               {}},
              focusGroups(), [this](int row) { logic_.chooseValueField(row); },
              [this] { logic_.explain(H::ValueField); });
  // This box is 280 wide but its list and text are only 148 wide, ending at 156, so the Add button
  // placed at x 164 fits beside the list.
  display_.show(d.LinkedDisplayList, d.LinkedDisplayLabel, d.LinkedDisplay,
                {{10, 176, 280, 162}, {8, 34, 148, 86}, kLabel, {8, 138, 148, 21}, {254, 14}},
                {"Select the field that will supply the dropdown choices, then click ADD DROPDOWN", {}}, focusGroups(),
                [this](int row) { logic_.chooseDisplayField(row); }, [this] { logic_.explain(H::DisplayField); });
  add_.move(164, 34);
  add_.setToolTip("Click to add to the list of dropdown fields");
  bindVisible(add_, d.dropdownAdd);
  add_.onActivated([this] { logic_.add(); });

  step5_.setGeometry(298, 176, 400, 162);
  placeList(entries_, d.selectedDropDownList, {8, 34, 360, 120});
  // A single click on an entry sends that entry's row index to remove.
  connect(&entries_, &QListWidget::itemClicked, this, guarded([this](QListWidgetItem* i) { logic_.remove(entries_.row(i)); }));
  placeHelpMark(listHelp_, {374, 14}, [this] { logic_.explain(H::List); });
  focusGroups().add(entries_);
  // Marks the page as optional.
  placeOptionalMark(optional_, {24, 348, 57, 17});

  // The lists first, then the texts that show the choices.
  chainTabs({&field_.list, &table_.list, &value_.list, &display_.list, &entries_, &field_.text, &table_.text,
             &value_.text, &display_.text});

  bindRow(logic_);
  onShown([this] { logic_.activate(); });
}

}  // namespace kelo
