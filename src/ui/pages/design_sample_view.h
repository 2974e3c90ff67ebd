#pragma once

#include <QFrame>
#include <QLabel>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kelo {

struct DesignPage;
class DesignPageLogic;
class SampleElement;

// The clickable sample page of the Design page: one label or frame per
// sample control, at its place, in the colours the model holds. A press and
// release on one control is a click; moving over a control is reported for
// the rollover preview. The hidden ghost controls live in the model only.
class DesignSampleView : public QFrame {
 public:
  DesignSampleView(QWidget* parent, DesignPage& page, DesignPageLogic& logic);

  // The widget that shows a sample control, or nullptr.
  QLabel* part(const std::string& control) const;
  // The frame that holds the detail sample; the detail page's own boxes go in it.
  QLabel& detailPage() const { return *part("detailPage"); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel& add(const std::string& name, QWidget* parent, int left, int top, int width, int height);
  void paint(QLabel& widget, SampleElement& element, bool opaque);

  DesignPage& page_;
  DesignPageLogic& logic_;
  std::map<std::string, QLabel*> parts_;
  std::map<QObject*, std::string> names_;
  QObject* pressed_ = nullptr;
  // The parts, in the order made; deleted first and children before their
  // parents, so that no widget is deleted twice.
  struct Owned {
    std::vector<std::unique_ptr<QWidget>> widgets;
    Owned() = default;
    Owned(const Owned&) = delete;
    Owned& operator=(const Owned&) = delete;
    ~Owned() {
      while (!widgets.empty()) widgets.pop_back();
    }
  } owned_;
};

// The little page beside the sample: caption, top bar with two buttons, six
// rows and a bottom bar, in colours taken from the sample.
class DesignBadge : public QWidget {
 public:
  DesignBadge(QWidget* parent, DesignPage& page);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DesignPage& page_;
};

}  // namespace kelo
