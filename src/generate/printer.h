#pragma once

#include <map>
#include <string>
#include <string_view>

#include "generate/line_sink.h"

namespace kelo {

// Writes the lines of a generated page with named substitutions: «name» in a
// line is replaced by the value of the variable called name, so a writer's
// lines read like the page they produce. Values are spliced once; a value
// holding « or » is never scanned again. A name without a value is a
// programming error and throws std::logic_error.
class Printer {
 public:
  using Vars = std::map<std::string, std::string, std::less<>>;

  Printer(LineSink& sink, Vars vars) : sink_(sink), vars_(std::move(vars)) {}

  void set(std::string name, std::string value) { vars_[std::move(name)] = std::move(value); }
  const std::string& get(std::string_view name) const;

  // One line, substituted.
  void line(std::string_view text);
  // Several lines separated by '\n', each substituted; a final '\n' ends the
  // last line and adds no empty line.
  void lines(std::string_view block);
  // One line exactly as given (template and personal file copies).
  void raw(std::string_view text) { sink_.writeLine(text); }

  // The text with its «name» placeholders filled.
  std::string substitute(std::string_view text) const;

  LineSink& sink() { return sink_; }

 private:
  LineSink& sink_;
  Vars vars_;
};

}  // namespace kelo
