/*
 * Builds the Generate page and carries a generation run's progress and results onto it. Sections
 * are placed at fixed pixel rectangles and bound to the GeneratePage model. The FILE OPTIONS panel
 * and the after-run display share one area, and showAfterRunDisplay decides from two model
 * controls which one is seen. During a run, writing and finishing name the current file and
 * runEnded hides that line. After a run, showAfterRun or showStoppedRun fills the browser and the
 * list of written files. The folder and file lists refresh when their controls change, each time
 * the page is shown, and after each run.
 */
#include "ui/pages/generate_view.h"
#include "ui/exception_boundary.h"

#include <QApplication>
#include <QEvent>
#include <QUrl>

#include "base/errors.h"
#include "generate/run_context.h"
#include "model/project_model.h"
#include "pages/generate/generate_page_logic.h"
#include "ui/control_bindings.h"
#include "ui/page_art.h"
#include "ui/pages/page_widgets.h"

namespace kelo {

namespace {

QString fromStd(const std::string& s) { return QString::fromStdString(s); }

// One page checkbox: an object name that is also its model key after "frmGenerate.", a caption, an
// indent flag and a top.
struct PageBox {
  const char* name;
  const char* caption;
  bool indented;
  int top;
};

// The page choices, top to bottom; the two indented ones hang under the box
// above them.
constexpr std::array<PageBox, 12> kPageBoxes{{
    {"GenMenuCheck", "Menu", false, 8},
    {"GenSearchFormCheck", "Search Form", false, 24},
    {"GenSearchResultsCheck", "Search Results", false, 40},
    {"GenReportCheck", "Report Only (no links)", true, 56},
    {"GenDetailCheck", "Detail", false, 72},
    {"GenDetailOnly", "Detail Only (no edit button)", true, 88},
    {"GenEditDetailCheck", "Edit Detail", false, 104},
    {"GenAddFormCheck", "Add Form", false, 120},
    {"GenDeleteCheck", "Delete", false, 136},
    {"generateAdminCheck", "Generate Admin Pages", false, 152},
    {"GenHeaderReflectsCheck", "Header Reflects Choices", false, 176},
    {"overwriteWarn", "File Overwrite Warning", false, 192},
}};

// The 11-pixel font given explicitly to the checkboxes and lists that use it.
QFont smallFont() {
  QFont f;
  f.setPixelSize(11);
  return f;
}

}  // namespace

GenerateView::GenerateView(ProjectModel& model, GeneratePageLogic& logic, PageWindows& windows,
                           std::filesystem::path afterRunPage)
    : WizardPage(pageChrome(PageId::Generate), windows, model.frmGenerate.latestVersion),
      model_(model),
      logic_(logic),
      afterRunPage_(std::move(afterRunPage)),
      pageBoxes_{QCheckBox(&pages_), QCheckBox(&pages_), QCheckBox(&pages_), QCheckBox(&pages_),
                 QCheckBox(&pages_), QCheckBox(&pages_), QCheckBox(&pages_), QCheckBox(&pages_),
                 QCheckBox(&pages_), QCheckBox(&pages_), QCheckBox(&pages_), QCheckBox(&pages_)} {
  // The twelve checkboxes made in the initializer list are children of pages_ and pair by index
  // with the twelve kPageBoxes entries.
  GeneratePage& page = model.frmGenerate;

  buildLocation();
  buildFilesList();
  buildPageChoices(page);
  buildOptions(page);
  buildAfterRunDisplay(page);
  buildStatusAndGenerate();

  focusGroups().add(generateDrive_);
  focusGroups().add(generateDir_);
  focusGroups().add(newFolder_);
  focusGroups().add(generatedFiles_);

  // Reads the folder from the model each time, so the same lambda serves now, on control changes
  // and on each showing.
  auto refreshFolder = [this] {
    folderPath_.setText(fromStd(model_.frmGenerate.generateDir.path()));
    generateDir_.showFolder(model_.frmGenerate.generateDir.path());
  };
  // Redraws the folder when generateDir changes and the file list when generatedFiles changes.
  followControl(page.generateDir, *this, refreshFolder);
  followControl(page.generatedFiles, *this, [this] { showFiles(); });
  refreshFolder();
  showFiles();

  bindRow(logic_);
  // Folders and files made meanwhile (here or elsewhere) show each time the
  // page does.
  onShown([this, refreshFolder] {
    // Both lists are refreshed before activate on every showing.
    refreshFolder();
    showFiles();
    logic_.activate();
  });
  // A message box closing over the page activates it again.
  installEventFilter(this);
}

// The generating location: drive, folders and a new folder.
void GenerateView::buildLocation() {
  location_.setGeometry(15, 10, 230, 177);
  generateDrive_.setGeometry(12, 22, 124, 24);
  generateDrive_.setToolTip("Select Drive");
  // Drive and folder choices only go to the logic; the widgets follow when the generateDir control
  // changes.
  generateDrive_.onChosen([this](const std::string& drive) { logic_.changeDrive(drive); });
  folderPath_.setGeometry(12, 48, 206, 16);
  folderPath_.setTextFormat(Qt::PlainText);
  generateDir_.setGeometry(12, 66, 206, 100);
  generateDir_.setObjectName("generateDir");
  generateDir_.setToolTip("Choose Folder");
  generateDir_.onChosen([this](const std::string& folder) { logic_.changeFolder(folder); });
  newFolder_.setGeometry(140, 22, 78, 24);
  newFolder_.setObjectName("generateNewFolder");
  newFolder_.setToolTip("Make a new folder in the chosen one");
  connect(&newFolder_, &QPushButton::clicked, this, guarded([this] { logic_.newFolder(); }));
}

// The files of the chosen location.
void GenerateView::buildFilesList() {
  filesFrame_.setGeometry(15, 192, 230, 140);
  generatedFiles_.setGeometry(12, 22, 206, 108);
  generatedFiles_.setObjectName("generatedFiles");
  generatedFiles_.setToolTip("Files contained in the generated folder");
  // pickFile is called with no argument; the clicked item is not passed.
  connect(&generatedFiles_, &QListWidget::itemClicked, this, guarded([this] { logic_.pickFile(); }));
}

// FILE OPTIONS and the page choices it opens.
void GenerateView::buildPageChoices(GeneratePage& page) {
  // Both pictures sit at one point, and each one's visibility follows its own model control; one
  // opens the page choices and the other closes them.
  selectOn_.move(320, 12);
  selectOff_.move(320, 12);
  bindVisible(selectOn_, page.genSelectOn);
  bindVisible(selectOff_, page.genSelectOff);
  selectOn_.onActivated([this] { logic_.openPageChoices(); });
  selectOff_.onActivated([this] { logic_.closePageChoices(); });

  pages_.setGeometry(288, 42, 217, 214);
  // FILE OPTIONS opens in the place of the after-run display: its own
  // opaque panel on top, the display hidden until it closes again.
  pages_.setAutoFillBackground(true);
  bindVisible(pages_, page.GenPagesFrame);
  // When the panel's control changes, a shown panel is raised above the after-run display that
  // shares its area, and the display's visibility is worked out again.
  followControl(page.GenPagesFrame, pages_, [this] {
    if (model_.frmGenerate.GenPagesFrame.visible()) pages_.raise();
    showAfterRunDisplay();
  });
  for (std::size_t i = 0; i < kPageBoxes.size(); ++i) {
    const PageBox& b = kPageBoxes[i];
    QCheckBox& box = pageBoxes_[i];
    box.setText(b.caption);
    box.setObjectName(b.name);
    box.setFont(smallFont());
    // Indented boxes start at x 34 and are 180 wide; the others start at 12 and are 190 wide. Tops
    // step 16 pixels from 8 to 152, then jump to 176 to leave room for the separator at y 171.
    box.setGeometry(b.indented ? 34 : 12, b.top, b.indented ? 180 : 190, 17);
    // The object name doubles as the model key, e.g. "frmGenerate.GenMenuCheck".
    bindCheck(box, model_.get<CheckBox>(std::string("frmGenerate.") + b.name));
  }
  // The administration pages need a login option: checked on every release.
  connect(&check("generateAdminCheck"), &QCheckBox::clicked, this, guarded([this] { logic_.adminReleased(); }));
  separator_.setFrameShape(QFrame::HLine);
  separator_.setFrameShadow(QFrame::Sunken);
  // A line between Generate Admin Pages (top 152) and Header Reflects Choices (top 176).
  separator_.setGeometry(8, 171, 200, 4);
  placeHelpMark(selectHelp_, {192, 8}, [this] { logic_.explainSelections(); });
}

// The language and raw-data options.
void GenerateView::buildOptions(GeneratePage& page) {
  options_.setGeometry(288, 262, 217, 72);
  php_.setGeometry(12, 18, 190, 17);
  phpVersion_.setGeometry(34, 34, 170, 17);
  rawGen_.resize(190, 17);
  // Places rawGen_ from the model's current place; followControl below moves it again whenever the
  // control changes.
  placeRawPages();
  for (QCheckBox* b : {&php_, &phpVersion_, &rawGen_}) b->setFont(smallFont());
  php_.setObjectName("PHP");
  phpVersion_.setObjectName("phpDirectSessionCheck");
  rawGen_.setObjectName("rawPagesCheck");
  bindCheck(php_, page.PHP);
  bindCheck(phpVersion_, page.phpDirectSessionCheck);
  bindCheck(rawGen_, page.rawPagesCheck);
  // php_ and phpVersion_ are shown or hidden with their controls; rawGen_ has no visibility
  // binding.
  bindVisible(php_, page.PHP);
  bindVisible(phpVersion_, page.phpDirectSessionCheck);
  followControl(page.rawPagesCheck, *this, [this] { placeRawPages(); });
  placeHelpMark(optionsHelp_, {192, 0}, [this] { logic_.explainOptions(); });
}

// The after-run display: our own static page, the run's files below it.
void GenerateView::buildAfterRunDisplay(GeneratePage& page) {
  // Starts at the same point as pages_ (288, 42), so FILE OPTIONS covers this area when open.
  browser_.setGeometry(288, 42, 235, 108);
  browser_.setObjectName("WebBrowser1");
  // Clicking a link does not navigate the browser.
  browser_.setOpenLinks(false);
  writtenCaption_.setGeometry(288, 152, 235, 16);
  writtenCaption_.setTextFormat(Qt::PlainText);
  written_.setGeometry(288, 168, 235, 88);
  written_.setObjectName("writtenFiles");
  written_.setFont(smallFont());
  // Visibility is worked out again whenever WebBrowser1 changes.
  followControl(page.WebBrowser1, browser_, [this] { showAfterRunDisplay(); });
  showAfterRunDisplay();
}

// The file being written while a run goes on, and the GENERATE button.
void GenerateView::buildStatusAndGenerate() {
  // Names the file being written while a run goes on.
  status_.setGeometry(15, 333, 230, 13);
  status_.setTextFormat(Qt::PlainText);
  status_.setFont(smallFont());
  // Hidden until the first writing call.
  status_.hide();

  generate_.move(8, 345);
  generate_.setToolTip("Click to generate files in specified folder");
  generate_.onActivated([this] { logic_.generate(); });
}

QCheckBox& GenerateView::check(const std::string& name) {
  // Looks the box up by object name. PHP and phpDirectSessionCheck map to their options, and any
  // other name, rawPagesCheck included, returns rawGen_.
  for (QCheckBox& b : pageBoxes_)
    if (b.objectName().toStdString() == name) return b;
  if (name == "PHP") return php_;
  if (name == "phpDirectSessionCheck") return phpVersion_;
  return rawGen_;
}

// Access and SQL Server projects have no PHP choices: "Generate Raw Data"
// moves up into their place.
void GenerateView::placeRawPages() {
  const bool inPhpPlace = model_.frmGenerate.rawPagesCheck.place() == RawPagesPlace::InPhpPlace;
  // InPhpPlace moves the box up to y 24; otherwise it sits at y 50, below the version box.
  rawGen_.move(12, inPhpPlace ? 24 : 50);
}

// The after-run display shows after a run, but never under FILE OPTIONS.
void GenerateView::showAfterRunDisplay() {
  const GeneratePage& page = model_.frmGenerate;
  const bool shown = page.WebBrowser1.visible() && !page.GenPagesFrame.visible();
  for (QWidget* w : std::initializer_list<QWidget*>{&browser_, &writtenCaption_, &written_}) w->setVisible(shown);
}

void GenerateView::showFiles() {
  // The list is cleared first. If listing throws a KeloError, it stays as filled so far, which is
  // empty when files() itself throws.
  generatedFiles_.clear();
  try {
    for (const std::string& name : model_.frmGenerate.generatedFiles.files()) generatedFiles_.addItem(fromStd(name));
  } catch (const KeloError&) {
  }
}

void GenerateView::writing(const std::string& fileName) {
  // Stays shown until runEnded hides it.
  status_.setText("Writing " + fromStd(fileName));
  status_.show();
}

void GenerateView::finishing() {
  status_.setText("Stopping: finishing the file being written");
  status_.show();
}

void GenerateView::runEnded() { status_.hide(); }

void GenerateView::showAfterRun(const RunContext& run) {
  // The model control is made visible first; its followers then show the display unless FILE
  // OPTIONS is open.
  model_.frmGenerate.WebBrowser1.setVisible(true);
  browser_.setSource(QUrl::fromLocalFile(QString::fromStdString(afterRunPage_.string())));
  // When the page yields no text, for instance because the file could not be read, a plain message
  // stands in.
  if (browser_.toPlainText().isEmpty()) browser_.setPlainText("Generating finished.");
  showWritten(run);
}

void GenerateView::showStoppedRun(const RunContext& run, const std::string& report) {
  model_.frmGenerate.WebBrowser1.setVisible(true);
  // A stopped run shows the report text in place of the page.
  browser_.setPlainText(fromStd(report));
  showWritten(run);
}

void GenerateView::showWritten(const RunContext& run) {
  written_.clear();
  for (const std::string& name : run.written()) written_.addItem(fromStd(name));
  // One file gives "1 file written by this run:"; any other count uses the plural, e.g. "3 files
  // written by this run:" or "0 files written by this run:".
  writtenCaption_.setText(run.written().size() == 1 ? QString("1 file written by this run:")
                                                    : QString("%1 files written by this run:").arg(run.written().size()));
  // Refreshes the location's file list so that newly written files appear.
  showFiles();
}

bool GenerateView::eventFilter(QObject* watched, QEvent* event) {
  // Reactivates the logic when the window becomes active while the page is visible. The event is
  // always passed on to the base class, never consumed here.
  if (watched == this && event->type() == QEvent::WindowActivate && isVisible()) logic_.activate();
  return WizardPage::eventFilter(watched, event);
}

}  // namespace kelo
