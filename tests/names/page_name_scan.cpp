#include "names/page_name_scan.h"

#include <algorithm>
#include <memory>
#include <set>
#include <tuple>

#include "names/page_scan_parts.h"
#include "names/parser_reads.h"

namespace kelo::testing {
namespace {

// A function of the site (PHP or VBScript) and where its body is.
struct FunctionBody {
  FileScan* file;
  std::string name;  // lower case: both languages call a function in any case
  std::vector<std::string> parameters;
  std::size_t begin;
  std::size_t end;
};

// A function that reads the request, the session or a cookie by one of its
// parameters: its callers name what it reads.
struct NameTaker {
  std::string function;
  std::size_t argument;
  NameKind kind;
  // What the function joins to the name it is given: a literal, and
  // whether more.
  std::string tail;
  bool open;
  NameSource source;
  bool operator<(const NameTaker& other) const {
    return std::tie(function, argument, kind, tail, open, source) <
           std::tie(other.function, other.argument, other.kind, other.tail, other.open, other.source);
  }
};

// Whether `at` in the file lies in a function that has the variable as a
// parameter.
bool isParameterAt(const std::vector<FunctionBody>& functions, const FileScan& scan, std::size_t at,
                   const std::string& variable) {
  for (const FunctionBody& f : functions) {
    if (f.file != &scan || at <= f.begin || at >= f.end) continue;
    for (const std::string& parameter : f.parameters)
      if (lowerCase(parameter) == lowerCase(variable)) return true;
  }
  return false;
}

// The function (or the file's top) `at` lies in, as the span it covers.
std::pair<std::size_t, std::size_t> scopeOf(const std::vector<FunctionBody>& functions, const FileScan& scan,
                                            std::size_t at) {
  for (const FunctionBody& f : functions)
    if (f.file == &scan && at > f.begin && at < f.end) return {f.begin, f.end};
  return {0, std::string::npos};
}

// Whether the variable (or the list the item is of) is given what the
// check cannot follow before `at` in the scope it stands in, or more than
// one value joined to more there: a read by it reads what the check
// cannot.
bool spoiltAt(const FileScan& scan, const std::vector<FunctionBody>& functions, const std::string& variable,
              std::size_t at) {
  const auto scope = scopeOf(functions, scan, at);
  const std::string list = variable.substr(0, variable.find_first_of("(["));
  for (const std::string& name : {variable, list}) {
    const auto assigned = scan.assigned.find(name);
    if (assigned != scan.assigned.end() &&
        std::any_of(assigned->second.begin(), assigned->second.end(),
                    [&](std::size_t where) { return where < at && scopeOf(functions, scan, where) == scope; }))
      return true;
  }
  // Given another's value more than once, its own value joined to more, or
  // a literal besides.
  const auto joined = scan.joinedFrom.find(variable);
  if (joined == scan.joinedFrom.end()) return false;
  std::size_t joins = 0;
  for (const JoinedVariable& given : joined->second) {
    if (given.at >= at || scopeOf(functions, scan, given.at) != scope) continue;
    if (++joins > 1 || given.from == variable) return true;
  }
  const auto literals = scan.given.find(variable);
  return joins > 0 && literals != scan.given.end() &&
         std::any_of(literals->second.begin(), literals->second.end(),
                     [&](const auto& given) {
                       return given.first < at && scopeOf(functions, scan, given.first) == scope;
                     });
}

// A read by a variable given another's value with more joined to it
// (`$name = $cookie . '_' . $id;` before it, in the same function) is a
// read by that other variable, open.
void followJoinedVariables(FileScan& scan, const std::vector<FunctionBody>& functions) {
  for (VariableRead& read : scan.variableReads) {
    const auto scope = scopeOf(functions, scan, read.at);
    for (int depth = 0; depth < 8 && !read.spoilt; ++depth) {
      read.spoilt = spoiltAt(scan, functions, read.variable, read.at);
      const auto joined = scan.joinedFrom.find(read.variable);
      if (read.spoilt || joined == scan.joinedFrom.end()) break;
      const auto from = std::find_if(joined->second.begin(), joined->second.end(), [&](const JoinedVariable& given) {
        return given.at < read.at && scopeOf(functions, scan, given.at) == scope;
      });
      if (from == joined->second.end()) break;
      read.variable = from->from;
      read.tail = from->tail + (from->open ? "" : read.tail);
      read.open = from->open || read.open;
    }
  }
}

// The calls of `function` in the file, each's arguments, as the
// language's tokenizer read them.
const std::vector<std::vector<Argument>>& callsOf(const FileScan& scan, const std::string& function) {
  static const std::vector<std::vector<Argument>> none;
  const auto found = scan.calls.find(function);
  return found == scan.calls.end() ? none : found->second;
}

// The functions that read a name by a parameter, directly or by handing it
// to another such function.
std::set<NameTaker> nameTakers(const std::vector<FunctionBody>& functions) {
  std::set<NameTaker> takers;
  for (bool more = true; more;) {
    more = false;
    for (const FunctionBody& f : functions) {
      for (std::size_t p = 0; p < f.parameters.size(); ++p) {
        const std::string& parameter = f.parameters[p];
        if (parameter.empty()) continue;
        auto take = [&](NameKind kind, const std::string& tail, bool open, NameSource source) {
          more |= takers.insert({f.name, p, kind, tail, open, source}).second;
        };
        for (const VariableRead& read : f.file->variableReads)
          if (read.at > f.begin && read.at < f.end && read.variable == parameter && !read.spoilt)
            take(read.kind, read.tail, read.open, read.source);
        for (const NameTaker& taker : std::set<NameTaker>(takers)) {
          for (const auto& arguments : callsOf(*f.file, taker.function)) {
            if (arguments.size() > taker.argument && arguments[taker.argument].at > f.begin &&
                arguments[taker.argument].at < f.end &&
                lowerCase(arguments[taker.argument].text) == lowerCase(parameter))
              take(taker.kind, taker.tail, taker.open, taker.source);
          }
        }
      }
    }
  }
  return takers;
}

// Whether the variable is a member of an item of a loop over an empty
// list (For Each v In Array() ... v(0)): it names nothing.
bool walksNothing(const FileScan& scan, const std::string& variable) {
  const std::size_t index = variable.find_first_of("([");
  if (index == std::string::npos) return false;
  const auto given = scan.given.find(variable.substr(0, index));
  return given != scan.given.end() && given->second.empty();
}

// The name a caller gives a function that joins its tail to it.
Literal joinedName(const std::string& given, bool givenOpen, const NameTaker& taker) {
  if (givenOpen) return Literal{given, true};
  return Literal{given + taker.tail, taker.open};
}

bool isPhp(const std::string& path, const std::string& text) {
  return path.ends_with(".php") || text.find("<?php") != std::string::npos;
}

bool isText(const std::string& path) {
  for (const std::string_view extension : {".php", ".asp", ".inc", ".js", ".htm", ".html"})
    if (path.ends_with(extension)) return true;
  return false;
}

}  // namespace

std::vector<NameUse> namesUsedIn(const std::map<std::string, std::string>& files) {
  return namesUsedIn(files, readFiles(files));
}

std::vector<NameUse> namesUsedIn(const std::map<std::string, std::string>& files, const Readings& readings) {
  const PhpReading& php = readings.php;
  const HtmlReading& html = readings.html;
  std::vector<std::unique_ptr<FileScan>> scans;
  std::vector<FunctionBody> functions;
  for (const auto& [path, text] : files) {
    if (!isText(path)) continue;
    auto scan = std::make_unique<FileScan>(path, text);
    const bool inPhp = isPhp(path, text);
    if (inPhp) {
      takePhpReads(*scan, php);
      takePhpGiven(*scan, php);
    } else if (path.ends_with(".asp") || path.ends_with(".inc")) {
      scanVbScript(*scan);
    }
    for (const ScanFunction& f : scan->functions)
      functions.push_back({scan.get(), f.name, f.parameters, f.begin, f.end});
    takeHtmlNames(*scan, html);
    scanQueryParts(*scan);
    scanScriptReaches(*scan);
    scans.push_back(std::move(scan));
  }
  for (auto& scan : scans) followJoinedVariables(*scan, functions);
  for (auto& scan : scans) {
    // A read by a variable: each literal the file gives the variable; by a
    // function's parameter: its callers' (below); by a walk over the
    // posted names: whatever was posted. Else the check cannot read it.
    for (const VariableRead& read : scan->variableReads) {
      const std::string place = std::string(readPlace(read.kind)) + " by a variable";
      const auto given = scan->given.find(read.variable);
      if (read.spoilt) {
        scan->unread(read.at, read.kind, scan->expressionText(read.at), place + " given what the check cannot follow");
      } else if (given != scan->given.end()) {
        for (const auto& [at, name] : given->second)
          scan->add(read.at, read.kind, name.open ? name : Literal{name.text + read.tail, read.open}, place,
                    NameRole::Read, read.source);
      } else if (!scan->nameWalkers.contains(read.variable) && !walksNothing(*scan, read.variable) &&
                 !isParameterAt(functions, *scan, read.at, read.variable)) {
        scan->unread(read.at, read.kind, scan->expressionText(read.at), place + " given no literal");
      }
    }
  }
  for (const NameTaker& taker : nameTakers(functions)) {
    for (auto& scan : scans) {
      for (const auto& arguments : callsOf(*scan, taker.function)) {
        if (arguments.size() <= taker.argument) continue;
        const Argument& argument = arguments[taker.argument];
        const std::string place = std::string(readPlace(taker.kind)) + " through " + taker.function + "()";
        const NameExpression expression = argument.read.value_or(NameExpression{});
        if (expression.form == NameExpression::Form::Variable &&
            spoiltAt(*scan, functions, expression.variable, argument.at)) {
          scan->unread(argument.at, taker.kind, argument.text, place + ", given what the check cannot follow");
        } else if (expression.form == NameExpression::Form::Literal) {
          scan->add(argument.at, taker.kind, joinedName(expression.literal.text, expression.open, taker), place,
                    NameRole::Read, taker.source);
        } else if (const auto given = scan->given.find(expression.variable);
                   expression.form == NameExpression::Form::Variable && given != scan->given.end()) {
          for (const auto& [at, name] : given->second)
            scan->add(argument.at, taker.kind,
                      joinedName(name.text + (name.open ? "" : expression.tail), name.open || expression.open, taker),
                      place, NameRole::Read, taker.source);
        } else if (expression.form != NameExpression::Form::Variable ||
                   (!walksNothing(*scan, expression.variable) &&
                    !isParameterAt(functions, *scan, argument.at, expression.variable))) {
          scan->unread(argument.at, taker.kind, argument.text, place);
        }
      }
    }
  }
  std::vector<NameUse> uses;
  for (auto& scan : scans) uses.insert(uses.end(), scan->uses.begin(), scan->uses.end());
  return uses;
}

}  // namespace kelo::testing
