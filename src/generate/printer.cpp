#include "generate/printer.h"

#include <stdexcept>

namespace kelo {
namespace {
constexpr std::string_view kOpen = "\xC2\xAB";   // «
constexpr std::string_view kClose = "\xC2\xBB";  // »
}  // namespace

const std::string& Printer::get(std::string_view name) const {
  auto it = vars_.find(name);
  if (it == vars_.end()) throw std::logic_error("no value for \xC2\xAB" + std::string(name) + "\xC2\xBB");
  return it->second;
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

void Printer::line(std::string_view text) { sink_.writeLine(substitute(text)); }

void Printer::lines(std::string_view block) {
  std::size_t pos = 0;
  while (pos < block.size()) {
    auto end = block.find('\n', pos);
    if (end == std::string_view::npos) end = block.size();
    line(block.substr(pos, end - pos));
    pos = end + 1;
  }
}

}  // namespace kelo
