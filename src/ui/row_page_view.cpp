/*
 * Builds a page that has only its chrome. Back, Next and Close go to the row navigation for that
 * page, and Help opens the page's help topic.
 */
#include "ui/row_page_view.h"

#include <string>

#include "model/project_model.h"
#include "model/help_topics.h"
#include "services/help_viewer.h"

namespace kelo {

RowPageView::RowPageView(const PageChrome& chrome, ProjectModel& model, PageWindows& windows, ExitWizard& exit,
                         HelpViewer& help)
    : WizardPage(chrome, windows, model.get<Label>(std::string(pageName(chrome.page)) + ".latestVersion")),
      navigation_(model, windows, exit) {
  const PageId page = chrome.page;
  onRow(Row::Back, [this, page] { navigation_.back(page); });
  onRow(Row::Next, [this, page] { navigation_.next(page); });
  const int topic = helpTopic(page);
  // The viewer is captured by reference, so it must outlive this page.
  onRow(Row::Help, [&help, topic] { help.showTopic(topic); });
  onRow(Row::Close, [this, page] { navigation_.close(page); });
}

}  // namespace kelo
