#include "generate/printer.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "generate/name_escapes.h"

namespace kelo {
namespace {
constexpr std::string_view kOpen = "\xC2\xAB";   // «
constexpr std::string_view kClose = "\xC2\xBB";  // »

std::string quotedName(std::string_view name) { return std::string(kOpen) + std::string(name) + std::string(kClose); }

bool blank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

std::vector<std::string_view> splitLines(std::string_view block) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < block.size()) {
    auto end = block.find('\n', pos);
    if (end == std::string_view::npos) end = block.size();
    lines.push_back(block.substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

// The name of a placeholder standing alone on its line (after blanks), with
// its indent; empty when the line is anything else.
std::string_view loneName(std::string_view text, std::size_t& indent) {
  indent = text.find_first_not_of(' ');
  if (indent == std::string_view::npos) return {};
  const auto name = text.substr(indent);
  if (name.size() <= kOpen.size() + kClose.size() || name.substr(0, kOpen.size()) != kOpen ||
      name.substr(name.size() - kClose.size()) != kClose)
    return {};
  const auto inner = name.substr(kOpen.size(), name.size() - kOpen.size() - kClose.size());
  // A placeholder naming a context writes text, never a callback's lines.
  if (inner.find(kOpen) != std::string_view::npos || inner.find(':') != std::string_view::npos) return {};
  return inner;
}

// The source file from the project's own folders on, as a reader finds it.
std::string_view shortFileName(std::string_view file) {
  for (std::string_view folder : {"/src/", "/tests/"}) {
    const auto at = file.rfind(folder);
    if (at != std::string_view::npos) return file.substr(at + 1);
  }
  return file;
}

}  // namespace

// The lines of a template with their literal parts and placeholder names,
// pointing into text.
struct Printer::Template {
  struct Part {
    std::string_view text;
    bool name = false;
  };
  struct Line {
    std::size_t first = 0;  // into parts
    std::size_t count = 0;
    std::string_view lone;  // the name when a placeholder stands alone
    std::size_t loneIndent = 0;
  };
  std::string source;  // as given: a later template at the same place is compared with it
  std::string text;
  std::vector<Part> parts;
  std::vector<Line> lines;

  // Reads text's lines; returns the line (from 1) holding an unclosed «, or
  // 0 when there is none.
  std::size_t read() {
    std::size_t number = 0;
    for (const auto line : splitLines(text)) {
      ++number;
      Line out;
      out.first = parts.size();
      out.lone = loneName(line, out.loneIndent);
      std::size_t pos = 0;
      while (true) {
        const auto open = line.find(kOpen, pos);
        if (open == std::string_view::npos) break;
        const auto close = line.find(kClose, open + kOpen.size());
        if (close == std::string_view::npos) return number;
        if (open > pos) parts.push_back({line.substr(pos, open - pos), false});
        parts.push_back({line.substr(open + kOpen.size(), close - open - kOpen.size()), true});
        pos = close + kClose.size();
      }
      if (pos < line.size()) parts.push_back({line.substr(pos), false});
      out.count = parts.size() - out.first;
      lines.push_back(out);
    }
    return 0;
  }
};

std::string dedent(std::string_view block) {
  auto lines = splitLines(block);
  if (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
  if (!lines.empty() && blank(lines.back())) lines.pop_back();
  std::size_t common = std::string_view::npos;
  for (auto line : lines)
    if (!blank(line)) common = std::min(common, line.find_first_not_of(' '));
  std::string out;
  out.reserve(block.size());
  for (auto line : lines) {
    if (!blank(line)) out.append(line.substr(common));
    out += '\n';
  }
  return out;
}

namespace {

// A template's place in the program. The compiler gives one file's name one
// address within a file compiled; a header's templates may stand under two
// addresses, one per file that includes it, which only reads them twice.
struct PlaceKey {
  const char* file;
  unsigned line;
  bool operator==(const PlaceKey&) const = default;
};
struct PlaceKeyHash {
  std::size_t operator()(const PlaceKey& key) const {
    return std::hash<const void*>()(key.file) ^ (std::size_t(key.line) * 0x9E3779B97F4A7C15ull);
  }
};

// The report of unused variables and the page variables used, on this
// thread.
struct VariableUse {
  std::vector<std::string> unused;
  std::set<std::string> reported;
  std::set<std::string> pageVariablesUsed;
};

VariableUse& variableUse() {
  thread_local VariableUse use;
  return use;
}

// The templates read on this thread, one per place: a place's last template.
// The places are the program's own, so the cache never outgrows them.
std::unordered_map<PlaceKey, std::shared_ptr<const Printer::Template>, PlaceKeyHash>& templateCache() {
  thread_local std::unordered_map<PlaceKey, std::shared_ptr<const Printer::Template>, PlaceKeyHash> cache;
  return cache;
}

}  // namespace

Printer::Printer(LineSink& sink, Vars vars) : sink_(sink) {
  VarList page;
  page.reserve(vars.size());
  for (auto& [name, text] : vars) page.emplace_back(name, std::move(text));
  owned_.push_back(std::move(page));
  for (const Var& var : owned_.back()) visible_.push_back(&var);
}

Printer::~Printer() {
  for (const Var& var : owned_.front())
    if (var.used) variableUse().pageVariablesUsed.insert(var.name);
}

void Printer::reportUnused(const VarList& vars, CodePlace where) {
  for (const Var& var : vars) {
    if (var.used) continue;
    std::string report(shortFileName(where.file_name()));
    report += ':' + std::to_string(where.line()) + ": " + quotedName(var.name);
    if (variableUse().reported.insert(report).second) variableUse().unused.push_back(std::move(report));
  }
}

std::vector<std::string> Printer::takeUnusedVariables() {
  variableUse().reported.clear();
  return std::exchange(variableUse().unused, {});
}

std::set<std::string> Printer::takePageVariablesUsed() {
  return std::exchange(variableUse().pageVariablesUsed, {});
}

void Printer::fail(const std::string& what) const { failAt(place_, what); }

void Printer::failAt(const Place& place, const std::string& what) {
  std::string message;
  if (place.where.line() != 0) {
    message.append(shortFileName(place.where.file_name()));
    message += ':' + std::to_string(place.where.line()) + ": ";
    if (place.line != 0) message += "template line " + std::to_string(place.line) + ": ";
  }
  throw std::logic_error(message + what);
}

const Printer::Var& Printer::find(std::string_view name) const {
  for (auto var = visible_.rbegin(); var != visible_.rend(); ++var) {
    if ((*var)->name == name) {
      (*var)->used = true;
      return **var;
    }
  }
  fail("no value for " + quotedName(name));
}

const std::string& Printer::get(std::string_view name) const {
  const Var& var = find(name);
  if (var.callback) fail(quotedName(name) + " prints lines and must stand alone on its line");
  if (var.outside) fail(quotedName(name) + " is outside text and is written only through a context");
  return var.text;
}

void Printer::appendValue(std::string& out, std::string_view placeholder) const {
  const auto colon = placeholder.find(':');
  if (colon == std::string_view::npos) {
    const Var& var = find(placeholder);
    if (var.outside)
      fail(quotedName(placeholder) + " is outside text: name the context it is written into, as in " +
           quotedName(std::string(placeholder) + ":html"));
    out += get(placeholder);
    return;
  }
  const auto name = placeholder.substr(0, colon);
  const Var& var = find(name);
  if (var.callback) fail(quotedName(name) + " prints lines and must stand alone on its line");
  if (!var.outside) fail(quotedName(placeholder) + ": " + quotedName(name) + " is page code already and takes no context");
  appendInContexts(out, var.outsideText, placeholder.substr(colon + 1), placeholder);
}

void Printer::appendInContexts(std::string& out, const OutsideText& text, std::string_view contexts,
                               std::string_view placeholder) const {
  try {
    out += EscapingContexts::written(text, contexts, sqlNames_);
  } catch (const std::logic_error& refused) {
    fail(quotedName(placeholder) + ": " + refused.what());
  }
}

std::string Printer::inContexts(const OutsideText& text, std::string_view contexts, CodePlace where) const {
  const PlaceRestore restore{place_, place_};
  place_ = {where, 0};
  std::string out;
  appendInContexts(out, text, contexts, "text:" + std::string(contexts));
  return out;
}

std::string Printer::joined(const std::vector<VarList>& items, std::string_view each, std::string_view separator,
                            CodePlace where) {
  const PlaceRestore restore{place_, place_};
  place_ = {where, 0};
  std::string out;
  for (const VarList& item : items) {
    if (&item != &items.front()) out += separator;
    const std::size_t visible = visible_.size();
    for (const Var& var : item) visible_.push_back(&var);
    struct End {
      std::vector<const Var*>& visible;
      std::size_t size;
      ~End() { visible.resize(size); }
    } end{visible_, visible};
    appendSubstituted(out, each);
    reportUnused(item, where);
  }
  return out;
}

std::string Printer::joinedAlone(const std::vector<VarList>& items, std::string_view each, std::string_view separator,
                                 CodePlace where) {
  StringLineSink sink;
  Printer alone(sink, {});
  return alone.joined(items, each, separator, where);
}

std::string Printer::written(std::string_view placeholder) const {
  std::string out;
  appendValue(out, placeholder);
  return out;
}

Printer::Scope Printer::withVars(VarList vars) {
  const std::size_t visible = visible_.size();
  const std::size_t owned = owned_.size();
  owned_.push_back(std::move(vars));
  for (const Var& var : owned_.back()) visible_.push_back(&var);
  return Scope([this, visible, owned] {
    visible_.resize(visible);
    owned_.resize(owned);
  });
}

Printer::Scope Printer::withIndent(std::size_t columns) {
  const std::size_t before = indent_.size();
  indent_.append(columns, ' ');
  return Scope([this, before] { indent_.resize(before); });
}

void Printer::print(VarList vars, std::string_view block, CodePlace where) {
  // A template is read once for each place it stands; a place that builds
  // its template as it runs is read again whenever the text differs from
  // the one read there last.
  auto& slot = templateCache()[PlaceKey{where.file_name(), where.line()}];
  if (!slot || slot->source != block) {
    auto read = std::make_shared<Template>();
    read->source = block;
    read->text = dedent(block);
    if (const std::size_t bad = read->read()) failAt({where, bad}, "unclosed " + std::string(kOpen));
    slot = std::move(read);
  }
  // Held while its lines are written: a callback printing at the same
  // place replaces it meanwhile.
  const std::shared_ptr<const Template> lines = slot;

  const std::size_t visible = visible_.size();
  const std::size_t owned = owned_.size();
  for (const Var& var : vars) visible_.push_back(&var);
  struct End {
    Printer& out;
    std::size_t visible, owned;
    ~End() {
      out.visible_.resize(visible);
      out.owned_.resize(owned);
    }
  } end{*this, visible, owned};
  run(*lines, where);
  reportUnused(vars, where);
}

void Printer::run(const Template& lines, CodePlace where) {
  const PlaceRestore restore{place_, place_};
  for (std::size_t i = 0; i < lines.lines.size(); ++i) {
    const Template::Line& line = lines.lines[i];
    place_ = {where, i + 1};
    if (!line.lone.empty()) {
      const Var& var = find(line.lone);
      if (var.callback) {
        // The variable stays where it is while it runs: its list is not
        // changed while it is in scope.
        const auto indent = withIndent(line.loneIndent);
        var.callback();
        continue;
      }
    }
    buffer_.assign(indent_);
    const std::size_t start = buffer_.size();
    for (std::size_t p = line.first; p < line.first + line.count; ++p) {
      const Template::Part& part = lines.parts[p];
      if (part.name) {
        appendValue(buffer_, part.text);
      } else {
        buffer_ += part.text;
      }
    }
    sink_.writeLine(buffer_.size() == start ? std::string_view() : std::string_view(buffer_));
  }
}

void Printer::appendSubstituted(std::string& out, std::string_view text) const {
  std::size_t pos = 0;
  while (true) {
    const auto open = text.find(kOpen, pos);
    if (open == std::string_view::npos) break;
    const auto close = text.find(kClose, open + kOpen.size());
    if (close == std::string_view::npos) fail("unclosed " + std::string(kOpen));
    out.append(text.substr(pos, open - pos));
    appendValue(out, text.substr(open + kOpen.size(), close - open - kOpen.size()));
    pos = close + kClose.size();
  }
  out.append(text.substr(pos));
}

void Printer::write(std::string_view text) {
  if (indent_.empty() || text.empty()) {
    sink_.writeLine(text);
    return;
  }
  buffer_.assign(indent_);
  buffer_ += text;
  sink_.writeLine(buffer_);
}

void Printer::line(std::string_view text, CodePlace where) {
  const PlaceRestore restore{place_, place_};
  place_ = {where, 0};
  printLine(text);
}

void Printer::lines(std::string_view block, CodePlace where) {
  const PlaceRestore restore{place_, place_};
  std::size_t pos = 0;
  for (std::size_t number = 1; pos < block.size(); ++number) {
    auto end = block.find('\n', pos);
    if (end == std::string_view::npos) end = block.size();
    place_ = {where, number};
    printLine(block.substr(pos, end - pos));
    pos = end + 1;
  }
}

void Printer::printLine(std::string_view text) {
  std::size_t indent = 0;
  const auto lone = loneName(text, indent);
  if (!lone.empty()) {
    const Var& var = find(lone);
    if (var.callback) {
      const auto scope = withIndent(indent);
      var.callback();
      return;
    }
  }
  buffer_.assign(indent_);
  const std::size_t start = buffer_.size();
  appendSubstituted(buffer_, text);
  sink_.writeLine(buffer_.size() == start ? std::string_view() : std::string_view(buffer_));
}

std::size_t Printer::cachedTemplates() { return templateCache().size(); }

}  // namespace kelo
