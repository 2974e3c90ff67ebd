#include "writers/search_results/related_moments.h"

namespace kelo {

MomentRule relatedMomentRule(std::string_view shownPattern) {
  MomentRule rule{"^", ""};
  for (std::size_t i = 0; i < shownPattern.size(); ++i) {
    const char c = shownPattern[i];
    if (c == '%' && i + 1 < shownPattern.size()) {
      const char part = shownPattern[++i];
      rule.parts += part;
      rule.pattern += part == 'Y' ? "([0-9]{4})" : part == 'i' || part == 's' ? "([0-9]{2})" : "([0-9]{1,2})";
      continue;
    }
    if (std::string_view(R"(\/^$.|?*+()[]{}-)").find(c) != std::string_view::npos) rule.pattern += '\\';
    rule.pattern += c;
  }
  if (shownPattern.find("%s") != std::string_view::npos) rule.pattern += "(\\.[0-9]{1,6})?";
  rule.pattern += "$";
  return rule;
}

}  // namespace kelo
