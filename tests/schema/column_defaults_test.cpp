/*
 * Checks how a catalogue's default text becomes a ColumnDefault kind and text under the MySql,
 * Odbc and Access spellings. Also checks that columnDefaultItem and columnDefaultOfItem round-trip
 * every kind.
 */
#include "schema/column_defaults.h"

#include <gtest/gtest.h>

namespace kelo::schema {
namespace {

using Kind = ColumnDefault::Kind;

// Each catalogue's spelling of a default: a literal's value comes out
// unquoted, an expression as written, a NULL default is none.
TEST(ColumnDefaults, EachCataloguesSpellingIsRead) {
  // The text is optional, and nullopt stands for a catalogue that reports no default at all.
  const struct {
    std::optional<std::string> text;
    DefaultSpelling spelling;
    Kind kind;
    const char* value;
  } cases[] = {
      {std::nullopt, DefaultSpelling::MySql, Kind::None, ""},
      {"NULL", DefaultSpelling::MySql, Kind::None, ""},
      {"'NULL'", DefaultSpelling::MySql, Kind::Literal, "NULL"},
      {"0.0000", DefaultSpelling::MySql, Kind::Literal, "0.0000"},
      {"-3", DefaultSpelling::MySql, Kind::Literal, "-3"},
      {"'0.0000'", DefaultSpelling::MySql, Kind::Literal, "0.0000"},
      {"'abc'", DefaultSpelling::MySql, Kind::Literal, "abc"},
      {"''", DefaultSpelling::MySql, Kind::Literal, ""},
      {"'it''s'", DefaultSpelling::MySql, Kind::Literal, "it's"},
      {"'a\\\\b'", DefaultSpelling::MySql, Kind::Literal, "a\\b"},
      {"'2000-01-31'", DefaultSpelling::MySql, Kind::Literal, "2000-01-31"},
      {"current_timestamp()", DefaultSpelling::MySql, Kind::Expression, "current_timestamp()"},
      {"CURRENT_TIMESTAMP", DefaultSpelling::MySql, Kind::Expression, "CURRENT_TIMESTAMP"},
      {"(1 + 2)", DefaultSpelling::MySql, Kind::Expression, "(1 + 2)"},
      {"concat('a','b')", DefaultSpelling::MySql, Kind::Expression, "concat('a','b')"},
      {"'a' 'b'", DefaultSpelling::MySql, Kind::Expression, "'a' 'b'"},
      {"((0))", DefaultSpelling::Odbc, Kind::Literal, "0"},
      {"('abc')", DefaultSpelling::Odbc, Kind::Literal, "abc"},
      {"(N'it''s')", DefaultSpelling::Odbc, Kind::Literal, "it's"},
      {"('a\\b')", DefaultSpelling::Odbc, Kind::Literal, "a\\b"},
      {"(getdate())", DefaultSpelling::Odbc, Kind::Expression, "getdate()"},
      {"(NULL)", DefaultSpelling::Odbc, Kind::None, ""},
      {"", DefaultSpelling::Access, Kind::None, ""},
      {"0", DefaultSpelling::Access, Kind::Literal, "0"},
      {"\"say \"\"hi\"\"\"", DefaultSpelling::Access, Kind::Literal, "say \"hi\""},
      {"=Now()", DefaultSpelling::Access, Kind::Expression, "Now()"},
      {"Date()", DefaultSpelling::Access, Kind::Expression, "Date()"},
  };
  // value_or("(none)") labels the failure message when the case has no text.
  for (const auto& c : cases) {
    // The cases trace the rules. In MySql a bare NULL gives None, but a quoted 'NULL' gives the
    // literal NULL. Doubled quotes collapse to one. Two adjacent quoted strings are an expression.
    // Odbc strips every pair of outer parentheses and an N prefix, and keeps a single backslash.
    // Access reads an empty text as None and drops a leading "=".
    const ColumnDefault read = columnDefaultOf(c.text, c.spelling);
    EXPECT_EQ(read.kind, c.kind) << c.text.value_or("(none)");
    EXPECT_EQ(read.text, c.value) << c.text.value_or("(none)");
  }
}

// The list item the Fields page keeps reads back as it was written.
TEST(ColumnDefaults, TheListItemReadsBack) {
  // Each kind, including Numbered with empty text, must survive being written as a list item and
  // read back.
  for (const ColumnDefault& d : {ColumnDefault{}, ColumnDefault{Kind::Literal, "it's: a, b"},
                                 ColumnDefault{Kind::Literal, ""}, ColumnDefault{Kind::Expression, "uuid()"},
                                 ColumnDefault{Kind::Numbered, {}}})
    EXPECT_EQ(columnDefaultOfItem(columnDefaultItem(d)), d) << columnDefaultItem(d);
  // Item text that columnDefaultOfItem does not recognise reads as the default-constructed value,
  // which is no default.
  EXPECT_EQ(columnDefaultOfItem("something newer"), ColumnDefault{});
}

}  // namespace
}  // namespace kelo::schema
