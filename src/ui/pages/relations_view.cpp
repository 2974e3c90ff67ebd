/*
 * Builds the Relations page, which chooses a field, then a related table or project, then a
 * foreign field, and adds the relation. The page also sets how related records are displayed. Each
 * choice column is laid out by its own show call, bound to model.frmRelations, and reports the
 * chosen row to RelationsPageLogic. The constructor builds the three sections, places the help and
 * Optional marks, chains the tab order, binds the button row, and asks the logic to activate when
 * the page is shown.
 */
#include "ui/pages/relations_view.h"
#include "ui/exception_boundary.h"

#include "model/project_model.h"
#include "pages/relations/relations_page_logic.h"
#include "pages/wizard/page_windows.h"
#include "ui/control_bindings.h"
#include "ui/page_art.h"
#include "ui/pages/page_widgets.h"

namespace kelo {

namespace {

using H = RelationsPageLogic::Help;

// One label place serves all three choice columns, in each column's own coordinates.
constexpr QRect kLabel{8, 122, 176, 15};

}  // namespace

RelationsView::RelationsView(ProjectModel& model, RelationsPageLogic& logic, PageWindows& windows)
    : WizardPage(pageChrome(PageId::Relations), windows, model.frmRelations.latestVersion),
      logic_(logic) {
  RelationsPage& r = model.frmRelations;
  content().setFont(pagePixelFont(11));

  buildChoiceLists(r);
  buildRelationList(r);
  buildDisplayOptions(r);

  placeHelpMark(addHelp_, {8, 64}, [this] { logic_.explain(H::Add); });
  placeHelpMark(displayHelp_, {294, 14}, [this] { logic_.explain(H::Display); });
  placeOptionalMark(optional_, {24, 348, 57, 17});

  // The relations list joins the focus colouring here. The three choice columns join through the
  // focusGroups() argument of their show calls.
  focusGroups().add(relations_);
  // The lists first, then the texts that show the choices.
  chainTabs({&field_.list, &table_.list, &foreign_.list, &relations_, &field_.text, &table_.text, &foreign_.text,
             &project_});

  bindRow(logic_);
  onShown([this] { logic_.activate(); });
}

// The three steps: the field, the related table (or project) and the
// foreign field.
void RelationsView::buildChoiceLists(RelationsPage& r) {
  // The three columns sit side by side, with frames at x 10, 222 and 414, each 166 pixels high.
  field_.show(r.fieldsToRelate, r.relationFieldLabel, r.fieldToRelate,
              {{10, 6, 206, 166}, {8, 34, 190, 86}, kLabel, {8, 138, 190, 21}, {182, 14}},
              {"Click on a field name, then choose a related table below", "Field to Relate"}, focusGroups(),
              [this](int row) { logic_.chooseField(row); }, [this] { logic_.explain(H::Field); });
  table_.show(
      r.relatedTablesList, r.relatedTableLabel, r.relatedTable,
      {{222, 6, 186, 166}, {8, 34, 168, 86}, kLabel, {8, 138, 144, 21}, {160, 14}},
      {"Click on a Table name, then choose a foreign field to the right", "Table to Relate To (Secondary Table)"},
      focusGroups(), [this](int row) { logic_.chooseRelatedTable(row); }, [this] { logic_.explain(H::Table); });
  project_.setObjectName("chooseRelatedProjectName");
  // The table's text ends at x 152 (8 + 144), so the 22-pixel button at x 154 sits just to its
  // right, on the same row at y 138.
  project_.setGeometry(154, 138, 22, 21);
  project_.setToolTip("Choose another project as the related table");
  bindVisible(project_, r.chooseRelatedProjectName);
  // guarded wraps the handler that the clicked signal runs.
  connect(&project_, &QPushButton::clicked, this, guarded([this] { logic_.chooseRelatedProject(); }));
  foreign_.show(r.fieldsToRelateTo, r.fieldLabel2, r.fieldToRelateTo,
                {{414, 6, 144, 166}, {8, 34, 128, 86}, kLabel, {8, 138, 128, 21}, {118, 14}},
                {"Click on a field name and then click ADD RELATION", "Foreign field (in secondary table)"},
                focusGroups(), [this](int row) { logic_.chooseForeignField(row); },
                [this] { logic_.explain(H::ForeignField); });
}

// ADD RELATION and the relations added.
void RelationsView::buildRelationList(RelationsPage& r) {
  step4_.setGeometry(10, 176, 360, 162);
  add_.move(8, 30);
  add_.setToolTip("Click to add to your list of relations");
  bindVisible(add_, r.addRelation);
  add_.onActivated([this] { logic_.add(); });
  // The list starts at x 112, to the right of the ADD RELATION button at x 8.
  placeList(relations_, r.relatedTablesFieldsList, {112, 30, 240, 124},
            "This is the list of relations you've added (Click to remove)");
  // A click passes the item, and row(i) turns it into the index that remove() takes, so any click
  // on an entry removes that relation.
  connect(&relations_, &QListWidget::itemClicked, this,
          guarded([this](QListWidgetItem* i) { logic_.remove(relations_.row(i)); }));
}

// How the related records show: inline in an iframe, or through a link.
void RelationsView::buildDisplayOptions(RelationsPage& r) {
  // 378 = 10 + 360 + 8, so the display frame sits 8 pixels to the right of the relations frame.
  display_.setGeometry(378, 176, 320, 162);
  iframe_.setObjectName("Iframe");
  link_.setObjectName("Link");
  iframe_.setGeometry(12, 20, 80, 18);
  link_.setGeometry(100, 20, 80, 18);
  bindOption(iframe_, r.Iframe);
  bindOption(link_, r.Link);
  // A click on the option already chosen sets its options again.
  connect(&iframe_, &QRadioButton::clicked, this, guarded([this] { logic_.chooseIframe(); }));
  connect(&link_, &QRadioButton::clicked, this, guarded([this] { logic_.chooseLink(); }));
  // Both frames share one place. Whether each one shows follows the model's IframeFrame and
  // LinkFrame.
  for (QGroupBox* f : {&iframeFrame_, &linkFrame_}) f->setGeometry(12, 32, 280, 110);
  iframeFrame_.setObjectName("IframeFrame");
  linkFrame_.setObjectName("LinkFrame");
  bindVisible(iframeFrame_, r.IframeFrame);
  bindVisible(linkFrame_, r.LinkFrame);
  // The spaces in the caption line up "Height" over the height box, which starts at x 80 while the
  // width box starts at x 10.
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
}

}  // namespace kelo
