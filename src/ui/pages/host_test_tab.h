#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace kelo {

class ProjectModel;
class HostTest;

// The welcome page's "Host Test" tab: the five server boxes (each copied
// into the FTP page's box as it changes), the timeout, GO and Log Off, the
// status, the busy strip and the elapsed seconds. The widgets carry the
// names of the tab's controls (ftpServer, ..., cmdLogOn, cmdLogOff,
// lblStatus, setTimeout, seconds).
class HostTestTab : public QWidget {
 public:
  HostTestTab(ProjectModel& model, HostTest& logic, QWidget* parent = nullptr);

  QPushButton& goButton() { return go_; }
  QPushButton& logOffButton() { return logOff_; }
  QLabel& status() { return status_; }

 private:
  void refresh();

  HostTest& logic_;
  QLabel serverLabel_, serverFolderLabel_, subFolderLabel_, userLabel_, passwordLabel_;
  QLineEdit server_, serverFolder_, subFolder_, user_, password_;
  QPushButton go_;
  QPushButton logOff_;
  QLabel status_;
  QLabel strip_;
  QLabel timeoutLabel_;
  QLineEdit timeout_;
  QLabel secondsLabel_;
  QLabel seconds_;
  QTimer animation_;
  QTimer counter_;
  int frame_ = 0;
};

}  // namespace kelo
