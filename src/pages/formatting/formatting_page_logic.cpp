#include "pages/formatting/formatting_page_logic.h"

#include <algorithm>
#include <string>

#include "base/text.h"
#include "model/labels_tooltips.h"
#include "model/project_model.h"
#include "pages/formatting/tooltip_store.h"
#include "pages/wizard/check_list_rules.h"
#include "pages/wizard/help_texts.h"
#include "pages/wizard/number_boxes.h"
#include "pages/wizard/page_windows.h"
#include "services/dialogs.h"
#include "services/help_viewer.h"
#include "services/input_boxes.h"
#include "pages/wizard/wizard_services.h"

namespace kelo {

namespace {


using Help = FormattingPageLogic::Help;

// The help marks' balloons.
constexpr HelpEntry<Help> kHelpTexts[] = {
    {Help::Format,
     {"This allows you to change the way fields get displayed  or to add notes to the field.  Choose 'Field Labels' "
      "and click a field to give it a friendlier display name; commas are not allowed in a name.  Choose 'Tooltips', "
      "pick the form, and click a field to enter instructions for the end users that show when they point at the "
      "field.  Tooltips are shown only for fields that are on the forms.  See the help file for more about these "
      "options.",
      "Field Display/Notes", MessageStyle::Information, ShadowLevel::Dark}},
    {Help::DateFormatting,
     {"This allows you to change the way date fields get displayed using one of several common date formats.",
      "Date Formatting", MessageStyle::Information, ShadowLevel::Dark}},
    {Help::TwoColumns,
     {"This allows you to specify which pages will be displayed using 2 columns instead of the default single "
      "column.  This is useful where you would want to conserve page real estate.",
      "2 Column Format", MessageStyle::Information, ShadowLevel::Dark}},
    {Help::HtmlArea,
     {"This allows you to specify which memo fields will incorporate HTML formatting.  This feature is only "
      "available for memo type fields.  This will allow the user to format the text with such features as "
      "bolding, italic, font sizing, font colors, bulleted lists, tables, images and hyperlinks.",
      "HTML Area", MessageStyle::Information, ShadowLevel::Dark}},
};

}  // namespace

FormattingPageLogic::FormattingPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit)
    : PageLogic(PageId::Formatting, model, services, exit) {
  FormattingPage& f = m_.frmFormatting;
  f.LabelsOption.onChange([this] { showLabels(); });
  f.TooltipsOption.onChange([this] { showTooltips(); });
  f.ttPageList.onChange([this] { chooseTooltipPage(m_.frmFormatting.ttPageList.listIndex()); });
}

void FormattingPageLogic::activate() {
  FormattingPage& f = m_.frmFormatting;
  if (!f.LabelsOption.value()) return;
  f.editFormattingList.setVisible(false);
  f.searchFormattingList.setVisible(false);
}

void FormattingPageLogic::showLabels() {
  FormattingPage& f = m_.frmFormatting;
  if (!f.LabelsOption.value()) return;
  f.tooltipsFrame.setVisible(false);
  f.formattingList.setVisible(true);
  f.editFormattingList.setVisible(false);
  f.searchFormattingList.setVisible(false);
}

void FormattingPageLogic::showTooltips() {
  FormattingPage& f = m_.frmFormatting;
  if (!f.TooltipsOption.value()) return;
  f.tooltipsFrame.setVisible(true);
  chooseTooltipPage(f.ttPageList.listIndex());
  f.formattingList.setVisible(false);
}

void FormattingPageLogic::chooseTooltipPage(int index) {
  FormattingPage& f = m_.frmFormatting;
  ListBox* shown = index == 0 ? &f.editFormattingList : index == 1 ? &f.searchFormattingList : nullptr;
  ListBox* other = index == 0 ? &f.searchFormattingList : index == 1 ? &f.editFormattingList : nullptr;
  if (!shown) return;
  shown->setVisible(true);
  other->setVisible(false);
}

