// How a related table's results page reads a moment the detail page's link
// sends, one rule for the PHP and the ASP page: exactly in the form the
// pages show it (the project's date format, a date and time's time after
// it as hours, minutes and seconds), each part a number of its place (a
// year of four digits, minutes and seconds of two, the rest of one or two;
// the seconds perhaps with a fraction, as a DATETIME(6) shows them), a day
// on the calendar and a time within a day; a time of day or a
// duration as MySQL's TIME takes it. Each page prints the rule's pattern
// and parts, and checks the calendar and the clock as the rule says.
#pragma once

#include <string>
#include <string_view>

namespace kelo {

struct MomentRule {
  // A regular expression that PHP's preg_match (between "/" marks) and
  // VBScript's RegExp read alike: "/" and the other marks escaped.
  std::string pattern;
  // The letters of the captured parts, in order: "mdY", "mdYHis". A form
  // with seconds captures one more group after them: the fraction with its
  // point (".123456"), or nothing.
  std::string parts;
};

// The rule of a shown form, in MySQL's date_format letters ("%m/%d/%Y",
// "%d/%m/%Y %H:%i:%s").
MomentRule relatedMomentRule(std::string_view shownPattern);

// A time of day or a duration is read in value_patterns.h's ShownTime form.

}  // namespace kelo
