// The Additional options page on the offscreen platform, driven through its
// widgets: the field lists and boxes, the folder rule, the masked password,
// and Next making the login table in the test MariaDB server.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "modal_script.h"
#include "schema/login_table.h"
#include "support/temp_dir.h"
#include "test_services.h"
#include "ui/pages/options_view.h"
#include "ui/wizard_app.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::ModalScript;
using testing::TempDir;

// The user's choice of a row: a click on it.
void chooseRow(QListWidget& list, int row) {
  // Scrolling first puts the row inside the viewport; a row outside it would give a rectangle the
  // click misses.
  list.scrollToItem(list.item(row));
  // The click lands on the centre of the row's rectangle in viewport coordinates, as a user's
  // pointer would, so the list's own click handling makes the choice.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(row)).center());
}

// The text of the balloon shown, then closes it with its only button.
ModalScript::Action readAndClose(std::vector<std::string>& seen) {
  // The lambda holds a reference to seen, so the vector must outlive the script that runs it; each
  // test declares seen before its ModalScript.
  return [&seen](QWidget& box) {
    // Only word-wrapped labels count as the message text, and the box's other labels are passed
    // over.
    for (QLabel* l : box.findChildren<QLabel*>())
      if (l->wordWrap()) seen.push_back(l->text().toStdString());
    // Escape closes the box through its only button, so the action works whatever that button's
    // caption says.
    QTest::keyClick(&box, Qt::Key_Escape);
  };
}

// Builds a whole Wizard over temporary folders and brings it to the Options page, made active,
// before each test body runs.
class OptionsPageView : public ::testing::Test {
 protected:
  OptionsPageView() {
    WizardOptions o;
    // Database work runs at once: each step's answer is in place when the
    // next step looks.
    static InlineJobs atOnce;
    // atOnce is static because only its address goes into the options; a local would be gone when
    // the constructor returns while the wizard still holds the pointer.
    o.jobs = &atOnce;
    // The settings file and error log sit in the config temporary folder, so each test starts
    // without settings from earlier runs.
    o.settingsFile = config.path() / "kelo.ini";
    o.helpFolder = KELO_HELP_DIR;
    o.errorLog = config.path() / "Error.log";
    o.startFolder = home.path().string();
    // A fixed 1280 by 1024 desktop keeps page placement the same whatever screen the tests run on.
    o.desktop = ScreenArea{0, 0, 1280, 1024};
    // Pause returns at once and quit does nothing, so neither waits nor ends the test process.
    o.pause = [](double) {};
    o.quit = [] {};
    wizard = std::make_unique<Wizard>(std::move(o));
    // start shows the first page; change then swaps from whichever page is shown to Options, so
    // the fixture does not depend on which page start opened.
    wizard->start();
    PageWindows& windows = wizard->windows();
    windows.change(*windows.shownPage(), PageId::Options);
    // Handles the show and move events before the window is activated.
    QApplication::processEvents();
    view().activateWindow();
    // Keyboard input and the focus-out rule on the folder box need the window active; a timeout
    // fails the test but the constructor still finishes.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&view()));
  }

