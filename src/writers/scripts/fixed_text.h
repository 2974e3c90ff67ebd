#pragma once

#include <string_view>

namespace kelo {

class LineSink;

// Writes a text the program carries (a script or a page of its own), one
// line per '\n'; the sink ends each line with CR LF. A final '\n' ends the
// last line and adds no empty one.
void writeFixedText(LineSink& sink, std::string_view text);

}  // namespace kelo
