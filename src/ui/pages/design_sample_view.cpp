/*
 * Builds a sample page from the kParts table, making one label per entry nested inside its parent.
 * Each label is coloured from the DesignPage sample element of the same name. Clicks and hovers on
 * the labels are reported to DesignPageLogic by name, and each label repaints and shows or hides
 * as its element changes. DesignBadge is a small painted picture of the same design that redraws
 * when any of its ten elements changes.
 */
#include "ui/pages/design_sample_view.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "model/pages/design_page.h"
#include "pages/design/design_page_logic.h"
#include "ui/control_bindings.h"

namespace kelo {

namespace {

// Twips per pixel, used by px with integer division: 7575 twips give 505 pixels, and 2065 give 137
// with the remainder dropped.
constexpr int kTwips = 15;

QColor qColour(ColorValue c) { return QColor(redOf(c), greenOf(c), blueOf(c)); }

// One control of the sample: where it sits (twips, in its parent) and how it
// looks. Frames and opaque labels show their back colour; transparent labels
// only their text.
struct Part {
  const char* name;
  // Must name a part listed earlier in kParts, because the constructor looks it up with at, which
  // throws for a name not yet added.
  const char* parent;  // "" for the sample frame itself
  int left, top, width, height;
  const char* caption;
  bool opaque;
  bool border;
  bool rightAligned;
};

// In the order they are stacked: later parts lie over earlier ones.
constexpr Part kParts[] = {
    {"mockmenucolor", "", 240, 120, 7095, 420, "", true, true, false},
    {"mockmenubuttoncolor", "", 480, 175, 2175, 300, "", true, true, false},
    {"mockmenubuttonhovercolor", "", 2880, 180, 2175, 300, "", true, true, false},
    {"mockmenuhyperlink", "", 840, 240, 1455, 255, "Menu Hyperlinks", false, false, false},
    {"mockmenuhyperlinkhovercolor", "", 3240, 240, 1455, 255, "Hyperlink Hover", false, false, false},
    {"mockpagefont", "", 2760, 600, 1335, 195, "Page Text", false, false, false},
    {"mockpagehyperlink", "", 4920, 600, 1575, 195, "Page Hyperlinks", false, false, false},
    {"datafillborder", "", 240, 800, 7075, 900, "", true, false, false},
    {"mockMenuFont", "datafillborder", 90, 0, 1155, 180, "Field Names", false, false, false},
    {"datafill", "datafillborder", 15, 220, 7050, 530, "", false, false, false},
    {"data1", "datafill", 0, 0, 7050, 255, "", true, false, false},
    {"datalink1back", "data1", 0, 15, 950, 225, "", true, false, false},
    {"datalink1", "datalink1back", -40, 0, 825, 255, "  datalink", false, false, false},
    {"datalink1hoverback", "data1", 1920, 15, 1815, 225, "", true, false, false},
    {"datalink1hovertext", "datalink1hoverback", 150, 0, 1275, 255, "datalink hover", false, false, false},
    {"data2", "datafill", 0, 280, 7050, 255, "", true, false, false},
    {"datalink2back", "data2", 0, 15, 950, 225, "", true, false, false},
    {"datalink2", "datalink2back", -40, 0, 825, 255, "  datalink", false, false, false},
    {"datalink2hoverback", "data2", 1920, 15, 1815, 225, "", true, false, false},
    {"datalink2hovertext", "datalink2hoverback", 150, 0, 1275, 255, "datalink hover", false, false, false},
    {"detailPage", "", 120, 120, 7335, 1935, "", true, false, false},
    {"detailfillborder", "detailPage", 120, 0, 7075, 1575, "", true, false, false},
    {"detailBack", "detailfillborder", 10, 180, 7045, 1215, "", true, false, false},
    {"detailFieldname1", "detailBack", 600, 240, 1935, 255, "fname", true, false, true},
    {"detailFieldname2", "detailBack", 600, 720, 1935, 255, "lname", true, false, true},
    {"detailfieldText1", "detailBack", 2760, 240, 855, 375, "Darozuv", false, false, false},
    {"detailfieldText2", "detailBack", 2760, 720, 855, 375, "Duvavir", false, false, false},
};

// Truncates toward zero: 330 twips become 22 pixels, and -40 become -2.
int px(int twips) { return twips / kTwips; }

}  // namespace

// The frame registers itself in names_, so clicks on its bare background report its own name. Its
// colour is set once now and again on each change of mockpagebackgroundcolor.
DesignSampleView::DesignSampleView(QWidget* parent, DesignPage& page, DesignPageLogic& logic)
    : QFrame(parent), page_(page), logic_(logic) {
  setObjectName("mockpagebackgroundcolor");
  setGeometry(px(225), px(330), px(7575), px(2065));
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setToolTip("Click items on this sample page and choose colors from the palette");
  setAutoFillBackground(true);
  setMouseTracking(true);
  installEventFilter(this);
  names_[this] = "mockpagebackgroundcolor";
  followControl(page.mockpagebackgroundcolor, *this, [this] {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qColour(page_.mockpagebackgroundcolor.backColor()));
    setPalette(pal);
  });
  {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qColour(page.mockpagebackgroundcolor.backColor()));
    setPalette(pal);
  }

  for (const Part& p : kParts) {
    // An empty parent string puts the part straight on the sample frame. Otherwise its holder is
    // the label made for the named parent on an earlier pass.
    QWidget* holder = *p.parent ? static_cast<QWidget*>(parts_.at(p.parent)) : static_cast<QWidget*>(this);
    QLabel& w = add(p.name, holder, px(p.left), px(p.top), px(p.width), px(p.height));
    w.setText(p.caption);
    QFont f = w.font();
    f.setPixelSize(10);
    f.setBold(true);
    f.setStretch(QFont::SemiCondensed);
    w.setFont(f);
    w.setAlignment((p.rightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    if (p.border) w.setFrameStyle(QFrame::Box | QFrame::Plain);
    // The element shares the part's name. opaque is copied out because p belongs to the loop,
    // while the captured label lives in owned_ and the element in the page.
    SampleElement& element = page.sample(p.name);
    const bool opaque = p.opaque;
    paint(w, element, opaque);
    followControl(element, w, [this, &w, &element, opaque] { paint(w, element, opaque); });
    bindVisible(w, element);
  }
  // The separator between the two detail fields.
  auto line = std::make_unique<QFrame>(parts_.at("detailBack"));
  line->setGeometry(0, px(600), px(6840), 1);
  line->setFrameStyle(QFrame::HLine | QFrame::Plain);
  owned_.widgets.push_back(std::move(line));
}


// Creates a label owned by owned_ and records it in both maps. parts_ finds it by name, and names_
// lets eventFilter map an object back to its name. A repeated name overwrites the parts_ entry.
QLabel& DesignSampleView::add(const std::string& name, QWidget* parent, int left, int top, int width, int height) {
  auto owned = std::make_unique<QLabel>(parent);
  QLabel* w = owned.get();
  owned_.widgets.push_back(std::move(owned));
  w->setObjectName(QString::fromStdString(name));
  w->setTextFormat(Qt::PlainText);
  w->setGeometry(left, top, width, height);
  w->setMouseTracking(true);
  w->installEventFilter(this);
  parts_[name] = w;
  names_[w] = name;
  return *w;
}

void DesignSampleView::paint(QLabel& widget, SampleElement& element, bool opaque) {
  QPalette pal = widget.palette();
  pal.setColor(QPalette::Window, qColour(element.backColor()));
  pal.setColor(QPalette::WindowText, qColour(element.foreColor()));
  widget.setPalette(pal);
  // Only opaque parts fill their back colour. Transparent ones keep it in the palette but draw
  // just their text.
  widget.setAutoFillBackground(opaque);
}

// Returns null for an unknown name instead of throwing as at would.
QLabel* DesignSampleView::part(const std::string& control) const {
  auto it = parts_.find(control);
  return it == parts_.end() ? nullptr : it->second;
}

bool DesignSampleView::eventFilter(QObject* watched, QEvent* event) {
  auto named = names_.find(watched);
  if (named == names_.end()) return QFrame::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      pressed_ = watched;
      return true;  // the sample is not a place to drag the page from
    case QEvent::MouseButtonRelease: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      auto* widget = static_cast<QWidget*>(watched);
      // A click is a press and a release on the same control.
      const bool same = pressed_ == watched && widget->rect().contains(mouse->position().toPoint());
      pressed_ = nullptr;
      if (same) logic_.clickSample(named->second);
      return true;
    }
    case QEvent::MouseMove:
      logic_.pointerOver(named->second);
      // Returning false lets the widget handle the move too, after the logic has heard of it.
      return false;
    default:
      return QFrame::eventFilter(watched, event);
  }
}

