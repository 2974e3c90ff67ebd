#pragma once

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <set>

#include "pages/design/user_palette.h"
#include "ui/colour_model/colour_chooser_model.h"

namespace kelo {

class Dialogs;

// The surface the chooser draws on: shows the model's image and hands the
// mouse to the model.
class ChooserSurface : public QWidget {
 public:
  ChooserSurface(QWidget* parent, std::function<const QImage&()> image);
  std::function<void(QPoint, bool leftAlone)> pressed, moved;
  std::function<void()> released;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<const QImage&()> image_;
};

// The "Color Chooser" tool window: the colour field and strip in H, S or B
// mode with their value boxes, the safe palette and the user's palette. Its
// chosen colour goes live to the design element whenever the mouse moves
// over its surface.
class ColourChooser : public QDialog {
 public:
  ColourChooser(Dialogs& dialogs, UserPaletteFiles palette);

  // What the chooser does outside itself: paint the design element, switch
  // over to the sampler.
  std::function<void(ColorValue)> paintTarget;
  std::function<void()> sampleColours;

  // The "Chosen" swatch and the colour " << Add    " stores. A colour handed
  // in shows in every box, the field and the strip.
  void setChosen(ColorValue colour);
  void setAddColour(ColorValue colour);
  ColorValue chosen() const { return model_->chosen; }
  const ColourChooserModel& model() const { return *model_; }

  ChooserSurface& surface() { return surface_; }
  QRadioButton& modeButton(ChooserMode mode);
  QLineEdit& hueBox() { return txtH_; }
  QLineEdit& saturationBox() { return txtS_; }
  QLineEdit& brightnessBox() { return txtB_; }
  QLineEdit& redBox() { return text1_; }
  QLineEdit& greenBox() { return text2_; }
  QLineEdit& blueBox() { return text3_; }
  QPushButton& presetButton() { return command3_; }
  QComboBox& presetList() { return cmbPreset_; }
  QPushButton& addButton() { return cmdAdd_; }
  QPushButton& sampleButton() { return command4_; }
  QPushButton& doneButton() { return command1_; }
  QLabel& chosenSwatch() { return lblSelColor_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // The close box puts the chooser back as new: H mode, red, the picker.
  void closeEvent(QCloseEvent* event) override;

 private:
  // The page's sections, built in the order they sit on the page.
  void buildChosenPreview();
  void buildValueBoxes();
  void wireValueBoxes();
  void buildPresets();
  void buildPaletteButtons();
  void wireSurface();

  void sync();
  // The chosen colour onto the design element.
  void applyChosen();
  void hueBoxLeft();
  void keyReleased(QLineEdit& box);

  Dialogs& dialogs_;
  UserPaletteFiles palette_;
  std::unique_ptr<ColourChooserModel> model_;
  ChooserSurface surface_;
  QFrame frame1_, frame2_, frame3_;
  QLabel label1_, lblSelColor_, lblAddColor_;
  QPushButton command4_, command3_, command1_, cmdAdd_;
  QRadioButton optH_, optS_, optB_;
  QLineEdit txtH_, txtS_, txtB_, text1_, text2_, text3_;
  QLabel lblH_, lblS_, lblBB_, lblR_, lblG_, lblB_;
  QComboBox cmbPreset_;
  // Keys pressed in a value box: only their release there counts.
  std::set<int> keysDown_;
  // The hue message is up: focus changes and key releases are its own.
  bool warning_ = false;
  bool resetting_ = false;
};

}  // namespace kelo
