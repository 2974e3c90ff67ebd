#include "model/lookups.h"

#include "model/labels_tooltips.h"
#include "model/project_model.h"
#include "base/text.h"

namespace kelo {

namespace {

// Entry i of `values` for the last entry of the field list equal to `field`.
std::string parallelLookup(const ListBox& names, const ListBox& values, std::string_view field) {
  std::string result = "unknown";
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names.item(i) == field) result = i < values.size() ? values.item(i) : std::string();
  return result;
}

}  // namespace

std::string getColumnType(const ProjectModel& model, std::string_view field) {
  return parallelLookup(model.frmFields.chooseSearchColumns, model.frmFields.chooseSearchColumnTypes, field);
}

std::string getColumnSqlType(const ProjectModel& model, std::string_view field) {
  return parallelLookup(model.frmFields.chooseSearchColumns, model.frmFields.columnSqlTypes, field);
}

ColumnStore columnStoreOf(std::string_view sqlType) {
  static constexpr std::string_view kDateTimes[] = {"datetime", "timestamp", "datetime2", "smalldatetime",
                                                    "datetimeoffset", "date/time"};
  static constexpr std::string_view kBytes[] = {
      "binary", "varbinary", "blob", "tinyblob", "mediumblob", "longblob", "long varbinary", "image",
      "ole object", "geometry", "point", "linestring", "polygon", "multipoint", "multilinestring",
      "multipolygon", "geometrycollection", "geography", "bytea", "long binary"};
  for (const std::string_view name : kDateTimes)
    if (sqlType == name) return ColumnStore::DateTime;
  if (sqlType == "time") return ColumnStore::Time;
  for (const std::string_view name : kBytes)
    if (sqlType == name) return ColumnStore::Bytes;
  return ColumnStore::Plain;
}

std::string getColumnNullability(const ProjectModel& model, std::string_view field) {
  return parallelLookup(model.frmFields.chooseSearchColumns, model.frmFields.NullableList, field);
}

std::string getColumnDefaultItem(const ProjectModel& model, std::string_view field) {
  return parallelLookup(model.frmFields.chooseSearchColumns, model.frmFields.columnDefaults, field);
}

std::string getFieldLabel(const ProjectModel& model, std::string_view field) {
  std::string result = "unknown";
  for (const FieldLabel& entry : fieldLabelsOf(model.frmFormatting.formattingList))
    if (entry.field == field) result = entry.label;
  return result;
}

}  // namespace kelo
