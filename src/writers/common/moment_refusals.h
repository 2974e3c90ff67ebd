// What the pages of both languages say of a date, a date and time or a time
// of day typed in a form they cannot read: one text each, whichever page
// and language refuses it (said after the field's label and ": ").
#pragma once

#include <string>
#include <string_view>

namespace kelo {

inline constexpr std::string_view kNotATime = "not a time in the form HH:MM:SS.";

// dateFormat: the project's, as the pages show it ("MM/DD/YYYY").
inline std::string notADate(const std::string& dateFormat) { return "not a date in the form " + dateFormat + "."; }

// A date and time, without its full stop: each page says after it what
// a date alone is where it takes one.
inline std::string notADateTimeForm(const std::string& dateFormat) {
  return "not a date and time in the form " + dateFormat + " HH:MM:SS";
}

// A record form's date and time: a date alone is stored as midnight.
inline std::string notADateTime(const std::string& dateFormat) {
  return notADateTimeForm(dateFormat) + " (a date alone is midnight).";
}

// A search's date and time: a date alone finds the whole day.
inline std::string notADateTimeSearched(const std::string& dateFormat) {
  return notADateTimeForm(dateFormat) + " (or a date alone, the whole day).";
}

}  // namespace kelo
