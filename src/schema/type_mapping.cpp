#include "schema/type_mapping.h"

#include <algorithm>
#include <cctype>

#include "model/lookups.h"

#include <sql.h>
#include <sqlext.h>

namespace kelo::schema {

std::string adoTypeCategory(int adoType) {
  switch (adoType) {
    case 2: case 3: case 4: case 5: case 6: case 14: case 16: case 17:
    case 18: case 19: case 20: case 21: case 128: case 131:
      return "numeric";
    case 7: case 133: case 134: case 135:
      return "date";
    case 8: case 129: case 130: case 200: case 201: case 202: case 205:
      return "text";
    case 203: case 204:
      return "memo";
    case 11:
      return "boolean";
    case 0: case 9: case 10: case 12: case 13: case 72: case 132:
      return std::to_string(adoType);
    default:
      return "unknown";
  }
}

std::string nullabilityWord(std::uint32_t attributes, bool hasDefault) {
  if ((attributes & kAdoIsNullable) != 0) return "Nullable";
  return hasDefault ? "Defaulted" : "Required";
}

int adoTypeFromOdbc(int odbcConciseType, bool isUnsigned) {
  switch (odbcConciseType) {
    case SQL_CHAR: return 129;
    case SQL_VARCHAR: return 200;
    case SQL_LONGVARCHAR: return 201;
    case SQL_WCHAR: return 130;
    case SQL_WVARCHAR: return 202;
    case SQL_WLONGVARCHAR: return 203;
    case SQL_DECIMAL:
    case SQL_NUMERIC: return 131;
    case SQL_SMALLINT: return isUnsigned ? 18 : 2;
    case SQL_INTEGER: return isUnsigned ? 19 : 3;
    case SQL_REAL: return 4;
    case SQL_FLOAT:
    case SQL_DOUBLE: return 5;
    case SQL_BIT: return 11;
    case SQL_TINYINT: return isUnsigned ? 17 : 16;
    case SQL_BIGINT: return isUnsigned ? 21 : 20;
    case SQL_BINARY: return 128;
    case SQL_VARBINARY: return 204;
    case SQL_LONGVARBINARY: return 205;
    case SQL_TYPE_DATE: return 133;
    case SQL_TYPE_TIME: return 134;
    case SQL_TYPE_TIMESTAMP: return 135;
    case SQL_GUID: return 72;
    default: return 0;
  }
}

std::uint32_t adoAttributesFromOdbcNullable(int odbcNullable) {
  switch (odbcNullable) {
    case SQL_NULLABLE: return kAdoIsNullable | kAdoMayBeNull;
    case SQL_NULLABLE_UNKNOWN: return kAdoMayBeNull;
    default: return 0;
  }
}

int adoTypeFromAccess(int accessColType, bool isFixed) {
  // libmdb's col_type codes; spelled out so this file needs no mdbtools.h.
  switch (accessColType) {
    case 0x01: return 11;                   // Yes/No
    case 0x02: return 17;                   // Byte
    case 0x03: return 2;                    // Integer
    case 0x04: return 3;                    // Long Integer
    case 0x05: return 6;                    // Currency
    case 0x06: return 4;                    // Single
    case 0x07: return 5;                    // Double
    case 0x08: return 7;                    // Date/Time
    case 0x09: return isFixed ? 128 : 204;  // Binary
    case 0x0a: return 202;                  // Text
    case 0x0b: return 205;                  // OLE Object
    case 0x0c: return 203;                  // Memo, Hyperlink
    case 0x0f: return 72;                   // Replication ID
    case 0x10: return 131;                  // Decimal
    default: return 0;                      // complex (attachments, multi-value)
  }
}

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
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool bytes = adoType == 128 || adoType == 204 || adoType == 205;
  if (!bytes) return name;
  return columnStoreOf(name) == ColumnStore::Bytes ? name : "binary";
}

}  // namespace kelo::schema
