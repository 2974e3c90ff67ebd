// Type numbers and type words of database columns.
//
// Every column type reaches the rest of the wizard as an ADO data type number
// (the numbering project files and page writers grew up with) and from there
// as one type word. Both the project's own table and side tables go through
// adoTypeCategory, so type words of two tables compare as plain text.
#pragma once

#include <cstdint>
#include <string>

namespace kelo::schema {

// ADO field attribute bits that the readers look at.
inline constexpr std::uint32_t kAdoIsNullable = 0x20;
inline constexpr std::uint32_t kAdoMayBeNull = 0x40;

// "numeric", "text", "date", "memo", "boolean"; the number itself for 0, 9,
// 10, 12, 13, 72 and 132; "unknown" for anything else. The odd entries
// (128 numeric, 201 and 205 text, 204 memo) are intended: generated pages
// quote values by these words and old projects depend on them.
std::string adoTypeCategory(int adoType);

// "Nullable" when the adFldIsNullable bit is set; else "Defaulted" for a
// column with a declared default (a form may leave it empty: the database
// fills it in), else "Required".
std::string nullabilityWord(std::uint32_t attributes, bool hasDefault = false);

// ADO number an ODBC result column of this concise SQL type maps to, as the
// OLE DB provider for ODBC numbers them; 0 for types it has no number for.
int adoTypeFromOdbc(int odbcConciseType, bool isUnsigned);

// ODBC SQL_DESC_NULLABLE value to ADO attribute bits.
std::uint32_t adoAttributesFromOdbcNullable(int odbcNullable);

// ADO number of an Access column type (libmdb col_type), as the Jet provider
// reports it. Binary columns are adBinary when fixed, adVarBinary otherwise.
int adoTypeFromAccess(int accessColType, bool isFixed);

// The name of an Access column type as Access's table design shows it
// ("Date/Time", "OLE Object", "Binary"); empty for the types no page tells
// apart by their name.
std::string accessTypeName(int accessColType);

// The column's SQL type as the wizard keeps it beside its type word: the
// type's name in lower case, or "binary" for a column whose values are
// bytes (ADO 128, 204, 205) under a name that does not say so (SQL
// Server's rowversion "timestamp", say). Empty when the name is unknown.
std::string columnSqlType(int adoType, const std::string& typeName);

}  // namespace kelo::schema
