/*
 * Builds the welcome page: a tab widget with the host test, copy and MySQL tabs, a view of the
 * welcome document, and the startup check box. The text boxes and the check box are bound to
 * frmStart controls in the shared model, and the buttons call WelcomePageLogic. The copy tab's
 * folder label and list follow the Dir1 control. The copy buttons take their colours from the
 * logic, which asks for a repaint through onCopyColours.
 */
#include "ui/pages/start_view.h"
#include "ui/exception_boundary.h"

#include <QUrl>

#include "model/project_model.h"
#include "pages/start/welcome_page_logic.h"
#include "ui/control_bindings.h"

namespace kelo {

namespace {

// The boxes and lists of the two tabs stay light yellow (&HC0FFFF), focused
// or not.
const QColor kTabInput(255, 255, 192);

// Rebuilds a QColor from the three channels that redOf, greenOf and blueOf take out of a
// ColorValue.
QColor colourOf(ColorValue c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

// Base is the palette role behind the text of entry boxes and lists, so only their fill changes.
void paintInput(QWidget& w) {
  QPalette pal = w.palette();
  pal.setColor(QPalette::Base, kTabInput);
  w.setPalette(pal);
}

// Lays a caption and its box on one row: the caption runs from x 10 to 120 and the box from 120 to
// 280. With top 52, both span y 52 to 74.
void place(QLabel& label, QLineEdit& box, int top) {
  label.setGeometry(10, top, 110, 22);
  box.setGeometry(120, top, 160, 22);
  paintInput(box);
}

}  // namespace

StartView::StartView(ProjectModel& model, WelcomePageLogic& logic, HostTest& hostTest, PageWindows& windows)
    : WizardPage(pageChrome(PageId::Start), windows, model.frmStart.latestVersion),
      model_(model),
      logic_(logic),
      hostTest_(model, hostTest) {
  StartPage& page = model.frmStart;

  tabs_.setGeometry(10, 10, 352, 325);
  tabs_.addTab(&hostTest_, "Host Test");
  tabs_.addTab(&copyTab_, "Copy Projects");
  tabs_.addTab(&mysqlTab_, "Load MySQL");
  // The page opens on the Load MySQL tab, although that tab is added last.
  tabs_.setCurrentWidget(&mysqlTab_);

  buildCopyTab(page);
  buildMySqlTab(page);

  // Our own static page: no scripts, no links followed out of the program.
  document_.setGeometry(368, 10, 194, 325);
  document_.setOpenLinks(false);
  document_.setSource(QUrl::fromLocalFile(QString::fromStdString(logic_.welcomeDocument().string())));
  // A source that loads nothing, such as a missing file, leaves the view empty, so a one-line
  // greeting is shown instead.
  if (document_.toPlainText().isEmpty()) document_.setPlainText("Welcome to Kelo!");

  sideWord().setText("Welcome");
  dontShow_.setObjectName("dontShow");
  dontShow_.setGeometry(16, 350, 190, 22);
  bindCheck(dontShow_, page.dontShow);

  auto refreshFolder = [this] {
    folderPath_.setText(QString::fromStdString(model_.frmStart.Dir1.path()));
    dir1_.showFolder(model_.frmStart.Dir1.path());
  };
  followControl(page.Dir1, *this, refreshFolder);
  // Fills the label and the list once at build time; later changes to Dir1 arrive through
  // followControl.
  refreshFolder();

  bindRow(logic_);
}

// The Copy Projects tab: where the example projects go, and a button each.
void StartView::buildCopyTab(StartPage& page) {
  drive1_.setGeometry(10, 10, 270, 24);
  drive1_.onChosen([this](const std::string& drive) { logic_.changeDrive(drive); });
  paintInput(drive1_);
  folderPath_.setGeometry(10, 38, 270, 18);
  folderPath_.setTextFormat(Qt::PlainText);
  dir1_.setGeometry(10, 58, 270, 140);
  dir1_.setObjectName("Dir1");
  dir1_.onChosen([this](const std::string& folder) { logic_.changeFolder(folder); });
  paintInput(dir1_);
  newDirLabel_.setGeometry(10, 206, 150, 20);
  newDir_.setGeometry(10, 226, 270, 22);
  newDir_.setObjectName("newDir");
  paintInput(newDir_);
  bindText(newDir_, page.newDir);
  copyDogs_.setGeometry(10, 258, 130, 28);
  copyArtists_.setGeometry(150, 258, 130, 28);
  copyDogs_.setAutoFillBackground(true);
  copyArtists_.setAutoFillBackground(true);
  connect(&copyDogs_, &QPushButton::clicked, this, guarded([this] { logic_.copyDogs(); }));
  connect(&copyArtists_, &QPushButton::clicked, this, guarded([this] { logic_.copyArtists(); }));
  // Registered so that any later colour change reported by the logic repaints both buttons.
  logic_.onCopyColours([this] { paintCopyButtons(); });
  paintCopyButtons();
}

// The Load MySQL tab: the server's boxes and a button per example database.
void StartView::buildMySqlTab(StartPage& page) {
  place(serverLabel_, dbserverName_, 20);
  place(databaseLabel_, dbName_, 52);
  place(userLabel_, userID_, 84);
  place(passwordLabel_, password_, 116);
  dbserverName_.setObjectName("dbserverName");
  dbName_.setObjectName("dbName");
  userID_.setObjectName("userID");
  password_.setObjectName("password");
  password_.setEchoMode(QLineEdit::Password);
  bindText(dbserverName_, page.dbserverName);
  bindText(dbName_, page.dbName);
  bindText(userID_, page.userID);
  bindText(password_, page.password);
  loadDogs_.setGeometry(10, 160, 130, 28);
  loadPainters_.setGeometry(150, 160, 130, 28);
  connect(&loadDogs_, &QPushButton::clicked, this, guarded([this] { logic_.loadDogsData(); }));
  connect(&loadPainters_, &QPushButton::clicked, this, guarded([this] { logic_.loadPaintersData(); }));
}

// Copies each button's palette, sets its Button role to the colour the logic reports for that
// example, and writes the palette back; the Copy Artists button takes the Painters colour.
void StartView::paintCopyButtons() {
  auto paint = [](QPushButton& b, ColorValue c) {
    QPalette pal = b.palette();
    pal.setColor(QPalette::Button, colourOf(c));
    b.setPalette(pal);
  };
  paint(copyDogs_, logic_.copyColour(WelcomeExample::Dogs));
  paint(copyArtists_, logic_.copyColour(WelcomeExample::Painters));
}

}  // namespace kelo
