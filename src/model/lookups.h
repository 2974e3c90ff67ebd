#pragma once

#include <string>
#include <string_view>

namespace kelo {

class ProjectModel;

// Facts about a field of the chosen table, looked up by its exact name in the
// Fields and Formatting pages' lists as they stand; the last matching entry
// wins, and a field without an entry is "unknown".
std::string getColumnType(const ProjectModel& model, std::string_view field);
// The column's SQL type in lower case ("datetime", "blob"); "unknown" as
// above, empty when the reader had no name for it.
std::string getColumnSqlType(const ProjectModel& model, std::string_view field);
// What a column's SQL type adds to its type word: a date that holds a
// time of day too (DATETIME, TIMESTAMP, Access's Date/Time), a time alone,
// or bytes (BLOB, BINARY, GEOMETRY and the other spatial types, an Access
// OLE Object). Plain for every other type and for an unknown one.
enum class ColumnStore { Plain, DateTime, Time, Bytes };
ColumnStore columnStoreOf(std::string_view sqlType);

std::string getColumnNullability(const ProjectModel& model, std::string_view field);
// The columnDefaults item of the field (columnDefaultOfItem reads it).
std::string getColumnDefaultItem(const ProjectModel& model, std::string_view field);
std::string getFieldLabel(const ProjectModel& model, std::string_view field);

}  // namespace kelo
