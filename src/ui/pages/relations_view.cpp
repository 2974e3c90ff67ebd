#include "ui/pages/relations_view.h"

#include "model/project_model.h"
#include "pages/relations/relations_page_logic.h"
#include "pages/wizard/page_windows.h"
#include "ui/control_bindings.h"
#include "ui/page_art.h"
#include "ui/pages/page_widgets.h"

namespace kelo {

namespace {

using H = RelationsPageLogic::Help;

constexpr QRect kLabel{8, 122, 176, 15};

void helpMark(PictureButton& mark, QPoint at) {
  mark.move(at);
  mark.setSinks(false);
}

}  // namespace

RelationsView::RelationsView(ProjectModel& model, RelationsPageLogic& logic, PageWindows& windows)
    : WizardPage(pageChrome("frmRelations"), windows, model.frmRelations.latestVersion),
      logic_(logic),
      step1_("1 Choose Relational Field (optional)", &content()),
      step2_("2 Choose Related Table", &content()),
      step3_("3 Choose Foreign Field", &content()),
      step4_("4 Relational Field, Related Table, Foreign Field", &content()),
      display_("Related Display Preference ", &content()),
      fields_(&step1_),
      tables_(&step2_),
      foreign_(&step3_),
      relations_(&step4_),
      fieldLabel_(&step1_),
      tableLabel_(&step2_),
      foreignLabel_(&step3_),
      field_(&step1_),
      table_(&step2_),
      foreignField_(&step3_),
      project_("/", &step2_),
      add_(&step4_, "addRelation", art::pictureButton("Add Relation", art::ButtonTone::Normal, {96, 28})),
      iframe_("Iframe", &display_),
      link_("Link", &display_),
      iframeFrame_(&display_),
      linkFrame_(&display_),
      sizeLabel_(&iframeFrame_),
      targetLabel_(&linkFrame_),
      width_(&iframeFrame_),
      height_(&iframeFrame_),
      target_(&linkFrame_),
      scrolling_("Scrolling", &iframeFrame_),
      fieldHelp_(&step1_, "chooseRelatedFieldhelp", art::questionMark(), PictureButton::Acts::OnClick),
      tableHelp_(&step2_, "chooseRelatedTablehelp", art::questionMark(), PictureButton::Acts::OnClick),
      foreignHelp_(&step3_, "chooseForeignFieldhelp", art::questionMark(), PictureButton::Acts::OnClick),
      addHelp_(&step4_, "addRelationHelp", art::questionMark(), PictureButton::Acts::OnClick),
      displayHelp_(&display_, "IframeHelp", art::questionMark(), PictureButton::Acts::OnClick),
      optional_(&content()) {
  RelationsPage& r = model.frmRelations;
  content().setFont(pagePixelFont(11));

  step1_.setGeometry(10, 6, 206, 166);
  step2_.setGeometry(222, 6, 186, 166);
  step3_.setGeometry(414, 6, 144, 166);
  step4_.setGeometry(10, 176, 360, 162);
  display_.setGeometry(378, 176, 320, 162);

  placeList(fields_, r.fieldsToRelate, {8, 34, 190, 86}, "Click on a field name, then choose a related table below");
  placeLabel(fieldLabel_, r.relationFieldLabel, kLabel);
  placeLockedText(field_, r.fieldToRelate, {8, 138, 190, 21}, "Field to Relate");
  connect(&fields_, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { logic_.chooseField(fields_.row(i)); });

  placeList(tables_, r.relatedTablesList, {8, 34, 168, 86}, "Click on a Table name, then choose a foreign field to the right");
  placeLabel(tableLabel_, r.tableLabel2, kLabel);
  placeLockedText(table_, r.relatedTable, {8, 138, 144, 21}, "Table to Relate To (Secondary Table)");
  connect(&tables_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* i) { logic_.chooseRelatedTable(tables_.row(i)); });
  project_.setObjectName("chooseRelatedProjectName");
  project_.setGeometry(154, 138, 22, 21);
  project_.setToolTip("Choose another project as the related table");
  bindVisible(project_, r.chooseRelatedProjectName);
  connect(&project_, &QPushButton::clicked, this, [this] { logic_.chooseRelatedProject(); });