  OptionsView& view() { return wizard->optionsView(); }
  ProjectModel& model() { return wizard->model(); }
  void pressNext() {
    // (5, 5) lies inside the picture button, whatever its size.
    QTest::mouseClick(view().rowButton(WizardPage::Row::Next), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  }

  // Saves a picture of the page when KELO_SCREENSHOTS names a folder.
  void screenshot(const std::string& name) {
    const char* folder = std::getenv("KELO_SCREENSHOTS");
    // Unset or empty: no picture is saved and the test carries on.
    if (!folder || !*folder) return;
    // Pending layout and paint events are handled first, so the picture shows the page as the
    // checks left it.
    QApplication::processEvents();
    view().grab().save(QString::fromStdString((fs::path(folder) / (name + ".png")).string()));
  }

  // Declared before wizard, so these folders are made before it and removed only after it is
  // destroyed.
  TempDir home, config;
  std::unique_ptr<Wizard> wizard;
};

TEST_F(OptionsPageView, FieldsComeFromTheListsAndAClickOnABoxAsksToClearIt) {
  // All three model lists get the same items; the view fills its list widgets from the model.
  for (ListBox* list : {&model().frmOptions.choosePictureFromList, &model().frmOptions.chooseThumnailsFromList,
                        &model().frmOptions.chooseHyperlinkFromList})
    list->setItems({"breed", "photo", "homepage"});
  QListWidget& pictures = view().pictureList();
  // Three rows show the picture list took its items from the model.
  ASSERT_EQ(pictures.count(), 3);
  // Row 1 is "photo": the model and the view's field box both take it, and the box is read-only,
  // so the field is set from the list.
  QTest::mouseClick(pictures.viewport(), Qt::LeftButton, Qt::NoModifier,
                    pictures.visualItemRect(pictures.item(1)).center());
  EXPECT_EQ(model().frmOptions.pictureField.text(), "photo");
  EXPECT_EQ(view().pictureField().text(), "photo");
  EXPECT_TRUE(view().pictureField().isReadOnly());
  // Row 2 of the hyperlink list is "homepage".
  chooseRow(view().hyperlinkList(), 2);
  EXPECT_EQ(model().frmOptions.hyperlinkField.text(), "homepage");
  screenshot("options-fields");

  std::vector<std::string> seen;
  ModalScript script;
  // The script answers the next two modal boxes in order: No to the first, Yes to the second.
  script.then(testing::click("No")).then(testing::click("Yes"));
  // A click on the filled picture box asks to clear it; the No answer keeps "photo".
  QTest::mouseClick(&view().pictureField(), Qt::LeftButton);
  EXPECT_EQ(model().frmOptions.pictureField.text(), "photo");
  // The second ask gets Yes, which clears the hyperlink field in both the model and the view.
  QTest::mouseClick(&view().hyperlinkField(), Qt::LeftButton);
  // Two handled boxes show that each click raised exactly one question.
  EXPECT_EQ(script.handled(), 2);
  EXPECT_EQ(model().frmOptions.hyperlinkField.text(), "");
  EXPECT_EQ(view().hyperlinkField().text(), "");
}

TEST_F(OptionsPageView, LeavingTheFolderBoxTakesItsTrailingSlashAndThePasswordStaysHidden) {
  QLineEdit& folder = view().picturesFolder();
  folder.setFocus();
  // Selecting all first makes the typed text replace whatever the box held.
  folder.selectAll();
  QTest::keyClicks(&folder, "pics/");
  // While the box has focus the trailing slash stays as typed.
  EXPECT_EQ(model().frmOptions.picturesFolder.text(), "pics/");
  // Moving focus away is what strips the slash: "pics/" becomes "pics" in the model and the box.
  view().adminUserName().setFocus();
  EXPECT_EQ(model().frmOptions.picturesFolder.text(), "pics");
  EXPECT_EQ(folder.text(), "pics");

  EXPECT_EQ(view().adminPassword().echoMode(), QLineEdit::Password);
  // One tick of this box sets three values to 1: the login search view, login page generation, and
  // the admin check on the Generate page.
  QTest::mouseClick(&view().viewCheck(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 8));
  EXPECT_EQ(model().frmOptions.loginSearchView.value(), 1);
  EXPECT_EQ(model().frmOptions.loginGenerateLoginPages.value(), 1);
  EXPECT_EQ(model().frmGenerate.generateAdminCheck.value(), 1);
}

// Against the test MariaDB server (scripts/mariadb-start).
class OptionsPageOnMariaDb : public OptionsPageView {
 protected:
  void SetUp() override {
    env_ = schema::test::serviceEnv();
    KELO_REQUIRE_MARIADB(env_);
    // The database name carries the process id, so test processes running at once each get their
    // own.
    database_ = "kelo_options_" + std::to_string(getpid());
    // Run against the service's own database, since the new one does not exist yet; dropping first
    // clears a leftover from an earlier run with the same process id.
    schema::test::mysqlQuery(*env_, env_->at("KELO_TEST_MYSQL_DATABASE"),
                             "DROP DATABASE IF EXISTS `" + database_ + "`; CREATE DATABASE `" + database_ + "`");
    const schema::ConnectionSettings s = schema::test::mysqlSettings(*env_, database_);
    DatabasePage& db = model().frmDatabase;
    // MySQL with dsnCheck at 0 makes the connection use the server, name, user and password set
    // below rather than a data source.
    model().frmLoad.mySqlOption.select();
    db.dsnCheck.setValue(0);
    db.dbserverName.setText(s.mysqlServer);
    db.dbName.setText(database_);
    db.userID.setText(s.userId);
    db.password.setText(s.password);
  }
  void TearDown() override {
    // TearDown also runs when SetUp stopped early; env_ is set only when service settings were
    // found.
    if (env_) query("DROP DATABASE IF EXISTS `" + database_ + "`");
  }
  // The result comes back as text, with tabs between columns and a newline after each row, as the
  // expected strings show.
  std::string query(const std::string& sql) { return schema::test::mysqlQuery(*env_, database_, sql); }
  // "0\n" when the login table is absent, "1\n" once it exists.
  std::string loginTables() {
    return query("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() AND "
                 "TABLE_NAME = 'login'");
  }
  void typeAdministrator(const char* user, const char* password) {
    // Both boxes are emptied with select-all and Delete, so text from an earlier call does not
    // stay in front of the new text.
    for (QLineEdit* box : {&view().adminUserName(), &view().adminPassword()}) {
      box->setFocus();
      box->selectAll();
      QTest::keyClick(box, Qt::Key_Delete);
    }
    QTest::keyClicks(&view().adminUserName(), user);
    QTest::keyClicks(&view().adminPassword(), password);
  }

