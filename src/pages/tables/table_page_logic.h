#pragma once

#include "schema/wizard_connection.h"
#include "pages/wizard/page_logic.h"

namespace kelo {

class ProjectModel;
class ExitWizard;
class DatabasePageLogic;
struct WizardServices;

enum class TableHelp { Table, UniqueKey, SortField };

// The Table page's handlers beyond the page chrome: choosing the table (which
// reads its fields), the key with its Numeric and Auto Number rules, the sort
// field, and Next, which prepares the Fields page's currency list.
class TablePageLogic : public PageLogic {
 public:
  TablePageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit, DatabasePageLogic& database,
                 schema::BackendOpener open);

  // A click on a table (the selected item of frmTables.tables).
  void chooseTable();
  // A click on a field of the key list / sort list.
  void chooseKey(int index);
  void chooseSortField(int index);
  void clearSortField();
  // The user's own release of the mouse on Auto Number.
  void autoNumberReleased();

  // True when the Fields page was shown.
  bool next();
  void back();
  void explain(TableHelp which);

 private:
  // Next's steps: the table's refusals (shown), the key's advice, and the
  // currency candidates of the Fields page.
  bool tableRefused();
  // False when the user keeps the page to choose another key.
  bool keyKept();
  void adviseOnKey();
  void offerCurrencyFields();
  bool keyMustBeTyped() const;

  DatabasePageLogic& database_;
  schema::BackendOpener open_;
  // The table and key the user kept though they do not identify a record,
  // and the table and key last advised on: each is said once for them.
  std::string keptKey_;
  std::string advisedKey_;
};

}  // namespace kelo
