#pragma once

// The rich-text cleaner's numbers, in one table the two carried cleaners
// (media/site/kelo_clean.php and kelo_clean.asp) are written from: each
// carried file names a number where it stands as "[kelo:NAME]", and the run
// writes the table's value there (writers/scripts/site_files.h). The pages'
// own refusals name the cleaner's cap by its constant (KELO_CLEAN_MOST,
// KeloCleanMost) and its unit by richTextLengthUnit. A number changed here
// changes both languages' sites.

#include <array>
#include <string_view>

#include "generate/run_options.h"

namespace kelo {

// What a number counts.
enum class SiteNumberUnit {
  // A text's length as the page's language counts it: bytes in PHP (its
  // strings are bytes: strlen, and the cleaner cuts a longer text at a
  // byte), characters in ASP (VBScript's strings are UTF-16: Len, and Left
  // cuts at a character). The two differ on purpose: each cap bounds the
  // cleaner's own work over the string it reads, and is counted as cheaply
  // as the text is read; counting the other unit would walk every stored
  // text once more (a UTF-8 length in VBScript, character by character).
  // A text within the cap in bytes is within it in characters too.
  TextLength,
  Bytes,
  Mebibytes,
  Elements,  // elements open at once
  Entries,   // values kept
  Times,     // a multiple of another number
};

struct SiteNumber {
  std::string_view name;  // "[kelo:NAME]" in a carried file
  long long value;
  SiteNumberUnit unit;
};

inline constexpr std::array<SiteNumber, 10> kSiteNumbers{{
    // The most of a rich text the pages store and show: a longer one is
    // refused on save, and one stored before shows its beginning.
    {"richTextMost", 262144, SiteNumberUnit::TextLength},
    // How deep the kept elements nest (a browser caps its own tree alike).
    {"cleanDepth", 100, SiteNumberUnit::Elements},
    // The markup written grows to this many times the text at most (each
    // "<" of text written as "&lt;") ...
    {"markupGrowth", 4, SiteNumberUnit::Times},
    // ... and this much more, for the end tags of a short text.
    {"markupSlack", 4096, SiteNumberUnit::TextLength},
    // A value this long or longer has its cleaned markup kept, so showing
    // it again costs a hash or a comparison instead of the cleaning.
    {"keptFrom", 8192, SiteNumberUnit::TextLength},
    // PHP keeps the markup in a folder of files: this many at most ...
    {"keptFiles", 256, SiteNumberUnit::Entries},
    // ... of this many together (written as "N * 1024 * 1024"; ASP keeps
    // as many bytes in its Application, "N * 1048576") ...
    {"keptMebibytes", 32, SiteNumberUnit::Mebibytes},
    // ... a file holding at most this many times richTextMost of markup ...
    {"keptMarkupTimes", 8, SiteNumberUnit::Times},
    // ... after a header line of at most this many bytes.
    {"keptHeaderMost", 200, SiteNumberUnit::Bytes},
    // ASP keeps the markup in the site's Application: this many at most.
    {"keptValues", 16, SiteNumberUnit::Entries},
}};

constexpr bool siteNumberNamesApart() {
  for (std::size_t i = 0; i < kSiteNumbers.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (kSiteNumbers[i].name == kSiteNumbers[j].name) return false;
  return true;
}
static_assert(siteNumberNamesApart());

// The number of that name; throws std::logic_error for a name the table
// does not hold.
const SiteNumber& siteNumber(std::string_view name);

// A unit in words, as a page's language counts it.
std::string_view unitWord(SiteNumberUnit unit, Script pages);

// The rich-text cap's unit in the page's language ("bytes" in PHP,
// "characters" in ASP), as the refusals of a too long rich text name it.
std::string_view richTextLengthUnit(Script pages);

}  // namespace kelo
