#pragma once

// The site's numbers, in one table: the rich-text cleaner's, the stores of
// failed log-ins' sizes and the record forms' sizes of what they carry.
// A carried file (media/site) names a number where it stands as
// "[kelo:NAME]" and the run writes the table's value there
// (writers/scripts/site_files.h); a writer prints the value of its name
// (siteNumber) where a page uses it. The pages' own refusals name the
// cleaner's cap by its constant (KELO_CLEAN_MOST, KeloCleanMost) and its
// unit by richTextLengthUnit. A number changed here changes both
// languages' sites.

#include <array>
#include <string>
#include <string_view>

#include "generate/page_names.h"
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
  Digits,    // decimal digits of a number
  Members,   // members of an ENUM or SET column
};

// Where a number is written.
enum class SiteNumberPlace {
  CarriedFile,  // as "[kelo:NAME]" in a file of media/site
  Page,         // by the writers, into the pages that use it
};

struct SiteNumber {
  std::string_view name;  // "[kelo:NAME]" in a carried file
  long long value;
  SiteNumberUnit unit;
  SiteNumberPlace place = SiteNumberPlace::CarriedFile;
};

// A carried value's digest (keloSum_): MD5 in hexadecimal digits, as PHP's
// md5() and the edit form's kelo_digest.js write it.
inline constexpr long long kShownDigestDigits = 32;
// What a posted field adds to a post beside its name and value: "=" and
// the "&" before the next.
inline constexpr long long kPostedFieldMarks = 2;

// An ENUM or SET value may be given by its member number (an ENUM's
// position, a SET's bits). Both languages read one of at most this many
// digits exactly: PHP as an integer, VBScript as a Double (exact below
// 2^53), so the pages of both take and refuse the same numbers.
inline constexpr long long kMemberNumberDigits = 15;
// The fewest members of a SET that every such number fits (2^N >= 10^digits),
// so a page never raises 2 to a power a Double cannot hold exactly.
constexpr long long setMembersFittingEveryNumber(long long digits) {
  unsigned long long tenPower = 1;
  for (long long i = 0; i < digits; ++i) tenPower *= 10;
  long long members = 0;
  for (unsigned long long bits = 1; bits < tenPower; bits *= 2) ++members;
  return members;
}
static_assert(setMembersFittingEveryNumber(kMemberNumberDigits) == 50);

inline constexpr std::array<SiteNumber, 29> kSiteNumbers{{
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
    // ASP keeps the markup in the site's Application, within the same
    // mebibytes, each of a value this long or longer: VBScript spends on a
    // tag what PHP spends on a hundred (Wine's a millisecond), so a value of
    // a few hundred characters of markup already costs more than the
    // comparison.
    {"aspKeptFrom", 512, SiteNumberUnit::TextLength},
    // ASP refuses to store a rich text that costs more than this to clean,
    // in tags' worth of work (KeloCleanCost, measured under Wine's VBScript:
    // docs/asp.md), before cleaning any of it.
    {"aspCleanWorkMost", 10000, SiteNumberUnit::Elements},
    // ... each mark counted at what it costs at most, in hundredths of a
    // tag: a "<" (a tag) ...
    {"aspCleanTagCost", 100, SiteNumberUnit::Times},
    // ... a blank, quote, "/" or "=" (what parts a tag's attributes) ...
    {"aspCleanAttributeMarkCost", 34, SiteNumberUnit::Times},
    // ... a "&" (a character reference), a ";" (a style's declaration) ...
    {"aspCleanReferenceCost", 50, SiteNumberUnit::Times},
    {"aspCleanDeclarationCost", 25, SiteNumberUnit::Times},
    // ... and any character.
    {"aspCleanCharacterCost", 3, SiteNumberUnit::Times},

    // PHP's store of failed log-ins (kelo_login_store.php), one small file
    // a slot: an account's keys are this many slots of a folder of its own
    // (far more keys than its limits let failures make within the window) ...
    {"loginAccountSlots", 64, SiteNumberUnit::Entries},
    // ... the keys anyone can make up this many slots of one table (the
    // server's KELO_LOGIN_SLOTS sets another total, up to the next) ...
    {"loginTableSlots", 20480, SiteNumberUnit::Entries},
    {"loginTableSlotsMost", 1048576, SiteNumberUnit::Entries},
    // ... in at most this many shard folders of this many slots ...
    {"loginShards", 256, SiteNumberUnit::Entries},
    {"loginShardSlots", 80, SiteNumberUnit::Entries},
    // ... of which a key looks at this many from its own on.
    {"loginProbes", 8, SiteNumberUnit::Entries},
    // ASP's store (kelo_login_store.asp) keeps the keys anyone can make up
    // in this many Application values, each of at most this many keys with
    // failures within the window.
    {"aspLoginShards", 64, SiteNumberUnit::Entries},
    {"aspShardKeys", 100, SiteNumberUnit::Entries},

    // The column checks (kelo_column_checks) take any member number (of at
    // most kMemberNumberDigits digits) for a SET of this many members or more.
    {"setMembersAnyNumber", setMembersFittingEveryNumber(kMemberNumberDigits), SiteNumberUnit::Members},

    // The edit form carries a text area's value of more UTF-8 bytes than
    // this once (PHP its digest in place of the second copy, ASP with
    // neither), so a long record still fits the most a post may hold.
    {"longTextBytes", 8192, SiteNumberUnit::Bytes, SiteNumberPlace::Page},
    // What a carried copy of a value (keloWas_) and a carried digest
    // (keloSum_) add to a post beside the field's posted name and the copy:
    // the prefix and the marks, and the digest's digits. The edit form's
    // note of a record past post_max_size counts them.
    {"shownValueOverhead", static_cast<long long>(PageParameters::kShownValuePrefix.size()) + kPostedFieldMarks,
     SiteNumberUnit::Bytes, SiteNumberPlace::Page},
    // A drop-down of more options than this is a box the value is typed
    // into on the search, add and edit forms (the page reads one option
    // past it to know, never the whole list): a list of this many options
    // is about 1.3 MB of HTML, which a page sends within twice a plain
    // page's time.
    {"listOptionsMost", 20000, SiteNumberUnit::Entries, SiteNumberPlace::Page},
    {"shownDigestOverhead",
     static_cast<long long>(PageParameters::kShownDigestPrefix.size()) + kPostedFieldMarks + kShownDigestDigits,
     SiteNumberUnit::Bytes, SiteNumberPlace::Page},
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

// Its value as a page or a carried file writes it.
std::string siteNumberText(std::string_view name);

// A unit in words, as a page's language counts it.
std::string_view unitWord(SiteNumberUnit unit, Script pages);

// The rich-text cap's unit in the page's language ("bytes" in PHP,
// "characters" in ASP), as the refusals of a too long rich text name it.
std::string_view richTextLengthUnit(Script pages);

}  // namespace kelo
