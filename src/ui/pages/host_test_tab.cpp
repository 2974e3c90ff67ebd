/*
 * Builds the welcome page's Host Test tab at fixed positions and binds the server boxes and the
 * timeout to the start page's controls. GO and Log Off hand off to the HostTest logic, and the
 * logic's change callback runs refresh, which reads the session's display and sets the status text
 * and colour, GO's enabled state, the elapsed seconds, the busy strip and the two timers. The
 * animation timer steps the strip's three frames, the counter timer ticks the session once a
 * second, and wentPlain_ keeps the plain FTP notice up until the next GO.
 */
#include "ui/pages/host_test_tab.h"
#include "ui/exception_boundary.h"

#include <QPainter>

#include "model/project_model.h"
#include "pages/start/host_test.h"
#include "ui/control_bindings.h"
#include "ui/pages/plain_ftp_label.h"

namespace kelo {

namespace {

// Draws a 48 by 10 strip of three 14 by 8 blocks at x = 1, 17 and 33; the block whose index equals
// frame is dark blue and the rest grey, so frame 1 lights the middle one.
QPixmap stripFrame(int frame) {
  QPixmap picture(48, 10);
  picture.fill(Qt::white);
  QPainter p(&picture);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 3; ++i) {
    p.setBrush(i == frame ? QColor(0, 64, 160) : QColor(170, 180, 200));
    p.drawRoundedRect(i * 16 + 1, 1, 14, 8, 2, 2);
  }
  return picture;
}

}  // namespace

HostTestTab::HostTestTab(ProjectModel& model, HostTest& logic, QWidget* parent)
    : QWidget(parent),
      logic_(logic) {
  StartPage& page = model.frmStart;
  // Five rows 26 pixels apart from y = 4 give top = 134, where the status row starts.
  const int top = buildServerBoxes(page);
  buildSessionButtons();
  buildStatus(page, top);

  // At 150 ms per step, frame cycles 0, 1, 2, 0, so one sweep of the strip takes 450 ms.
  animation_.setInterval(150);
  connect(&animation_, &QTimer::timeout, this, guarded([this] {
    frame_ = (frame_ + 1) % 3;
    strip_.setPixmap(stripFrame(frame_));
  }));
  counter_.setInterval(1000);
  connect(&counter_, &QTimer::timeout, this, guarded([this] { logic_.session().counterTick(); }));
  // The callback is set before the first refresh so the widgets start from the session's current
  // display and follow each later change.
  logic_.setOnChange([this] { refresh(); });
  refresh();
}

// The server's five boxes, one under the other; gives the top of the row
// below them.
int HostTestTab::buildServerBoxes(StartPage& page) {
  struct Box {
    QLabel& label;
    QLineEdit& edit;
    const char* name;
    const char* tip;
    TextBox& control;
  };
  const Box boxes[] = {
      {serverLabel_, server_, "ftpServer", "Enter the server domain name or IP Address", page.ftpServer},
      {serverFolderLabel_, serverFolder_, "ftpServerFolder", "Enter the server folder containing the Web site",
       page.ftpServerFolder},
      {subFolderLabel_, subFolder_, "ftpSubFolder", "Enter any subfolder you may be using for this project",
       page.ftpSubFolder},
      {userLabel_, user_, "ftpUserName", "Enter the User Name for this account", page.ftpUserName},
      {passwordLabel_, password_, "ftpPassword", "Enter the password for this account", page.ftpPassword},
  };
  // Each label sits 3 pixels lower than its 22 pixel edit so the texts line up.
  int top = 4;
  for (const Box& b : boxes) {
    b.label.setGeometry(8, top + 3, 80, 16);
    b.edit.setObjectName(b.name);
    b.edit.setToolTip(b.tip);
    b.edit.setGeometry(92, top, 170, 22);
    b.edit.setStyleSheet("background-color: #FFFFC0;");
    bindText(b.edit, b.control);
    top += 26;
  }
  // Only the last box, the password, hides what is typed.
  password_.setEchoMode(QLineEdit::Password);
  return top;
}

// Log On and Log Off.
void HostTestTab::buildSessionButtons() {
  go_.setObjectName("cmdLogOn");
  go_.setGeometry(272, 4, 70, 24);
  logOff_.setObjectName("cmdLogOff");
  logOff_.setGeometry(272, 32, 70, 24);
  connect(&go_, &QPushButton::clicked, this, guarded([this] {
    // Cleared on GO so the plain FTP notice disappears until this test reports plain FTP again.
    wentPlain_ = false;
    logic_.go();
  }));
  connect(&logOff_, &QPushButton::clicked, this, guarded([this] { logic_.logOff(); }));
}

// The connection's status and the timeout under the boxes.
void HostTestTab::buildStatus(StartPage& page, int top) {
  status_.setObjectName("lblStatus");
  status_.setToolTip("Connection Status");
  status_.setTextFormat(Qt::PlainText);
  QFont bold = status_.font();
  bold.setBold(true);
  status_.setFont(bold);
  status_.setGeometry(8, top + 4, 254, 18);
  strip_.setObjectName("scroller1");
  strip_.setGeometry(272, top + 8, 48, 10);
  top += 26;
  timeoutLabel_.setGeometry(8, top + 3, 90, 16);
  timeout_.setObjectName("setTimeout");
  timeout_.setGeometry(100, top, 40, 22);
  bindText(timeout_, page.setTimeout);
  secondsLabel_.setGeometry(156, top + 3, 80, 16);
  seconds_.setObjectName("seconds");
  seconds_.setFrameShape(QFrame::Box);
  seconds_.setStyleSheet("background-color: #E0E0E0;");
  seconds_.setGeometry(238, top, 56, 22);
  top += 28;
  makePlainFtpLabel(plainFtp_);
  plainFtp_.setGeometry(8, top, 334, 32);
  // With top = 134 the status row is at 138, the timeout row at 160 and the notice at 188, so the
  // tab needs at least 222 pixels of height.
  setMinimumSize(350, top + 34);
}

void HostTestTab::refresh() {
  const SessionDisplay& d = logic_.session().display();
  status_.setText(QString::fromStdString(d.status));
  QPalette palette = status_.palette();
  palette.setColor(QPalette::WindowText, d.statusConnected ? QColor(0, 64, 0) : QColor(192, 0, 0));
  status_.setPalette(palette);
  go_.setEnabled(d.logOnEnabled);
  // A negative count shows as an empty box rather than a number.
  seconds_.setText(d.seconds < 0 ? QString() : QString::number(d.seconds));
  strip_.setVisible(d.animation);
  // Started only when not already running, so a refresh during the animation does not reset the
  // strip to frame 0.
  if (d.animation && !animation_.isActive()) {
    frame_ = 0;
    strip_.setPixmap(stripFrame(0));
    animation_.start();
  } else if (!d.animation) {
    animation_.stop();
  }
  // Latches: once a display reports plain FTP the notice stays visible after the session ends.
  if (d.plainFtp) wentPlain_ = true;
  plainFtp_.setVisible(wentPlain_);
  if (d.counting && !counter_.isActive()) counter_.start();
  if (!d.counting) counter_.stop();
}

}  // namespace kelo
