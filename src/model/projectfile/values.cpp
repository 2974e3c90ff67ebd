#include "model/projectfile/values.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "base/colour.h"
#include "base/errors.h"
#include "base/text.h"

namespace kelo {

namespace {

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

[[noreturn]] void mismatch(std::string_view text) {
  throw KeloError(ErrorNumber::TypeMismatch, "kelogen", "Type mismatch: '" + std::string(text) + "'");
}

}  // namespace

int toInteger16(std::string_view text) {
  const std::string t(trimBlanks(text));
  if (t.empty()) mismatch(text);
  char* end = nullptr;
  const double d = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || !std::isfinite(d)) mismatch(text);
  // Halves round to the even neighbour, as the conversion always did.
  const double r = std::nearbyint(d);
  if (r < -32768.0 || r > 32767.0) throw KeloError(ErrorNumber::Overflow, "kelogen", "Overflow: " + t);
  return static_cast<int>(r);
}

bool toBoolean(std::string_view text) {
  const std::string_view t = trimBlanks(text);
  if (equalIgnoringCase(t, "true")) return true;
  if (equalIgnoringCase(t, "false")) return false;
  return toInteger16(t) != 0;
}

RgbTriple toRgb(std::string_view line) {
  return {clampComponent(toInteger16(getListItem(1, line))), clampComponent(toInteger16(getListItem(2, line))),
          clampComponent(toInteger16(getListItem(3, line)))};
}

}  // namespace kelo
