/*
 * Looks up the site's numbers in kSiteNumbers by name and turns their values and units into the
 * text the pages print. A name the table does not hold throws std::logic_error instead of yielding
 * any text.
 */
#include "generate/site_numbers.h"

#include <stdexcept>
#include <string>

namespace kelo {

const SiteNumber& siteNumber(std::string_view name) {
  // The scan is linear. The header's static_assert keeps the names apart, so the first match is
  // the only one.
  for (const auto& number : kSiteNumbers)
    if (number.name == name) return number;
  throw std::logic_error("no number " + std::string(name) + " in the table of the site files' numbers");
}

std::string siteNumberText(std::string_view name) { return std::to_string(siteNumber(name).value); }

std::string_view unitWord(SiteNumberUnit unit, Script pages) {
  switch (unit) {
    case SiteNumberUnit::TextLength:
      // This is the only unit whose word depends on the script: PHP counts bytes, and any other
      // script counts characters.
      return pages == Script::Php ? "bytes" : "characters";
    case SiteNumberUnit::Bytes:
      return "bytes";
    case SiteNumberUnit::Mebibytes:
      return "MiB";
    case SiteNumberUnit::Elements:
      return "elements";
    case SiteNumberUnit::Entries:
      return "entries";
    case SiteNumberUnit::Times:
      return "times";
    case SiteNumberUnit::Digits:
      return "digits";
    case SiteNumberUnit::Members:
      return "members";
  }
  throw std::logic_error("a unit without its words");
}

std::string_view richTextLengthUnit(Script pages) { return unitWord(siteNumber("richTextMost").unit, pages); }

}  // namespace kelo
