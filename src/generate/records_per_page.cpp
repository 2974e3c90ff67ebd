#include "generate/records_per_page.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kelo {

std::optional<int> wholeRecordsPerPage(std::string_view text) {
  std::string s(text);
  s.erase(0, s.find_first_not_of(" \t"));
  s.erase(s.find_last_not_of(" \t") + 1);
  if (s.empty()) return std::nullopt;
  double value = 0;
  if (s.size() > 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
    char* end = nullptr;
    const long n = std::strtol(s.c_str() + 2, &end, base);
    if (*end != '\0') return std::nullopt;
    value = static_cast<double>(n);
  } else {
    // Only a plain decimal number: no hexadecimal, infinity or NaN forms.
    const bool decimal = std::all_of(s.begin(), s.end(), [](char c) {
      return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
    });
    if (!decimal) return std::nullopt;
    char* end = nullptr;
    value = std::strtod(s.c_str(), &end);
    if (*end != '\0') return std::nullopt;
    value = std::nearbyint(value);  // rounds half to even, as the design page's conversion does
  }
  if (!(value >= 1) || value > 32767) return std::nullopt;
  return static_cast<int>(value);
}

}  // namespace kelo
