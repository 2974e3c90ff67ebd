/*
 * Builds the FTP page's widgets and keeps them in step with FtpPageLogic. Construction places each
 * section at fixed pixel rectangles and binds the server boxes to the FtpPage model. It sends
 * button clicks, list double-clicks and timer ticks to the logic or its session. Display flows the
 * other way: the logic's change callback calls refresh, which reads the session's SessionDisplay
 * and the local browser to set enabled states, visibility, progress, the timers and both file
 * lists. Those lists are rebuilt only when their contents differ from the copies kept from the
 * last drawing.
 */
#include "ui/pages/ftp_view.h"
#include "ui/exception_boundary.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <memory>

#include "model/project_model.h"
#include "pages/ftp/ftp_page_logic.h"
#include "ui/control_bindings.h"
#include "ui/pages/plain_ftp_label.h"
#include "ui/page_art.h"
#include "ui/pages/page_widgets.h"

namespace kelo {

namespace {

// Pixel, not point, size, to match the fixed pixel layout.
QFont pixelFont(int pixels, bool bold = false) {
  QFont f;
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

// One of the three pictures of the busy strip: a lit block that moves on.
QPixmap busyFrame(int frame) {
  // A 48×10 strip of three 14×8 blocks at x 1, 17 and 33. Frame 1, for example, lights the middle
  // block dark blue and leaves the others grey; a frame outside 0–2 lights none.
  QPixmap picture(48, 10);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  for (int i = 0; i < 3; ++i) {
    p.setPen(Qt::NoPen);
    p.setBrush(i == frame ? QColor(0, 64, 160) : QColor(170, 180, 200));
    p.drawRoundedRect(i * 16 + 1, 1, 14, 8, 2, 2);
  }
  return picture;
}

// The "uploaded" badge shown on the Upload picture's place.
QPixmap uploadedBadge() {
  // Drawn at art::kButtonSize, so it matches the picture buttons. The rounded box is inset half a
  // pixel so its 1-pixel border is not clipped at the edges.
  QPixmap picture(art::kButtonSize);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0, 128, 0));
  p.setPen(QPen(QColor(0, 80, 0), 1));
  p.drawRoundedRect(QRectF(0.5, 0.5, picture.width() - 1, picture.height() - 1), 6, 6);
  p.setPen(Qt::white);
  p.setFont(pixelFont(11, true));
  p.drawText(picture.rect(), Qt::AlignCenter, QString::fromUtf8("\u2713 Uploaded"));
  return picture;
}

// An empty tip leaves any existing tooltip alone.
void place(QWidget& widget, const char* name, QRect where, const QString& tip = {}) {
  widget.setObjectName(name);
  widget.setGeometry(where);
  if (!tip.isEmpty()) widget.setToolTip(tip);
}

// A plain-text caption that keeps the inherited font.
void caption(QLabel& label, const QString& text, QRect where) {
  label.setTextFormat(Qt::PlainText);
  label.setText(text);
  label.setGeometry(where);
}

}  // namespace

FtpView::FtpView(ProjectModel& model, FtpPageLogic& logic, PageWindows& windows)
    : WizardPage(pageChrome(PageId::FTP), windows, model.frmFTP.latestVersion),
      model_(model),
      logic_(logic) {
  FtpPage& page = model.frmFTP;
  content().setFont(pixelFont(11));

  buildServerSetup(page);
  buildLocalFiles();
  buildTransferButtons();
  buildRemoteFiles();
  buildSessionRow();
  buildStatusStrip();
  buildUpload();

  // 150 ms per step, so the lit block goes round the three places in 450 ms.
  animation_.setInterval(150);
  connect(&animation_, &QTimer::timeout, this, guarded([this] { stepAnimation(); }));
  // Each one-second tick goes straight to the session's counterTick; refresh starts and stops this
  // timer from d.counting.
  counter_.setInterval(1000);
  connect(&counter_, &QTimer::timeout, this, guarded([this] { logic_.session().counterTick(); }));

  bindRow(logic_);
  onShown([this] { logic_.activate(); });
  // From here on, every change the logic reports redraws the page; the call below draws the state
  // as it stands now.
  logic_.setOnChange([this] { refresh(); });
  refresh();
}

