// Field lists of a second table, for the Relations and Drop-down pages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "schema/schema_backend.h"

namespace kelo::schema {

struct SideTableFields {
  std::vector<std::string> names;      // column order
  std::vector<std::string> typeWords;  // adoTypeCategory of each, same order
};

// Names and type words of every column of `table`. All or nothing: throws
// SchemaError, so a caller never appends half a table.
SideTableFields readSideTableFields(SchemaBackend& backend, const std::string& table);

// Type word of one field of a linked table; nullopt when the table or the
// field does not exist or cannot be read (the caller records "unknown" so
// its lists stay parallel).
std::optional<std::string> linkedFieldType(SchemaBackend& backend, const std::string& table,
                                           const std::string& field);

}  // namespace kelo::schema
