#pragma once

#include "model/design_colours.h"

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

}  // namespace kelo
