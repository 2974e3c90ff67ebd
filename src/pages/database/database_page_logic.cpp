#include "pages/database/database_page_logic.h"

#include <filesystem>

#include "base/errors.h"
#include "base/text.h"
#include "model/project_model.h"
#include "pages/wizard/help_texts.h"
#include "pages/wizard/page_jobs.h"
#include "pages/wizard/page_windows.h"
#include "pages/wizard/project_names_notice.h"
#include "schema/script_import.h"
#include "schema/table_list.h"
#include "services/dialogs.h"
#include "services/file_picker.h"
#include "services/help_viewer.h"
#include "pages/wizard/wizard_services.h"

namespace kelo {

namespace {

bool endsWithIgnoringCase(const std::string& text, std::string_view tail) {
  return text.size() >= tail.size() && lowerAscii(std::string_view(text).substr(text.size() - tail.size())) == tail;
}

// The help marks' balloons.
constexpr HelpEntry<DatabaseHelp> kHelpTexts[] = {
    {DatabaseHelp::DatabasePath,
     {"This is optional and is only needed if your Access database is in a location other than the folder "
      "containing your generated pages.  This might enable you to have several projects, all pointing to "
      "the same database for example.  ../data/ would mean on level up and then back down to a folder "
      "named data.",
      "Database Path (.mdb files)", MessageStyle::Information, ShadowLevel::Light}},
    {DatabaseHelp::Dsn,
     {"This is required for SQL Server databases. With SQL Server, you will need to specify a DSN so Kelo "
      "can connect to your database and generate your pages.  We have supplied support for a DSNless "
      "connection when using MySQL and Microsoft Access.",
      "DSN", MessageStyle::Information, ShadowLevel::Light}},
    {DatabaseHelp::LoadDb,
     {"This is required so that Kelo can connect to your Access database in order to build the project.  "
      "Locate your database by using the locate your database by using the locate local database area to "
      "the right of this button.",
      "Load DB File", MessageStyle::Information, ShadowLevel::Light}},
    {DatabaseHelp::AccessFile,
     {"Choose your MS Access database since no DSN is being used.  This is also known as a 'DSNless' "
      "connection.  This is the simplest way to get your data online.",
      "Microsoft Access (.mdb files)", MessageStyle::Information, ShadowLevel::Light}},
    {DatabaseHelp::DatabaseName,
     {"This must be entered when using a MySQL database or SQL Server database if connecting DSNless.",
      "Database Name", MessageStyle::Information, ShadowLevel::Light}},
    {DatabaseHelp::MySqlServer,
     {"Simply type in your MySQL server name or it's IP address here.  The generated pages will need this "
      "information in order to make a connection to the MySQL database.  Use the same server name that you "
      "used when setting up the local DSN using the MyODBC utility on your computer.  A server that "
      "listens on another port than 3306 is written with its port after a colon, for example "
      "db.example.com:3307.",
      "MySQL Server", MessageStyle::Information, ShadowLevel::Dark}},
    {DatabaseHelp::SqlServer,
     {"This is necessary when using a DSNless connection to a SQL Server database. This can be either an "
      "URL to the server for example sql.example.com or IP address (192.0.2.10) for example.",
      "SQL Server", MessageStyle::Information, ShadowLevel::Paler}},
    {DatabaseHelp::UserId,
     {"These are typically needed when using MySQL, SQL Server, but only optional for Microsoft Access "
      "databases.  User ID and password are recommended to ensure the security of your database.  If you "
      "are using a DSN, Kelo requires that you use a local DSN with the same name.  This enables it to "
      "connect to your database and generate your pages.   Then a DSN with that name is used by the "
      "generated pages when they are running on the remote server.",
      "User ID and Password", MessageStyle::Information, ShadowLevel::Soft}},
    {DatabaseHelp::UseDsn,
     {"This is only used where you wish to use a DSN and you are generating pages for Access.  This will "
      "require that you have your Internet Service Provider setup the DSN for you on the server so that "
      "the generated pages can communicate with your database.",
      "Use DSN", MessageStyle::Information, ShadowLevel::Light}},
    {DatabaseHelp::LoadMySqlData,
     {"This will load an sql file created to transfer tables and data into a MySQL database.  You will "
      "simply click on the button above marked '/' and locate the sql file.  Once the file name has been "
      "chosen click on the 'Load MySQL Data' button.  \r\n\r\nNote: The MyODBC utility has a limitation "
      "for memo type fields so you will get errors if any record has over 950 characters in a memo field.",
      "Load MySQL Data", MessageStyle::Information, ShadowLevel::Light}},
};

}  // namespace

std::string accessDatabaseName(const std::string& fileName) {
  const std::size_t cut = endsWithIgnoringCase(fileName, ".accdb") ? 6 : 4;
  return fileName.size() > cut ? fileName.substr(0, fileName.size() - cut) : std::string();
}

DatabasePageLogic::DatabasePageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit,
                                     FilePicker& files, schema::BackendOpener open)
    : PageLogic(PageId::Database, model, services, exit), files_(files), open_(std::move(open)) {
  DatabasePage& db = m_.frmDatabase;
  // Both kinds of Access file open as databases; nothing else does.
  db.databaseFile.setPattern("*.mdb;*.accdb");
  // A data source name typed on the page means the DSN is used.
  db.databaseName.onChange([&db] { db.dsnCheck.setValue(db.databaseName.text().empty() ? 0 : 1); });
  // The Load page's database type is the one that counts: a server name
  // typed into an Access or SQL Server project leaves its type boxes alone
  // (a project file being read sets its own MySQL record afterwards).
  db.dbserverName.onChange([this] {
    const LoadPage& load = m_.frmLoad;
    DatabasePage& page = m_.frmDatabase;
    if (m_.shared.readingProject || load.mySqlOption.value() || page.dbserverName.text().empty()) return;
    if (load.accessOption.value() || load.sqlServerOption.value()) page.MySQLCheck.setValue(0);
    if (load.sqlServerOption.value()) page.sqlServerCheck.setValue(1);
  });
}