  std::optional<schema::test::ServiceEnv> env_;
  std::string database_;
};

TEST_F(OptionsPageOnMariaDb, NextMakesTheLoginTableOnceWithTheAdministratorAsTyped) {
  // The delete check is ticked before the first Next.
  QTest::mouseClick(&view().deleteCheck(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 8));
  // Too long for the table: refused before anything reaches the server.
  typeAdministrator("o'brien\\", "sixteen-chars-pw");
  screenshot("options-password");
  std::vector<std::string> seen;
  {
    // Each script lives only for its block, so every Next gets a fresh one.
    ModalScript script;
    script.then(readAndClose(seen));
    pressNext();
  }
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find("at most 15"), std::string::npos);
  // Refused: the page stays on Options and the login table is not created.
  EXPECT_EQ(wizard->windows().shownPage(), PageId::Options);
  EXPECT_EQ(loginTables(), "0\n");

  // Quote and backslash in both values, within the limits this time.
  typeAdministrator("o'brien\\", "s3cr'et\\");
  seen.clear();
  {
    ModalScript script;
    script.then(readAndClose(seen));
    pressNext();
  }
  // Exactly one balloon, the one saying the table was created.
  EXPECT_EQ(seen, std::vector<std::string>{schema::kLoginCreatedText});
  // The wizard moves on to the Generate page.
  EXPECT_EQ(wizard->windows().shownPage(), PageId::Generate);
  // HEX compares raw bytes, so the quote and backslash must be stored as typed; privilege is
  // checked as 5.
  EXPECT_EQ(query("SELECT HEX(username), HEX(password), privilege FROM login"),
            "6F27627269656E5C\t733363722765745C\t5\n");
  // The column names must come in this order.
  EXPECT_EQ(query("SELECT GROUP_CONCAT(COLUMN_NAME ORDER BY ORDINAL_POSITION) FROM information_schema.COLUMNS "
                  "WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = 'login'"),
            "ID,username,password,privilege,indusr,indtable,indcap\n");

  // Back and Next again: the table is there, nothing is added.
  wizard->windows().change(PageId::Generate, PageId::Options);
  // Lets the page change finish before typing into the Options page.
  QApplication::processEvents();
  typeAdministrator("another", "secret");
  seen.clear();
  {
    ModalScript script;
    script.then(readAndClose(seen));
    pressNext();
  }
  // This time the balloon says the table exists, and the row count stays at 1, so the second
  // administrator is not inserted.
  EXPECT_EQ(seen, std::vector<std::string>{schema::kLoginExistsText});
  EXPECT_EQ(query("SELECT COUNT(*) FROM login"), "1\n");
}

}  // namespace
}  // namespace kelo
