#pragma once

#include <QTextBrowser>
#include <filesystem>
#include <memory>

#include "services/help_viewer.h"

namespace kelo {

class Dialogs;

// The help pages shown in one window of their own, "Main". A page that is
// missing is reported in the platform's plain box.
class HelpWindow : public HelpViewer {
 public:
  HelpWindow(Dialogs& dialogs, std::filesystem::path helpFolder);
  ~HelpWindow() override;

  void showTopic(int topic) override;
  void closeAll() override;

  // The window, once a topic was shown.
  QTextBrowser* window() const { return window_.get(); }

 private:
  Dialogs& dialogs_;
  std::filesystem::path folder_;
  std::unique_ptr<QTextBrowser> window_;
};

}  // namespace kelo
