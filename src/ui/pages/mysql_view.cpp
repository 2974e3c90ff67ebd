/*
 * Builds the MySQL options page from the two check lists in model.frmMySQL. The constructor runs
 * one pass for the memo column and the check-box column alike. Each pass binds a CheckListWidget
 * to its model list, joins it to the page's focus colouring, and sends loss of focus to
 * MySQLPageLogic::listLostFocus. Each column's help mark asks the logic to explain its topic, and
 * bindRow hands the page's button row to the same logic.
 */
#include "ui/pages/mysql_view.h"

#include "model/project_model.h"
#include "pages/mysql/mysql_page_logic.h"
#include "ui/page_art.h"
#include "ui/pages/page_widgets.h"

namespace kelo {

using H = MySQLPageLogic::Help;

// Members are initialized in their declared order, frames first, so each list and help mark finds
// its parent frame already built.
MySQLView::MySQLView(ProjectModel& model, MySQLPageLogic& logic, PageWindows& windows)
    : WizardPage(pageChrome(PageId::MySQL), windows, model.frmMySQL.latestVersion),
      logic_(logic),
      memoFrame_("Which fields are of type Memo?", &content()),
      checkboxFrame_("Which should be checkboxes? (boolean)", &content()),
      memoList_(&memoFrame_),
      checkboxList_(&checkboxFrame_),
      memoHelp_(&memoFrame_, "mysqlMemohelp", art::questionMark(), PictureButton::Acts::OnClick),
      checkboxHelp_(&checkboxFrame_, "mysqlCheckboxhelp", art::questionMark(), PictureButton::Acts::OnClick),
      optional_(&content()) {
  MySQLPage& p = model.frmMySQL;
  content().setFont(pagePixelFont(11));

  // Places from the page's layout in twips, divided by 15.
  memoFrame_.setGeometry(15, 15, 230, 301);
  // 273 = 15 + 230 + 28, so the second frame sits 28 pixels to the right of the first.
  checkboxFrame_.setGeometry(273, 15, 230, 301);
  memoFrame_.setObjectName("chooseMemoFrame");
  checkboxFrame_.setObjectName("chooseCheckboxFrame");
  struct Column {
    CheckListWidget& widget;
    CheckList& list;
    PictureButton& help;
    H topic;
  };
  // Each Column holds references, so one loop body serves both lists without copying any widget or
  // model list.
  for (Column c : {Column{memoList_, p.MySQLmemoCheckList, memoHelp_, H::Memo},
                   Column{checkboxList_, p.MySQLcheckboxCheckList, checkboxHelp_, H::Checkbox}}) {
    c.widget.setObjectName(QString::fromStdString(c.list.name()));
    c.widget.setGeometry(15, 20, 177, 257);
    c.widget.setWordWrap(false);
    c.widget.bind(c.list);
    // The lambda captures the model's list, which outlives the widget. It does not capture c,
    // which dies at the end of each pass.
    CheckList& list = c.list;
    c.widget.onFocusLost([this, &list] { logic_.listLostFocus(list); });
    focusGroups().add(c.widget);
    // The topic is copied out by value because the lambda outlives the loop variable c.
    const H topic = c.topic;
    // The list spans x 15 to 192 in its frame, so the mark at x 200 sits just to its right.
    placeHelpMark(c.help, {200, 20}, [this, topic] { logic_.explain(topic); });
  }
  placeOptionalMark(optional_, {24, 348, 57, 17});

  bindRow(logic_);
}

}  // namespace kelo
