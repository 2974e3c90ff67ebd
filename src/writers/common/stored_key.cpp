/*
 * Decides how a table's key column travels between pages and SQL, and writes the PHP and VBScript
 * pieces for it. storedKeyOf picks the form through keyFormOf, turns bytes into text on an ASP run
 * whose server is not MySQL, and marks date and binary columns aliased. phpSelect and phpRowValue
 * then agree on the keloStoredKey alias. A key from a request goes through phpKeySqlValue, whose
 * form test turns a text of the wrong form into SQL NULL.
 */
#include "writers/common/stored_key.h"

#include <optional>

#include "generate/run_options.h"
#include "writers/common/field_facts.h"
#include "writers/common/value_patterns.h"

namespace kelo {

namespace {

// A prefix test, so "decimal(10,2)" and "double precision" both count; it is case-sensitive, so a
// type written in capitals matches none of these words.
bool isDecimalType(const std::string& sqlType) {
  for (const char* word : {"decimal", "numeric", "float", "double", "real", "money", "smallmoney", "currency"})
    if (sqlType.rfind(word, 0) == 0) return true;
  return false;
}

// The stored value's canonical text in SQL: bytes as HEX gives them.
std::string storedKeySql(const Printer& out, KeyForm form, const DbName& table, const DbName& column,
                         std::string_view contexts) {
  // With bytes, «table».«column» becomes HEX(«table».«column»), so the row carries hexadecimal
  // digits a link can hold.
  return Printer::filledAlone({{"table", out.inContexts(table, contexts)}, {"column", out.inContexts(column, contexts)}},
                              form == KeyForm::Bytes ? "HEX(«table».«column»)" : "«table».«column»");
}

// Bytes read back from the hexadecimal a page carries.
constexpr const char* kUnhex = "UNHEX('«value»')";

// The form a part's text must have; none for text, which any is.
std::optional<ValueForm> valueFormOf(KeyForm form) {
  switch (form) {
    case KeyForm::Whole: return ValueForm::WholeNumber;
    case KeyForm::Decimal: return ValueForm::DecimalNumber;
    case KeyForm::Date: return ValueForm::Date;
    case KeyForm::DateTime: return ValueForm::DateTime;
    case KeyForm::Bytes: return ValueForm::HexBytes;
    case KeyForm::Text: break;
  }
  return std::nullopt;
}

}  // namespace

KeyForm keyFormOf(const FieldFacts& facts, bool numeric) {
  if (facts.isBinary()) return KeyForm::Bytes;
  if (facts.isDateTime()) return KeyForm::DateTime;
  // Binary and date-time facts win first; a date counts only when the SQL type is exactly "date",
  // and any other falls on to the number and text tests.
  if (facts.isDate() && facts.sqlType == "date") return KeyForm::Date;
  // A number column is compared as a number whatever the box says: the
  // server would read "1' OR ..." or "1/1/2000" as the number 1.
  if (!numeric && !facts.isNumeric()) return KeyForm::Text;
  // For example "decimal(10,2)" gives Decimal, "int" gives Whole, and a "varchar(20)" with the
  // Numeric box ticked gives Whole as well.
  return isDecimalType(facts.sqlType) ? KeyForm::Decimal : KeyForm::Whole;
}

std::string phpKeyFormTest(KeyForm form, const std::string& expression) {
  if (const auto valueForm = valueFormOf(form)) return phpHasForm(*valueForm, expression);
  return Printer::filledAlone({{"value", expression}}, R"(«value» != "")");
}

// Numbers go in bare and dates in single quotes unescaped, since their patterns allow no quote;
// only text is escaped.
std::string phpCheckedKeySql(KeyForm form, const std::string& expression) {
  switch (form) {
    case KeyForm::Whole:
    case KeyForm::Decimal: return expression;
    case KeyForm::Date:
    case KeyForm::DateTime: return Printer::filledAlone({{"value", expression}}, R"("'" . «value» . "'")");
    case KeyForm::Bytes:
      // The expression is spliced in by closing and reopening the PHP string: $key gives "UNHEX('"
      // . $key . "')".
      return Printer::filledAlone({{"value", "\" . " + expression + " . \""}}, std::string("\"") + kUnhex + "\"");
    case KeyForm::Text: break;
  }
  return Printer::filledAlone({{"value", expression}}, R"("'" . mysql_real_escape_string(«value», $Link) . "'")");
}

// Text gets no test, so even an empty text becomes ''; every other form is tested first, e.g.
// Whole with $key gives (preg_match(...) ? $key : "NULL"), and NULL equals no row.
std::string phpKeySqlValue(KeyForm form, const std::string& expression) {
  if (form == KeyForm::Text) return phpCheckedKeySql(form, expression);
  return Printer::filledAlone({{"test", phpKeyFormTest(form, expression)}, {"sql", phpCheckedKeySql(form, expression)}},
                              R"((«test» ? «sql» : "NULL"))");
}

std::string phpStoredKeySql(const Printer& out, KeyForm form, const DbName& table, const DbName& column) {
  return storedKeySql(out, form, table, column, "sqlid,phpq");
}

std::string aspKeyFormPattern(KeyForm form) {
  const auto valueForm = valueFormOf(form);
  return valueForm ? valuePattern(*valueForm) : "";
}

std::string aspNumberKeyPattern(KeyForm form) {
  if (form == KeyForm::Decimal || form == KeyForm::Bytes) return aspKeyFormPattern(form);
  return aspKeyFormPattern(KeyForm::Whole);
}

bool aspCarriesHex(KeyForm form) { return form == KeyForm::Bytes; }

bool aspReadsKeyAsText(KeyForm form, Database database) {
  return database == Database::MySql && aspCarriesMoment(form);
}

std::string aspStoredKeySql(const Printer& out, KeyForm form, const DbName& table, const DbName& column) {
  return storedKeySql(out, form, table, column, "sqlid,vb");
}

// Replace from position 1, once, ignoring case: only the first "SELECT * FROM" gains the select
// text, e.g. "SELECT *, HEX(t.c) AS keloStoredKey FROM t"; a query without that phrase comes back
// unchanged.
std::string aspQueryAlsoReading(const std::string& query, const std::string& select) {
  return Printer::filledAlone({{"query", query}, {"select", select}},
                              R"(Replace(«query», "SELECT * FROM", "SELECT *«select» FROM", 1, 1, vbTextCompare))");
}

std::string aspCheckedKeySql(KeyForm form, const std::string& expression) {
  if (form != KeyForm::Bytes) return expression;
  return Printer::filledAlone({{"value", "\" & " + expression + " & \""}}, std::string("\"") + kUnhex + "\"");
}

bool aspCarriesMoment(KeyForm form) { return form == KeyForm::Date || form == KeyForm::DateTime; }

std::string aspStoredKeyText(KeyForm form, const std::string& value) {
  // value & "" turns a Null field into an empty string; a moment goes through keloStoredKey, with
  // True only for a date-time.
  if (!aspCarriesMoment(form)) return Printer::filledAlone({{"value", value}}, R"(«value» & "")");
  return Printer::filledAlone({{"value", value}, {"withTime", form == KeyForm::DateTime ? "True" : "False"}},
                              "keloStoredKey(«value», «withTime»)");
}

std::string StoredKey::phpSelect(const Printer& out) const {
  // Only an aliased key adds the column, and phpRowValue reads the alias in exactly that case.
  if (!aliased) return "";
  return Printer::filledAlone({{"sql", phpStoredKeySql(out, form, table, column)}}, ", «sql» AS keloStoredKey");
}

std::string StoredKey::phpRowValue(const Printer& out, const std::string& rowVariable) const {
  return Printer::filledAlone({{"row", rowVariable}, {"field", aliased ? "keloStoredKey" : out.inContexts(column, "php")}},
                              "«row»['«field»']");
}

StoredKey storedKeyOf(const RunOptions& options) {
  StoredKey key;
  key.table = options.table.name;
  key.column = options.table.uniqueKey;
  const FieldFacts facts = fieldFacts(options, key.column);
  key.form = keyFormOf(facts, options.table.keyNumeric);
  // Only MySQL spells HEX and UNHEX so.
  if (key.form == KeyForm::Bytes && !options.php() && options.sqlDialect() != Database::MySql) key.form = KeyForm::Text;
  // aliased follows the column's facts rather than key.form, so it stays set when bytes were
  // turned to text above.
  key.aliased = facts.isDate() || facts.isBinary();
  key.aspText = !options.php() && aspReadsKeyAsText(key.form, options.sqlDialect());
  return key;
}

}  // namespace kelo
