#pragma once

namespace kelo {

class RunContext;

// «base»_style.js: the project's tooltips of the edit and add forms, the
// thirteen display presets and the filter call, for the tooltip engine
// main.js.
void writeTooltipStyles(RunContext& run);

// «base»_style_sf.js: the same from the search form's tooltips.
void writeSearchTooltipStyles(RunContext& run);

}  // namespace kelo
