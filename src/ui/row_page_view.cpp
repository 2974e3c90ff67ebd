#include "ui/row_page_view.h"

#include "project/exit_wizard.h"
#include "project/help_viewer.h"
#include "project/page_windows.h"
#include "project/project_model.h"
#include "ui/control_bindings.h"

namespace kelo {

RowPageView::RowPageView(const PageChrome& chrome, ProjectModel& model, PageWindows& windows, ExitWizard& exit,
                         HelpViewer& help)
    : WizardPage(chrome, windows, model.get<Label>(std::string(chrome.page) + ".latestVersion")) {
  const std::string page(chrome.page);
  onRow(Row::Back, [&model, &windows, page] {
    const std::string target = previousInRow(model, page);
    if (!target.empty()) windows.change(page, target);
  });
  onRow(Row::Next, [&model, &windows, page] {
    const std::string target = nextInRow(model, page);
    if (!target.empty()) windows.change(page, target);
  });
  const int topic = chrome.helpTopic;
  onRow(Row::Help, [&help, topic] { help.showTopic(topic); });
  onRow(Row::Close, [&model, &exit, page] {
    model.shared.currentFormName = page;
    exit.run();
  });

  if (page == "frmStart") {
    dontShow_ = std::make_unique<QCheckBox>("Do not show this at startup", &content());
    dontShow_->setObjectName("dontShow");
    dontShow_->setGeometry(16, 350, 220, 22);
    bindCheck(*dontShow_, model.frmStart.dontShow);
  }
}

}  // namespace kelo
