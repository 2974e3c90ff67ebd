// The welcome page, the Load page's update button and the Generate page as
// the user sees them, on the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <cstdlib>
#include <filesystem>

#include "desktop_focus.h"
#include "modal_script.h"
#include "support/temp_dir.h"
#include "ui/balloon_box.h"
#include "ui/pages/generate_view.h"
#include "ui/pages/load_view.h"
#include "ui/pages/save_view.h"
#include "ui/pages/start_view.h"
#include "ui/wizard_app.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::ModalScript;
using testing::TempDir;
using testing::writeFile;

// Reads the box's message, then presses the button with this caption.
ModalScript::Action readAndClick(QString& seen, const QString& caption) {
  // The lambda holds `seen` by reference, so the caller's QString must outlive the script's run.
  // The message is read only when the box is a BalloonBox; for any other box `seen` keeps its old
  // text, and the named button is pressed either way.
  return [&seen, caption](QWidget& box) {
    if (auto* balloon = dynamic_cast<BalloonBox*>(&box)) seen = balloon->messageLabel().text();
    testing::click(caption)(box);
  };
}

// A DocumentFetcher that answers every fetch with the one document it was built with, or with
// nothing when built with nullopt. It records each requested address in `asked`, so a test can
// check the exact address the wizard built.
class StaticFetcher : public DocumentFetcher {
 public:
  explicit StaticFetcher(std::optional<std::string> document) : document_(std::move(document)) {}
  // The address is recorded before answering, so even a fetch whose answer goes unused shows up in
  // `asked`.
  std::optional<std::string> fetch(const std::string& address) override {
    asked.push_back(address);
    return document_;
  }
  std::vector<std::string> asked;

 private:
  std::optional<std::string> document_;
};

// Each test gets fresh `home` and `config` temporary folders. options() puts the settings file,
// error log and cache under `config` and starts in `home`, so no test sees another's files.
class Views : public ::testing::Test {
 protected:
  WizardOptions options() {
    WizardOptions o;
    // Database work runs at once: each step's answer is in place when the
    // next step looks.
    static InlineJobs atOnce;
    // The InlineJobs is static so it outlives every Wizard built from these options, since
    // `o.jobs` keeps only its address.
    o.jobs = &atOnce;
    o.settingsFile = config.path() / "asp_kelo.ini";
    o.helpFolder = KELO_HELP_DIR;
    o.errorLog = config.path() / "Error.log";
    o.startFolder = home.path().string();
    o.dataDir = KELO_SOURCE_MEDIA_DIR;
    o.cacheDir = config.path() / "cache";
    // A fixed 1280 by 1024 desktop area, so page positions are the same on any test machine.
    o.desktop = ScreenArea{0, 0, 1280, 1024};
    // A pause handles pending events instead of waiting, so timed waits cost nothing here. `quit`
    // does nothing, so a Close in these tests ends nothing.
    o.pause = [](double) { QApplication::processEvents(); };
    o.quit = [] {};
    return o;
  }

  TempDir home;
  TempDir config;
};

TEST_F(Views, TheWelcomePageShowsItsDocumentTabsAndMaskedPassword) {
  Wizard w(options());
  w.start();
  StartView& v = w.startView();
  ASSERT_TRUE(v.isVisible());
  ASSERT_EQ(v.tabs().count(), 3);
  EXPECT_EQ(v.tabs().tabText(0), "Host Test");
  EXPECT_EQ(v.tabs().tabText(1), "Copy Projects");
  EXPECT_EQ(v.tabs().tabText(2), "Load MySQL");
  // The third tab, Load MySQL, is the one shown first.
  EXPECT_EQ(v.tabs().currentIndex(), 2);
  EXPECT_EQ(v.tabs().widget(0), &v.hostTestTab()) << "the FTP host test has its tab";
  EXPECT_TRUE(v.document().toPlainText().contains("Welcome to Kelo!"));
  EXPECT_EQ(v.passwordBox().echoMode(), QLineEdit::Password);
  EXPECT_FALSE(v.dontShow().isChecked()) << "not ticked at the first start: only the user ticks it";

  // The boxes name the server that takes the sample data: the project's
  // own connection stays as it was.
  QTest::keyClicks(&v.serverBox(), "db.example");
  // The password contains a semicolon, and the model must hold it unchanged.
  QTest::keyClicks(&v.passwordBox(), "s;cret");
  EXPECT_EQ(w.model().frmStart.dbserverName.text(), "db.example");
  EXPECT_EQ(w.model().frmStart.password.text(), "s;cret");
  EXPECT_EQ(w.model().frmDatabase.dbserverName.text(), "");
  EXPECT_EQ(w.model().frmDatabase.password.text(), "");
  EXPECT_FALSE(w.model().shared.projectChanged);
  // A Password-mode box displays mask characters, so the typed text must not appear in
  // displayText().
  EXPECT_EQ(v.passwordBox().displayText().toStdString().find("s;cret"), std::string::npos);
}

