#include "ui/pages/mysql_view.h"

#include <QEvent>

#include "model/project_model.h"
#include "pages/mysql/mysql_page_logic.h"
#include "ui/page_art.h"
#include "ui/pages/list_bindings.h"
#include "ui/pages/page_widgets.h"

namespace kelo {

using H = MySQLPageLogic::Help;

MySQLView::MySQLView(ProjectModel& model, MySQLPageLogic& logic, PageWindows& windows)
    : WizardPage(pageChrome("frmMySQL"), windows, model.frmMySQL.latestVersion),
      model_(model),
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
  checkboxFrame_.setGeometry(273, 15, 230, 301);
  memoFrame_.setObjectName("chooseMemoFrame");
  checkboxFrame_.setObjectName("chooseCheckboxFrame");
  struct Column {
    QListWidget& widget;
    CheckList& list;
    PictureButton& help;
    H topic;
  };
  for (Column c : {Column{memoList_, p.MySQLmemoCheckList, memoHelp_, H::Memo},
                   Column{checkboxList_, p.MySQLcheckboxCheckList, checkboxHelp_, H::Checkbox}}) {
    c.widget.setObjectName(QString::fromStdString(c.list.name()));
    c.widget.setGeometry(15, 20, 177, 257);
    c.widget.setWordWrap(false);
    // Long field names scroll sideways.
    c.widget.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    CheckList& list = c.list;
    bindCheckRows(c.widget, list, [&list](int i) { list.clickItem(static_cast<std::size_t>(i)); });
    c.widget.installEventFilter(this);
    focusGroups().add(c.widget);
    c.help.move(200, 20);
    c.help.setSinks(false);
    const H topic = c.topic;
    c.help.onActivated([this, topic] { logic_.explain(topic); });
  }
  placeOptionalMark(optional_, {24, 348, 57, 17});

  onRow(Row::Back, [this] { logic_.back(); });
  onRow(Row::Next, [this] { logic_.next(); });
  onRow(Row::Help, [this] { logic_.help(); });
  onRow(Row::Close, [this] { logic_.close(); });
}

bool MySQLView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == &memoList_) logic_.listLostFocus(model_.frmMySQL.MySQLmemoCheckList);
    if (watched == &checkboxList_) logic_.listLostFocus(model_.frmMySQL.MySQLcheckboxCheckList);
  }
  return WizardPage::eventFilter(watched, event);
}

}  // namespace kelo