// Server setup: the five boxes, three with their help marks.
void FtpView::buildServerSetup(FtpPage& page) {
  loginInfo_.setGeometry(8, 4, 196, 236);
  // Ties a caption, an edit, its object name and its tooltip to the model TextBox it binds, so one
  // loop can lay out all five.
  struct Box {
    QLabel& label;
    const char* caption;
    QLineEdit& edit;
    const char* name;
    const char* tip;
    TextBox& control;
  };
  const Box boxes[] = {
      {serverLabel_, "Server", ftpServer_, "ftpServer", "Enter the server domain name or IP Address", page.ftpServer},
      {serverFolderLabel_, "Server folder", ftpServerFolder_, "ftpServerFolder",
       "Enter the server folder containing the Web site", page.ftpServerFolder},
      {subFolderLabel_, "Subfolder", ftpSubFolder_, "ftpSubFolder",
       "Enter any subfolder you may be using for this project", page.ftpSubFolder},
      {userLabel_, "User", ftpUserName_, "ftpUserName", "Enter the User Name for this account", page.ftpUserName},
      {passwordLabel_, "Password", ftpPassword_, "ftpPassword", "Enter the password for this account",
       page.ftpPassword},
  };
  // Each box takes 42 pixels, caption then edit: Server at 20/36, Server folder at 62/78,
  // Subfolder at 104/120, User at 146/162, Password at 188/204.
  int top = 20;
  for (const Box& b : boxes) {
    caption(b.label, b.caption, QRect(10, top, 150, 16));
    place(b.edit, b.name, QRect(10, top + 16, 150, 22), b.tip);
    bindText(b.edit, b.control);
    focusGroups().add(b.edit);
    top += 42;
  }
  // Only the password box hides what is typed.
  ftpPassword_.setEchoMode(QLineEdit::Password);
  // The help marks at y 39, 81 and 123 sit 3 pixels below the tops of the first three edits (36,
  // 78 and 120).
  placeHelpMark(serverHelp_, {166, 39}, [this] { logic_.showHelp(FtpHelpIcon::Server); });
  placeHelpMark(serverFolderHelp_, {166, 81}, [this] { logic_.showHelp(FtpHelpIcon::ServerFolder); });
  placeHelpMark(subfolderHelp_, {166, 123}, [this] { logic_.showHelp(FtpHelpIcon::SubFolder); });
}

// Local files: drive, folder, files.
void FtpView::buildLocalFiles() {
  // Same rectangle as loginInfo_, so the two panels share one place; refresh shows just one of
  // them, chosen by localFilesPanel.
  localFilesFrame_.setGeometry(8, 4, 196, 236);
  place(drive_, "drvLocalDrive", QRect(8, 18, 150, 22));
  // Choosing a drive or a folder only tells the logic; the widgets catch up when refreshLocal next
  // runs.
  drive_.onChosen([this](const std::string& drive) { logic_.changeDrive(drive); });
  upOneDir_.setText(QString::fromUtf8("\u2191"));
  place(upOneDir_, "upOneDir", QRect(162, 18, 26, 22), "Up one folder");
  connect(&upOneDir_, &QToolButton::clicked, this, guarded([this] { logic_.upOneDir(); }));
  folderPath_.setTextFormat(Qt::PlainText);
  place(folderPath_, "folderPath", QRect(8, 42, 180, 16));
  place(folders_, "dirLocalDir", QRect(8, 58, 180, 70));
  folders_.onChosen([this](const std::string& folder) { logic_.changeFolder(folder); });
  place(lstLocalFile_, "lstLocalFile", QRect(8, 132, 180, 96));
  // Extended selection lets several files be picked and sent together.
  lstLocalFile_.setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstLocalFile_.setFont(pixelFont(10));
}

// The transfer arrows and the five upload buttons.
void FtpView::buildTransferButtons() {
  placeHelpMark(uploadHelp_, {222, 8}, [this] { logic_.showHelp(FtpHelpIcon::Upload); });
  sendFile_.setText(QString::fromUtf8("\u2192"));
  place(sendFile_, "imgSendFile", QRect(212, 30, 40, 26), "Send Selected File");
  // Sends the selected local names in list order; the list may be empty.
  connect(&sendFile_, &QToolButton::clicked, this, guarded([this] { logic_.send(selectedLocalFiles()); }));
  receiveFile_.setText(QString::fromUtf8("\u2190"));
  place(receiveFile_, "imgReceiveFile", QRect(212, 60, 40, 26), "Recieve Selected File");
  // Receives by the selected remote row, or -1 when nothing is selected.
  connect(&receiveFile_, &QToolButton::clicked, this, guarded([this] { logic_.receive(selectedRemote()); }));
  // Each upload button with its object name, text, tooltip and the FtpUploadButton value it
  // reports when clicked.
  const std::tuple<QToolButton*, const char*, const char*, const char*, FtpUploadButton> uploads[] = {
      {&pagesButton_, "pagesButton", "Pages", "Upload Generated Pages", FtpUploadButton::Pages},
      {&htmlareaButton_, "htmlareaButton", "Editor", "Upload HTML area", FtpUploadButton::HtmlArea},
      {&dataButton_, "dataButton", "Data", "Upload Database", FtpUploadButton::Database},
      {&picturesButton_, "picturesButton", "Images", "Upload Images", FtpUploadButton::Pictures},
      {&thumbnailsButton_, "thumbnailsButton", "Thumbs", "Upload Thumbnails", FtpUploadButton::Thumbnails},
  };
  // Stacked every 28 pixels: tops 100, 128, 156, 184 and 212.
  int top = 100;
  for (const auto& [button, name, text, tip, which] : uploads) {
    button->setText(text);
    place(*button, name, QRect(208, top, 48, 24), tip);
    // Structured bindings cannot be captured by name before C++20, so an init-capture copies which
    // into the lambda.
    connect(button, &QToolButton::clicked, this, guarded([this, which = which] { logic_.uploadButton(which); }));
    top += 28;
  }
}

