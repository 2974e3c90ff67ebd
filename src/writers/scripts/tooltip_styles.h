#pragma once

namespace kelo {

class RunContext;

// style.js: the tooltips of the edit and add forms, the thirteen display
// presets and the filter call, for the tooltip engine main.js.
void writeTooltipStyles(RunContext& run);

// style_sf.js: the same from the search form's tooltips.
void writeSearchTooltipStyles(RunContext& run);

}  // namespace kelo
