#include "generate/printer.h"

#include <algorithm>
#include <stdexcept>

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

}  // namespace

std::string dedent(std::string_view block) {
  auto lines = splitLines(block);
  if (!lines.empty() && lines.front().empty()) lines.erase(lines.begin());
  if (!lines.empty() && blank(lines.back())) lines.pop_back();
  std::size_t common = std::string_view::npos;
  for (auto line : lines)
    if (!blank(line)) common = std::min(common, line.find_first_not_of(' '));
  std::string out;
  for (auto line : lines) {
    if (!blank(line)) out.append(line.substr(common));
    out += '\n';
  }
  return out;
}

Printer::Printer(LineSink& sink, Vars vars) : sink_(sink) {
  Frame page;
  for (auto& [name, text] : vars) page.emplace(name, Value{std::move(text), {}});
  frames_.push_back(std::move(page));
}

void Printer::set(std::string name, std::string value) { frames_.back()[std::move(name)] = Value{std::move(value), {}}; }

const Printer::Value& Printer::find(std::string_view name) const {
  for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame) {
    auto it = frame->find(name);
    if (it != frame->end()) return it->second;
  }
  throw std::logic_error("no value for " + quotedName(name));
}

const std::string& Printer::get(std::string_view name) const {
  const Value& value = find(name);
  if (value.callback) throw std::logic_error(quotedName(name) + " prints lines and must stand alone on its line");
  return value.text;
}

Printer::Scope Printer::withVars(VarList vars) {
  Frame frame;
  for (auto& var : vars) frame[std::move(var.name)] = Value{std::move(var.text), std::move(var.callback)};
  frames_.push_back(std::move(frame));
  const std::size_t depth = frames_.size();
  return Scope([this, depth] { frames_.resize(depth - 1); });
}

Printer::Scope Printer::withIndent(std::size_t columns) {
  const std::size_t before = indent_.size();
  indent_.append(columns, ' ');
  return Scope([this, before] { indent_.resize(before); });
}

void Printer::print(VarList vars, std::string_view block) {
  const auto scope = withVars(std::move(vars));
  lines(dedent(block));
}

std::string Printer::substitute(std::string_view text) const {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (true) {
    const auto open = text.find(kOpen, pos);
    if (open == std::string_view::npos) break;
    const auto close = text.find(kClose, open + kOpen.size());
    if (close == std::string_view::npos) break;
    out.append(text.substr(pos, open - pos));
    out += get(text.substr(open + kOpen.size(), close - open - kOpen.size()));
    pos = close + kClose.size();
  }
  out.append(text.substr(pos));
  return out;
}

const Printer::Value* Printer::loneCallback(std::string_view text, std::size_t& indent) const {
  indent = text.find_first_not_of(' ');
  if (indent == std::string_view::npos) return nullptr;
  const auto name = text.substr(indent);
  if (name.size() <= kOpen.size() + kClose.size() || name.substr(0, kOpen.size()) != kOpen ||
      name.substr(name.size() - kClose.size()) != kClose)
    return nullptr;
  const auto inner = name.substr(kOpen.size(), name.size() - kOpen.size() - kClose.size());
  if (inner.find(kOpen) != std::string_view::npos) return nullptr;
  const Value& value = find(inner);
  return value.callback ? &value : nullptr;
}

void Printer::write(std::string_view text) {
  if (indent_.empty() || text.empty()) {
    sink_.writeLine(text);
  } else {
    sink_.writeLine(indent_ + std::string(text));
  }
}

void Printer::line(std::string_view text) {
  std::size_t indent = 0;
  if (const Value* callback = loneCallback(text, indent)) {
    // A copy: the callback's own frames may move the one it lives in.
    const Callback print = callback->callback;
    const auto scope = withIndent(indent);
    print();
    return;
  }
  write(substitute(text));
}

void Printer::lines(std::string_view block) {
  for (auto line : splitLines(block)) this->line(line);
}

}  // namespace kelo
