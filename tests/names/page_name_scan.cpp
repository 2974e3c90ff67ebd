#include "names/page_name_scan.h"

#include <algorithm>
#include <memory>
#include <set>
#include <tuple>

#include "names/page_scan_parts.h"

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
  bool operator<(const NameTaker& other) const {
    return std::tie(function, argument, kind) < std::tie(other.function, other.argument, other.kind);
  }
};

std::vector<std::string> parameterNames(const std::string& list, bool vbScript) {
  std::vector<std::string> names;
  std::size_t at = 0;
  while (at <= list.size()) {
    std::size_t comma = list.find(',', at);
    if (comma == std::string::npos) comma = list.size();
    std::string item = list.substr(at, comma - at);
    if (vbScript) {
      item = lowerCase(item);
      for (const std::string_view word : {"byval ", "byref "}) {
        const auto found = item.find(word);
        if (found != std::string::npos) item.erase(0, found + word.size());
      }
      const std::size_t start = skipSpace(item, 0);
      names.push_back(wordAt(item, start));
    } else {
      const std::size_t dollar = item.find('$');
      names.push_back(dollar == std::string::npos ? "" : "$" + wordAt(item, dollar + 1));
    }
    at = comma + 1;
  }
  return names;
}

// PHP's `function name($a, $b) { ... }` and VBScript's `Function name(a)
// ... End Function` (and Sub).
void findFunctions(FileScan& scan, bool vbScript, std::vector<FunctionBody>& functions) {
  const std::string& t = scan.page.text;
  const std::string& lower = scan.page.lower;
  for (const std::string_view word :
       vbScript ? std::vector<std::string_view>{"function ", "sub "} : std::vector<std::string_view>{"function "}) {
    for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
      if (at > 0 && (isWordChar(t[at - 1]) || t[at - 1] == '.')) continue;
      if (vbScript && lower.compare(at > 4 ? at - 4 : 0, 4, "end ") == 0) continue;
      const std::size_t nameAt = skipBlanks(t, at + word.size());
      const std::string name = lowerCase(wordAt(t, nameAt));
      if (name.empty()) continue;
      const std::size_t open = skipBlanks(t, nameAt + name.size());
      std::vector<std::string> parameters;
      std::size_t bodyStart = open;
      if (open < t.size() && t[open] == '(') {
        const std::size_t close = t.find(')', open);
        if (close == std::string::npos) continue;
        parameters = parameterNames(t.substr(open + 1, close - open - 1), vbScript);
        bodyStart = close + 1;
      }
      std::size_t end = std::string::npos;
      if (vbScript) {
        end = lower.find(word == "sub " ? "end sub" : "end function", bodyStart);
      } else {
        const std::size_t brace = t.find('{', bodyStart);
        int depth = 0;
        for (std::size_t i = brace; brace != std::string::npos && i < t.size(); ++i) {
          if (t[i] == '{') ++depth;
          if (t[i] == '}' && --depth == 0) {
            end = i;
            break;
          }
        }
      }
      if (end != std::string::npos) functions.push_back({&scan, name, parameters, bodyStart, end});
    }
  }
}

// The calls of `function` in the file: where each starts and its
// arguments.
std::vector<std::vector<Argument>> callsOf(const FileScan& scan, const std::string& function) {
  std::vector<std::vector<Argument>> calls;
  const std::string& t = scan.page.text;
  const std::string& lower = scan.page.lower;
  for (std::size_t at = lower.find(function); at != std::string::npos; at = lower.find(function, at + 1)) {
    const std::size_t after = at + function.size();
    if ((at > 0 && (isWordChar(t[at - 1]) || t[at - 1] == '$')) || (after < t.size() && isWordChar(t[after]))) continue;
    const std::size_t before = lower.rfind("function ", at);
    if (before != std::string::npos && skipBlanks(t, before + 9) == at) continue;
    auto arguments = callArguments(t, after);
    if (!arguments.empty()) calls.push_back(std::move(arguments));
  }
  return calls;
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
        auto take = [&](NameKind kind) { more |= takers.insert({f.name, p, kind}).second; };
        for (const VariableRead& read : f.file->variableReads)
          if (read.at > f.begin && read.at < f.end && read.variable == parameter) take(read.kind);
        for (const NameTaker& taker : std::set<NameTaker>(takers)) {
          for (const auto& arguments : callsOf(*f.file, taker.function)) {
            if (arguments.size() > taker.argument && arguments[taker.argument].at > f.begin &&
                arguments[taker.argument].at < f.end &&
                lowerCase(arguments[taker.argument].text) == lowerCase(parameter))
              take(taker.kind);
          }
        }
      }
    }
  }
  return takers;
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
  std::vector<std::unique_ptr<FileScan>> scans;
  std::vector<FunctionBody> functions;
  for (const auto& [path, text] : files) {
    if (!isText(path)) continue;
    auto scan = std::make_unique<FileScan>(path, text);
    const bool php = isPhp(path, text);
    const bool vbScript = !php && (path.ends_with(".asp") || path.ends_with(".inc"));
    if (php) scanPhpReads(*scan);
    if (vbScript) scanVbScriptReads(*scan);
    if (php || vbScript) {
      scanGivenLiterals(*scan, vbScript);
      findFunctions(*scan, vbScript, functions);
    }
    scanHtmlNames(*scan);
    scanQueryParts(*scan);
    scanScriptReaches(*scan);
    scans.push_back(std::move(scan));
  }
  std::vector<NameUse> uses;
  for (auto& scan : scans) {
    // A read by a variable: each literal the file gives the variable.
    for (const VariableRead& read : scan->variableReads) {
      const auto given = scan->given.find(read.variable);
      if (given == scan->given.end()) continue;
      for (const auto& [at, name] : given->second)
        scan->add(read.at, read.kind, Literal{name, false}, std::string(readPlace(read.kind)) + " by a variable");
    }
  }
  for (const NameTaker& taker : nameTakers(functions)) {
    for (auto& scan : scans) {
      for (const auto& arguments : callsOf(*scan, taker.function)) {
        if (arguments.size() > taker.argument && arguments[taker.argument].literal)
          scan->add(arguments[taker.argument].at, taker.kind, *arguments[taker.argument].literal,
                    std::string(readPlace(taker.kind)) + " through " + taker.function + "()");
      }
    }
  }
  for (auto& scan : scans) uses.insert(uses.end(), scan->uses.begin(), scan->uses.end());
  return uses;
}

}  // namespace kelo::testing
