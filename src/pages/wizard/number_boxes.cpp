/*
 * Checks number boxes' text against each box's rule: blanks are trimmed, then only digits pass,
 * with a trailing percent allowed or a range kept for Records / Page. Boxes are checked in list
 * order, stopping at the first refusal, which is reported by its caption.
 */
#include "pages/wizard/number_boxes.h"

#include "model/controls.h"
#include "services/dialogs.h"

namespace kelo {
namespace {

std::string_view trimmedBlanks(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Empty text is refused here, so callers that accept empty text test for it first.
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
  // " 50 % " trims to "50 %". Cutting the percent leaves "50 ", which trims to "50" and passes. A
  // lone "%" leaves nothing and is refused.
  if (!text.empty() && text.back() == '%') return allDigits(trimmedBlanks(text.substr(0, text.size() - 1)));
  return text.empty() || allDigits(text);
}

bool acceptableRecordsPerPage(std::string_view text) {
  text = trimmedBlanks(text);
  if (!allDigits(text)) return false;
  long value = 0;
  for (char c : text) {
    // Stops once the value passes 32767, so long input cannot overflow: "32768" is refused at its
    // last digit.
    value = value * 10 + (c - '0');
    if (value > 32767) return false;
  }
  // "0" and "000" pass the digit check but are refused here.
  return value >= 1;
}

namespace {

bool accepts(NumberRule rule, std::string_view text) {
  switch (rule) {
    case NumberRule::Whole: return holdsWholeNumber(text);
    case NumberRule::WholeOrPercent: return holdsNumberOrPercent(text);
    // Empty is accepted here, though acceptableRecordsPerPage on its own refuses it.
    case NumberRule::RecordsPerPage: return text.empty() || acceptableRecordsPerPage(text);
  }
  return false;
}

}  // namespace

std::optional<std::size_t> firstRefusedBox(const std::vector<NumberBox>& boxes) {
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (!accepts(boxes[i].rule, boxes[i].box.text())) return i;
  return std::nullopt;
}

std::optional<std::string> numberBoxRefusal(const std::vector<NumberBox>& boxes) {
  const auto refused = firstRefusedBox(boxes);
  if (!refused) return std::nullopt;
  return "Please enter a number in the " + std::string(boxes[*refused].caption) + " field and try again.";
}

bool numberBoxesAccepted(Dialogs& dialogs, const std::vector<NumberBox>& boxes, std::string title) {
  const auto refusal = numberBoxRefusal(boxes);
  if (refusal) dialogs.msgBox(messageBox(*refusal, MessageStyle::Information, std::move(title), ShadowLevel::Soft));
  return !refusal;
}

}  // namespace kelo