// Saves a picture of a page when KELO_SCREENSHOTS names a folder.
void screenshot(QWidget& page, const std::string& name) {
  // An unset or empty variable returns early, so ordinary runs write no pictures.
  const char* folder = std::getenv("KELO_SCREENSHOTS");
  if (!folder || !*folder) return;
  // Pending events are handled first so the grab shows the page after its latest layout and paint.
  QApplication::processEvents();
  page.grab().save(QString::fromStdString((fs::path(folder) / (name + ".png")).string()));
}

// The heading of a pane's page stands on one line within the pane's width,
// beside its scroll bar, larger than the text under it.
void expectHeadingFits(QTextBrowser& pane, const QString& heading) {
  // The pane is shown and events are handled so its viewport has its real width before the
  // document is laid out to that width.
  pane.show();
  QApplication::processEvents();
  QTextDocument& doc = *pane.document();
  doc.setTextWidth(pane.viewport()->width());
  // Asking for the size forces layout, so the first block's QTextLayout has its lines when they
  // are counted.
  doc.documentLayout()->documentSize();  // lays the document out
  const QTextBlock first = doc.begin();
  ASSERT_EQ(first.text(), heading);
  const QTextLayout* layout = first.layout();
  ASSERT_NE(layout, nullptr);
  EXPECT_EQ(layout->lineCount(), 1) << heading.toStdString() << " wraps";
  // The document margin counts on both sides, plus the block's own left and right margins. For
  // example, a document margin of 4 and block margins of 0 add 8 to the line's natural width
  // before it is compared with the viewport.
  const qreal margins = doc.documentMargin() * 2 + first.blockFormat().leftMargin() + first.blockFormat().rightMargin();
  EXPECT_LE(layout->lineAt(0).naturalTextWidth() + margins, pane.viewport()->width()) << heading.toStdString();
  const QFont headingFont = first.charFormat().font();
  const QFont bodyFont = first.next().charFormat().font();
  // QFontInfo resolves the font actually used, so sizes given in points or pixels compare alike.
  EXPECT_GT(QFontInfo(headingFont).pixelSize(), QFontInfo(bodyFont).pixelSize()) << "still a heading";
}

TEST_F(Views, TheWelcomeAndAfterRunHeadingsStandWholeInTheirPanes) {
  Wizard w(options());
  w.start();
  expectHeadingFits(w.startView().document(), "Welcome to Kelo!");
  QTextBrowser afterRun;
  // The stand-alone browser takes the size of the Generate page's browser, so the after-run
  // heading is laid out at the width it would get there.
  afterRun.resize(w.generateView().browser().size());
  afterRun.setSource(QUrl::fromLocalFile(QString(KELO_SOURCE_MEDIA_DIR) + "/flash.htm"));
  expectHeadingFits(afterRun, "Your pages are generated");
}

// The rows' texts in list order, so a whole listing can be compared with one vector.
std::vector<std::string> folderRows(const QListWidget& list) {
  std::vector<std::string> rows;
  for (int i = 0; i < list.count(); ++i) rows.push_back(list.item(i)->text().toStdString());
  return rows;
}

