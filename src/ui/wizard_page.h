#pragma once

#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QShortcut>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/focus_groups.h"
#include "ui/page_chrome.h"
#include "ui/picture_button.h"

namespace kelo {

class PageWindows;
class Label;

// One wizard page window: borderless, 790 x 473 pixels with rounded corners,
// the program's background, the heading, the version, the minimize mark and
// the Back, Help, Close and Next pictures; the page's own controls go into
// its content frame. It is dragged by its background, and it follows the
// page's place and visibility in PageWindows.
class WizardPage : public QWidget {
 public:
  WizardPage(const PageChrome& chrome, PageWindows& windows, Label& latestVersion);
  ~WizardPage() override;

  PageId page() const { return page_; }
  QFrame& content() { return content_; }
  FocusGroups& focusGroups() { return focus_; }
  QLabel& heading() { return heading_; }
  QLabel& version() { return version_; }

  enum class Row { Back, Help, Close, Next };
  // The picture of the bottom row, or nullptr when the page has none there.
  PictureButton* rowButton(Row row) const;
  void onRow(Row row, std::function<void()> action);
  // The row's pictures run the page logic's back, help, close and next:
  // each that the logic has.
  template <typename Logic>
  void bindRow(Logic& logic) {
    if constexpr (requires { logic.back(); }) onRow(Row::Back, [&logic] { logic.back(); });
    if constexpr (requires { logic.help(); }) onRow(Row::Help, [&logic] { logic.help(); });
    if constexpr (requires { logic.close(); }) onRow(Row::Close, [&logic] { logic.close(); });
    if constexpr (requires { logic.next(); }) onRow(Row::Next, [&logic] { logic.next(); });
  }
  // Puts a button of the page's own into the Next place (the Save page's Save).
  void setNextPlace(PictureButton& button);

  // Runs each time the page is shown.
  void onShown(std::function<void()> action) { shown_ = std::move(action); }

  // The side panel: picture and word, with room below for the page's own use.
  QLabel& sideWord() { return sideWord_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The frame's parts, built in the order they sit on the page.
  void buildHeading(const PageChrome& chrome, Label& latestVersion);
  void buildSidePanel(const PageChrome& chrome);
  void buildButtonRow(const PageChrome& chrome);

  void follow();
  // The bottom row and the minimize mark come after the page's own
  // controls in the Tab order, as they sit below and beside them.
  void orderRowLast();
  // Presses the row's picture by key when it is there to press.
  bool pressRow(Row row);
  // Disables the page's controls but Close while a job holds the page.
  void hold(bool held);

  PageId page_;
  PageWindows& windows_;
  QFrame content_;
  QLabel heading_;
  QLabel versionCaption_;
  QLabel version_;
  QLabel sidePicture_;
  QLabel sideWord_;
  PictureButton minimize_;
  std::unique_ptr<PictureButton> back_, help_, close_, next_;
  QShortcut nextKey_, backKey_;
  FocusGroups focus_;
  std::function<void()> shown_;
  std::function<void()> closeAction_;
  // A left press on the background, and whether the pointer has moved far
  // enough since for a drag.
  bool pressed_ = false;
  bool dragging_ = false;
  bool following_ = false;
  QPoint pressAt_;
  QPoint dragOffset_;
  std::vector<QPointer<QWidget>> held_;
  // The control that had the focus when a job held the page: it has it
  // again when the page answers, so the keys go on where they were.
  QPointer<QWidget> focusBeforeHold_;
  // The held widgets given a readable greyed text, to be given back the
  // page's own palette.
  std::vector<QPointer<QWidget>> heldPalettes_;
};

// The rounded shape of a page.
QRegion pageShape();

}  // namespace kelo
