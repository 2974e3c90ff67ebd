// Small text, path and timing routines shared across the wizard.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace kelo {

// Item n (counted from 1) of a comma list. No quoting, nothing trimmed.
// n past the last item gives the last item again; n < 1 gives "".
std::string getListItem(int n, std::string_view text);
// The same item as a view into `text`, for look-ups that only compare it.
std::string_view listItemView(int n, std::string_view text);

// Everything after the first n - 1 commas, commas kept. A list with fewer
// than n items gives its last item; n < 1 gives "".
std::string getListTail(int n, std::string_view text);

// A to Z made a to z; every other byte stays (safe on UTF-8 and
// Windows-1252 text).
std::string lowerAscii(std::string_view text);
char lowerAscii(char c);

// A to Z or a to z, and 0 to 9: what the generated scripts' names are made
// of, whatever the locale.
constexpr bool asciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool asciiDigit(char c) { return c >= '0' && c <= '9'; }

// Where needle first stands in text, A to Z compared without case; npos when
// it does not.
std::size_t findIgnoringCase(std::string_view text, std::string_view needle);

// True when a and b differ at most in the case of A to Z.
bool equalIgnoringCase(std::string_view a, std::string_view b);

// True when text begins with prefix, A to Z compared without case.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);

// Drops every U+0020; tabs and other blanks stay.
std::string removeSpaces(std::string_view text);

// Part after the last '\' or '/' (whole text when there is none).
std::string fileNameOf(std::string_view path);

// Part before the last '\' or '/'; nullopt when the path has no separator.
std::optional<std::string> folderOf(std::string_view path);

// True when a file or folder exists at path; any failure counts as false.
bool pathExists(const std::string& path);

// Drops template lines up to and including the first one that contains
// `marker` (ASCII case-insensitive), starting with `line`, which the caller
// has already read. The remainder of the marker line after the marker goes
// to `out` followed by CR LF. Without a marker nothing is written and the
// template is read to its end.
void skipTemplateThroughMarker(std::istream& templ, std::ostream& out,
                               std::string_view marker, std::string line);

// Waits `seconds` while calling pumpEvents between polls so the UI stays
// responsive. A negative (or NaN) wait returns without pumping.
void pause(double seconds, const std::function<void()>& pumpEvents);

}  // namespace kelo
