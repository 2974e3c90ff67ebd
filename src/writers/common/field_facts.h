#pragma once

// What the page writers need to know about one field of the table, looked up
// once from the run options' lists (never from the wizard's controls). Every list membership is an exact,
// case-sensitive comparison of the field name with the list's items. Each
// page applies its own rule on top of these facts (the search form, for
// instance, takes the MySQL check-box list only in MySQL projects); nothing
// else lives here.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generate/name_escapes.h"
#include "model/column_default.h"
#include "model/column_nullability.h"
#include "model/lookups.h"

namespace kelo {

struct RunOptions;

// One look-up entry of the drop-down page whose drop-down field is the field.
struct LookupEntry {
  // Position of the entry in the drop-down page's list, from 0.
  std::size_t position = 0;
  DbName linkedTable;
  DbName valueField;
  DbName displayField;
};

// What a field holds, from its column type. A search range is no kind of
// its own: it is a modifier of any kind (see FieldFacts::rangeCount).
// Binary: bytes (BLOB, BINARY, GEOMETRY, an Access OLE Object), whatever
// the type word says; no page shows or writes them.
enum class FieldKind { Text, Memo, Numeric, Date, YesNo, Binary, Other };

FieldKind fieldKindOf(std::string_view typeWord);


// Why a field shows as a check box: the MySQL page lists it (MySQL
// databases), or it is a yes/no column (the other databases).
enum class CheckBoxRule { None, Listed, YesNo };

struct FieldFacts {
  DbName name;
  // "numeric", "text", "date", "memo", "boolean", a type number or "unknown".
  std::string typeWord;
  // The column's SQL type in lower case ("datetime", "blob"), empty or
  // "unknown" when the reader gave none.
  std::string sqlType;
  Nullability nullability = Nullability::Unknown;
  // What the database gives the column when an insert leaves it out.
  ColumnDefault columnDefault;
  // What the SQL type adds (columnStoreOf); DateTime and Time only for a
  // field of the date kind.
  ColumnStore store = ColumnStore::Plain;
  // The kind of typeWord (Binary for bytes), looked up once.
  FieldKind kind = FieldKind::Other;
  // The check-box rule (checkBoxIn) for the project's database.
  CheckBoxRule checkBox = CheckBoxRule::None;
  // The display label, "unknown" without a label entry: outside text in a
  // script string or an attribute.
  OutsideText label;
  // The author typed the label (it differs from the column's name it
  // starts as): the pages write it as HTML, as typed (typedLabel, the
  // author's own page code). See labelHtml.
  bool labelTyped = false;
  std::string typedLabel;
  // Index of the field's tooltip text in the search form's and in the
  // edit/add forms' tooltip lists: the last entry for the field whose text
  // differs from the field name. None: the field has no tooltip link.
  std::optional<std::size_t> searchTooltip;
  std::optional<std::size_t> formTooltip;
  // Every drop-down entry for the field, in list order.
  std::vector<LookupEntry> lookups;
  // How often the field stands in the search-range, currency, MySQL
  // check-box and MySQL memo lists. A writer that repeats its lines per
  // matching item reads the count; the others test for > 0.
  int rangeCount = 0;
  int currencyCount = 0;
  int mysqlCheckboxCount = 0;
  int mysqlMemoCount = 0;
  // The field is one of the chosen fields (the Fields page's detail list:
  // what the detail and edit pages show and the edit form posts).
  bool chosen = false;
  // The field holds rich text (the Formatting page's HTML area list): every
  // page shows it through the site's allow-list cleaner, the forms edit it
  // with the rich-text editor where its input is a text area, and the add
  // and update pages store a typed value as the cleaner leaves it, within
  // the most the cleaner reads. The one answer every page reads.
  bool richText = false;

  bool isText() const { return kind == FieldKind::Text; }
  bool isMemo() const { return kind == FieldKind::Memo; }
  bool isNumeric() const { return kind == FieldKind::Numeric; }
  bool isDate() const { return kind == FieldKind::Date; }
  bool isBoolean() const { return kind == FieldKind::YesNo; }
  bool isBinary() const { return kind == FieldKind::Binary; }
  // A date with its time of day, and a time alone.
  bool isDateTime() const { return isDate() && store == ColumnStore::DateTime; }
  bool isTimeOfDay() const { return isDate() && store == ColumnStore::Time; }
  bool isCheckBox() const { return checkBox != CheckBoxRule::None; }
  bool hasLookup() const { return !lookups.empty(); }
  bool isRange() const { return rangeCount > 0; }
  bool isCurrency() const { return currencyCount > 0; }
  bool inMysqlCheckboxList() const { return mysqlCheckboxCount > 0; }
  bool inMysqlMemoList() const { return mysqlMemoCount > 0; }

  // The check-box rule: a MySQL database's pages take their check boxes
  // from the MySQL page's list, the other databases' from the yes/no type.
  // PHP pages always speak to MySQL and ask for that rule whatever the
  // Load page chose.
  CheckBoxRule checkBoxIn(bool mysqlDatabase) const;
};

// What a page shows for a field no label was given: the word "unknown"
// (the search form, the results and detail pages, the forms' rows), or the
// column's name (the edit-update page's table of what was posted and what
// is stored).
enum class LabelFallback { Unknown, ColumnName };

// The field's label for HTML text: a label the author typed as it stands
// (the author writes the site: "Gross<br>Tonnage" breaks the line), one
// that is the column's name HTML-encoded, as the database gives the name;
// the fallback where no label was given. An attribute or a script string
// takes the label through its own routine.
std::string labelHtml(const FieldFacts& field, LabelFallback fallback);

// The facts of one field.
FieldFacts fieldFacts(const RunOptions& options, const DbName& field);

// The facts of every field named, in order: the lists are read once for
// them all.
std::vector<FieldFacts> fieldFactsOf(const RunOptions& options, const std::vector<DbName>& fields);

// The Fields page's lists: the search fields, the result columns and the
// chosen fields (the detail and form fields).
enum class FieldList { Search, Results, Chosen };
std::vector<FieldFacts> fieldFactsOf(const RunOptions& options, FieldList list);

}  // namespace kelo
