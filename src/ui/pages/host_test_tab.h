#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace kelo {

class ProjectModel;
struct StartPage;
class HostTest;

// The welcome page's "Host Test" tab: the five server boxes (each copied
// into the FTP page's box as it changes), the timeout, GO and Log Off, the
// status, the busy strip and the elapsed seconds. The widgets carry the
// names of the tab's controls (ftpServer, ..., cmdLogOn, cmdLogOff,
// lblStatus, setTimeout, seconds, plainFtpNotice).
class HostTestTab : public QWidget {
 public:
  HostTestTab(ProjectModel& model, HostTest& logic, QWidget* parent = nullptr);

  QPushButton& goButton() { return go_; }
  QPushButton& logOffButton() { return logOff_; }
  QLabel& status() { return status_; }
  // Shown once a test went in plain FTP, until the next GO: the session is
  // over before the user could read a notice shown only while it runs.
  QLabel& plainFtpNotice() { return plainFtp_; }

 private:
  // The tab's parts, built top to bottom.
  int buildServerBoxes(StartPage& page);
  void buildSessionButtons();
  void buildStatus(StartPage& page, int top);

  void refresh();

  HostTest& logic_;
  QLabel serverLabel_{"Server", this}, serverFolderLabel_{"Server folder", this}, subFolderLabel_{"Subfolder", this},
      userLabel_{"User", this}, passwordLabel_{"Password", this};
  QLineEdit server_{this}, serverFolder_{this}, subFolder_{this}, user_{this}, password_{this};
  QPushButton go_{"GO", this};
  QPushButton logOff_{"Log Off", this};
  QLabel status_{this};
  QLabel strip_{this};
  QLabel timeoutLabel_{"Timeout (sec)", this};
  QLineEdit timeout_{this};
  QLabel secondsLabel_{"Time Elapsed", this};
  QLabel seconds_{this};
  QLabel plainFtp_{this};
  bool wentPlain_ = false;
  QTimer animation_;
  QTimer counter_;
  int frame_ = 0;
};

}  // namespace kelo
