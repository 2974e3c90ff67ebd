#include "ui/help_window.h"

#include <QUrl>

#include "services/dialogs.h"
#include "ui/page_art.h"

namespace kelo {

HelpWindow::HelpWindow(Dialogs& dialogs, std::filesystem::path helpFolder)
    : dialogs_(dialogs), folder_(std::move(helpFolder)) {}

HelpWindow::~HelpWindow() = default;

void HelpWindow::showTopic(int topic) {
  const std::filesystem::path page = helpPagePath(folder_, topic);
  if (auto problem = helpPageProblem(page)) {
    MessageBoxRequest box;
    box.prompt = *problem;
    box.buttons = kStyleCritical;
    box.title = std::string(kHelpErrorTitle);
    box.noPointer = true;
    box.plainBox = true;
    dialogs_.msgBox(box);
    return;
  }
  if (!window_) {
    window_ = std::make_unique<QTextBrowser>();
    window_->setObjectName("Main");
    window_->setWindowTitle("Kelo! Help");
    window_->setWindowIcon(art::programIcon());
    // Links to other help pages stay in the window, web links open the browser.
    window_->setOpenExternalLinks(true);
    window_->resize(640, 520);
  }
  window_->setSource(QUrl::fromLocalFile(QString::fromStdString(page.string())));
  window_->show();
  window_->raise();
}

void HelpWindow::closeAll() {
  if (window_) window_->close();
}

}  // namespace kelo
