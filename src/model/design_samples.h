#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "base/colour.h"
#include "model/design_colours.h"
#include "model/projectfile/record_table.h"

namespace kelo {

struct DesignPage;

// Paints the sample controls that show the colour of one RGB record of the
// project file (each in its own role, back or fore).
void paintRecordColour(DesignPage& page, int record, const RgbTriple& colour);

// The menu bar takes the menu colour unless it is hidden; the border around
// the sample data takes it in any case.
void paintMenuColour(DesignPage& page, const RgbTriple& menu);

// The sample controls that only repeat another control's colour.
void copySampleColours(DesignPage& page);

ColorValue colourValueOf(const RgbTriple& colour);

// The sample controls that show a design element, ghosts included, each in
// its role. The first one is where the design page's Next reads the colour.
// Empty for a key that names no element (keys are case-sensitive).
std::span<const SamplePaint> elementPaints(std::string_view key);

// Applying a colour to an element: every control of its row. An unknown or
// empty key paints nothing. Every painter (themes, colour tools, loaders)
// goes through here.
void paintElement(DesignPage& page, std::string_view key, ColorValue colour);

// The sample shows every element's start-up colour.
void paintStartColours(DesignPage& page);

// Copies what the sample shows into 19 triples; the table border is never
// read from the sample.
void readDesignColors(const DesignPage& page, DesignColours& colours);

// A sample control that selects an element when clicked, and the colour of it
// that the colour tools receive.
struct SampleClick {
  std::string_view control;
  std::string_view key;
  SampleRole shown;
};
const std::array<SampleClick, 23>& clickableSampleControls();
std::optional<SampleClick> sampleClickOf(std::string_view control);
// The colour the clicked control shows in its role.
ColorValue shownColour(const DesignPage& page, const SampleClick& click);

// The menu rollover preview: on over the menu button or hyperlink, off over
// the bar or the page; the record links restored over the data area.
void previewMenuRollover(DesignPage& page);
void endMenuRollover(DesignPage& page);
void restoreRecordLinks(DesignPage& page);

// What the design page repaints each time it is shown: the derived sample
// controls and the badge (its button lines from the menu button).
void refreshDerivedColours(DesignPage& page);
// The badge after a release over the theme list (its button lines from the
// menu button's rollover colour).
void paintThemeBadge(DesignPage& page);

}  // namespace kelo