// Remote files.
void FtpView::buildRemoteFiles() {
  remoteFrame_.setGeometry(262, 4, 256, 200);
  // Object name, rectangle and tooltip for each remote command; their captions are given in the
  // header.
  const std::tuple<QPushButton*, const char*, QRect, const char*> remoteButtons[] = {
      {&size_, "cmdSize", QRect(8, 18, 22, 22), "Get File Size"},
      {&rename_, "cmdRename", QRect(32, 18, 22, 22), "Rename File"},
      {&delete_, "cmdDelete", QRect(56, 18, 48, 22), "Delete"},
      {&newFolder_, "cmdNewFolder", QRect(106, 18, 72, 22), "New Folder"},
      {&upFolder_, "cmdUpFolder", QRect(180, 18, 40, 22), "Move Up One Folder"},
  };
  for (const auto& [button, name, where, tip] : remoteButtons) place(*button, name, where, tip);
  // Size, Rename and Delete pass the selected remote row, which is -1 when there is none; New
  // Folder and Up pass no row.
  connect(&size_, &QPushButton::clicked, this, guarded([this] { logic_.session().sizeOf(selectedRemote()); }));
  connect(&rename_, &QPushButton::clicked, this, guarded([this] { logic_.session().renameEntry(selectedRemote()); }));
  connect(&delete_, &QPushButton::clicked, this, guarded([this] { logic_.session().deleteEntry(selectedRemote()); }));
  connect(&newFolder_, &QPushButton::clicked, this, guarded([this] { logic_.session().newFolder(); }));
  connect(&upFolder_, &QPushButton::clicked, this, guarded([this] { logic_.session().upFolder(); }));
  placeHelpMark(remoteHelp_, {226, 21}, [this] { logic_.showHelp(FtpHelpIcon::Remote); });
  place(remoteList_, "ListViewRemoteFile", QRect(8, 44, 240, 148), "Remote Files");
  // One Name column with no root decoration makes the tree look like a flat list.
  remoteList_.setColumnCount(1);
  remoteList_.setHeaderLabels({"Name"});
  remoteList_.setRootIsDecorated(false);
  // Single selection matches selectedRemote, which reports one row.
  remoteList_.setSelectionMode(QAbstractItemView::SingleSelection);
  // A double-click passes the item's top-level index to enterFolder, whether the entry is a file
  // or a folder.
  connect(&remoteList_, &QTreeWidget::itemDoubleClicked, this, guarded([this](QTreeWidgetItem* item) {
    logic_.session().enterFolder(remoteList_.indexOfTopLevelItem(item));
  }));
}

// The remote folder, the progress bar and the session buttons.
void FtpView::buildSessionRow() {
  dirNowLabel_.setTextFormat(Qt::PlainText);
  dirNowLabel_.setFrameShape(QFrame::Panel);
  dirNowLabel_.setFrameShadow(QFrame::Sunken);
  place(dirNowLabel_, "DirNowLabel", QRect(262, 208, 256, 18));
  place(progress_, "ftpProgress", QRect(262, 230, 256, 12));
  progress_.setTextVisible(false);
  // Both switch buttons share one rectangle. refresh shows "Local Files" while the server panel is
  // up and "Server Setup" while the local panel is, so each button leads to the other panel.
  place(serverSetup1_, "serverSetup1", QRect(262, 248, 84, 24));
  place(serverSetup2_, "serverSetup2", QRect(262, 248, 84, 24));
  place(logOn_, "cmdLogOn", QRect(352, 248, 80, 24), "Log On");
  place(logOff_, "cmdLogOff", QRect(438, 248, 80, 24), "Log Off");
  connect(&serverSetup1_, &QPushButton::clicked, this, guarded([this] { logic_.showLocalFiles(); }));
  connect(&serverSetup2_, &QPushButton::clicked, this, guarded([this] { logic_.showServerSetup(); }));
  connect(&logOn_, &QPushButton::clicked, this, guarded([this] { logic_.logOn(); }));
  connect(&logOff_, &QPushButton::clicked, this, guarded([this] { logic_.logOff(); }));
  // Beside the session buttons while the session runs in plain FTP.
  makePlainFtpLabel(plainFtp_);
  // Shown or hidden by d.plainFtp in refresh.
  place(plainFtp_, "plainFtpNotice", QRect(8, 243, 250, 32));
}

