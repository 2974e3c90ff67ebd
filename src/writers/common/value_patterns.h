// The forms a value a request carries must have before it reaches SQL bare
// or as a key, each typed once, in the one dialect that PCRE (preg_match,
// its end anchored by /D) and VBScript's RegExp read alike: anchored whole,
// [0-9] for a digit, no shorthand classes.
#pragma once

#include <string>
#include <string_view>

#include "generate/run_options.h"

namespace kelo {

enum class ValueForm {
  WholeNumber,     // an optional sign and digits: "1e3", " 1", "1.0" and "0x10" are not
  DecimalNumber,   // a DECIMAL or DOUBLE as the server prints it: sign, digits, fraction, exponent
  LookupNumber,    // a look-up's stored number: digits, a minus sign, a fraction
  TypedNumber,     // a number as a box takes it: a sign, digits, a point, no exponent
  // A FLOAT's or DOUBLE's as a box takes it: TypedNumber perhaps with an
  // exponent, as the pages show such a number (6.02e23, 5e-324).
  FloatNumber,
  WholeWithZeros,  // a whole number, perhaps with a point and zeros (for a decimal of no places)
  Date,            // YYYY-MM-DD (a month or day of one digit too)
  DateTime,        // YYYY-MM-DD HH:MM:SS, with up to six decimals of a second
  DateOrDateTime,  // either of the two
  // A date as a visitor types it, in any of the project's orders: three
  // groups of up to four digits parted by "/", "." or "-" (the date rule,
  // kelo_value_rules, tells the year's four digits from the others).
  DateParts,
  HexBytes,        // bytes as pairs of hexadecimal digits
  HexDigits,       // any hexadecimal digits: MySQL's HEX of a BIT (0, FFF) or of bytes
  // A time of day or a duration as MySQL's TIME takes it typed: an optional
  // sign, up to 838 hours, minutes, perhaps seconds and a fraction of one
  // (the server reads "8:05" as 08:05:00). What a TIME(3) shows
  // (838:59:59.000) is typed back as it stands.
  TypedTime,
  // The same as the pages show a stored one: perhaps a fraction of a second.
  ShownTime,
  // A time of day typed after a date (blanks between them, from the table
  // of blank characters): hours to 23, minutes, perhaps seconds and a
  // fraction of one; its groups 1, 2, 4 and 5 hold the hours, minutes,
  // seconds and the fraction with its point (".123456").
  TimeOfDay,
  // A number's parts, to write it one way: its groups 1, 2 and 4 hold the
  // sign, the whole digits and the decimals (either may be empty).
  NumberParts,
  // A TIME as a link carries it, MySQL's spelling: a day's or beyond one
  // (-01:00:00, 838:59:59), perhaps a fraction of a second.
  LinkedTime,
  // A moment as a link carries a key's part: a date, a date and time, or
  // a LinkedTime (the site's keloRowDate).
  LinkedMoment,
  // The parts of a moment shown in the project's order (a related table's
  // link), each a group: a four-digit year, two digits of minutes or
  // seconds, one or two of the others.
  YearPart,
  TwoDigitPart,
  OneOrTwoDigitPart,
  // A fraction of a second after the seconds, perhaps none: ".123456".
  SecondFraction,
  // A carried value's digest: MD5 in lower-case hexadecimal digits, as
  // PHP's md5() and the edit form's kelo_digest.js write it.
  Digest,
  // A results page's item number (where the page starts).
  ItemNumber,
  // A device token's issue time: seconds since 1970.
  IssuedSeconds,
  // A browser's device token as its cookie holds it: a random part of 32
  // hexadecimal digits, IssuedSeconds and an HMAC-SHA-256 of 64, parted by
  // points; the three in groups 1 to 3.
  DeviceToken,
  // An ENUM's or SET's member given by its number (an ENUM's position, a
  // SET's bits): digits, as many as both languages read exactly.
  MemberNumber,
  // The seconds the log-in page is told a visitor waits.
  WaitSeconds,
  // A failed log-in's key of an account: its prefix, then the account's
  // number in group 1 (kelo_login_store, both languages).
  AccountKey,
  // The page a log-in returns to, as a page of the site stored it: a file
  // beside the log-in (no slash, backslash, colon or the like), perhaps a
  // query; group 1 the file. The backslash is written x5c after a
  // backslash, read alike in a PHP string and a VBScript one.
  ReturnPage,
  // A user's level as the administration pages take it: one of the levels,
  // a digit (kelo_value_rules' keloLevelOf).
  UserLevel,
  // The name of a site's pages a log-out returns to (its menu page's
  // name before "_menu"): letters, digits, "_" and "-".
  RootName,
  // A number's digit other than 0 before any exponent, from its start
  // (its user anchors it there): a negative number below zero, not -0,
  // -0.0 or -0e5.
  NonZeroDigit,
  // A name the catalogue gives a character set or a collation, put bare
  // into a statement: letters, digits and "_".
  CatalogueWord,
  // A check box's stored value read as yes: 1, as a number's text may
  // spell it (+1, 01, 1.0).
  StoredOne,
  // A date or a date and time as MySQL's text gives it stored: its groups
  // 1 to 3 the year, month and day, 4 the time, 5 to 7 its hours, minutes
  // and seconds, 8 a fraction of a second (keloShownDate).
  StoredMoment,
  // A posted fingerprint's kept form: "K", the form's id of letters and
  // digits in group 1, and the first character after it.
  KeptForm,
};

// The pattern, "^...$".
std::string valuePattern(ValueForm form);
// The same unanchored, to stand inside a larger pattern.
std::string valuePatternBody(ValueForm form);

// The blanks (writers/common/blank_characters.h) at either end of a text,
// to be taken off (keloTrim), in the language's escapes.
std::string blankEndsPattern(Script language);
// A date, then perhaps blanks and a time of day (keloMoment), unanchored:
// the date in group 1, the blanks and the time in group 2, TimeOfDay's
// groups after it.
std::string datedMomentPatternBody(Script language);

// PHP: a condition true when the text in expression has the form.
std::string phpHasForm(ValueForm form, const std::string& expression);

// What a page reads in a text that is not a value a request carries (the
// database's own messages and SQL, a file's bytes, a box's text in the
// browser), each typed once here too, unanchored unless it says.
enum class TextPattern {
  ControlCharacter,      // a control character but a tab or a line end (PCRE's and VBScript's class)
  NotAscii,              // a byte or character outside ASCII
  Utf8Continuation,      // a UTF-8 continuation byte: counted off, a text's length in characters
  Utf16LowSurrogate,     // VBScript: the second half of a sign past U+FFFF, counted off the same way
  // VBScript: what a character adds to a text's length in UTF-8 bytes, a
  // byte past U+007F, another past U+07FF, and a surrogate pair, taken
  // for two such, two fewer.
  Utf16PastOneByte,
  Utf16PastTwoBytes,
  Utf16SurrogatePair,
  NotLetterOrDigit,      // a character but an ASCII letter or digit
  NotPrintableAscii,     // a byte outside printable ASCII (a Location header's, to be encoded)
  AbsoluteAddress,       // an address's start that makes it absolute: a scheme, a slash or a backslash
  CookieFolder,          // anchored: a folder path whose characters need no encoding in a cookie's Path
  JsBlankBox,            // JavaScript, anchored and between slashes: a box of blanks only
  JsEndSpaces,           // JavaScript: the spaces at either end of a text
  JsLeadingZeros,        // JavaScript: a number's zeros before its first other digit
  JsTrailingZeros,       // JavaScript: a fraction's zeros after its last other digit
  SqlQuotedText,         // an SQL text literal in single quotes, '' for a quote
  MySqlName,             // a name as MySQL quotes it (`a``b`), or a plain one
  AccessName,            // a name as Access quotes it ([a b]), or a plain one
  // The referring table in the database's refusal of a delete, group 1:
  // MySQL's "fails (`db`.`table`"; Access's (in a VBScript string, its
  // quotes doubled) "table 'name'".
  MySqlReferringTable,
  AccessReferringTableVb,
};
std::string textPattern(TextPattern pattern);

// The whole text in body: "^(...)$" around a body that may hold choices.
std::string anchoredChoices(const std::string& body);
// PHP: a text that starts with body.
std::string phpStartsWith(const std::string& body);
// A query of all of a table's columns ("SELECT * FROM" the name, whose
// pattern is name), perhaps with a WHERE whose text is group 2.
std::string selectAllPattern(const std::string& name);
// The character c as a pattern reads it literally: escaped if it is one of
// the characters a pattern gives a meaning (PCRE's between slashes, and
// VBScript's).
std::string literalInPattern(char c);

}  // namespace kelo
