#pragma once

#include <QCursor>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>

#include "ui/colour_model/colour_sampler_model.h"

namespace kelo {

class Dialogs;

// The "Color Sampler" tool window: press on the eyedropper in the Sample
// box and drag it over the screen; the pixel under the pointer shows in the
// preview and its values, and goes to the design element as the held
// eyedropper moves; a pointer passing over the Sample box changes nothing.
class ColourSampler : public QDialog {
 public:
  using PixelReader = std::function<std::optional<ColorValue>(QPoint global)>;
  // The screen's pixels unless a reader is given.
  explicit ColourSampler(Dialogs& dialogs, PixelReader reader = {});
  ~ColourSampler() override;

  std::function<void(ColorValue)> paintTarget;
  // "Choose Colors" and "Done", with the preview colour.
  std::function<void(ColorValue)> chooseColours;
  std::function<void(ColorValue)> done;
  // Each time the window becomes the active one.
  std::function<void()> activated;

  void setPreview(ColorValue colour);
  ColorValue preview() const { return model_.preview; }
  const ColourSamplerModel& model() const { return model_; }
  // One sample at the pointer, as each tick of the timer takes it; none
  // while the pointer is over the sampler itself.
  void sampleNow();

  QLabel& sampleBox() { return picScreenColor_; }
  QLabel& previewBox() { return picPreView_; }
  QLabel& hexValue() { return lblHex_; }
  QLabel& value(int i) { return lblValue_[i]; }
  QPushButton& chooseButton() { return pickme_; }
  QPushButton& doneButton() { return command1_; }
  QTimer& timer() { return timer_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool event(QEvent* event) override;
  // The close box puts the sampler back as new.
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildValueBoxes();
  void buildSampleBox();
  void buildButtons();
  void sampleAt(QPoint global);
  void startSampling();
  void stopSampling();
  void sync();

  ColourSamplerModel model_;
  PixelReader reader_;
  QCursor eyedropper_;
  QPixmap eyedropperPicture_;
  QFrame frame_;
  std::array<QLabel, 5> lblInfo_;
  QLabel picPreView_, lblHex_, label1_, picScreenColor_;
  std::array<QLabel, 3> lblValue_;
  QPushButton pickme_, command1_;
  QTimer timer_;
};

}  // namespace kelo