// The Generate and Save pages: New Folder makes a folder in the chosen one
// and moves into it, and a folder made elsewhere meanwhile shows when the
// page is entered again.
TEST_F(Views, TheGenerateAndSavePagesMakeNewFoldersAndShowFoldersMadeMeanwhile) {
  Wizard w(options());
  w.start();
  ProjectModel& m = w.model();
  TempDir out;
  m.frmGenerate.generateDir.setPath(out.path().string());
  m.frmSave.saveDir.setPath(out.path().string());
  // Each row pairs a page with its New Folder button, its list, the model's folder and the name to
  // type, so one loop body checks both pages.
  const struct {
    PageId page;
    QPushButton* button;
    FolderListWidget* list;
    const FolderList* folder;
    const char* name;
  } pages[] = {
      {PageId::Generate, &w.generateView().newFolderButton(), &w.generateView().folderList(), &m.frmGenerate.generateDir,
       "site"},
      {PageId::Save, &w.saveView().newFolderButton(), &w.saveView().folderList(), &m.frmSave.saveDir, "projects"},
  };
  for (const auto& p : pages) {
    SCOPED_TRACE(pageName(p.page));
    // The change starts from whatever page is shown. Events are handled so the switch is complete
    // before visibility is checked.
    w.windows().change(*w.windows().shownPage(), p.page);
    QApplication::processEvents();
    ASSERT_TRUE(p.button->isVisible());
    EXPECT_EQ(p.button->text(), "New Folder");
    ModalScript script;
    // The scripted step answers the name prompt: it types the name into the first QLineEdit found
    // in the box and presses OK.
    script.then([&p](QWidget& box) {
      QTest::keyClicks(box.findChild<QLineEdit*>(), p.name);
      testing::click("OK")(box);
    });
    QTest::mouseClick(p.button, Qt::LeftButton);
    // Exactly one box appeared.
    EXPECT_EQ(script.handled(), 1);
    EXPECT_TRUE(fs::is_directory(out / p.name));
    EXPECT_EQ(p.folder->path(), (out / p.name).string()) << "the new folder is the chosen one";
    // The new folder is empty, so only the parent row "[..]" is listed.
    EXPECT_EQ(folderRows(*p.list), std::vector<std::string>{"[..]"});
    screenshot(w.page(p.page), std::string(pageName(p.page)) + "-new-folder");

    // A folder made by another program shows when the page comes back.
    w.windows().change(p.page, PageId::FTP);
    // The folder is made while the page is away, so it can only appear if the listing is read
    // again when the page is entered.
    fs::create_directory(out / p.name / "made-elsewhere");
    w.windows().change(PageId::FTP, p.page);
    QApplication::processEvents();
    EXPECT_EQ(folderRows(*p.list), (std::vector<std::string>{"[..]", "made-elsewhere"}));
  }
}

// Tab 1 is Copy Projects. The typed folder name sets where the example goes, and "Yes" answers the
// one confirmation box.
TEST_F(Views, CopyDogsCopiesTheExampleAndTurnsGreen) {
  Wizard w(options());
  w.start();
  StartView& v = w.startView();
  v.tabs().setCurrentIndex(1);
  QTest::keyClicks(&v.newDirBox(), "examples");
  ModalScript script;
  script.then(testing::click("Yes"));
  QTest::mouseClick(&v.copyDogsButton(), Qt::LeftButton);
  EXPECT_EQ(script.handled(), 1);
  EXPECT_TRUE(fs::exists(home / "examples" / "dogsMySQL.sss"));
  EXPECT_TRUE(fs::exists(home / "examples" / "dogs.sql"));
  // After the copy the Dogs button is light green (192, 255, 192) and the Artists button stays
  // grey.
  EXPECT_EQ(v.copyDogsButton().palette().color(QPalette::Button), QColor(192, 255, 192));
  EXPECT_EQ(v.copyArtistsButton().palette().color(QPalette::Button), QColor(192, 192, 192));
  QTest::keyClicks(&v.newDirBox(), "2");
  // Typing one more character changes the target folder, so the green mark goes back to grey.
  EXPECT_EQ(v.copyDogsButton().palette().color(QPalette::Button), QColor(192, 192, 192));
}

