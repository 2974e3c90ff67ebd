/*
 * Checks how column types turn into type numbers and words. adoTypeCategory gives each number a
 * word. adoTypeFromOdbc and adoTypeFromAccess map driver type codes onto those numbers, and
 * nullabilityWord reads attribute bits. columnSqlType keeps a lowercased SQL type name, and
 * columnStoreOf sorts that name into a way of storing values. The mapping tests check both the
 * number and its word, so a code that maps to the right number but lands in the wrong word still
 * fails.
 */
#include "schema/type_mapping.h"

#include "model/lookups.h"

#include <gtest/gtest.h>
#include <sql.h>
#include <sqlext.h>

namespace kelo::schema {
namespace {

TEST(TypeMapping, EveryTypeNumberGetsItsWord) {
  const struct {
    int ado;
    const char* word;
  } cases[] = {
      {2, "numeric"},   {3, "numeric"},   {4, "numeric"},    {5, "numeric"},   {6, "numeric"},
      {14, "numeric"},  {16, "numeric"},  {17, "numeric"},   {18, "numeric"},  {19, "numeric"},
      {20, "numeric"},  {21, "numeric"},  {128, "numeric"},  {131, "numeric"}, {7, "date"},
      {133, "date"},    {134, "date"},    {135, "date"},     {8, "text"},      {129, "text"},
      {130, "text"},    {200, "text"},    {201, "text"},     {202, "text"},    {205, "text"},
      {203, "memo"},    {204, "memo"},    {11, "boolean"},   {0, "0"},         {9, "9"},
      {10, "10"},       {12, "12"},       {13, "13"},        {72, "72"},       {132, "132"},
      {1, "unknown"},   {64, "unknown"},  {136, "unknown"},  {139, "unknown"}, {-1, "unknown"},
      {206, "unknown"}, {8192, "unknown"},
  };
  // Numbers outside the known groups split two ways. 0, 9, 10, 12, 13, 72 and 132 come back as
  // their own digits. Others, including -1 and 8192, come back as "unknown".
  for (const auto& c : cases) {
    EXPECT_EQ(adoTypeCategory(c.ado), c.word) << "ADO type " << c.ado;
  }
}

TEST(TypeMapping, OnlyTheIsNullableBitMakesAFieldNullable) {
  // Only bit 0x20 decides. 0x24 and 0x60 contain it, so they are nullable. 0x40 alone is required,
  // and so is 0xFFFFFFDF, which has every bit except 0x20.
  EXPECT_EQ(nullabilityWord(0x20), "Nullable");
  EXPECT_EQ(nullabilityWord(0x24), "Nullable");
  EXPECT_EQ(nullabilityWord(0x60), "Nullable");
  EXPECT_EQ(nullabilityWord(0x40), "Required");  // "may be null" alone is not enough
  EXPECT_EQ(nullabilityWord(0), "Required");
  EXPECT_EQ(nullabilityWord(0xFFFFFFDFu), "Required");
  // A declared default makes a NOT NULL column one a form may leave empty.
  EXPECT_EQ(nullabilityWord(0, true), "Defaulted");
  // With a default set, a nullable column still reports "Nullable"; "Defaulted" appears only when
  // the bit is clear.
  EXPECT_EQ(nullabilityWord(0x20, true), "Nullable");
}

TEST(TypeMapping, OdbcTypesMapAsTheOdbcProviderDid) {
  const struct {
    int odbc;
    bool isUnsigned;
    int ado;
    const char* word;
  } cases[] = {
      {SQL_CHAR, false, 129, "text"},
      {SQL_VARCHAR, false, 200, "text"},
      {SQL_LONGVARCHAR, false, 201, "text"},  // MySQL TEXT stays "text"
      {SQL_WCHAR, false, 130, "text"},
      {SQL_WVARCHAR, false, 202, "text"},
      {SQL_WLONGVARCHAR, false, 203, "memo"},
      {SQL_DECIMAL, false, 131, "numeric"},
      {SQL_NUMERIC, false, 131, "numeric"},
      {SQL_SMALLINT, false, 2, "numeric"},
      {SQL_SMALLINT, true, 18, "numeric"},
      {SQL_INTEGER, false, 3, "numeric"},
      {SQL_INTEGER, true, 19, "numeric"},
      {SQL_REAL, false, 4, "numeric"},
      {SQL_FLOAT, false, 5, "numeric"},
      {SQL_DOUBLE, false, 5, "numeric"},
      {SQL_BIT, false, 11, "boolean"},
      {SQL_TINYINT, false, 16, "numeric"},
      {SQL_TINYINT, true, 17, "numeric"},
      {SQL_BIGINT, false, 20, "numeric"},
      {SQL_BIGINT, true, 21, "numeric"},
      {SQL_BINARY, false, 128, "numeric"},
      {SQL_VARBINARY, false, 204, "memo"},
      {SQL_LONGVARBINARY, false, 205, "text"},
      {SQL_TYPE_DATE, false, 133, "date"},
      {SQL_TYPE_TIME, false, 134, "date"},
      {SQL_TYPE_TIMESTAMP, false, 135, "date"},
      {SQL_GUID, false, 72, "72"},
      {-154, false, 0, "0"},  // SQL Server time: unknown to the old driver
      {-152, false, 0, "0"},  // xml
  };
  for (const auto& c : cases) {
    // The unsigned flag changes the number but not the word: SMALLINT gives 2 signed and 18
    // unsigned, both "numeric". The long and binary types split unevenly: LONGVARCHAR is "text"
    // but WLONGVARCHAR is "memo", and VARBINARY is "memo" but LONGVARBINARY is "text". Codes with
    // no mapping give 0, printed as "0".
    const int ado = adoTypeFromOdbc(c.odbc, c.isUnsigned);
    EXPECT_EQ(ado, c.ado) << "ODBC type " << c.odbc << (c.isUnsigned ? " unsigned" : "");
    EXPECT_EQ(adoTypeCategory(ado), c.word) << "ODBC type " << c.odbc;
  }
}

TEST(TypeMapping, OdbcNullabilityBecomesAttributeBits) {
  EXPECT_EQ(nullabilityWord(adoAttributesFromOdbcNullable(SQL_NULLABLE)), "Nullable");
  // SQL_NULLABLE sets the nullable bit and SQL_NO_NULLS sets none; SQL_NULLABLE_UNKNOWN yields
  // kAdoMayBeNull alone.
  EXPECT_EQ(nullabilityWord(adoAttributesFromOdbcNullable(SQL_NO_NULLS)), "Required");
  EXPECT_EQ(adoAttributesFromOdbcNullable(SQL_NULLABLE_UNKNOWN), kAdoMayBeNull);
}

TEST(TypeMapping, AccessTypesMapAsJetReportedThem) {
  const struct {
    int colType;
    bool fixed;
    int ado;
    const char* word;
  } cases[] = {
      {0x01, true, 11, "boolean"},  {0x02, true, 17, "numeric"},  {0x03, true, 2, "numeric"},
      {0x04, true, 3, "numeric"},   {0x05, true, 6, "numeric"},   {0x06, true, 4, "numeric"},
      {0x07, true, 5, "numeric"},   {0x08, true, 7, "date"},      {0x09, true, 128, "numeric"},
      {0x09, false, 204, "memo"},   {0x0a, false, 202, "text"},   {0x0b, false, 205, "text"},
      {0x0c, false, 203, "memo"},   {0x0f, true, 72, "72"},       {0x10, true, 131, "numeric"},
      {0x12, false, 0, "0"},
  };
  for (const auto& c : cases) {
    // Column code 0x09 depends on the fixed flag: fixed gives 128 ("numeric") and variable gives
    // 204 ("memo"). Code 0x12 has no mapping and gives 0.
    const int ado = adoTypeFromAccess(c.colType, c.fixed);
    EXPECT_EQ(ado, c.ado) << "Access type " << c.colType;
    EXPECT_EQ(adoTypeCategory(ado), c.word) << "Access type " << c.colType;
  }
}

// The SQL type kept beside the type word: what tells a date and time, a
// time or bytes apart where the type word cannot.
TEST(TypeMapping, SqlTypesTellDateTimesTimesAndBytesApart) {
  struct Case {
    int adoType;
    std::string typeName;
    std::string kept;
    ColumnStore store;
  };
  // The kept name is lowercased ("TIMESTAMP" gives "timestamp"). Numbers 128 and 204 are kept as
  // "binary" when the name is "timestamp" or empty, so that type 128 counts as Bytes, not
  // DateTime. Number 3 with no name keeps "". "date" stays Plain, while "time" becomes Time.
  const Case cases[] = {
      {135, "datetime", "datetime", ColumnStore::DateTime},
      {135, "TIMESTAMP", "timestamp", ColumnStore::DateTime},
      {133, "date", "date", ColumnStore::Plain},
      {134, "time", "time", ColumnStore::Time},
      {7, "Date/Time", "date/time", ColumnStore::DateTime},
      {205, "blob", "blob", ColumnStore::Bytes},
      {205, "geometry", "geometry", ColumnStore::Bytes},
      {204, "varbinary", "varbinary", ColumnStore::Bytes},
      {128, "binary", "binary", ColumnStore::Bytes},
      {205, "OLE Object", "ole object", ColumnStore::Bytes},
      // SQL Server's rowversion is called timestamp: bytes, not a date.
      {128, "timestamp", "binary", ColumnStore::Bytes},
      {204, "", "binary", ColumnStore::Bytes},
      {201, "text", "text", ColumnStore::Plain},
      {200, "varchar", "varchar", ColumnStore::Plain},
      {3, "", "", ColumnStore::Plain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeName + " " + std::to_string(c.adoType));
    const std::string kept = columnSqlType(c.adoType, c.typeName);
    EXPECT_EQ(kept, c.kept);
    // The store is decided from the kept name alone, so any number-based adjustment must already
    // be in it.
    EXPECT_EQ(columnStoreOf(kept), c.store);
  }
}

}  // namespace
}  // namespace kelo::schema
