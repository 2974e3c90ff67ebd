#include "writers/scripts/site_files.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "generate/line_sink.h"
#include "generate/login_limits.h"
#include "generate/page_sentences.h"
#include "generate/page_names.h"
#include "generate/printer.h"
#include "generate/session_names.h"
#include "generate/site_numbers.h"
#include "writers/common/asp_ado_types.h"
#include "writers/common/blank_characters.h"
#include "writers/common/catalogue_order.h"
#include "writers/common/number_ranges.h"
#include "writers/common/number_refusals.h"
#include "writers/common/read_refusal.h"
#include "writers/common/text_checks.h"
#include "writers/common/value_patterns.h"
#include "writers/login_admin/last_administrator.h"
#include "writers/scripts/login_limit_blocks.h"
#include "writers/scripts/rich_text_rules.h"

namespace kelo {
namespace {

// The language of the allow list a line marks, or nothing for any other
// line: "// kelo:rich-text-rules" in PHP and JavaScript, "' kelo:..." in ASP.
std::optional<RichTextLanguage> rulesMarkedBy(std::string_view line, std::string_view path) {
  const auto start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  line.remove_prefix(start);
  std::string_view comment;
  if (line.starts_with("// ")) {
    comment = "// ";
  } else if (line.starts_with("' ")) {
    comment = "' ";
  } else {
    return std::nullopt;
  }
  if (line.substr(comment.size()) != kRichTextRulesMarker) return std::nullopt;
  if (comment == "// " && path.ends_with(".php")) return RichTextLanguage::Php;
  if (comment == "// " && path.ends_with(".js")) return RichTextLanguage::JavaScript;
  if (comment == "' " && path.ends_with(".asp")) return RichTextLanguage::Asp;
  throw std::logic_error("site file " + std::string(path) + " marks an allow list in a language it is not written in");
}

constexpr std::array kSiteTexts{
    // keloUnsearchable's (kelo_column_checks.asp), as the pages' checks of a text refuse it.
    SiteText{"controlCharacterReason", kControlCharacterReason},
    // A read the database refused (kelo_compat.php, kelo_read.asp).
    SiteText{"queryRefusedReason", kQueryRefusedReason},
    // The column checks' (kelo_column_checks.php and .asp), as the pages' own checks say them.
    SiteText{kTooLongCharacters.name, kTooLongCharacters.text},
    SiteText{kTooLongBytes.name, kTooLongBytes.text},
    SiteText{kTooLongBytesInCharacters.name, kTooLongBytesInCharacters.text},
    SiteText{kTooLongCharactersCleaned.name, kTooLongCharactersCleaned.text},
    SiteText{kTooLongBytesCleaned.name, kTooLongBytesCleaned.text},
    // kelo_column_checks.php's rich text past the cleaner's cap, its «unit»
    // in the file's language.
    SiteText{kTooLongRichText.name, kTooLongRichText.text},
    SiteText{kTooLongRichTextCleaned.name, kTooLongRichTextCleaned.text},
    SiteText{kNoValueHoldsIt.name, kNoValueHoldsIt.text},
    SiteText{kNotAMember.name, kNotAMember.text},
    SiteText{kNotMembers.name, kNotMembers.text},
    SiteText{kUnspelledMember.name, kUnspelledMember.text},
    SiteText{kUnspelledMembers.name, kUnspelledMembers.text},
    SiteText{kMoreUnspelled.name, kMoreUnspelled.text},
    // keloUnfit's of a number (kelo_column_checks.asp), as PHP's says them.
    SiteText{"notAWholeNumber", kNotAWholeNumber},
    SiteText{"notANumber", kNotANumber},
    SiteText{"notAFloat", kNotAFloat},
    SiteText{"belowZero", kBelowZeroReason},
    SiteText{kTooManyDecimal.name, kTooManyDecimal.text},
    SiteText{kTooManyDecimals.name, kTooManyDecimals.text},
    SiteText{kTooManyWholeDigits.name, kTooManyWholeDigits.text},
    SiteText{kOutOfRange.name, kOutOfRange.text},
    // keloUnfit's of a fraction of a second finer than its column keeps.
    SiteText{kWholeSecondsOnly.name, kWholeSecondsOnly.text},
    SiteText{kTooFineSecond.name, kTooFineSecond.text},
    SiteText{kTooFineSeconds.name, kTooFineSeconds.text},
};

// The forms of a value a carried file names, unanchored, to stand inside
// a pattern of its own: "[kelo:datePartsPattern]".
struct SitePattern {
  std::string_view name;
  ValueForm form;
};
constexpr std::array kSitePatterns{
    // keloTypedNumber's (kelo_value_rules.php and .asp): a number as a box
    // takes it, any, whole, or whole with zeros after a point.
    SitePattern{"typedNumberPattern", ValueForm::TypedNumber},
    SitePattern{"wholeNumberPattern", ValueForm::WholeNumber},
    SitePattern{"wholeWithZerosPattern", ValueForm::WholeWithZeros},
    SitePattern{"floatNumberPattern", ValueForm::FloatNumber},
    // keloSqlNumber's (kelo_value_rules.php and .asp): a number put into a
    // statement bare, in any form both databases read as one.
    SitePattern{"sqlNumberPattern", ValueForm::FloatNumber},
    // keloRowDate's and keloRowBytes' (kelo_value_rules.php and .asp): a
    // key's part as a link carries it, a moment or bytes' hexadecimal.
    SitePattern{"linkedMomentPattern", ValueForm::LinkedMoment},
    SitePattern{"hexDigitsPattern", ValueForm::HexDigits},
    // keloDate's (kelo_value_rules.php and .asp): a date in any order.
    SitePattern{"datePartsPattern", ValueForm::DateParts},
    // keloAccountOf's (kelo_login_store.asp), as PHP's keloLoginAccountOf.
    SitePattern{"accountKeyPattern", ValueForm::AccountKey},
    // keloMoment's and keloTime's (kelo_value_rules.php and .asp): a time
    // of day after a date, a time of day or a duration.
    SitePattern{"timeOfDayPattern", ValueForm::TimeOfDay},
    SitePattern{"typedTimePattern", ValueForm::TypedTime},
    // keloDeviceOf's: a device token's issue time (kelo_device.asp), and
    // the whole token (kelo_device.php).
    SitePattern{"issuedSecondsPattern", ValueForm::IssuedSeconds},
    SitePattern{"deviceTokenPattern", ValueForm::DeviceToken},
    // keloLevelOf's (kelo_value_rules.php and .asp): a user's level.
    SitePattern{"userLevelPattern", ValueForm::UserLevel},
    // keloUnfit's (kelo_column_checks.php and .asp): a fraction of a second
    // at a value's end, its point in group 1.
    SitePattern{"secondFractionPattern", ValueForm::SecondFraction},
    // keloOutside's (kelo_column_checks.php and .asp): an ENUM's or SET's
    // member given by its number.
    SitePattern{"memberNumberPattern", ValueForm::MemberNumber},
    // keloUnfit's (kelo_column_checks.php and .asp): an unsigned column's
    // negative number, refused where it is below zero.
    SitePattern{"nonZeroDigitPattern", ValueForm::NonZeroDigit},
    // keloOutside's (kelo_column_checks.php): the column's character set
    // and collation, put bare into the statement that compares a member.
    SitePattern{"catalogueWordPattern", ValueForm::CatalogueWord},
    // keloYesNo's (kelo_shown_numbers.asp): a check box's stored yes.
    SitePattern{"storedOnePattern", ValueForm::StoredOne},
    // keloShownDate's (mysql_date.asp): a moment as MySQL's text gives it.
    SitePattern{"storedMomentPattern", ValueForm::StoredMoment},
    // keloKeptFrom's (kelo_record_fingerprint.asp): the posted form's id.
    SitePattern{"keptFormPattern", ValueForm::KeptForm},
};

// Patterns of SQL and of a text's bytes a carried file names, unanchored
// as written.
struct SqlPattern {
  std::string_view name;
  std::string (*pattern)();
};
const SqlPattern kSqlPatterns[] = {
    // keloNeighbourQuery's (kelo_order.asp): a search of all of a table's
    // columns, its WHERE's text in group 2, as each server names the table.
    {"mysqlSearchPattern", [] { return selectAllPattern(textPattern(TextPattern::MySqlName)); }},
    {"accessSearchPattern", [] { return selectAllPattern(textPattern(TextPattern::AccessName)); }},
    // keloOrderCompared's (kelo_order.php and .asp): a quoted member of a
    // COLUMN_TYPE, counted; keloOutside's (kelo_column_checks.php and
    // .asp): each member of an ENUM's or SET's list.
    {"sqlQuotedTextPattern", [] { return textPattern(TextPattern::SqlQuotedText); }},
    // keloCharacters' (kelo_column_checks.php and .asp): what is counted
    // off a text's length, a character's bytes after its first in UTF-8
    // (PHP), a sign's second half past U+FFFF in UTF-16 (VBScript).
    {"utf8ContinuationPattern", [] { return textPattern(TextPattern::Utf8Continuation); }},
    {"lowSurrogatePattern", [] { return textPattern(TextPattern::Utf16LowSurrogate); }},
    // keloUtf8Length's (kelo_utf8_length.asp).
    {"pastOneBytePattern", [] { return textPattern(TextPattern::Utf16PastOneByte); }},
    {"pastTwoBytesPattern", [] { return textPattern(TextPattern::Utf16PastTwoBytes); }},
    {"surrogatePairPattern", [] { return textPattern(TextPattern::Utf16SurrogatePair); }},
    // keloKeptNewForm's (kelo_record_fingerprint.asp): what a form's id
    // leaves out of the session's.
    {"notLetterOrDigitPattern", [] { return textPattern(TextPattern::NotLetterOrDigit); }},
    // keloLocationEncoded's and keloPlainLocation's (kelo_request.php): a
    // Location's bytes to encode, and an address that is not a bare name.
    {"notPrintableAsciiPattern", [] { return textPattern(TextPattern::NotPrintableAscii); }},
    {"absoluteAddressPattern", [] { return textPattern(TextPattern::AbsoluteAddress); }},
};

// Session keys a carried file keeps, as declared.
struct SiteSessionKey {
  std::string_view name;
  std::string_view key;
};
constexpr SiteSessionKey kSiteSessionKeys[] = {
    // keloLongPart's and keloKeptNewForm's (kelo_record_fingerprint.asp).
    {"keptValueKey", SessionNames::kKeptValue},
    {"keptCountKey", SessionNames::kKeptCount},
    {"keptFormsKey", SessionNames::kKeptForms},
};

// keloBlank's (kelo_value_rules.php, kelo_blank.asp): blanks only;
// keloTrim's (kelo_value_rules.php, kelo_trim.asp): the blanks at a text's
// ends; keloMoment's (kelo_value_rules.php and .asp): a date, perhaps
// blanks and a time after it.
constexpr std::string_view kBlankPattern = "blankPattern";
constexpr std::string_view kBlankEnds = "blankEndsPattern";
constexpr std::string_view kDatedMoment = "datedMomentPattern";
// keloUnfit's Case of the whole-number types (kelo_column_checks.asp).
constexpr std::string_view kWholeNumberAdoTypes = "wholeNumberAdoTypes";

std::optional<std::string_view> siteText(std::string_view name) {
  for (const auto& [textName, text] : kSiteTexts)
    if (textName == name) return text;
  return std::nullopt;
}

// The language a carried file is written in, for a sentence it says.
Script scriptOf(std::string_view path) {
  if (path.ends_with(".php")) return Script::Php;
  if (path.ends_with(".asp")) return Script::Asp;
  throw std::logic_error("site file " + std::string(path) + " says a sentence in a language of no pages");
}

// "NAME|place=expression|...": the sentence of that name as an expression
// of the file's language.
std::string sentenceValue(std::string_view mark, std::string_view path) {
  const auto bar = mark.find('|');
  const auto name = mark.substr(0, bar);
  const auto text = siteText(name);
  if (!text) throw std::logic_error("site file " + std::string(path) + " names no sentence " + std::string(name));
  std::vector<SentencePlace> places;
  for (auto rest = mark.substr(bar + 1); !rest.empty();) {
    const auto end = rest.find('|');
    const auto place = rest.substr(0, end);
    const auto equals = place.find('=');
    if (equals == std::string_view::npos)
      throw std::logic_error("site file " + std::string(path) + " gives a place of " + std::string(name) + " no value");
    places.emplace_back(place.substr(0, equals), place.substr(equals + 1));
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  const Script script = scriptOf(path);
  const std::string sentence = text->find("«unit»") == std::string_view::npos ? std::string(*text) : withRichTextUnit(*text, script);
  return sentenceExpression(script, sentence, std::span<const SentencePlace>(places));
}

// The value a site file names as "[kelo:NAME]": the sentence or the number
// of that name (generate/site_numbers.h), the ADO type the site's constant
// of that name stands for (writers/common/asp_ado_types.h), a value's form
// (writers/common/value_patterns.h, unanchored), the whole-number types'
// ADO constants as a Case list (writers/common/number_ranges.h), or the request
// name the templates print as «NAME» (PageParameters).
std::string siteValue(std::string_view name) {
  if (const auto text = siteText(name)) {
    if (text->find_first_of("\\'\"") != std::string_view::npos)
      throw std::logic_error("the sentence " + std::string(name) + " holds a quote or a backslash");
    return std::string(*text);
  }
  for (const auto& [templateName, value] : PageParameters::allTemplateNames())
    if (templateName == name) return value;
  for (const auto& [keyName, value] : kSiteSessionKeys)
    if (keyName == name) return std::string(value);
  for (const auto& [constant, value] : kAspAdoTypes)
    if (constant == name) return std::to_string(value);
  for (const auto& [patternName, form] : kSitePatterns)
    if (patternName == name) return valuePatternBody(form);
  for (const auto& [patternName, pattern] : kSqlPatterns)
    if (patternName == name) return pattern();
  if (name == kWholeNumberAdoTypes) return aspWholeNumberTypes();
  return std::to_string(siteNumber(name).value);
}

// The line with each "[kelo:NAME]" written as its value, and each
// "[kelo:NAME|place=expression|...]" as that sentence's expression (an
// expression may hold brackets of its own: PHP's $column[2]).
std::string withSiteValues(std::string_view line, std::string_view path) {
  constexpr std::string_view open = "[kelo:";
  std::string written;
  for (auto at = line.find(open); at != std::string_view::npos; at = line.find(open)) {
    std::size_t end = at + open.size();
    for (int depth = 1; end < line.size(); ++end) {
      if (line[end] == '[') ++depth;
      if (line[end] == ']' && --depth == 0) break;
    }
    if (end >= line.size()) throw std::logic_error("a site file names a value without its closing ]");
    written.append(line.substr(0, at));
    const auto mark = line.substr(at + open.size(), end - at - open.size());
    // The blank's characters are written in the file's own language's escapes.
    written += mark == kBlankPattern                     ? blankPatternBody(scriptOf(path))
               : mark == kBlankEnds                       ? blankEndsPattern(scriptOf(path))
               : mark == kDatedMoment                     ? datedMomentPatternBody(scriptOf(path))
               : mark.find('|') == std::string_view::npos ? siteValue(mark)
                                                          : sentenceValue(mark, path);
    line.remove_prefix(end + 1);
  }
  written.append(line);
  return written;
}

// The site files' blocks written by the program, each where a line of its
// own mark stands: PHP's, and ASP's.
struct SiteBlock {
  bool (*markedBy)(std::string_view line);
  void (*write)(Printer& out);
};

constexpr SiteBlock kPhpBlocks[] = {
    {lastAdministratorVerdictMarkedBy, writePhpLastAdministratorVerdict},
    {orderClassingMarkedBy, writePhpOrderClassing},
    {memberNumberMarkedBy, writePhpMemberNumber},
    {phpWholeNumberLimitsMarkedBy, writePhpWholeNumberLimits},
    {phpTextChecksMarkedBy, writePhpTextChecks},
};

constexpr SiteBlock kAspBlocks[] = {
    {aspOrderClassingMarkedBy, writeAspOrderClassing},
    {aspMemberNumberMarkedBy, writeAspMemberNumber},
};

const SiteBlock* siteBlockMarkedBy(std::string_view line, std::string_view path) {
  if (path.ends_with(".php")) {
    for (const SiteBlock& block : kPhpBlocks)
      if (block.markedBy(line)) return &block;
  } else if (path.ends_with(".asp")) {
    for (const SiteBlock& block : kAspBlocks)
      if (block.markedBy(line)) return &block;
  }
  return nullptr;
}

}  // namespace

std::span<const SiteText> siteTexts() { return kSiteTexts; }

std::vector<std::string_view> siteValueNames() {
  std::vector<std::string_view> names{kWholeNumberAdoTypes, kBlankPattern, kBlankEnds, kDatedMoment};
  for (const auto& [name, form] : kSitePatterns) names.push_back(name);
  for (const auto& [name, pattern] : kSqlPatterns) names.push_back(name);
  for (const auto& [name, key] : kSiteSessionKeys) names.push_back(name);
  return names;
}

std::string_view siteFile(std::string_view path) {
  for (const auto& file : siteFiles()) {
    if (file.path == path) return file.bytes;
  }
  throw std::logic_error("no site file " + std::string(path) + " is built into the program");
}

void writeSiteFile(LineSink& sink, std::string_view path) {
  std::string_view bytes = siteFile(path);
  Printer out(sink, {});
  // The sink ends every line with CR LF itself; a test holds every carried
  // file to CR LF lines, so what is written equals the file.
  while (!bytes.empty()) {
    const auto end = bytes.find("\r\n");
    if (end == std::string_view::npos) throw std::logic_error("site file " + std::string(path) + " ends without CR LF");
    const std::string_view line = bytes.substr(0, end);
    const auto indentWidth = line.find_first_not_of(' ');
    const auto block = indentWidth == std::string_view::npos || !path.ends_with(".php")
                           ? std::nullopt
                           : loginLimitBlockMarkedBy(line.substr(indentWidth));
    const auto rangeCases = indentWidth == std::string_view::npos || !path.ends_with(".asp")
                                ? std::nullopt
                                : aspRangeCasesMarkedBy(line.substr(indentWidth));
    if (const auto language = rulesMarkedBy(line, path)) {
      const auto indent = out.withIndent(indentWidth);
      writeRichTextRules(out, *language);
    } else if (rangeCases) {
      const auto indent = out.withIndent(indentWidth);
      writeAspRangeCases(out, *rangeCases);
    } else if (block) {
      const auto indent = out.withIndent(indentWidth);
      writeLoginLimitBlock(out, *block);
    } else if (const auto* siteBlock = indentWidth == std::string_view::npos
                                           ? nullptr
                                           : siteBlockMarkedBy(line.substr(indentWidth), path)) {
      const auto indent = out.withIndent(indentWidth);
      siteBlock->write(out);
    } else {
      out.raw(withSiteValues(line, path));
    }
    bytes.remove_prefix(end + 2);
  }
}

std::string siteFileAsWritten(std::string_view path) {
  StringLineSink sink;
  writeSiteFile(sink, path);
  return sink.text();
}

}  // namespace kelo
