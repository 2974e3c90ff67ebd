#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "generate/line_sink.h"

namespace kelo {

// Writes the lines of a generated page with named substitutions: «name» in a
// line is replaced by the value of the variable called name, so a writer's
// lines read like the page they produce. Values are spliced once; a value
// holding « or » is never scanned again. A name without a value is a
// programming error and throws std::logic_error.
//
// Variables live in frames: the page's own (given at construction), one per
// print() call and one per withVars() scope, looked up innermost first and
// dropped when the call or scope ends, so no value outlives the lines it
// was meant for. A variable may also be a callback: standing alone on its
// line, «name» runs it, and the lines it prints take the placeholder's
// indent; a branch of a page thus stays inside its template.
class Printer {
 public:
  using Vars = std::map<std::string, std::string, std::less<>>;
  using Callback = std::function<void()>;

  // One variable of an print() call or a withVars() scope: a text or a
  // callback.
  struct Var {
    Var(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {}
    Var(std::string name, const char* text) : name(std::move(name)), text(text) {}
    Var(std::string name, std::string_view text) : name(std::move(name)), text(text) {}
    Var(std::string name, Callback callback) : name(std::move(name)), callback(std::move(callback)) {}
    std::string name;
    std::string text;
    Callback callback;
  };
  using VarList = std::vector<Var>;

  // Ends a variable frame or an indent when it goes out of scope.
  class [[nodiscard]] Scope {
   public:
    Scope(Scope&& other) noexcept : end_(std::move(other.end_)) { other.end_ = nullptr; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    Scope& operator=(Scope&&) = delete;
    ~Scope() {
      if (end_) end_();
    }

   private:
    friend class Printer;
    explicit Scope(std::function<void()> end) : end_(std::move(end)) {}
    std::function<void()> end_;
  };

  Printer(LineSink& sink, Vars vars);

  // Sets a variable in the innermost frame.
  void set(std::string name, std::string value);
  // A text variable's value.
  const std::string& get(std::string_view name) const;

  // Variables until the returned scope ends.
  Scope withVars(VarList vars);
  // Every line written until the returned scope ends starts with this many
  // more blanks (empty lines stay empty).
  Scope withIndent(std::size_t columns);

  // A template written with variables of its own: the common indent of its
  // lines is stripped, as is a first line left empty after the opening of a
  // raw literal and a last line of blanks before its close.
  void print(VarList vars, std::string_view block);
  void print(std::string_view block) { print({}, block); }

  // One line, substituted.
  void line(std::string_view text);
  // Several lines separated by '\n', each substituted; a final '\n' ends the
  // last line and adds no empty line.
  void lines(std::string_view block);
  // One line exactly as given (template and personal file copies); only the
  // current indent is put before it.
  void raw(std::string_view text) { write(text); }

  // The text with its «name» placeholders filled.
  std::string substitute(std::string_view text) const;

  LineSink& sink() { return sink_; }

 private:
  struct Value {
    std::string text;
    Callback callback;
  };
  using Frame = std::map<std::string, Value, std::less<>>;

  const Value& find(std::string_view name) const;
  // The callback when the line is a lone callback placeholder, with its
  // indent.
  const Value* loneCallback(std::string_view text, std::size_t& indent) const;
  void write(std::string_view text);

  LineSink& sink_;
  std::vector<Frame> frames_;
  std::string indent_;
};

// The lines of a raw literal without their common indent, without a first
// empty line and without a last line of blanks.
std::string dedent(std::string_view block);

}  // namespace kelo
