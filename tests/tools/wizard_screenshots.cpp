// Walks the wizard with a project loaded, page by page through each page's
// Next as a user does (so the pages that read the database show what it
// holds), and saves a picture of each, so the whole wizard can be looked at
// without clicking through it. A page that Next does not reach is shown
// directly, and the tool says so.
//
//   kelo_wizard_screenshots OUTDIR [PROJECT.sss]
//
// Run on a display (scripts/wizard-screenshots starts Xvfb with a window
// manager, a database and the dogs example for it). On a desktop each page
// is also kept as the whole screen shows it (NN-frmPage-screen.png). Writes OUTDIR/NN-frmPage.png, one per page, and
// the message box and colour tools when they can be shown.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScreen>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "ui/pages/generate_view.h"
#include "ui/pages/load_view.h"
#include "ui/wizard_app.h"
#include "ui/wizard_page.h"

namespace {

namespace fs = std::filesystem;

void settle() {
  for (int i = 0; i < 10; ++i) QApplication::processEvents();
}

// On a desktop, the whole screen as the window manager shows it, beside the
// page's own picture: which window is active and where the focus is.
void saveScreen(const fs::path& file) {
  if (QGuiApplication::platformName() == "offscreen") return;
  QEventLoop wait;
  QTimer::singleShot(250, &wait, &QEventLoop::quit);
  wait.exec();
  QScreen* screen = QGuiApplication::primaryScreen();
  const bool ok = screen && screen->grabWindow(0).save(QString::fromStdString(file.string()), "PNG");
  std::cout << (ok ? "wrote " : "could not write ") << file.string() << '\n';
}

bool save(QWidget& w, const fs::path& file) {
  settle();
  const bool ok = w.grab().save(QString::fromStdString(file.string()), "PNG");
  std::cout << (ok ? "wrote " : "could not write ") << file.string() << '\n';
  return ok;
}

// A user's click on a picture button: press and release on it.
void press(QWidget& button) {
  const QPointF at(5, 5);
  QMouseEvent down(QEvent::MouseButtonPress, at, button.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&button, &down);
  QMouseEvent up(QEvent::MouseButtonRelease, at, button.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&button, &up);
  settle();
}

// Saves the modal box the action opens, then closes it.
bool saveModal(const fs::path& file, const std::function<void()>& open) {
  bool ok = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (!box || !box->isVisible()) return;
    poll.stop();
    ok = save(*box, file);
    box->close();
  });
  poll.start(50);
  open();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  if (argc < 2) {
    std::cerr << "usage: kelo_wizard_screenshots OUTDIR [PROJECT.sss]\n";
    return 2;
  }
  const fs::path out = argv[1];
  fs::create_directories(out);
  const fs::path home = fs::temp_directory_path() / ("kelo-screens-" + std::to_string(QCoreApplication::applicationPid()));
  fs::create_directories(home);

  kelo::WizardOptions options;
  options.settingsFile = home / "asp_kelo.ini";
  options.errorLog = home / "Error.log";
  options.cacheDir = home / "cache";
  options.startFolder = argc > 2 ? fs::absolute(argv[2]).parent_path().string() : home.string();
  options.quit = [] {};
  kelo::Wizard wizard(options);
  wizard.start();
  settle();

  int failures = 0;
  kelo::PageId current = kelo::PageId::Start;
  int n = 0;
  auto shot = [&](QWidget& w, const std::string& what) {
    char name[96];
    std::snprintf(name, sizeof name, "%02d-%s.png", ++n, what.c_str());
    if (!save(w, out / name)) ++failures;
    std::snprintf(name, sizeof name, "%02d-%s-screen.png", n, what.c_str());
    saveScreen(out / name);
  };
  // Any box a step raises is kept as a picture and closed.
  int boxes = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    char name[96];
    std::snprintf(name, sizeof name, "%02d-%s-box-%d.png", n, std::string(kelo::pageName(current)).c_str(), ++boxes);
    save(*modal, out / name);
    modal->close();
  });
  closer.start(50);
  // The box a loaded file raises (lines out of place) is pictured too.
  if (argc > 2) {
    // The project is picked on the Load page as a user picks it.
    kelo::ProjectModel& m = wizard.model();
    const fs::path project = fs::absolute(argv[2]);
    m.frmLoad.LoadDir.setPath(project.parent_path().string());
    m.frmLoad.loadFile.setFileName(project.filename().string());
    wizard.loadLogic().pickFile();
    m.frmGenerate.generateDir.setPath(home.string());
  }

  for (kelo::PageId page : kelo::allPages()) {
    const std::string name(kelo::pageName(page));
    if (page != current) {
      if (kelo::PictureButton* next = wizard.page(current).rowButton(kelo::WizardPage::Row::Next)) press(*next);
      // A page's database read runs as a job that holds the page: the next
      // page shows when the read ends (a minute at most).
      QElapsedTimer reading;
      reading.start();
      while (wizard.windows().heldPage() && wizard.windows().shownPage() != page && reading.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
      if (const auto shown = wizard.windows().shownPage(); shown != page) {
        std::cout << "Next on " << kelo::pageName(current) << " showed "
                  << (shown ? kelo::pageName(*shown) : std::string_view("no page")) << ", not " << name
                  << ": shown directly\n";
        wizard.windows().change(*wizard.windows().shownPage(), page);
      }
    }
    current = page;
    shot(wizard.page(page), name);
    if (page != kelo::PageId::Generate) continue;

    kelo::GenerateView& view = wizard.generateView();
    wizard.generateLogic().openPageChoices();
    shot(view, name + "-file-options");
    char box[96];
    std::snprintf(box, sizeof box, "%02d-message-box.png", ++n);
    closer.stop();
    if (!saveModal(out / box, [&wizard] { wizard.generateLogic().explainSelections(); })) ++failures;
    closer.start(50);

    // A run into a scratch folder.
    auto finish = [&wizard] {
      while (wizard.generating()) QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    wizard.generate();
    finish();
    shot(view, name + "-after-run");
    // FILE OPTIONS opened over what the run left.
    wizard.generateLogic().openPageChoices();
    shot(view, name + "-after-run-file-options");
    wizard.generateLogic().closePageChoices();

    // A run that takes a while, pictured while it goes on: the page held
    // (only Close answers) while the worker writes. With rich text on a
    // memo field into a folder that holds an editor set already, the run
    // waits a second before it rebuilds the set.
    kelo::ProjectModel& m = wizard.model();
    if (!m.frmMySQL.memoFieldsList.empty()) {
      const fs::path again = home / "again";
      fs::create_directories(again / "htmlarea");
      m.frmGenerate.generateDir.setPath(again.string());
      m.frmFormatting.chosenHTMLareaList.setItems({m.frmMySQL.memoFieldsList.item(0)});
      wizard.generate();
      shot(view, name + "-during-run");
      finish();
    }
  }
  fs::remove_all(home);
  return failures == 0 ? 0 : 1;
}