TEST_F(Views, TheUpdateButtonAsksTheConfiguredSite) {
  fs::create_directories(config.path());
  // The settings are written before the Wizard is built. welcome=1 makes start() open the Load
  // page, whose update button this test presses.
  writeFile(config.path() / "asp_kelo.ini", "[defaults]\nwelcome=1\n[update]\nsite=http://updates.example.net/kelo/\n");
  Wizard w(options());
  // The answer carries version 3.2.6, the version shown on the Start page, so the wizard reports
  // that this is the latest.
  StaticFetcher fetcher("[Version]\r\nVersion=3.2.6\r\n");
  w.setDocumentFetcher(fetcher);
  w.start();
  QString seen;
  ModalScript script;
  script.then(readAndClick(seen, "OK"));
  QTest::mouseClick(&w.loadView().updateButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // The site ends in '/', so "Version.inf" is appended directly, with one fetch only.
  EXPECT_EQ(fetcher.asked, std::vector<std::string>{"http://updates.example.net/kelo/Version.inf"});
  EXPECT_EQ(seen, "You have the most recent version.");
  // The fetched document is kept in the cache folder given in options().
  EXPECT_TRUE(fs::exists(config.path() / "cache" / "Version.inf"));
}

TEST_F(Views, TheGeneratePageChoicesFollowTheRulesAndTheRunShowsWhatItWrote) {
  Wizard w(options());
  w.start();
  ProjectModel& m = w.model();
  w.windows().change(PageId::Start, PageId::Generate);
  GenerateView& v = w.generateView();
  ASSERT_TRUE(v.isVisible());
  // FILE OPTIONS and the browser stay hidden until the options button is pressed.
  EXPECT_FALSE(v.pageChoices().isVisible());
  EXPECT_FALSE(v.browser().isVisible());

  QTest::mouseClick(&v.optionsOnButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  ASSERT_TRUE(v.pageChoices().isVisible());
  EXPECT_TRUE(v.optionsOffButton().isVisible());
  // Ticking the report page leaves search results ticked and detail and delete unticked, and the
  // tick reaches the model.
  QTest::mouseClick(&v.check("GenReportCheck"), Qt::LeftButton);
  EXPECT_TRUE(v.check("GenSearchResultsCheck").isChecked());
  EXPECT_FALSE(v.check("GenDetailCheck").isChecked());
  EXPECT_FALSE(v.check("GenDeleteCheck").isChecked());
  EXPECT_TRUE(m.frmGenerate.GenReportCheck.ticked());

  // Without a login option the administration pages are refused.
  QString seen;
  {
    // Each ModalScript lives in its own block, so it is destroyed before the next one is made.
    ModalScript script;
    script.then(readAndClick(seen, "OK"));
    QTest::mouseClick(&v.check("generateAdminCheck"), Qt::LeftButton);
  }
  EXPECT_EQ(seen,
            "No login options were checked on the Options page.  Go back to the Options page to add login options "
            "first.");
  // The refused click leaves the box unticked.
  EXPECT_FALSE(v.check("generateAdminCheck").isChecked());

  QTest::mouseClick(&v.check("PHP"), Qt::LeftButton);
  // isVisibleTo(&v) checks visibility relative to the page, so the check does not depend on
  // whether the window is on screen.
  EXPECT_TRUE(v.check("phpDirectSessionCheck").isVisibleTo(&v));
  QTest::mouseClick(&v.check("PHP"), Qt::LeftButton);
  EXPECT_FALSE(v.check("phpDirectSessionCheck").isVisibleTo(&v));

  // A run without a table is refused and leaves the page as it was: FILE
  // OPTIONS open and whole, no after-run display, nothing written.
  TempDir out;
  m.frmGenerate.generateDir.setPath(out.path().string());
  ASSERT_TRUE(v.pageChoices().isVisible());
  {
    ModalScript script;
    script.then(readAndClick(seen, "OK"));
    // The output folder is set first, so the refusal can only come from the missing database name
    // or DSN.
    QTest::mouseClick(&v.generateButton(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  }
  EXPECT_EQ(seen, "Please supply either a database name or DSN on the database page.");
  EXPECT_FALSE(v.browser().isVisible());
  EXPECT_FALSE(v.writtenList().isVisible());
  EXPECT_TRUE(v.pageChoices().isVisible());
  EXPECT_TRUE(v.optionsOffButton().isVisible());
  EXPECT_TRUE(testing::shownWhole(v.pageChoices()));
  // The output folder is still empty, so nothing was written.
  EXPECT_TRUE(fs::is_empty(out.path()));

  // Nothing was generated: NEXT reminds, BACK from the FTP page shows no browser.
  {
    ModalScript script;
    script.then(readAndClick(seen, "OK"));
    // Next from Generate without a run shows the reminder once, then still moves on to the FTP
    // page.
    QTest::mouseClick(v.rowButton(WizardPage::Row::Next), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  }
  EXPECT_EQ(seen, "You did not generate any pages.  To do so, click BACK and then click GENERATE.");
  EXPECT_TRUE(w.page(PageId::FTP).isVisible());
  w.windows().change(PageId::FTP, PageId::Generate);
  // Coming back from FTP still shows no browser, because no run has happened.
  EXPECT_FALSE(v.browser().isVisible());
}

TEST_F(Views, TheRawPagesBoxTakesThePhpPlaceWhenTheProjectHasNoPhpChoices) {
  Wizard w(options());
  w.start();
  GeneratePage& page = w.model().frmGenerate;
  w.windows().change(PageId::Start, PageId::Generate);
  GenerateView& v = w.generateView();
  QCheckBox& raw = v.check("rawPagesCheck");
  QCheckBox& php = v.check("PHP");
  QCheckBox& phpVersion = v.check("phpDirectSessionCheck");
  // By default the raw-pages box sits under the PHP choices, lined up with the PHP box.
  EXPECT_GE(raw.geometry().top(), phpVersion.geometry().bottom()) << "under the PHP choices";
  EXPECT_EQ(raw.x(), php.x());

  // Both PHP boxes are hidden through the model, then the raw box is moved. A hidden widget keeps
  // its geometry, so it can be compared with the PHP box's old place.
  page.PHP.setVisible(false);
  page.phpDirectSessionCheck.setVisible(false);
  page.rawPagesCheck.setPlace(RawPagesPlace::InPhpPlace);
  EXPECT_TRUE(raw.geometry().intersects(php.geometry())) << "up in the PHP box's place";
  EXPECT_LT(raw.geometry().top(), phpVersion.geometry().top());
  EXPECT_TRUE(raw.isVisible());
}

// The reminder belongs to the program run, not to the visit: the second Next shows no box and goes
// straight to FTP.
TEST_F(Views, NextWithoutARunRemindsOnce) {
  Wizard w(options());
  w.start();
  w.windows().change(PageId::Start, PageId::Generate);
  GenerateView& v = w.generateView();
  QString seen;
  {
    ModalScript script;
    script.then(readAndClick(seen, "OK"));
    QTest::mouseClick(v.rowButton(WizardPage::Row::Next), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(script.handled(), 1);
  }
  EXPECT_EQ(seen, "You did not generate any pages.  To do so, click BACK and then click GENERATE.");
  // The return to Generate uses a page change directly, not FTP's Back button.
  w.windows().change(PageId::FTP, PageId::Generate);
  ModalScript again;
  again.then(testing::click("OK"));
  QTest::mouseClick(v.rowButton(WizardPage::Row::Next), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(again.handled(), 0) << "the reminder comes once per program run";
  EXPECT_TRUE(w.page(PageId::FTP).isVisible());
}

}  // namespace
}  // namespace kelo
