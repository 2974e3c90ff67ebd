#pragma once

#include <functional>
#include <string>
#include <vector>

#include "schema/wizard_connection.h"
#include "pages/wizard/page_logic.h"

namespace kelo {

class ProjectModel;
class ExitWizard;
class FilePicker;
struct WizardServices;

// The help balloons of the Database page, by their help pictures.
enum class DatabaseHelp {
  DatabasePath,
  Dsn,
  LoadDb,
  AccessFile,
  DatabaseName,
  MySqlServer,
  SqlServer,
  UserId,
  UseDsn,
  LoadMySqlData
};

// The Database page's handlers beyond the page chrome: the Access file
// picker, the MySQL script import, the Next checks that lead to the table
// list, the tab order for the database kind and the help balloons. The hidden ticks that follow the typed
// values are the model's own reactions.
class DatabasePageLogic : public PageLogic {
 public:
  DatabasePageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit, FilePicker& files,
                    schema::BackendOpener open);

  // Each time the page is shown: checks a loaded Access project's file and
  // sets the tab order for the database kind.
  void activate();
  // The controls in tab order, by name; observers hear each new order.
  const std::vector<std::string>& tabOrder() const { return tabOrder_; }
  void onTabOrder(std::function<void()> observer) { tabObservers_.push_back(std::move(observer)); }
  // The Table page's Back sets an order of its own after showing the page.
  void setTabOrderFromTablePage();

  // The Access file picker.
  void changeDrive(const std::string& drive);
  void changeFolder(const std::string& folder);
  void pickFile(const std::string& name);

  // The Access panel's two buttons: the file picker, or the data source.
  void showFilePicker();
  void showDataSource();
  void databasePathFocusLost();
  void clearDsn();
  // The MySQL panel's "/": an Open dialog for the script file, whose path
  // goes into the script box (Cancel leaves the box as it was).
  void pickScript();
  // "Load MySQL Data": runs the script against the page's MySQL server as
  // a background job once every connection box is filled; the page tells
  // how it went when the job answers.
  void loadScript();
  // Reads the table list as a background job. True when the list was read
  // and the Table page shown by the time it returns (always, when jobs run
  // at once); otherwise the answer comes later or not at all.
  bool next();
  void back();
  void explain(DatabaseHelp which);

 private:
  // The table list and the chosen table's fields from `read`; true when
  // the Table page was shown.
  bool showTables(const schema::BackendOpener& read);
  void setTabOrder(std::vector<std::string> order);

  FilePicker& files_;
  schema::BackendOpener open_;
  std::vector<std::string> tabOrder_;
  std::vector<std::function<void()>> tabObservers_;
};

// The Database Name an Access file gives: its name without ".mdb" (any four
// last characters, as always) or without ".accdb".
std::string accessDatabaseName(const std::string& fileName);

}  // namespace kelo
