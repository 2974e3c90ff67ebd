#include "ui/help_window.h"

#include <QKeySequence>
#include <QUrl>

#include "services/dialogs.h"
#include "ui/page_art.h"

namespace kelo {

HelpFrame::HelpFrame() : escape_(QKeySequence(Qt::Key_Escape), this), layout_(this) {
  setObjectName("Main");
  setWindowTitle("Kelo! Help");
  setWindowIcon(art::programIcon());
  page.setObjectName("helpPage");
  // Links to other help pages stay in the window, web links open the browser.
  page.setOpenExternalLinks(true);
  closeButton.setObjectName("helpClose");
  layout_.addWidget(&page);
  layout_.addWidget(&closeButton, 0, Qt::AlignRight);
  connect(&closeButton, &QPushButton::clicked, this, &QWidget::close);
  escape_.setContext(Qt::WindowShortcut);
  connect(&escape_, &QShortcut::activated, this, &QWidget::close);
  resize(640, 520);
}

HelpWindow::HelpWindow(Dialogs& dialogs, std::filesystem::path helpFolder)
    : dialogs_(dialogs), folder_(std::move(helpFolder)) {}

HelpWindow::~HelpWindow() = default;

void HelpWindow::showTopic(int topic) {
  const std::filesystem::path page = helpPagePath(folder_, topic);
  if (auto problem = helpPageProblem(page)) {
    MessageBoxRequest box;
    box.prompt = *problem;
    box.style = MessageStyle::Critical;
    box.title = std::string(kHelpErrorTitle);
    box.noPointer = true;
    box.plainBox = true;
    dialogs_.msgBox(box);
    return;
  }
  if (!window_) window_ = std::make_unique<HelpFrame>();
  window_->page.setSource(QUrl::fromLocalFile(QString::fromStdString(page.string())));
  window_->show();
  window_->raise();
}

void HelpWindow::closeAll() {
  if (window_) window_->close();
}

}  // namespace kelo
