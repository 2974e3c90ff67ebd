// Table and column names written into generated SQL. A plain name (letters,
// digits and "_", not starting with a digit, and not a word the servers
// reserve such as "key" or "order") is written as it is; any other name is
// quoted for the project's server: `name` on MySQL, [name] on Access and SQL
// Server.
#pragma once

#include <string>
#include <string_view>

namespace kelo {

bool isPlainSqlName(std::string_view name);
std::string sqlName(std::string_view name, bool mysql);

// The same name inside the page's string literal that holds the SQL: a PHP
// double-quoted string (PHP pages speak to MySQL) or a VBScript string.
std::string phpSqlName(std::string_view name);
std::string vbSqlName(std::string_view name, bool mysql);

}  // namespace kelo
