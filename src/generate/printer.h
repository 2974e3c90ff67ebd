#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generate/line_sink.h"
#include "generate/name_escapes.h"

namespace kelo {

// Where a template stands in the code, for the printer's messages: filled in
// by the compiler at the call, as std::source_location is. The clang that
// builds the fuzz targets has no std::source_location, so the printer keeps
// its own.
class CodePlace {
 public:
  static constexpr CodePlace current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) noexcept {
    CodePlace place;
    place.file_ = file;
    place.line_ = line;
    return place;
  }
  constexpr const char* file_name() const noexcept { return file_; }
  constexpr unsigned line() const noexcept { return line_; }

 private:
  const char* file_ = "";
  unsigned line_ = 0;
};

// Writes the lines of a generated page with named substitutions: «name» in a
// line is replaced by the value of the variable called name, so a writer's
// lines read like the page they produce. Values are spliced once; a value
// holding « or » is never scanned again. A name without a value is a
// programming error and throws std::logic_error.
//
// A variable holds page code (a plain string, written as it is) or outside
// text (OutsideText), which a placeholder writes through the escaping
// contexts it names after a colon, innermost first: «label:html»,
// «col:sqlid,phpq» (an SQL name inside a PHP double-quoted string). The
// contexts and their routines are listed in generate/name_escapes.h.
// Outside text printed bare, and a context on page code (which would escape
// it twice), are refused as a missing variable is, naming the template line;
// so is «x:sqlid» before the page's database has said how it quotes a name
// (setSqlNames): no page is written in another server's SQL.
//
// A template with an unclosed « is refused as one naming a variable without
// a value is.
//
// Variables live in frames: the page's own (given at construction), one per
// print() call and one per withVars() scope, looked up innermost first and
// dropped when the call or scope ends, so no value outlives the lines it
// was meant for. A variable may also be a callback: standing alone on its
// line, «name» runs it, and the lines it prints take the placeholder's
// indent; a branch of a page thus stays inside its template.
//
// A variable given to a print(), joined() or filled() call that its
// template never uses (nor a template printed within it) is reported, as a
// variable without a value is refused: each call names what its template
// writes. The report is kept on the calling thread (unusedVariables()), so
// a page is still written; the tests read it. A withVars() scope is a
// frame for several templates and is not reported; the page frame's
// variables used by any template are noted (pageVariablesUsed()), so a
// variable no page uses shows over a run.
class Printer {
 public:
  using Vars = std::map<std::string, std::string, std::less<>>;
  using Callback = std::function<void()>;

  // One variable of an print() call or a withVars() scope: page code,
  // outside text or a callback.
  struct Var {
    Var(std::string name, std::string text) : name(std::move(name)), text(std::move(text)) {}
    Var(std::string name, const char* text) : name(std::move(name)), text(text) {}
    Var(std::string name, std::string_view text) : name(std::move(name)), text(text) {}
    Var(std::string name, OutsideText text) : name(std::move(name)), outsideText(std::move(text)), outside(true) {}
    Var(std::string name, Callback callback) : name(std::move(name)), callback(std::move(callback)) {}
    std::string name;
    std::string text;
    OutsideText outsideText;
    bool outside = false;
    Callback callback;
    // Looked up by a placeholder or get() while in scope.
    mutable bool used = false;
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
  ~Printer();
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  // A page-code variable's value; outside text is refused (it is written
  // only through a context: see written()).
  const std::string& get(std::string_view name) const;
  // The text a placeholder writes: "name" or "name:context,...".
  std::string written(std::string_view placeholder) const;

  // How the page's database quotes a name in SQL («col:sqlid»): `name` on
  // MySQL (every PHP page), [name] on Access and SQL Server. The page frame
  // sets it; until then «x:sqlid» is refused.
  void setSqlNames(SqlNames names) { sqlNames_ = names; }

