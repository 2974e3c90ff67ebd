#include "generate/rich_text_limits.h"

#include <stdexcept>
#include <string>

namespace kelo {

const SiteNumber& siteNumber(std::string_view name) {
  for (const auto& number : kSiteNumbers)
    if (number.name == name) return number;
  throw std::logic_error("no number " + std::string(name) + " in the table of the site files' numbers");
}

}  // namespace kelo