  placeList(foreign_, r.fieldsToRelateTo, {8, 34, 128, 86}, "Click on a field name and then click ADD RELATION");
  placeLabel(foreignLabel_, r.fieldLabel2, kLabel);
  placeLockedText(foreignField_, r.fieldToRelateTo, {8, 138, 128, 21}, "Foreign field (in secondary table)");
  connect(&foreign_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* i) { logic_.chooseForeignField(foreign_.row(i)); });

  add_.move(8, 30);
  add_.setToolTip("Click to add to your list of relations");
  bindVisible(add_, r.addRelation);
  add_.onActivated([this] { logic_.add(); });
  placeList(relations_, r.relatedTablesFieldsList, {112, 30, 240, 124},
            "This is the list of relations you've added (Click to remove)");
  connect(&relations_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* i) { logic_.remove(relations_.row(i)); });

  // How the related records show: inline in an iframe, or through a link.
  iframe_.setObjectName("Iframe");
  link_.setObjectName("Link");
  iframe_.setGeometry(12, 20, 80, 18);
  link_.setGeometry(100, 20, 80, 18);
  bindOption(iframe_, r.Iframe);
  bindOption(link_, r.Link);
  // A click on the option already chosen sets its options again.
  connect(&iframe_, &QRadioButton::clicked, this, [this] { logic_.chooseIframe(); });
  connect(&link_, &QRadioButton::clicked, this, [this] { logic_.chooseLink(); });
  for (QGroupBox* f : {&iframeFrame_, &linkFrame_}) f->setGeometry(12, 32, 280, 110);
  iframeFrame_.setObjectName("IframeFrame");
  linkFrame_.setObjectName("LinkFrame");
  bindVisible(iframeFrame_, r.IframeFrame);
  bindVisible(linkFrame_, r.LinkFrame);
  placeCaption(sizeLabel_, "Width        Height", {10, 18, 200, 15});
  width_.setObjectName("IframeWidth");
  height_.setObjectName("IframeHeight");
  width_.setGeometry(10, 36, 60, 21);
  height_.setGeometry(80, 36, 60, 21);
  bindText(width_, r.IframeWidth);
  bindText(height_, r.IframeHeight);
  scrolling_.setObjectName("IframeScrollingCheckbox");
  scrolling_.setGeometry(10, 64, 120, 18);
  bindCheck(scrolling_, r.IframeScrollingCheckbox);
  placeCaption(targetLabel_, "Target", {10, 18, 100, 15});
  target_.setObjectName("LinkTarget");
  target_.setGeometry(10, 36, 130, 21);
  bindText(target_, r.LinkTarget);

  helpMark(fieldHelp_, {182, 14});
  helpMark(tableHelp_, {160, 14});
  helpMark(foreignHelp_, {118, 14});
  helpMark(addHelp_, {8, 64});
  helpMark(displayHelp_, {294, 14});
  fieldHelp_.onActivated([this] { logic_.explain(H::Field); });
  tableHelp_.onActivated([this] { logic_.explain(H::Table); });
  foreignHelp_.onActivated([this] { logic_.explain(H::ForeignField); });
  addHelp_.onActivated([this] { logic_.explain(H::Add); });
  displayHelp_.onActivated([this] { logic_.explain(H::Display); });
  placeOptionalMark(optional_, {24, 348, 57, 17});

  focusGroups().addGroup({&fields_, &field_});
  focusGroups().addGroup({&tables_, &table_});
  focusGroups().addGroup({&foreign_, &foreignField_});
  focusGroups().add(relations_);

  onRow(Row::Back, [this] { logic_.back(); });
  onRow(Row::Next, [this] { logic_.next(); });
  onRow(Row::Help, [this] { logic_.help(); });
  onRow(Row::Close, [this] { logic_.close(); });
  onShown([this] { logic_.activate(); });
}

}  // namespace kelo
