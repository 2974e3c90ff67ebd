#include "ui/pages/dropdown_view.h"

#include "model/project_model.h"
#include "pages/dropdown/dropdown_page_logic.h"
#include "ui/control_bindings.h"
#include "ui/page_art.h"
#include "ui/pages/page_widgets.h"

namespace kelo {

namespace {

using H = DropDownPageLogic::Help;

constexpr QRect kList{8, 34, 154, 86};
constexpr QRect kLabel{8, 122, 154, 15};
constexpr QRect kText{8, 138, 154, 21};

void helpMark(PictureButton& mark, QPoint at) {
  mark.move(at);
  mark.setSinks(false);
}

}  // namespace

DropDownView::DropDownView(ProjectModel& model, DropDownPageLogic& logic, PageWindows& windows)
    : WizardPage(pageChrome("frmDropDown"), windows, model.frmDropDown.latestVersion),
      logic_(logic),
      step1_("1 Choose Dropdown Field", &content()),
      step2_("2 Choose Linked Table", &content()),
      step3_("3 Choose Linked Value Field", &content()),
      step4_("4 Choose Linked Display Field", &content()),
      step5_("5 List of Dropdown Fields", &content()),
      fields_(&step1_),
      tables_(&step2_),
      values_(&step3_),
      displays_(&step4_),
      entries_(&step5_),
      fieldLabel_(&step1_),
      tableLabel_(&step2_),
      valueLabel_(&step3_),
      displayLabel_(&step4_),
      field_(&step1_),
      table_(&step2_),
      value_(&step3_),
      display_(&step4_),
      add_(&step4_, "dropdownAdd", art::pictureButton("Add Dropdown", art::ButtonTone::Normal, {108, 28})),
      fieldHelp_(&step1_, "chooseDDFieldhelp", art::questionMark(), PictureButton::Acts::OnClick),
      tableHelp_(&step2_, "chooseLinkedTablehelp", art::questionMark(), PictureButton::Acts::OnClick),
      valueHelp_(&step3_, "chooseLinkedField1help", art::questionMark(), PictureButton::Acts::OnClick),
      displayHelp_(&step4_, "chooseLinkedField2help", art::questionMark(), PictureButton::Acts::OnClick),
      listHelp_(&step5_, "DDlisthelp", art::questionMark(), PictureButton::Acts::OnClick),
      optional_(&content()) {
  DropDownPage& d = model.frmDropDown;
  content().setFont(pagePixelFont(11));

  step1_.setGeometry(10, 6, 176, 166);
  step2_.setGeometry(194, 6, 176, 166);
  step3_.setGeometry(378, 6, 180, 166);
  step4_.setGeometry(10, 176, 280, 162);
  step5_.setGeometry(298, 176, 400, 162);

  placeList(fields_, d.dropdownFieldsList, kList, "Click to choose a field, then choose a table below");
  placeLabel(fieldLabel_, d.dropdownFieldLabel, kLabel);
  placeLockedText(field_, d.dropdownField, kText);
  connect(&fields_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { logic_.chooseField(fields_.row(i)); });

  placeList(tables_, d.linkedTablesList, kList,
            "Select the table that will supply the dropdown choices, then select the field");
  placeLabel(tableLabel_, d.linkedTableLabel, kLabel);
  placeLockedText(table_, d.linkedTable, kText);
  connect(&tables_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* i) { logic_.chooseLinkedTable(tables_.row(i)); });

  placeList(values_, d.linkedFieldsList, kList,
            "Select the field that will supply the dropdown values, then select the field that will supply the "
            "display choices ");
  placeLabel(valueLabel_, d.linkedFieldLabel, kLabel);
  placeLockedText(value_, d.linkedField, kText);
  connect(&values_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* i) { logic_.chooseValueField(values_.row(i)); });

  placeList(displays_, d.LinkedDisplayList, {8, 34, 148, 86},
            "Select the field that will supply the dropdown choices, then click ADD DROPDOWN");
  placeLabel(displayLabel_, d.LinkedDisplayLabel, kLabel);
  placeLockedText(display_, d.LinkedDisplay, {8, 138, 148, 21});
  connect(&displays_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* i) { logic_.chooseDisplayField(displays_.row(i)); });
  add_.move(164, 34);
  add_.setToolTip("Click to add to the list of dropdown fields");
  bindVisible(add_, d.dropdownAdd);
  add_.onActivated([this] { logic_.add(); });

  placeList(entries_, d.selectedDropDownList, {8, 34, 360, 120});
  connect(&entries_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { logic_.remove(entries_.row(i)); });

  helpMark(fieldHelp_, {150, 14});
  helpMark(tableHelp_, {150, 14});
  helpMark(valueHelp_, {154, 14});
  helpMark(displayHelp_, {254, 14});
  helpMark(listHelp_, {374, 14});
  fieldHelp_.onActivated([this] { logic_.explain(H::Field); });
  tableHelp_.onActivated([this] { logic_.explain(H::LinkedTable); });
  valueHelp_.onActivated([this] { logic_.explain(H::ValueField); });
  displayHelp_.onActivated([this] { logic_.explain(H::DisplayField); });
  listHelp_.onActivated([this] { logic_.explain(H::List); });
  placeOptionalMark(optional_, {24, 348, 57, 17});

  // A step's list and its text light up together.
  focusGroups().addGroup({&fields_, &field_});
  focusGroups().addGroup({&tables_, &table_});
  focusGroups().addGroup({&values_, &value_});
  focusGroups().addGroup({&displays_, &display_});
  focusGroups().add(entries_);

  onRow(Row::Back, [this] { logic_.back(); });
  onRow(Row::Next, [this] { logic_.next(); });
  onRow(Row::Help, [this] { logic_.help(); });
  onRow(Row::Close, [this] { logic_.close(); });
  onShown([this] { logic_.activate(); });
}

}  // namespace kelo
