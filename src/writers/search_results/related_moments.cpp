#include "writers/search_results/related_moments.h"

#include "writers/common/value_patterns.h"

namespace kelo {

MomentRule relatedMomentRule(std::string_view shownPattern) {
  MomentRule rule{"^", ""};
  for (std::size_t i = 0; i < shownPattern.size(); ++i) {
    const char c = shownPattern[i];
    if (c == '%' && i + 1 < shownPattern.size()) {
      const char part = shownPattern[++i];
      rule.parts += part;
      rule.pattern += valuePatternBody(part == 'Y'                   ? ValueForm::YearPart
                                       : part == 'i' || part == 's' ? ValueForm::TwoDigitPart
                                                                    : ValueForm::OneOrTwoDigitPart);
      continue;
    }
    rule.pattern += literalInPattern(c);
  }
  if (shownPattern.find("%s") != std::string_view::npos) rule.pattern += valuePatternBody(ValueForm::SecondFraction);
  rule.pattern += "$";
  return rule;
}

}  // namespace kelo