  // Outside text written through the contexts listed innermost first, as a
  // placeholder names them ("sqlid,phpq"), for a piece of page code that
  // is set once and used in many templates; refused as a placeholder is.
  std::string inContexts(const OutsideText& text, std::string_view contexts,
                         CodePlace where = CodePlace::current()) const;
  // A list within a line: each item's variables written by the template
  // `each` (one line, e.g. "'«key:php»' => \"«key:sqlid,phpq»\""), the
  // items parted by `separator`; empty for no items.
  std::string joined(const std::vector<VarList>& items, std::string_view each, std::string_view separator,
                     CodePlace where = CodePlace::current());
  // A piece of page code within a line, written by the one-line template
  // `text` with these variables besides those in scope, for a value that
  // goes into a placeholder of another template.
  std::string filled(VarList vars, std::string_view text, CodePlace where = CodePlace::current()) {
    return joined({std::move(vars)}, text, "", where);
  }
  // The same for a piece of page code made outside any page's printer (a
  // page's facts, built before it prints): only the variables given are in
  // scope, and no SQL name's quoting is known.
  static std::string joinedAlone(const std::vector<VarList>& items, std::string_view each, std::string_view separator,
                                 CodePlace where = CodePlace::current());
  static std::string filledAlone(VarList vars, std::string_view text, CodePlace where = CodePlace::current()) {
    return joinedAlone({std::move(vars)}, text, "", where);
  }

  // Variables until the returned scope ends.
  Scope withVars(VarList vars);
  // Every line written until the returned scope ends starts with this many
  // more blanks (empty lines stay empty).
  Scope withIndent(std::size_t columns);

  // A template written with variables of its own: the common indent of its
  // lines is stripped, as is a first line left empty after the opening of a
  // raw literal and a last line of blanks before its close. A template is
  // read once per place it stands in the program; an error in it names that
  // place and the template's line.
  void print(VarList vars, std::string_view block, CodePlace where = CodePlace::current());
  void print(std::string_view block, CodePlace where = CodePlace::current()) {
    print({}, block, where);
  }

  // One line, substituted.
  void line(std::string_view text, CodePlace where = CodePlace::current());
  // Several lines separated by '\n', each substituted; a final '\n' ends the
  // last line and adds no empty line.
  void lines(std::string_view block, CodePlace where = CodePlace::current());
  // One line exactly as given (template and personal file copies); only the
  // current indent is put before it.
  void raw(std::string_view text) { write(text); }

  LineSink& sink() { return sink_; }

  // The variables given to a call on this thread that its template never
  // used, since they were last taken: "file:line: «name»" (the template's
  // place), each place and name once.
  static std::vector<std::string> takeUnusedVariables();
  // The page frame's variables (given at construction) that a template on
  // this thread used, over every printer since they were last taken.
  static std::set<std::string> takePageVariablesUsed();

  // A template read into its lines and their literal and placeholder parts.
  struct Template;
  // The templates read and kept on the calling thread: one for each place a
  // template was printed from.
  static std::size_t cachedTemplates();

 private:
  // Where the lines being written come from, for error messages.
  struct Place {
    CodePlace where;
    std::size_t line = 0;  // the template's line, from 1; 0 for none
  };

  // Puts the place back when a template or line ends, thrown out of or not.
  struct PlaceRestore {
    Place& place;
    Place outer;
    ~PlaceRestore() { place = outer; }
  };

  const Var& find(std::string_view name) const;
  // Reports each of the call's variables its template never used.
  static void reportUnused(const VarList& vars, CodePlace where);
  [[noreturn]] void fail(const std::string& what) const;
  [[noreturn]] static void failAt(const Place& place, const std::string& what);
  void run(const Template& lines, CodePlace where);
  // One line of text not read before: a lone callback placeholder runs,
  // any other line is written substituted.
  void printLine(std::string_view text);
  // Appends the text with its «name» placeholders filled.
  void appendSubstituted(std::string& out, std::string_view text) const;
  // Appends what one placeholder (its text between « and ») writes.
  void appendValue(std::string& out, std::string_view placeholder) const;
  // Appends outside text written through its contexts; placeholder names it
  // in a refusal.
  void appendInContexts(std::string& out, const OutsideText& text, std::string_view contexts,
                        std::string_view placeholder) const;
  void write(std::string_view text);

  LineSink& sink_;
  // The variables in scope, innermost last; each points into a VarList that
  // stays in place while it is listed: a print() call's own argument or one
  // of owned_.
  std::vector<const Var*> visible_;
  std::vector<VarList> owned_;
  std::string indent_;
  std::string buffer_;
  mutable Place place_;  // set by the const inContexts() too
  std::optional<SqlNames> sqlNames_;
};

// The lines of a raw literal without their common indent, without a first
// empty line and without a last line of blanks.
std::string dedent(std::string_view block);

}  // namespace kelo