DesignBadge::DesignBadge(QWidget* parent, DesignPage& page) : QWidget(parent), page_(page) {
  setObjectName("Picture2");
  for (SampleElement* e : {&page.Line2, &page.Line3, &page.Line4, &page.Line5, &page.Line6, &page.Line7, &page.Line8,
                           &page.Line9, &page.Frame2, &page.Frame3})
    followControl(*e, *this, [this] { update(); });
}

void DesignBadge::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Shrinking by one pixel keeps the border drawn by drawRect inside the widget.
  const QRect r = rect().adjusted(0, 0, -1, -1);
  p.fillRect(r, Qt::white);
  p.setPen(QColor(128, 128, 128));
  p.drawRect(r);
  QFont f = font();
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QRect(8, 6, width() - 16, 16), Qt::AlignLeft | Qt::AlignVCenter, "Design");
  // Top bar with its two buttons.
  const QRect top(8, 26, width() - 16, 16);
  p.fillRect(top, qColour(page_.Frame2.backColor()));
  p.fillRect(QRect(top.left() + 6, top.top() + 6, 28, 4), qColour(page_.Line8.backColor()));
  p.fillRect(QRect(top.left() + 42, top.top() + 6, 28, 4), qColour(page_.Line9.backColor()));
  // Six rows, alternating the two data rows.
  const SampleElement* rows[] = {&page_.Line2, &page_.Line3, &page_.Line4, &page_.Line5, &page_.Line6, &page_.Line7};
  int y = 50;
  for (const SampleElement* row : rows) {
    p.fillRect(QRect(8, y, width() - 16, 8), qColour(row->backColor()));
    y += 12;
  }
  // The bottom bar is placed from the widget's height: it starts 22 pixels up and is 12 high,
  // leaving 10 pixels below it.
  p.fillRect(QRect(8, height() - 22, width() - 16, 12), qColour(page_.Frame3.backColor()));
}

}  // namespace kelo
