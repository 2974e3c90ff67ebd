#pragma once

#include <QPointer>
#include <QWidget>

#include "pages/design/colour_tools.h"
#include "ui/colour_tools/colour_chooser.h"
#include "ui/colour_tools/colour_sampler.h"

namespace kelo {

class Dialogs;
class ProjectModel;

// The two colour tools as windows: both are made once and live hidden
// between uses; neither is shown because the other was used. Their colour
// goes to the design element named by colorTarget; their switch buttons swap
// the tool choice.
class QtColourTools : public ColourTools {
 public:
  QtColourTools(ProjectModel& model, Dialogs& dialogs, UserPaletteFiles palette,
                ColourSampler::PixelReader reader = {});

  // The page the tools first open beside (at its right edge).
  void setAnchor(QWidget* page) { anchor_ = page; }

  void offerColour(ColorValue colour) override;
  void showChooser() override;
  void showSampler() override;
  void keepChooserOnTop() override;

  ColourChooser& chooser() { return chooser_; }
  ColourSampler& sampler() { return sampler_; }

 private:
  void paint(ColorValue colour);
  void showOnTop(QWidget& tool, bool& placed);

  ProjectModel& model_;
  ColourChooser chooser_;
  ColourSampler sampler_;
  QPointer<QWidget> anchor_;
  bool chooserPlaced_ = false;
  bool samplerPlaced_ = false;
};

}  // namespace kelo