void DatabasePageLogic::setTabOrder(std::vector<std::string> order) {
  tabOrder_ = std::move(order);
  for (const auto& observer : tabObservers_) observer();
}

void DatabasePageLogic::activate() {
  const LoadPage& load = m_.frmLoad;
  DatabasePage& db = m_.frmDatabase;
  m_.shared.currentPage = page();
  if (!load.newProjectCheck.ticked() && load.accessOption.value()) {
    // Old project files may name a Windows path: it cannot exist here and
    // fails like any other missing file.
    const std::string path = schema::joinAccessPath(db.dirText.text(), db.fileText.text());
    if (db.fileText.text().empty() || !pathExists(path)) {
      MessageBoxRequest box = messageBox("Database file is unavailable.  Please load a new file.",
                                         MessageStyle::Critical, "Kelo!", ShadowLevel::Soft);
      box.plainBox = true;
      box.noPointer = true;
      services_.dialogs.msgBox(box);
    } else {
      try {
        db.databaseDrive.setDrive(db.dbdriveText.text().empty() ? "/" : db.dbdriveText.text());
        if (db.databaseDir.path() != db.dirText.text()) {
          const std::string file = db.fileText.text();
          db.databaseDir.setPath(db.dirText.text());
          db.databaseFile.setPath(db.dirText.text());
          db.databaseFile.setFileName(file);
        }
      } catch (const KeloError&) {
        // The file is there; the picker simply stays where it was.
      }
    }
  }
  if (load.accessOption.value())
    setTabOrder({"databaseDrive", "databaseDir", "databaseFile", "dbPath", "dsnCheck", "databaseName", "userID",
                 "password", "dbName"});
  else if (load.sqlServerOption.value())
    setTabOrder({"databaseName", "userID", "password", "sqlDSNlessCheck", "dbName", "sqlDBServer", "dsnCheck",
                 "sqlServerCheck"});
  else if (load.mySqlOption.value())
    setTabOrder({"dsnCheck", "databaseName", "userID", "password", "dbName", "MySQLCheck", "dbserverName"});
}

void DatabasePageLogic::setTabOrderFromTablePage() {
  const LoadPage& load = m_.frmLoad;
  if (load.accessOption.value())
    setTabOrder({"databaseDrive", "databaseDir", "databaseFile", "dbPath", "dsnCheck", "databaseName", "userID",
                 "password", "dbName"});
  else if (load.sqlServerOption.value())
    setTabOrder({"dsnCheck", "databaseName", "userID", "password", "sqlServerCheck"});
  else if (load.mySqlOption.value())
    setTabOrder({"dsnCheck", "databaseName", "userID", "password", "dbName", "MySQLCheck", "dbserverName"});
}

void DatabasePageLogic::changeDrive(const std::string& drive) {
  DatabasePage& db = m_.frmDatabase;
  m_.shared.projectChanged = true;
  try {
    db.databaseDrive.setDrive(drive);
    db.databaseDir.setPath(drive);
    db.dbdriveText.setText(drive);
  } catch (const KeloError& e) {
    if (e.number() == ErrorNumber::DeviceUnavailable)
      services_.dialogs.msgBox(messageBox("Database drive is unavailable. Please choose another one or try again!",
                                          MessageStyle::Critical, "Database Drive", ShadowLevel::Softer));
  }
}

void DatabasePageLogic::changeFolder(const std::string& folder) {
  DatabasePage& db = m_.frmDatabase;
  m_.shared.projectChanged = true;
  try {
    db.databaseDir.setPath(folder);
    db.databaseFile.setPath(folder);
    db.dirText.setText(folder);
  } catch (const KeloError&) {
    services_.dialogs.msgBox(messageBox("Database path is invalid. Please choose another one or try again!",
                                        MessageStyle::Critical, "Database Path", ShadowLevel::Soft));
  }
}

