// The Database, Table and Fields pages as the X server shows them: each page
// is saved as a screenshot, its texts are on the screen and no two of its
// controls overlap.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

#include "fake_backend.h"
#include "screen_test_env.h"
#include "support/temp_dir.h"
#include "ui/pages/database_view.h"
#include "ui/pages/fields_view.h"
#include "ui/pages/load_view.h"
#include "ui/pages/table_view.h"
#include "ui/wizard_app.h"
#include "xvfb_display.h"

namespace kelo {
namespace {

using namespace schema::test;

// Visible siblings that overlap, by name; labels inside frames may touch
// their frame's caption, so only widgets of one parent are compared.
std::vector<std::string> overlaps(QWidget& parent) {
  std::vector<std::string> out;
  std::vector<QWidget*> shown;
  for (QObject* o : parent.children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || !w->isVisible() || w->isWindow()) continue;
    shown.push_back(w);
  }
  for (std::size_t i = 0; i < shown.size(); ++i) {
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      if (shown[i]->geometry().intersects(shown[j]->geometry()))
        out.push_back(shown[i]->objectName().toStdString() + "/" + shown[i]->metaObject()->className() + " and " +
                      shown[j]->objectName().toStdString() + "/" + shown[j]->metaObject()->className());
    for (const std::string& inner : overlaps(*shown[i])) out.push_back(inner);
  }
  return out;
}

// Pixels of text (dark on a light ground) inside a widget on the screen.
int darkPixels(const QImage& screen, const QWidget& w) {
  const QRect r = QRect(w.mapToGlobal(QPoint(0, 0)), w.size()).intersected(screen.rect());
  int dark = 0;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const QColor p = screen.pixelColor(x, y);
      if (p.red() + p.green() + p.blue() < 240) ++dark;
    }
  return dark;
}

class SchemaPagesOnScreen : public ::testing::Test {
 protected:
  std::unique_ptr<Wizard> start() {
    db.tables = {FakeTable("painters", "TABLE",
                           {FakeColumn("painterid", kAdoInteger, 0, true, true), FakeColumn("painter"),
                            FakeColumn("price", kAdoInteger), FakeColumn("born", kAdoDate),
                            FakeColumn("notes", kAdoLongVarWChar)}),
                 FakeTable("styles")};
    testing::writeFile(config.path() / "asp_kelo.ini", "[defaults]\nwelcome=1\n");
    WizardOptions o;
    // Database work runs at once: each step's answer is in place when the
    // next step looks.
    static InlineJobs atOnce;
    o.jobs = &atOnce;
    o.settingsFile = config.path() / "asp_kelo.ini";
    o.errorLog = config.path() / "Error.log";
    o.startFolder = home.path().string();
    o.desktop = ScreenArea{0, 0, 1024, 600};
    o.pause = [](double) {};
    o.quit = [] {};
    o.openDatabase = db.opener();
    auto w = std::make_unique<Wizard>(std::move(o));
    w->start();
    w->windows().move(PageId::Load, 0, 0);
    return w;
  }
  void look(WizardPage& page, const std::string& name, const std::vector<QWidget*>& texts) {
    // The screen once every text shows.
    QImage screen;
    (void)QTest::qWaitFor(
        [&] {
          screen = testing::screenDisplay->screen();
          if (screen.isNull()) return false;
          for (QWidget* w : texts)
            if (darkPixels(screen, *w) <= 15) return false;
          return true;
        },
        30000);
    ASSERT_FALSE(screen.isNull());
    const std::string shot =
        "schema_page_" + name + (testing::withCompositor ? "_compositor" : "") + ".png";
    screen.save(QString::fromStdString(shot));
    SCOPED_TRACE("screenshot: " + shot);
    EXPECT_EQ(overlaps(page.content()), std::vector<std::string>{});
    for (QWidget* w : texts) EXPECT_GT(darkPixels(screen, *w), 15) << w->objectName().toStdString();
  }

  FakeDatabase db;
  testing::TempDir home, config;
};

TEST_F(SchemaPagesOnScreen, EachPageIsLegibleAndNothingOverlaps) {
  ASSERT_NE(testing::screenDisplay, nullptr);
  auto w = start();
  w->loadLogic().pressNewProject();
  w->model().frmLoad.mySqlOption.select();
  ASSERT_TRUE(w->loadLogic().next());
  DatabaseView& d = w->databaseView();
  w->model().frmDatabase.dbserverName.setText("db.example.org");
  w->model().frmDatabase.dbName.setText("gallery");
  w->model().frmDatabase.userID.setText("painter");
  w->model().frmDatabase.password.setText("secret");
  look(d, "database", {&d.server(), &d.databaseName(), &d.userId(), &d.password()});

  ASSERT_TRUE(w->databaseLogic().next());
  w->model().frmTables.tables.setListIndex(0);
  w->tableLogic().chooseTable();
  w->tableLogic().chooseSortField(1);
  TableView& t = w->tableView();
  look(t, "table", {&t.tables(), &t.keyList(), &t.tableName(), &t.uniqueKey(), &t.sortField()});

  ASSERT_TRUE(w->tableLogic().next());
  w->fieldsLogic().all();
  FieldsView& f = w->fieldsView();
  look(f, "fields", {&f.searchList(), &f.reportList(), &f.detailList(), &f.currencyList()});
}

}  // namespace
}  // namespace kelo
