#pragma once

namespace kelo {

class RunContext;

// main.js: the tooltip engine the search, edit and add forms load. The same
// text on every run.
void writeTooltipScript(RunContext& run);

}  // namespace kelo
