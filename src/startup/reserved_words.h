#pragma once

#include <array>
#include <string_view>

namespace kelo {

// Field names the field reader warns about, compared upper-cased. Four end in
// a blank and two hold two words; they are kept exactly so.
inline constexpr std::array<std::string_view, 118> kReservedFieldNames{
    "NAME",       "STATE",       "LIST",        "FIELD",       "CLASS",      "LOCATION",    "ADD",
    "ALL",        "ALTER",       "AND",         "ANY",         "AS",         "ASC",         "AUTOINCREMENT",
    "AVA ",       "BETWEEN",     "BINARY",      "BIT",         "BOOLEAN",    "BY CREATE",   "BYTE ",
    "CALL",       "CHAR",        "CHARACTER",   "COLUMN",      "CONSTRAINT", "COUNT",       "COUNTER",
    "CURRENCY",   "DATABASE",    "DATE",        "DATETIME",    "DELETE",     "DESC",        "DISALLOW",
    "DISTINCT",   "DISTINCTROW", "DOUBLE",      "DROP",        "EXISTS",     "FROM",        "FLOAT",
    "FLOAT4",     "FLOAT8",      "FOREIGN",     "GENERAL",     "GROUP",      "GUID",        "HAVING ",
    "INNER",      "INSERT",      "IGNORE",      "IMP",         "IN",         "INDEX",       "INT",
    "INTEGER",    "INTEGER1",    "INTEGER2",    "INTEGER4",    "INTO",       "ISJOIN",      "KEY",
    "LEFT",       "LEVEL",       "LIKE",        "LOGICAL",     "LONG",       "LONGBINARY",  "LONGTEXTMAX",
    "MEMO",       "MIN",         "MOD",         "MONEY",       "NOT",        "NULL",        "NUMBER",
    "NUMERIC",    "OLEOBJECT",   "ON PIVOT",    "ORDER",       "OUTER",      "OS",          "OWNERACCESS",
    "PARAMETERS", "PERCENT ",    "REAL",        "REFERENCES",  "RIGHT",      "SELECT",      "SET",
    "SHORT",      "SINGLE",      "SMALLINT",    "SOME",        "STDEV",      "STDEVP",      "STRING",
    "SUM",        "TABLE",       "TABLEID",     "TEXT",        "TIME",       "TIMESTAMP",   "TOP",
    "TRANSFORM",  "UNION",       "UNIQUE",      "UPDATE",      "VALUE",      "VALUES",      "VAR",
    "VARBINARY",  "VARCHAR",     "VARP",        "WHERE",       "WITH",       "YESNO"};

}  // namespace kelo
