#include "pages/wizard/number_boxes.h"

#include "model/controls.h"

namespace kelo {
namespace {

std::string_view trimmedBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

bool allDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

bool holdsWholeNumber(std::string_view text) {
  text = trimmedBlanks(text);
  return text.empty() || allDigits(text);
}

bool holdsNumberOrPercent(std::string_view text) {
  text = trimmedBlanks(text);
  if (!text.empty() && text.back() == '%') return allDigits(trimmedBlanks(text.substr(0, text.size() - 1)));
  return text.empty() || allDigits(text);
}

std::optional<std::string> numberBoxRefusal(const std::vector<NumberBox>& boxes) {
  for (const NumberBox& b : boxes) {
    const bool ok = b.percentAllowed ? holdsNumberOrPercent(b.box.text()) : holdsWholeNumber(b.box.text());
    if (!ok) return "Please enter a number in the " + std::string(b.caption) + " field and try again.";
  }
  return std::nullopt;
}

}  // namespace kelo