// The status strip.
void FtpView::buildStatusStrip() {
  statusFrame_.setGeometry(8, 278, 510, 58);
  lblStatus_.setTextFormat(Qt::PlainText);
  lblStatus_.setFont(pixelFont(10, true));
  // refresh sets both the text and the colour.
  place(lblStatus_, "lblStatus", QRect(10, 18, 190, 16), "Connection Status");
  // The 48×10 busy strip, the same size as busyFrame's picture; refresh shows it only while
  // d.animation is set.
  place(scroller_, "scroller1", QRect(10, 38, 48, 10));
  caption(timeoutLabel_, "Timeout (sec)", QRect(220, 20, 80, 16));
  place(setTimeout_, "setTimeout", QRect(300, 17, 40, 22));
  // The box is filled before textChanged is connected, so this first fill sends no setTimeout back
  // to the logic.
  setTimeout_.setText(QString::fromStdString(logic_.timeout()));
  connect(&setTimeout_, &QLineEdit::textChanged, this,
          guarded([this](const QString& text) { logic_.setTimeout(text.toStdString()); }));
  caption(secondsLabel_, "Time Elapsed", QRect(360, 20, 80, 16));
  seconds_.setFrameShape(QFrame::Box);
  seconds_.setAutoFillBackground(true);
  seconds_.setStyleSheet("background-color: #E0E0E0;");
  // Elapsed seconds; left blank while the session's count is negative.
  place(seconds_, "seconds", QRect(440, 17, 56, 22));
}

// The Upload picture and the badge that takes its place.
void FtpView::buildUpload() {
  ftpUpload_.move(130, 345);
  ftpUpload_.onActivated([this] { logic_.upload(); });
  badge_.setPixmap(uploadedBadge());
  // The badge and Stop are placed on the same spot at x 46. refresh hides Stop whenever the badge
  // shows, so at most one of them is seen.
  place(badge_, "ftpuploaded", QRect(46, 345, art::kButtonSize.width(), art::kButtonSize.height()), "Uploaded");
  stop_.move(46, 345);
  stop_.setToolTip("Stop the upload now");
  stop_.onActivated([this] { logic_.stopUpload(); });
}

void FtpView::stepAnimation() {
  // Cycles 0, 1, 2, 0; refresh resets it to 0 whenever the animation starts again.
  frame_ = (frame_ + 1) % 3;
  scroller_.setPixmap(busyFrame(frame_));
}

std::vector<std::string> FtpView::selectedLocalFiles() const {
  // In list order, as the files are sent.
  std::vector<std::string> names;
  for (int i = 0; i < lstLocalFile_.count(); ++i)
    if (lstLocalFile_.item(i)->isSelected()) names.push_back(lstLocalFile_.item(i)->text().toStdString());
  return names;
}

int FtpView::selectedRemote() const {
  // An item can stay current after being deselected, so selection is checked too. The result is -1
  // with no current item or no selection.
  QTreeWidgetItem* item = remoteList_.currentItem();
  return item && item->isSelected() ? remoteList_.indexOfTopLevelItem(item) : -1;
}

void FtpView::refreshRemote() {
  // Compared by value with the last drawn list, so an unchanged listing does not clear the tree
  // and lose the user's selection.
  const auto& entries = logic_.session().remoteEntries();
  if (entries == shownEntries_) return;
  shownEntries_ = entries;
  remoteList_.clear();
  const QIcon file = style()->standardIcon(QStyle::SP_FileIcon);
  const QIcon folder = style()->standardIcon(QStyle::SP_DirIcon);
  for (const auto& entry : entries) {
    auto item = std::make_unique<QTreeWidgetItem>(QStringList{QString::fromStdString(entry)});
    // An entry ending in '/', such as "images/", gets the folder icon; every other entry, an empty
    // one included, gets the file icon.
    item->setIcon(0, !entry.empty() && entry.back() == '/' ? folder : file);
    remoteList_.addTopLevelItem(item.release());  // the list owns its items
  }
}

