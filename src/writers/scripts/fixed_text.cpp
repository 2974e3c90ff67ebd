/*
 * Hands each '\n'-separated piece to the sink. After a trailing '\n' the remaining text is empty,
 * so no blank line is added.
 */
#include "writers/scripts/fixed_text.h"

#include "generate/line_sink.h"

namespace kelo {

void writeFixedText(LineSink& sink, std::string_view text) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    sink.writeLine(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

}  // namespace kelo
