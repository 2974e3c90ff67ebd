/*
 * Holds the value and text patterns as strings, each picked by a switch on ValueForm or
 * TextPattern. valuePattern anchors the body that valuePatternBody gives. Several bodies are built
 * from others (DateTime, LinkedMoment, DeviceToken, StoredMoment), so changing one moves its
 * composers and their group numbers. The blank patterns take their characters from blankCharacters
 * for the language.
 */
#include "writers/common/value_patterns.h"

#include "generate/login_limits.h"
#include "generate/privilege.h"
#include "generate/site_numbers.h"
#include "writers/common/blank_characters.h"

namespace kelo {
namespace {

// A month or a day of one digit is read by the databases as of two.
constexpr std::string_view kDate = "[0-9]{4}-[0-9]{1,2}-[0-9]{1,2}";
// Hours, minutes and seconds are two digits each, not checked for range; the fraction has up to
// six digits.
constexpr std::string_view kTime = "[0-9]{2}:[0-9]{2}:[0-9]{2}(\\.[0-9]{1,6})?";
// Hours run to 23 with an optional leading digit: "9:05" and "23:59:59.5" match, "24:00" does not.
constexpr std::string_view kTimeOfDay = "([01]?[0-9]|2[0-3]):([0-5][0-9])(:([0-5][0-9])(\\.[0-9]{1,6})?)?";
// A TIME: a duration may pass a day, up to 838:59:59 and no fraction of
// a second past it (MySQL's largest), minutes, perhaps seconds and a
// fraction; below 838 hours any minutes and seconds.
constexpr std::string_view kDuration =
    "-?(([0-9]{1,2}|[0-7][0-9]{2}|8[0-2][0-9]|83[0-7]):[0-5][0-9](:[0-5][0-9](\\.[0-9]{1,6})?)?"
    "|838:([0-4][0-9]|5[0-8])(:[0-5][0-9](\\.[0-9]{1,6})?)?"
    "|838:59(:([0-4][0-9]|5[0-8])(\\.[0-9]{1,6})?|:59(\\.0{1,6})?)?)";

std::string anchored(std::string_view body) { return "^" + std::string(body) + "$"; }

}  // namespace

std::string valuePattern(ValueForm form) { return anchored(valuePatternBody(form)); }

std::string valuePatternBody(ValueForm form) {
  switch (form) {
    case ValueForm::WholeNumber: return "[-+]?[0-9]+";
    // Digits must come before any point: "-1.25E-3" and "1e5" pass, ".5" fails.
    case ValueForm::DecimalNumber: return "[-+]?[0-9]+(\\.[0-9]+)?([eE][-+]?[0-9]+)?";
    case ValueForm::LookupNumber: return "-?[0-9]+(\\.[0-9]+)?";
    case ValueForm::TypedNumber: return "[-+]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)";
    case ValueForm::FloatNumber: return "[-+]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)([eE][-+]?[0-9]+)?";
    case ValueForm::WholeWithZeros: return "[-+]?[0-9]+(\\.0*)?";
    case ValueForm::Date: return std::string(kDate);
    case ValueForm::DateTime: return std::string(kDate) + " " + std::string(kTime);
    case ValueForm::DateOrDateTime: return std::string(kDate) + "( " + std::string(kTime) + ")?";
    // "\/": the PHP pages' patterns stand between slashes.
    case ValueForm::DateParts: return "([0-9]{1,4})[\\/.-]([0-9]{1,4})[\\/.-]([0-9]{1,4})";
    // An even count of digits: "A0ff" passes, "ABC" fails, and an empty text matches as no bytes.
    case ValueForm::HexBytes: return "([0-9A-Fa-f]{2})*";
    case ValueForm::HexDigits: return "[0-9A-Fa-f]*";
    case ValueForm::TypedTime:
    case ValueForm::ShownTime: return std::string(kDuration);
    case ValueForm::TimeOfDay: return std::string(kTimeOfDay);
    case ValueForm::NumberParts: return "([+-]?)([0-9]*)(\\.([0-9]*))?";
    case ValueForm::LinkedTime: return "-?[0-9]{2,3}:[0-9]{2}:[0-9]{2}(\\.[0-9]{1,6})?";
    case ValueForm::LinkedMoment:
      return "(" + valuePatternBody(ValueForm::DateOrDateTime) + "|" + valuePatternBody(ValueForm::LinkedTime) + ")";
    case ValueForm::YearPart: return "([0-9]{4})";
    case ValueForm::TwoDigitPart: return "([0-9]{2})";
    case ValueForm::OneOrTwoDigitPart: return "([0-9]{1,2})";
    case ValueForm::SecondFraction: return "(\\.[0-9]{1,6})?";
    case ValueForm::Digest: return "[0-9a-f]{" + std::to_string(kShownDigestDigits) + "}";
    case ValueForm::ItemNumber: return "[0-9]{1,9}";
    case ValueForm::IssuedSeconds: return "[0-9]{1,12}";
    case ValueForm::DeviceToken:
      // IssuedSeconds's body has no group of its own, so the parentheses around it make group 2.
      return "([0-9a-f]{32})\\.(" + valuePatternBody(ValueForm::IssuedSeconds) + ")\\.([0-9a-f]{64})";
    case ValueForm::MemberNumber: return "[0-9]{1," + std::to_string(kMemberNumberDigits) + "}";
    // Six digits: more than a day, far more than any wait the limits make.
    case ValueForm::WaitSeconds: return "[0-9]{1,6}";
    // A character class, so each prefix that loginAccountPrefixes gives counts as one character.
    case ValueForm::AccountKey: return "[" + loginAccountPrefixes() + "]([0-9]+)";
    case ValueForm::UserLevel: return "[" + levelText(kPrivileges.front()) + "-" + levelText(kPrivileges.back()) + "]";
    case ValueForm::RootName: return "[A-Za-z0-9_-]+";
    // With its start anchored, "-0.05" matches at its 5, while "-0.0" and "-0e5" find no such
    // digit before an e.
    case ValueForm::NonZeroDigit: return "[^eE]*[1-9]";
    case ValueForm::CatalogueWord: return "[A-Za-z0-9_]+";
    case ValueForm::StoredOne: return "\\+?0*1(\\.0*)?";
    case ValueForm::StoredMoment:
      return valuePatternBody(ValueForm::YearPart) + "-" + valuePatternBody(ValueForm::TwoDigitPart) + "-" +
             valuePatternBody(ValueForm::TwoDigitPart) + "( " + valuePatternBody(ValueForm::TwoDigitPart) + ":" +
             valuePatternBody(ValueForm::TwoDigitPart) + ":" + valuePatternBody(ValueForm::TwoDigitPart) +
             "(\\.[0-9]+)?)?";
    // The character after the id is consumed, so an id at the very end of the text, with nothing
    // after it, does not match.
    case ValueForm::KeptForm: return "K([0-9A-Za-z]{1,80})[^0-9A-Za-z]";
    case ValueForm::ReturnPage: return "([^\\/\\x5c:?#%\\x00-\\x20\\x7f]+)(\\?[^\\x00-\\x20\\x7f#]*)?";
  }
  return "";
}

// Two alternatives, the leading run and the trailing one, so replacing every match with "" trims
// both ends.
std::string blankEndsPattern(Script language) {
  const std::string blanks = blankCharacters(language);
  return "^[" + blanks + "]+|[" + blanks + "]+$";
}

// For a date text followed by " 13:45", group 2 is " 13:45", group 3 "13" and group 4 "45"; group
// 1 stops at the first blank.
std::string datedMomentPatternBody(Script language) {
  const std::string blanks = blankCharacters(language);
  return "([^" + blanks + "]+)([" + blanks + "]+" + valuePatternBody(ValueForm::TimeOfDay) + ")?";
}

std::string textPattern(TextPattern pattern) {
  switch (pattern) {
    case TextPattern::ControlCharacter: return R"([\x00-\x08\x0B\x0C\x0E-\x1F\x7F])";
    case TextPattern::NotAscii: return R"([^\x00-\x7F])";
    case TextPattern::Utf8Continuation: return R"([\x80-\xBF])";
    case TextPattern::Utf16LowSurrogate: return R"([\uDC00-\uDFFF])";
    // Counting "€" (U+20AC): one character, plus one byte past U+007F and one past U+07FF, gives
    // its 3 UTF-8 bytes.
    case TextPattern::Utf16PastOneByte: return R"([\u0080-\uFFFF])";
    case TextPattern::Utf16PastTwoBytes: return R"([\u0800-\uFFFF])";
    case TextPattern::Utf16SurrogatePair: return R"([\uD800-\uDBFF][\uDC00-\uDFFF])";
    case TextPattern::NotLetterOrDigit: return "[^0-9A-Za-z]";
    case TextPattern::NotPrintableAscii: return R"([^\x21-\x7E])";
    case TextPattern::AbsoluteAddress: return R"((?:[a-z][a-z0-9+.-]*:|[\/\x5c]))";
    case TextPattern::CookieFolder: return R"(^/([A-Za-z0-9._~-]+/)*$)";
    // The blanks the server takes as blanks (keloBlank's, from the one
    // table), so a required box of blanks only is refused by one rule.
    case TextPattern::JsBlankBox: return "/^[" + jsBlankCharacters() + "]*$/";
    case TextPattern::JsEndSpaces: return "^ +| +$";
    case TextPattern::JsLeadingZeros: return "^0+";
    case TextPattern::JsTrailingZeros: return "0+$";
    case TextPattern::SqlQuotedText: return "'(?:[^']|'')*'";
    case TextPattern::MySqlName: return R"((?:`(?:[^`]|``)*`|[A-Za-z_][A-Za-z0-9_]*))";
    case TextPattern::AccessName: return R"((?:\[[^\]]*\]|[A-Za-z_][A-Za-z0-9_]*))";
    case TextPattern::MySqlReferringTable: return R"(fails \(`(?:[^`]|``)*`\.`((?:[^`]|``)+)`)";
    case TextPattern::AccessReferringTableVb: return R"(table [""']([^""']+)[""'])";
  }
  return "";
}

std::string anchoredChoices(const std::string& body) { return anchored("(" + body + ")"); }

std::string phpStartsWith(const std::string& body) { return "^(?:" + body + ")"; }

std::string selectAllPattern(const std::string& name) {
  // name goes in as a pattern, unescaped; [\s\S] crosses line breaks, and "SELECT * FROM t WHERE
  // id = 1" gives group 2 "id = 1".
  return R"(^\s*SELECT \* FROM )" + name + R"(\s*(WHERE\s+([\s\S]+))?$)";
}

std::string literalInPattern(char c) {
  constexpr std::string_view kMeaningful = R"(\/^$.|?*+()[]{}-)";
  // For example '.' gives "\." and 'a' stays "a"; "/" is escaped for PHP's slashes.
  return kMeaningful.find(c) != std::string_view::npos ? std::string{'\\', c} : std::string(1, c);
}

// "D": "$" is the text's end, not the place before a final line break.
std::string phpHasForm(ValueForm form, const std::string& expression) {
  // The (string) cast gives preg_match a text even for a number or null.
  return "preg_match('/" + valuePattern(form) + "/D', (string)" + expression + ")";
}

}  // namespace kelo
