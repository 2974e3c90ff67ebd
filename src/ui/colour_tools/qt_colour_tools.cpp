/*
 * Makes the chooser and the sampler once, as members, and wires their callbacks so that both paint
 * through paint() into the design element named by the shared colorTarget. Switching from one tool
 * to the other hides one, shows the other on top, and flips the shared colorPickerMode and
 * colorChooserMode flags. Activating the sampler sets picker mode only. showOnTop places each tool
 * beside the anchor page on its first showing only, and a per-tool flag records that.
 */
#include "ui/colour_tools/qt_colour_tools.h"

#include <QScreen>
#include <algorithm>

#include "model/design_samples.h"
#include "model/project_model.h"
#include "ui/desktop_services.h"

namespace kelo {

QtColourTools::QtColourTools(ProjectModel& model, Dialogs& dialogs, UserPaletteFiles palette,
                             ColourSampler::PixelReader reader)
    : model_(model), chooser_(dialogs, std::move(palette)), sampler_(dialogs, std::move(reader)) {
  chooser_.paintTarget = [this](ColorValue c) { paint(c); };
  sampler_.paintTarget = [this](ColorValue c) { paint(c); };
  chooser_.sampleColours = [this] {
    // The sampler takes the chooser's place, and starts from the colour the
    // chooser holds (typed or picked there since the element was clicked).
    sampler_.setPreview(chooser_.chosen());
    sampler_.move(chooser_.pos());
    // Marked placed before showOnTop, so the first-showing placement beside the page does not undo
    // the move onto the chooser's spot.
    samplerPlaced_ = true;
    showOnTop(sampler_, samplerPlaced_);
    chooser_.hide();
    model_.shared.colorPickerMode = true;
    model_.shared.colorChooserMode = false;
  };
  sampler_.chooseColours = [this](ColorValue c) {
    chooser_.setChosen(c);
    // The colour goes to both the Chosen swatch and the colour that Add stores.
    chooser_.setAddColour(c);
    sampler_.hide();
    showOnTop(chooser_, chooserPlaced_);
    model_.shared.colorPickerMode = false;
    model_.shared.colorChooserMode = true;
  };
  // The sampler's Done handler has already painted the element and hidden the sampler, so only the
  // chooser is brought up to date here.
  sampler_.done = [this](ColorValue c) { chooser_.setChosen(c); };
  sampler_.activated = [this] { model_.shared.colorPickerMode = true; };
}

void QtColourTools::paint(ColorValue colour) { paintElement(model_.frmDesign, model_.shared.colorTarget, colour); }

void QtColourTools::offerColour(ColorValue colour) {
  sampler_.setPreview(colour);
  chooser_.setChosen(colour);
}

void QtColourTools::showChooser() { showOnTop(chooser_, chooserPlaced_); }

void QtColourTools::showSampler() { showOnTop(sampler_, samplerPlaced_); }

void QtColourTools::keepChooserOnTop() { showOnTop(chooser_, chooserPlaced_); }

void QtColourTools::showOnTop(QWidget& tool, bool& placed) {
  // The flag is set even with no anchor, so a tool first shown before setAnchor keeps its place
  // from then on.
  if (!placed) {
    placed = true;
    // First shown beside the design page, at its right edge, kept on its screen.
    if (anchor_) {
      const QRect page = anchor_->frameGeometry();
      QPoint at(page.right() + 1, page.top());
      if (const QScreen* screen = anchor_->screen()) {
        const QRect area = screen->availableGeometry();
        // The std::max keeps clamp's upper bound at or above the lower one when the tool is wider
        // than the screen; it is then pinned to the left edge. For example, area 0..1919, tool
        // width 434, page right 1800: x 1801 clamps to 1485.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - tool.width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - tool.height())));
      }
      tool.move(at);
    }
  }
  setTopMost(tool, true);
  tool.raise();
}

}  // namespace kelo
