#include "pages/mysql/mysql_page_logic.h"

#include "model/project_model.h"
#include "pages/wizard/check_list_rules.h"
#include "pages/wizard/help_texts.h"
#include "pages/wizard/page_windows.h"
#include "services/dialogs.h"
#include "services/help_viewer.h"
#include "pages/wizard/wizard_services.h"

namespace kelo {

namespace {

// A list without items keeps its mirror: a loaded project's choices wait
// there until the table's fields fill the list.
void refreshMirror(CheckList& list) {
  if (list.size() > 0) list.syncMirror();
}

using Help = MySQLPageLogic::Help;

// The help marks' balloons.
constexpr HelpEntry<Help> kHelpTexts[] = {
    {Help::Memo,
     {"These are the fields that will appear larger for Comment type text input. Make sure that you "
      "choose only those fields that are of type memo in your database.  These larger input boxes "
      "are supported on the 'Search form',  'Add form', and 'Edit form'. Just check the box next to "
      "its name to select. ",
      "MySQL Memo Fields", MessageStyle::Information, ShadowLevel::Dark}},
    {Help::Checkbox,
     {"These are the fields that will appear as checkboxes on all forms. Make sure that you choose "
      "only those fields that are of type  boolean or checkbox in your database.  These will be "
      "placed on the 'Search form',  'Add form', and 'Edit form'. Just check the box next to its "
      "name to select.",
      "MySQL Checkbox Fields", MessageStyle::Information, ShadowLevel::Dark}},
};

}  // namespace

MySQLPageLogic::MySQLPageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit)
    : PageLogic(PageId::MySQL, model, services, exit) {}

void MySQLPageLogic::listLostFocus(CheckList& list) {
  list.syncMirror();
  m_.shared.projectChanged = true;
}

void MySQLPageLogic::explain(Help help) { showHelpText(services_.dialogs, kHelpTexts, help); }

void MySQLPageLogic::refreshMirrors() {
  refreshMirror(m_.frmMySQL.MySQLmemoCheckList);
  refreshMirror(m_.frmMySQL.MySQLcheckboxCheckList);
}

void MySQLPageLogic::next() {
  refreshMirrors();
  FormattingPage& f = m_.frmFormatting;
  // The memo fields are the HTML-editor candidates, ticked as last chosen.
  f.htmlAreaList.clear();
  for (const std::string& memo : m_.frmMySQL.memoFieldsList.items()) f.htmlAreaList.addItem(memo);
  for (const std::string& chosen : f.chosenHTMLareaList.items()) tickNamed(f.htmlAreaList, chosen);
  showPage(PageId::Formatting);
}

void MySQLPageLogic::back() { showPage(PageId::Fields); }

bool MySQLPageLogic::settleBeforeClose() {
  refreshMirrors();
  return true;
}

}  // namespace kelo