void FtpView::refreshLocal() {
  const LocalBrowser& local = logic_.local();
  // findText gives -1 for a drive the combo does not hold, and then the current choice is left as
  // it is.
  const int driveIndex = drive_.findText(QString::fromStdString(local.drive()));
  if (driveIndex >= 0) drive_.setCurrentIndex(driveIndex);
  // The folder label and folder list are redrawn only when the folder changed, so refreshes caused
  // by other changes keep the folder list as it is.
  if (local.folder() != shownFolder_) {
    shownFolder_ = local.folder();
    folderPath_.setText(QString::fromStdString(local.folder()));
    folders_.showFolder(local.folder());
  }
  // The files list is likewise rebuilt only on change, which keeps the user's multi-selection
  // across refreshes.
  if (local.files() != shownFiles_) {
    shownFiles_ = local.files();
    lstLocalFile_.clear();
    for (const auto& name : shownFiles_) lstLocalFile_.addItem(QString::fromStdString(name));
  }
}

void FtpView::refresh() {
  const SessionDisplay& d = logic_.session().display();
  // While the logic is stopping, "Stopping" replaces the session's status text.
  lblStatus_.setText(logic_.stopping() ? QString("Stopping") : QString::fromStdString(d.status));
  QPalette palette = lblStatus_.palette();
  // Dark green when connected, red otherwise.
  palette.setColor(QPalette::WindowText, d.statusConnected ? QColor(0, 64, 0) : QColor(192, 0, 0));
  lblStatus_.setPalette(palette);

  // One flag enables every command that needs a live session, Log Off included; Log On follows its
  // own flag.
  const bool on = d.sessionControls;
  for (QWidget* w : std::initializer_list<QWidget*>{&size_, &rename_, &delete_, &newFolder_, &upFolder_, &sendFile_,
                                                    &receiveFile_, &pagesButton_, &htmlareaButton_, &dataButton_,
                                                    &picturesButton_, &thumbnailsButton_, &logOff_})
    w->setEnabled(on);
  logOn_.setEnabled(d.logOnEnabled);
  remoteList_.setEnabled(logic_.remoteListEnabled());
  dirNowLabel_.setText(QString::fromStdString(d.dirNowLabel));
  // Shown when asked for, or whenever there is text to show.
  dirNowLabel_.setVisible(d.dirNowVisible || !d.dirNowLabel.empty());
  // The maximum is at least 1 and the value is capped at it, because a 0–0 range would turn the
  // bar into Qt's busy indicator. For example, max 0 with progress 0 gives a 0–1 range at 0, and
  // progress 250 with max 200 shows 200.
  progress_.setMaximum(std::max(d.progressMax, 1));
  progress_.setValue(std::min(d.progress, std::max(d.progressMax, 1)));
  // A negative count means there is none, and the box is left empty.
  seconds_.setText(d.seconds < 0 ? QString() : QString::number(d.seconds));
  badge_.setVisible(d.badge);
  // Stop is shown while there is something to stop; the session's own
  // commands keep it held while it stops.
  stop_.setVisible(logic_.canStop() && !d.badge);
  stop_.setEnabled(!logic_.stopping());
  plainFtp_.setVisible(d.plainFtp);

  // A fresh start draws frame 0 at once, so the strip shows before the first 150 ms tick. An
  // animation that is already running is left alone, so its frames keep stepping.
  if (d.animation && !animation_.isActive()) {
    frame_ = 0;
    scroller_.setPixmap(busyFrame(0));
    animation_.start();
  } else if (!d.animation && animation_.isActive()) {
    animation_.stop();
  }
  scroller_.setVisible(d.animation);
  // The timer is started or stopped only on a change, so a running counter is not restarted and
  // keeps its one-second rhythm.
  if (d.counting && !counter_.isActive()) counter_.start();
  if (!d.counting && counter_.isActive()) counter_.stop();

  // One flag picks which of the two left panels and which of the two switch buttons are seen.
  const bool localPanel = logic_.localFilesPanel();
  localFilesFrame_.setVisible(localPanel);
  loginInfo_.setVisible(!localPanel);
  serverSetup1_.setVisible(!localPanel);
  serverSetup2_.setVisible(localPanel);

  // The list refreshes come last, and each skips its rebuild when its data is unchanged.
  refreshRemote();
  refreshLocal();
}

}  // namespace kelo
