// A column's declared default as the database's catalogue writes it, read
// into a value the pages can use: a literal's value, or an expression the
// database works out on each insert.
#pragma once

#include <optional>
#include <string>

#include "model/column_default.h"

namespace kelo::schema {

// How the catalogue writes a default.
enum class DefaultSpelling {
  // MySQL and MariaDB (information_schema's COLUMN_DEFAULT, SQLColumns'
  // COLUMN_DEF): MariaDB 10.2.7 and later quote a text or date literal
  // ('abc', 'it''s', 'a\\b') and write a number bare (0.0000), an
  // expression bare (current_timestamp(), (1 + 2)) and no default as the
  // bare word NULL. MySQL writes a text literal bare, so one reads as an
  // expression there: the form does not show it, the database still gives it.
  MySql,
  // Other ODBC sources (SQL Server's COLUMN_DEF): the text in brackets,
  // ((0)), ('abc'), (N'abc'), (getdate()).
  Odbc,
  // Access's Default Value property: "abc", 0, Now(), =Date().
  Access,
};

// nullopt or empty text: no default.
ColumnDefault columnDefaultOf(const std::optional<std::string>& text, DefaultSpelling spelling);

}  // namespace kelo::schema
