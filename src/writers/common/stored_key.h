// A key part as the database knows it, never as a page shows it: every
// link, hidden field and session value carries a date as "YYYY-MM-DD", a
// date-time as "YYYY-MM-DD HH:MM:SS", a decimal as the server prints it and
// bytes as hexadecimal (read back with UNHEX), so a key shown in the
// project's date format, or bytes shown as a note of their size, still
// name their record. A part is checked for its form when it is read and
// compared in SQL as that type; a part of another form names no record.
#pragma once

#include <string>

#include "generate/name_escapes.h"
#include "generate/printer.h"

namespace kelo {

struct FieldFacts;
struct RunOptions;

enum class KeyForm { Text, Whole, Decimal, Date, DateTime, Bytes };

// The form of a key column from its facts; numeric: the Tables page's
// "Numeric" box (a number's form for a column of another type too).
KeyForm keyFormOf(const FieldFacts& facts, bool numeric);

// PHP: a condition true when the text in expression has the form.
std::string phpKeyFormTest(KeyForm form, const std::string& expression);
// PHP: the SQL value of the text in expression (a string of SQL): the
// number, the quoted date, UNHEX('…'), or the quoted and escaped text;
// NULL for a text not of the form, so it names no record.
std::string phpKeySqlValue(KeyForm form, const std::string& expression);
// The same for a text already found of the form.
std::string phpCheckedKeySql(KeyForm form, const std::string& expression);
// SQL (printed into a PHP double-quoted string): the stored value's
// canonical text, «table».«column» or HEX(«table».«column»).
std::string phpStoredKeySql(const Printer& out, KeyForm form, const DbName& table, const DbName& column);

// VBScript: the pattern of a part's text in its form ("" for text).
std::string aspKeyFormPattern(KeyForm form);
// VBScript: the pattern of a key the "Numeric" box calls a number: a
// decimal's with its fraction, any other's sign and digits; bytes' their
// hexadecimal.
std::string aspNumberKeyPattern(KeyForm form);

// ASP: a date key travels as year-month-day, a date-time one with its time,
// as PHP's links carry them (keloStoredKey, the site's kelo_stored_key.asp,
// which the page includes: aspStoredKeyIncluded); every other as its text.
// value: the VBScript expression of the stored value.
bool aspCarriesMoment(KeyForm form);
std::string aspStoredKeyText(KeyForm form, const std::string& value);
// ASP: bytes travel as hexadecimal, as on PHP's pages (MySQL's HEX and
// UNHEX; storedKeyOf gives another server's bytes as text).
bool aspCarriesHex(KeyForm form);
// ASP on MySQL: a date or date-time key is read as MySQL's text under
// keloStoredKey beside the record, so a link carries its fraction of a
// second (2024-03-05 13:45:07.123456): the driver's date keeps whole
// seconds, which name no such row.
bool aspReadsKeyAsText(KeyForm form, Database database);
// SQL (printed into a VBScript string): as phpStoredKeySql.
std::string aspStoredKeySql(const Printer& out, KeyForm form, const DbName& table, const DbName& column);
// VBScript: the query text in query (a statement starting "SELECT * FROM"
// the table) reading besides what select names (", «sql» AS «alias», ...",
// in a VBScript string).
std::string aspQueryAlsoReading(const std::string& query, const std::string& select);
// VBScript: the SQL value of a number's or bytes' text in expression,
// already found of the form: the number, or UNHEX('…').
std::string aspCheckedKeySql(KeyForm form, const std::string& expression);

// The project's key field as stored: whether the pages read it under an
// alias of its own (a date comes back formatted under its own name, bytes
// come back as a note), and how a PHP page reads and compares it.
struct StoredKey {
  DbName table;
  DbName column;
  KeyForm form = KeyForm::Text;
  // A shown date or bytes differ from the stored value: the query reads
  // the stored text as keloStoredKey besides.
  bool aliased = false;
  // ASP: the date read as MySQL's text under keloStoredKey
  // (aspReadsKeyAsText).
  bool aspText = false;

  // ", «stored text» AS keloStoredKey" for a PHP query, or "".
  std::string phpSelect(const Printer& out) const;
  // The key's canonical text in the fetched row rowVariable ($Row).
  std::string phpRowValue(const Printer& out, const std::string& rowVariable) const;
  // The SQL value of $key (or expression) and its test.
  std::string phpSql(const std::string& expression = "$key") const { return phpKeySqlValue(form, expression); }
  std::string phpTest(const std::string& expression = "$key") const { return phpKeyFormTest(form, expression); }
};

StoredKey storedKeyOf(const RunOptions& options);

}  // namespace kelo
