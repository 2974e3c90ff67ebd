#pragma once

#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>
#include <filesystem>
#include <memory>

#include "services/help_viewer.h"

namespace kelo {

class Dialogs;

// The help window itself: the page over a Close button.
class HelpFrame : public QWidget {
 public:
  HelpFrame();
  QTextBrowser page;
  QPushButton closeButton{"Close"};

 private:
  QShortcut escape_;
  QVBoxLayout layout_;
};

// The help pages shown in one window of their own, "Main", with a Close
// button; Escape closes it too (without a window manager nothing else
// would). A page that is missing is reported in the platform's plain box.
class HelpWindow : public HelpViewer {
 public:
  HelpWindow(Dialogs& dialogs, std::filesystem::path helpFolder);
  ~HelpWindow() override;

  void showTopic(int topic) override;
  void closeAll() override;

  // The window, once a topic was shown.
  HelpFrame* window() const { return window_.get(); }

 private:
  Dialogs& dialogs_;
  std::filesystem::path folder_;
  std::unique_ptr<HelpFrame> window_;
};

}  // namespace kelo