void DatabasePageLogic::pickFile(const std::string& name) {
  DatabasePage& db = m_.frmDatabase;
  m_.shared.projectChanged = true;
  try {
    db.databaseFile.setFileName(name);
    db.dbName.setText(accessDatabaseName(name));
    db.dblabel.setCaption(db.dbName.text());
    db.dbdriveText.setText(db.databaseDrive.drive());
    db.dirText.setText(db.databaseDir.path());
    db.fileText.setText(name);
  } catch (const KeloError&) {
    services_.dialogs.msgBox(messageBox("Database file name is invalid. Please choose another one or try again!",
                                        MessageStyle::Critical, "Database Error", ShadowLevel::Softer));
  }
}

void DatabasePageLogic::showFilePicker() {
  m_.frmDatabase.remoteDatabaseFrame.setVisible(false);
  m_.frmDatabase.AccessFrame.setVisible(true);
}

void DatabasePageLogic::showDataSource() {
  m_.frmDatabase.remoteDatabaseFrame.setVisible(true);
  m_.frmDatabase.AccessFrame.setVisible(false);
  m_.frmDatabase.sqlDSNlessFrame.setVisible(false);
}

void DatabasePageLogic::databasePathFocusLost() {
  TextBox& path = m_.frmDatabase.dbPath;
  if (!path.text().empty() && path.text().back() != '/') path.setText(path.text() + "/");
}

// Clear empties the data source and its password; the User ID stays, as a
// user's name usually serves the next data source too.
void DatabasePageLogic::clearDsn() {
  DatabasePage& db = m_.frmDatabase;
  db.databaseName.setText("");
  db.password.setText("");
}

void DatabasePageLogic::pickScript() {
  TextBox& path = m_.frmDatabase.MySQLPath;
  // The dialog opens where the last script was, else in the output folder.
  const std::string start = path.text().empty() ? m_.frmGenerate.generateDir.path()
                                                : std::filesystem::path(path.text()).parent_path().string();
  if (const auto chosen = files_.pickFile({}, "SQL file (*.sql)", start); chosen && !chosen->empty())
    path.setText(*chosen);
}

void DatabasePageLogic::loadScript() {
  const schema::SchemaReaderContext context{m_, services_.dialogs, open_, {}};
  auto plan = schema::planMySqlImport(context);
  if (!plan) return;
  // The statements go to the server on a worker; the page tells how it
  // went once the answer is back.
  startPageJobFor<schema::ScriptImportOutcome>(
      services_, page(), [open = open_, plan = std::move(*plan)] { return schema::runMySqlImport(open, plan); },
      [this](const schema::ScriptImportOutcome& outcome) {
        schema::reportMySqlImport({m_, services_.dialogs, open_, {}}, outcome);
      });
}

bool DatabasePageLogic::next() {
  const DatabasePage& db = m_.frmDatabase;
  const LoadPage& load = m_.frmLoad;
  // A MySQL server reached without a data source needs the database to list:
  // without one the server would offer every database's tables.
  const bool mysqlWithoutDsn = load.mySqlOption.value() && db.dsnCheck.value() == 0;
  if (db.dbName.text().empty() && (db.dsnCheck.value() == db.MySQLCheck.value() || mysqlWithoutDsn)) {
    services_.dialogs.msgBox(
        messageBox("Please select a Database Name.", MessageStyle::Critical, "Database Select", ShadowLevel::Soft));
    return false;
  }
  if (db.databaseFile.fileName().empty() && load.accessOption.value() && db.dsnCheck.value() == 1) {
    services_.dialogs.msgBox(messageBox("please load your Access database file using the LOAD DB button",
                                        MessageStyle::Critical, "Database Select", ShadowLevel::Soft));
    return false;
  }
  // The database is read on a worker; the lists are filled from what it
  // read once the answer is back.
  auto shown = std::make_shared<bool>(false);
  // A project just loaded names other tables too: their columns are read
  // with its table's, to hold its names against.
  std::vector<std::string> tables{m_.frmTables.tableName.text()};
  for (const std::string& table : tablesNamedBesides(m_)) tables.push_back(table);
  readDatabaseForPage(services_, page(), m_, open_, std::move(tables),
                      [this, shown](const schema::BackendOpener& read) { *shown = showTables(read); });
  return *shown;
}

bool DatabasePageLogic::showTables(const schema::BackendOpener& read) {
  const schema::SchemaReaderContext context{m_, services_.dialogs, read, {}};
  const schema::TableListResult listed = schema::loadTableList(context);
  if (!listed.listed) {
    if (listed.helpTopic != 0) services_.help.showTopic(listed.helpTopic);
    return false;
  }
  showPage(PageId::Tables);
  if (const int topic = schema::rereadChosenTable(context); topic != 0) services_.help.showTopic(topic);
  checkNamesOfLoadedProject(m_, services_.dialogs, read);
  return true;
}

void DatabasePageLogic::back() { showPage(PageId::Load); }

void DatabasePageLogic::explain(DatabaseHelp which) { showHelpText(services_.dialogs, kHelpTexts, which); }

}  // namespace kelo
