/*
 * Converts column types reported by ODBC drivers and by Access files into ADO type numbers, then
 * turns ADO numbers into the type words and SQL type names the pages keep. A reader maps its
 * source's type with adoTypeFromOdbc or adoTypeFromAccess, and ODBC nullability with
 * adoAttributesFromOdbcNullable. It then passes the results to adoTypeCategory, nullabilityWord
 * and columnSqlType.
 */
#include "schema/type_mapping.h"

#include <algorithm>
#include <cctype>

#include "base/ado_types.h"
#include "model/lookups.h"

#include <sql.h>
#include <sqlext.h>

namespace kelo::schema {

std::string adoTypeCategory(int adoType) {
  switch (adoType) {
    case ado::kSmallInt: case ado::kInteger: case ado::kSingle: case ado::kDouble: case ado::kCurrency:
    case ado::kDecimal: case ado::kTinyInt: case ado::kUnsignedTinyInt: case ado::kUnsignedSmallInt:
    case ado::kUnsignedInt: case ado::kBigInt: case ado::kUnsignedBigInt: case ado::kBinary: case ado::kNumeric:
      return "numeric";
    case ado::kDate: case ado::kDbDate: case ado::kDbTime: case ado::kDbTimeStamp:
      return "date";
    case ado::kBstr: case ado::kChar: case ado::kWChar: case ado::kVarChar: case ado::kLongVarChar:
    case ado::kVarWChar: case ado::kLongVarBinary:
      return "text";
    case ado::kLongVarWChar: case ado::kVarBinary:
      return "memo";
    case ado::kBoolean:
      return "boolean";
    case ado::kEmpty: case ado::kIDispatch: case ado::kError: case ado::kVariant: case ado::kIUnknown:
    case ado::kGuid: case ado::kUserDefined:
      // These types come back as the number in decimal digits, never as one of the five words. The
      // mappers below return ado::kEmpty for a column they cannot map, so such a column gets a
      // word made of digits, not "unknown".
      return std::to_string(adoType);
    default:
      return "unknown";
  }
}

std::string nullabilityWord(std::uint32_t attributes, bool hasDefault) {
  // The nullable bit wins over a default: attributes 0x60 with hasDefault true still give
  // "Nullable". The may-be-null bit alone does not count, so a column reported as
  // SQL_NULLABLE_UNKNOWN reads as "Required" or "Defaulted".
  if ((attributes & kAdoIsNullable) != 0) return "Nullable";
  return hasDefault ? "Defaulted" : "Required";
}

int adoTypeFromOdbc(int odbcConciseType, bool isUnsigned) {
  switch (odbcConciseType) {
    case SQL_CHAR: return ado::kChar;
    case SQL_VARCHAR: return ado::kVarChar;
    case SQL_LONGVARCHAR: return ado::kLongVarChar;
    case SQL_WCHAR: return ado::kWChar;
    case SQL_WVARCHAR: return ado::kVarWChar;
    case SQL_WLONGVARCHAR: return ado::kLongVarWChar;
    // Decimal and numeric share ado::kNumeric, so both read as "numeric".
    case SQL_DECIMAL:
    case SQL_NUMERIC: return ado::kNumeric;
    // The unsigned flag changes only the four integer types and is ignored for every other type.
    case SQL_SMALLINT: return isUnsigned ? ado::kUnsignedSmallInt : ado::kSmallInt;
    case SQL_INTEGER: return isUnsigned ? ado::kUnsignedInt : ado::kInteger;
    case SQL_REAL: return ado::kSingle;
    case SQL_FLOAT:
    case SQL_DOUBLE: return ado::kDouble;
    case SQL_BIT: return ado::kBoolean;
    case SQL_TINYINT: return isUnsigned ? ado::kUnsignedTinyInt : ado::kTinyInt;
    case SQL_BIGINT: return isUnsigned ? ado::kUnsignedBigInt : ado::kBigInt;
    case SQL_BINARY: return ado::kBinary;
    case SQL_VARBINARY: return ado::kVarBinary;
    case SQL_LONGVARBINARY: return ado::kLongVarBinary;
    case SQL_TYPE_DATE: return ado::kDbDate;
    case SQL_TYPE_TIME: return ado::kDbTime;
    case SQL_TYPE_TIMESTAMP: return ado::kDbTimeStamp;
    case SQL_GUID: return ado::kGuid;
    default: return ado::kEmpty;
  }
}

std::uint32_t adoAttributesFromOdbcNullable(int odbcNullable) {
  switch (odbcNullable) {
    // SQL_NULLABLE sets both bits, while SQL_NO_NULLS or any other value sets neither.
    case SQL_NULLABLE: return kAdoIsNullable | kAdoMayBeNull;
    case SQL_NULLABLE_UNKNOWN: return kAdoMayBeNull;
    default: return 0;
  }
}

int adoTypeFromAccess(int accessColType, bool isFixed) {
  // libmdb's col_type codes; spelled out so this file needs no mdbtools.h.
  switch (accessColType) {
    case 0x01: return ado::kBoolean;                             // Yes/No
    case 0x02: return ado::kUnsignedTinyInt;                     // Byte
    case 0x03: return ado::kSmallInt;                            // Integer
    case 0x04: return ado::kInteger;                             // Long Integer
    case 0x05: return ado::kCurrency;                            // Currency
    case 0x06: return ado::kSingle;                              // Single
    case 0x07: return ado::kDouble;                              // Double
    case 0x08: return ado::kDate;                                // Date/Time
    // Binary is the only code that reads isFixed.
    case 0x09: return isFixed ? ado::kBinary : ado::kVarBinary;  // Binary
    case 0x0a: return ado::kVarWChar;                            // Text
    case 0x0b: return ado::kLongVarBinary;                       // OLE Object
    case 0x0c: return ado::kLongVarWChar;                        // Memo, Hyperlink
    case 0x0f: return ado::kGuid;                                // Replication ID
    case 0x10: return ado::kNumeric;                             // Decimal
    default: return ado::kEmpty;                                 // complex (attachments, multi-value)
  }
}

// Only three codes have a name here, and every other code, Text and Memo included, gives an empty
// string.
std::string accessTypeName(int accessColType) {
  switch (accessColType) {
    case 0x08: return "Date/Time";
    case 0x09: return "Binary";
    case 0x0b: return "OLE Object";
    default: return {};
  }
}

std::string columnSqlType(int adoType, const std::string& typeName) {
  std::string name = typeName;
  // Each byte is passed through unsigned char because std::tolower is undefined for negative char
  // values.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool bytes = adoType == ado::kBinary || adoType == ado::kVarBinary || adoType == ado::kLongVarBinary;
  if (!bytes) return name;
  // Non-byte types keep their lower-cased name, so "VARCHAR" becomes "varchar". A byte type keeps
  // its name only when columnStoreOf files it under Bytes, and otherwise becomes "binary".
  return columnStoreOf(name) == ColumnStore::Bytes ? name : "binary";
}

}  // namespace kelo::schema
