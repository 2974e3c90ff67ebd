/*
 * Builds the Database page from left panels for Access, SQL Server and MySQL and right panels for
 * the Access file picker and the remote database settings. Each panel is bound to a control of the
 * model's DatabasePage, so the visible panel follows the model. Button presses, picks and focus
 * loss go to DatabasePageLogic, which changes the model. The view then redraws from the model
 * through followControl callbacks, such as the ones for the folder label and the file list. The
 * logic also decides the tab order, which the view applies by widget name when asked.
 */
#include "ui/pages/database_view.h"
#include "ui/exception_boundary.h"

#include <QEvent>

#include "model/project_model.h"
#include "pages/database/database_page_logic.h"
#include "ui/control_bindings.h"
#include "ui/odbc_sources_dialog.h"
#include "ui/page_art.h"

namespace kelo {

namespace {

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

// Sets the object name that applyTabOrder later finds the widget by. A null tip leaves the tooltip
// untouched.
void named(QWidget& w, const char* name, const char* tip = nullptr) {
  w.setObjectName(name);
  if (tip) w.setToolTip(tip);
}

}  // namespace

// Makes a help mark owned by helps_. The returned reference stays valid as the vector grows,
// because it points at the heap object the unique_ptr holds, not at the vector slot.
PictureButton& DatabaseView::help(QWidget* parent, const char* name, int x, int y) {
  helps_.push_back(
      std::make_unique<PictureButton>(parent, name, art::questionMark(), PictureButton::Acts::OnClick));
  PictureButton& b = *helps_.back();
  b.move(x, y);
  b.setSinks(false);
  return b;
}

// The sections are built first because the followControl callbacks and the first refresh write
// into widgets those sections place. The explicit refreshFolder and showFiles calls fill the
// folder label, folder list and file list from the model as it is now.
DatabaseView::DatabaseView(ProjectModel& model, DatabasePageLogic& logic, PageWindows& windows)
    : WizardPage(pageChrome(PageId::Database), windows, model.frmDatabase.latestVersion),
      model_(model),
      logic_(logic) {
  DatabasePage& db = model.frmDatabase;

  buildAccessChoice(db);
  buildServerPanels(db);
  buildAccessFilePicker(db);
  buildDataSourceBoxes(db);
  buildServerBoxes(db);

  for (QWidget* w : std::initializer_list<QWidget*>{&databaseDrive_, &databaseDir_, &databaseFile_, &dbPath_,
                                                    &databaseName_, &userID_, &password_, &dbserverName_, &dbName_,
                                                    &sqlDBServer_})
    focusGroups().add(*w);

  // Shows the model folder's path both as the label text and as the folder list's current folder.
  auto refreshFolder = [this] {
    folderPath_.setText(fromStd(model_.frmDatabase.databaseDir.path()));
    databaseDir_.showFolder(model_.frmDatabase.databaseDir.path());
  };
  followControl(db.databaseDir, *this, refreshFolder);
  followControl(db.databaseFile, *this, [this] { showFiles(); });
  refreshFolder();
  showFiles();

  // The logic calls this back when its tab order is to be applied to the widgets.
  logic_.onTabOrder([this] { applyTabOrder(); });
  bindRow(logic_);
  onShown([this] { logic_.activate(); });
}

// Left panel for Access: the file or the data source.
void DatabaseView::buildAccessChoice(DatabasePage& db) {
  accessFrameset_.setGeometry(10, 10, 240, 200);
  bindVisible(accessFrameset_, db.accessFrameset);
  loadDB_.move(10, 20);
  loadDB_.onActivated([this] { logic_.showFilePicker(); });
  loadDbLabel_.setGeometry(126, 24, 70, 20);
  help(&accessFrameset_, "loadDBHelp", 200, 25)
      .onActivated([this] { logic_.explain(DatabaseHelp::LoadDb); });
  enterDSN_.move(10, 70);
  enterDSN_.onActivated([this] { logic_.showDataSource(); });
  enterDsnLabel_.setGeometry(126, 74, 70, 20);
  help(&accessFrameset_, "useDSNHelp", 200, 75).onActivated([this] { logic_.explain(DatabaseHelp::UseDsn); });
  accessState_.setGeometry(10, 120, 200, 20);
  bindCaption(accessState_, db.accessState);
}

// Left panels for SQL Server and MySQL: the type's picture, and for MySQL
// the script import.
void DatabaseView::buildServerPanels(DatabasePage& db) {
  sqlFrame_.setGeometry(10, 10, 240, 200);
  bindVisible(sqlFrame_, db.SQLFrame);
  sqlPicture_.setPixmap(art::databaseTypePicture(2));
  sqlPicture_.setGeometry(20, 20, 64, 64);
  sqlWord_.setGeometry(20, 90, 200, 20);
  mysqlFrame_.setGeometry(10, 10, 240, 200);
  bindVisible(mysqlFrame_, db.MySQLFrame);
  mysqlPicture_.setPixmap(art::databaseTypePicture(3));
  mysqlPicture_.setGeometry(20, 20, 64, 64);
  mysqlWord_.setGeometry(20, 90, 200, 20);
  // The script import: the file's path (typed or picked with "/") and the
  // button that runs it against the server on the right.
  mysqlPathLabel_.setGeometry(10, 114, 200, 16);
  mysqlPath_.setGeometry(10, 132, 190, 24);
  named(mysqlPath_, "MySQLPath", "The SQL script file to run against the MySQL server");
  bindText(mysqlPath_, db.MySQLPath);
  loadMySqlPath_.setGeometry(204, 132, 28, 24);
  named(loadMySqlPath_, "loadMySQLPath", "Choose the SQL script file");
  connect(&loadMySqlPath_, &QPushButton::clicked, this, guarded([this] { logic_.pickScript(); }));
  loadMySqlData_.move(10, 164);
  loadMySqlData_.setSinks(false);
  loadMySqlData_.setToolTip("Run the SQL script against the MySQL server");
  loadMySqlData_.onActivated([this] { logic_.loadScript(); });
  // The MySQL help mark is kept in loadMySqlHelp_ for the loadScriptHelp accessor. That accessor
  // dereferences it, so it is usable only after this method has run.
  loadMySqlHelp_ = &help(&mysqlFrame_, "loadMySQLHelp", 204, 168);
  loadMySqlHelp_->setToolTip("Load MySQL Data");
  loadMySqlHelp_->onActivated([this] { logic_.explain(DatabaseHelp::LoadMySqlData); });
  // The ODBC button is parented to the page content rather than a type panel, so hiding a panel
  // does not hide it. The dialog opens with this view as its parent.
  showODBC_.move(20, 250);
  showODBC_.setToolTip("ODBC data sources");
  showODBC_.onActivated([this] { showOdbcSources(this); });
}

// Right panel for Access: the file picker.
void DatabaseView::buildAccessFilePicker(DatabasePage& db) {
  accessFrame_.setGeometry(262, 4, 296, 332);
  bindVisible(accessFrame_, db.AccessFrame);
  databaseDrive_.setGeometry(10, 22, 240, 24);
  named(databaseDrive_, "databaseDrive");
  // Drive and folder choices go to the logic as strings. The folder label and list change when the
  // logic updates databaseDir, through refreshFolder.
  databaseDrive_.onChosen([this](const std::string& drive) { logic_.changeDrive(drive); });
  folderPath_.setGeometry(10, 48, 276, 16);
  folderPath_.setTextFormat(Qt::PlainText);
  databaseDir_.setGeometry(10, 66, 134, 150);
  named(databaseDir_, "databaseDir");
  databaseDir_.onChosen([this](const std::string& folder) { logic_.changeFolder(folder); });
  databaseFile_.setGeometry(152, 66, 134, 150);
  named(databaseFile_, "databaseFile");
  // The file name itself, taken from the item's text, goes to the logic.
  connect(&databaseFile_, &QListWidget::itemClicked, this,
          guarded([this](QListWidgetItem* item) { logic_.pickFile(item->text().toStdString()); }));
  help(&accessFrame_, "mdbhelp", 262, 22).onActivated([this] { logic_.explain(DatabaseHelp::AccessFile); });
  dbCaption_.setGeometry(10, 224, 70, 20);
  dblabel_.setGeometry(84, 224, 200, 20);
  bindCaption(dblabel_, db.dblabel);
  pathLabel_.setGeometry(10, 256, 100, 20);
  dbPath_.setGeometry(10, 276, 240, 24);
  named(dbPath_, "dbPath", "This is only used for MS Access where a DSN is not being used");
  bindText(dbPath_, db.dbPath);
  // Lets eventFilter see the path box lose focus, which the logic is told about.
  dbPath_.installEventFilter(this);
  help(&accessFrame_, "datapath", 262, 278).onActivated([this] { logic_.explain(DatabaseHelp::DatabasePath); });
}

// Right panel for a data source or a server.
void DatabaseView::buildDataSourceBoxes(DatabasePage& db) {
  frame1_.setGeometry(262, 4, 296, 332);
  bindVisible(frame1_, db.remoteDatabaseFrame);
  dsnFrame_.setGeometry(8, 20, 280, 52);
  databaseName_.setGeometry(10, 22, 220, 24);
  named(databaseName_, "databaseName", "Enter DSN (if any)");
  bindText(databaseName_, db.databaseName);
  help(&dsnFrame_, "dsnhelp", 244, 24).onActivated([this] { logic_.explain(DatabaseHelp::Dsn); });
  userFrame_.setGeometry(8, 74, 280, 84);
  userLabel_.setGeometry(10, 24, 70, 20);
  userID_.setGeometry(80, 22, 130, 24);
  named(userID_, "userID", "Enter the User ID if you are using a DSN");
  bindText(userID_, db.userID);
  passwordLabel_.setGeometry(10, 52, 70, 20);
  password_.setGeometry(80, 50, 130, 24);
  named(password_, "password");
  // The password is never shown on the screen.
  password_.setEchoMode(QLineEdit::Password);
  bindText(password_, db.password);
  clearDSNbutton_.move(214, 50);
  clearDSNbutton_.onActivated([this] { logic_.clearDsn(); });
  help(&userFrame_, "uidhelp", 244, 24).onActivated([this] { logic_.explain(DatabaseHelp::UserId); });
}

// The server, the database name and the SQL Server box, each shown for the
// database types that use it.
void DatabaseView::buildServerBoxes(DatabasePage& db) {
  mysqlServerFrame_.setGeometry(8, 160, 280, 52);
  bindVisible(mysqlServerFrame_, db.MySQLServerCheckFrame);
  dbserverName_.setGeometry(10, 22, 220, 24);
  named(dbserverName_, "dbserverName",
        "MySQL server name or IP address; a port other than 3306 goes after a colon: db.example.com:3307");
  bindText(dbserverName_, db.dbserverName);
  help(&mysqlServerFrame_, "mysqlhelp", 244, 24).onActivated([this] { logic_.explain(DatabaseHelp::MySqlServer); });
  dsnlessFrame_.setGeometry(8, 160, 280, 26);
  bindVisible(dsnlessFrame_, db.sqlDSNlessFrame);
  sqlDSNlessCheck_.setGeometry(10, 2, 200, 22);
  named(sqlDSNlessCheck_, "sqlDSNlessCheck");
  bindCheck(sqlDSNlessCheck_, db.sqlDSNlessCheck);
  dbnameFrame_.setGeometry(8, 214, 280, 52);
  bindVisible(dbnameFrame_, db.dbnameLabelFrame);
  // Re-places the name frame each time the model's dbnameLabelFrame changes. The call below gives
  // it its first place.
  followControl(db.dbnameLabelFrame, *this, [this] { placeDatabaseName(); });
  placeDatabaseName();
  dbName_.setGeometry(10, 22, 220, 24);
  named(dbName_, "dbName", "Select database name or enter DSN info to the right");
  bindText(dbName_, db.dbName);
  help(&dbnameFrame_, "mdbnamehelp", 244, 24).onActivated([this] { logic_.explain(DatabaseHelp::DatabaseName); });
  sqlServerFrame_.setGeometry(8, 244, 280, 52);
  bindVisible(sqlServerFrame_, db.SQLServerCheckFrame);
  sqlDBServer_.setGeometry(10, 22, 220, 24);
  named(sqlDBServer_, "sqlDBServer");
  bindText(sqlDBServer_, db.sqlDBServer);
  help(&sqlServerFrame_, "sqlhelp", 244, 24).onActivated([this] { logic_.explain(DatabaseHelp::SqlServer); });
}

// Where the Database Name stands: under the server name for MySQL, under
// the DSN-less box for SQL Server.
void DatabaseView::placeDatabaseName() {
  // The DSN-less box sits at y 160 and is 26 high, so under it the name frame goes to 190.
  // Otherwise it goes to 214, under the MySQL server frame, which runs from 160 to 212.
  const bool underDsnless = model_.frmDatabase.dbnameLabelFrame.place() == DatabaseNamePlace::UnderDsnlessBox;
  dbnameFrame_.move(8, underDsnless ? 190 : 214);
  // The SQL Server frame stays at y 244 in both cases.
  sqlServerFrame_.move(8, 244);
}

// Rebuilds the list from the model. clear empties it and drops the current row, then each file is
// appended, and the one equal to fileName becomes current. With no match, no row is current; with
// repeated names, the last match wins.
void DatabaseView::showFiles() {
  const FileList& files = model_.frmDatabase.databaseFile;
  databaseFile_.clear();
  for (const std::string& name : files.files()) {
    databaseFile_.addItem(fromStd(name));
    if (name == files.fileName()) databaseFile_.setCurrentRow(databaseFile_.count() - 1);
  }
}

void DatabaseView::applyTabOrder() {
  QWidget* previous = nullptr;
  // Each widget found is chained after the previous one found, so a missing name drops out without
  // breaking the chain. For example, A, missing B, C gives A then C.
  for (const std::string& name : logic_.tabOrder()) {
    auto* w = content().findChild<QWidget*>(QString::fromStdString(name));
    if (!w) continue;  // the hidden ticks have no widget
    if (previous) setTabOrder(previous, w);
    previous = w;
  }
}

// Only the path box's focus loss is acted on. Every event still goes on to the base filter, which
// decides whether it is consumed.
bool DatabaseView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &dbPath_ && event->type() == QEvent::FocusOut) logic_.databasePathFocusLost();
  return WizardPage::eventFilter(watched, event);
}

}  // namespace kelo