void FormattingPageLogic::editLabel(int n) {
  ListBox& list = m_.frmFormatting.formattingList;
  m_.shared.projectChanged = true;
  if (!holdsEntry(list, n)) return;
  const std::string entry = list.item(static_cast<std::size_t>(n));
  const FieldLabel label = fieldLabelOf(entry);
  InputBoxRequest ask;
  ask.prompt =
      "You can change the default field name to a friendlier field display name.   Simply replace current field name "
      "with your own text below.";
  ask.style = MessageStyle::Question;
  ask.title = "Field Display Name";
  ask.defaultText = storedLabelText(entry);
  ask.shadowLevel = ShadowLevel::Light;
  std::string answer = services_.inputs.inputBox(ask);
  // The project file and the generated pages read a label up to its first
  // comma: one typed here would be cut, so it is refused where it is typed,
  // and the box asks again holding what was typed.
  while (answer.find(',') != std::string::npos) {
    services_.dialogs.msgBox(
        messageBox("Commas are not allowed in a field display name.  Please try again without one.",
                   MessageStyle::Exclamation, "Field Display Name", ShadowLevel::Light));
    ask.defaultText = answer;
    answer = services_.inputs.inputBox(ask);
  }
  if (answer.empty()) return;
  std::vector<std::string> items = list.items();
  items[static_cast<std::size_t>(n)] = entryOf(FieldLabel{label.field, answer});
  list.setItems(std::move(items));
}

void FormattingPageLogic::editTooltip(int n) {
  FormattingPage& f = m_.frmFormatting;
  m_.shared.projectChanged = true;
  const int page = f.ttPageList.listIndex();
  ListBox* list = page == 0 ? &f.editFormattingList : page == 1 ? &f.searchFormattingList : nullptr;
  if (!list || !holdsEntry(*list, n)) return;
  const std::string entry = list->item(static_cast<std::size_t>(n));
  const std::string field = fieldTooltipOf(entry).field;
  const auto& detailFields = m_.frmFields.fieldNamesList.items();
  if (std::find(detailFields.begin(), detailFields.end(), field) == detailFields.end()) {
    services_.dialogs.msgBox(messageBox(
        "Title is not currently being used on the add/edit forms.  You can go back to the 'fields' page within Kelo "
        "and add it now if you meant for it to show up on these pages.",
        MessageStyle::Exclamation, "Attention", ShadowLevel::Softer));
    return;
  }
  InputBoxRequest ask;
  ask.prompt =
      "Do not use quotes (\"quotes\") but instead use single apostrophes ('quotes') to avoid errors on your "
      "generated pages.";
  ask.style = MessageStyle::People;
  ask.title = holdsEntry(f.formattingList, n) ? fieldLabelOf(f.formattingList.item(static_cast<std::size_t>(n))).label
                                           : field;
  ask.defaultText = storedTooltipText(entry);
  ask.shadowLevel = ShadowLevel::Soft;
  // OK stores the text (an empty one clears the tooltip); Cancel keeps the entry.
  if (const auto answer = services_.inputs.multiLineBox(ask)) storeTooltip(f, n, *answer);
}

void FormattingPageLogic::chooseDateFormat(int i) {
  FormattingPage& f = m_.frmFormatting;
  CheckList& formats = f.dateFormattingList;
  if (i >= 0 && static_cast<std::size_t>(i) < formats.size() && i <= 2)
    for (std::size_t j = 0; j < 3 && j < formats.size(); ++j) formats.setChecked(j, static_cast<int>(j) == i);
  for (std::size_t j = 0; j < formats.size() && j < 3; ++j)
    if (formats.checked(j)) f.chosenDateFormat.setText(formats.items()[j].text);
  m_.shared.projectChanged = true;
}

void FormattingPageLogic::explain(Help help) { showHelpText(services_.dialogs, kHelpTexts, help); }

void FormattingPageLogic::next() {
  const FormattingPage& f = m_.frmFormatting;
  if (!numberBoxesAccepted(
          services_.dialogs,
          {{f.colSize, "Column Size"}, {f.rowSize, "Row Size"}, {f.topPos, "Top (T)"}, {f.leftPos, "Left (L)"}},
          "Field Display/Notes"))
    return;
  m_.frmFormatting.chosenHTMLareaList.setItems(m_.frmFormatting.htmlAreaList.checkedItems());
  const bool advanced = m_.frmFields.UseAdvancedQuery.value() == 1;
  showPage(advanced ? PageId::Advanced : PageId::DropDown);
}

void FormattingPageLogic::back() {
  const bool mysql = m_.frmDatabase.MySQLCheck.value() == 1;
  showPage(mysql ? PageId::MySQL : PageId::Fields);
}

}  // namespace kelo
