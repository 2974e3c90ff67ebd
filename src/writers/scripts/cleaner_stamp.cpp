/*
 * Fills the ASP cleaner's version stamp. stampedCleaner hashes the whole text with the placeholder
 * still present, then writes 16 hex digits over the word unstamped. aspCleanerInlined swaps each
 * part's include line for that part's text before stamping. aspCleanerAsWritten then copies that
 * stamp into the file as written, so the file carries the hash of the inlined whole.
 */
#include "writers/scripts/cleaner_stamp.h"

#include <cstdint>
#include <stdexcept>

#include "generate/clean_include.h"
#include "writers/scripts/site_files.h"

namespace kelo {

std::string stampedCleaner(std::string text) {
  const auto at = text.find(kCleanerUnstamped);
  // Text without the placeholder is returned unchanged.
  if (at == std::string::npos) return text;
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string digits(16, '0');
  // Digits are filled from the right, one nibble at a time, and leading zeros stay, so the result
  // is always 16 characters.
  for (int i = 15; i >= 0; --i, hash >>= 4) digits[static_cast<std::size_t>(i)] = kHex[hash & 15];
  const std::string_view unstamped = "unstamped";
  // Placeholder end minus "unstamped" (9) minus the closing quote (1) lands on the first letter of
  // unstamped.
  text.replace(at + kCleanerUnstamped.size() - unstamped.size() - 1, unstamped.size(), digits);
  return text;
}

std::string aspCleanerInlined() {
  std::string text = siteFileAsWritten(kCleanIncludeAsp);
  for (const std::string_view part : kCleanPartsAsp) {
    const std::string line = "<!--#include file=\"" + std::string(part) + "\" -->\r\n";
    const auto at = text.find(line);
    // A part whose include line is missing throws std::logic_error.
    if (at == std::string::npos) throw std::logic_error("kelo_clean.asp does not include " + std::string(part));
    text.replace(at, line.size(), siteFileAsWritten(part));
  }
  return stampedCleaner(std::move(text));
}

std::string aspCleanerAsWritten() {
  const std::string whole = aspCleanerInlined();
  std::string text = siteFileAsWritten(kCleanIncludeAsp);
  const std::string_view open = "Const KeloCleanVersion = \"";
  const auto stamp = whole.find(open) + open.size();
  // The placeholder begins with open, so the word sits open.size() past its start. It takes the 16
  // digits read from the inlined text.
  text.replace(text.find(kCleanerUnstamped) + open.size(), std::string_view("unstamped").size(), whole.substr(stamp, 16));
  return text;
}

}  // namespace kelo
