#pragma once

namespace kelo {

class RunContext;

// «base»_header.inc: the navigation bar the pages include at the top of
// their body. Plain HTML, so ASP and PHP pages share it.
void writeHeaderInclude(RunContext& run);

}  // namespace kelo
