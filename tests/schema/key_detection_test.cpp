#include "schema/key_detection.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kelo::schema {
namespace {

// A column as a provider reports it; nullopt facts are null values.
ColumnInfo col(std::optional<std::string> base, std::optional<bool> autoIncrement,
               std::optional<bool> key) {
  ColumnInfo c;
  c.name = base.value_or("");
  c.baseName = std::move(base);
  c.autoIncrement = autoIncrement;
  c.keyColumn = key;
  return c;
}

TypeLookup types(std::map<std::string, std::string> words) {
  return [words](const std::string& field) {
    const auto it = words.find(field);
    return it == words.end() ? std::string("unknown") : it->second;
  };
}

const TypeLookup kTypes = types({{"id", "numeric"}, {"code", "text"}, {"n", "numeric"},
                                 {"a", "numeric"}, {"b", "numeric"}});

TEST(DetectKeyFields, AutoIncrementKeyOfANewProject) {
  const auto d = detectKeyFields({col("id", true, true), col("name", false, false)}, true, kTypes);
  EXPECT_EQ(d.uniqueKey, "id");
  EXPECT_EQ(d.keyNumeric, true);
  EXPECT_TRUE(d.tickAutoNumber);
  EXPECT_EQ(d.autonumberField, "id");
  EXPECT_FALSE(d.compositeKey);
}

TEST(DetectKeyFields, KeyColumnWithoutAutoIncrementLeavesTheTicksAlone) {
  const auto d = detectKeyFields({col("code", false, true), col("label", false, false)}, true, kTypes);
  EXPECT_EQ(d.uniqueKey, "code");
  EXPECT_EQ(d.keyNumeric, std::nullopt);
  EXPECT_FALSE(d.tickAutoNumber);
  EXPECT_EQ(d.autonumberField, "");
}

TEST(DetectKeyFields, AKeyOfNumbersTheDatabaseDoesNotNumberIsNumeric) {
  const auto d = detectKeyFields({col("n", false, true), col("label", false, false)}, true, kTypes);
  EXPECT_EQ(d.uniqueKey, "n");
  EXPECT_EQ(d.keyNumeric, true);
  EXPECT_FALSE(d.tickAutoNumber);
  // An opened project keeps its own choice.
  EXPECT_EQ(detectKeyFields({col("n", false, true)}, false, kTypes).keyNumeric, std::nullopt);
}

TEST(DetectKeyFields, LastWriteWinsAcrossColumns) {
  // The auto-increment column comes after the key: it becomes the key.
  auto d = detectKeyFields({col("code", false, true), col("n", true, false)}, true, kTypes);
  EXPECT_EQ(d.uniqueKey, "n");
  EXPECT_EQ(d.keyNumeric, true);
  EXPECT_EQ(d.autonumberField, "n");
  // The key comes after the auto-increment column: it replaces the key, the
  // ticks stay as the auto-increment column left them.
  d = detectKeyFields({col("n", true, false), col("code", false, true)}, true, kTypes);
  EXPECT_EQ(d.uniqueKey, "code");
  EXPECT_EQ(d.keyNumeric, true);
  EXPECT_TRUE(d.tickAutoNumber);
  EXPECT_EQ(d.autonumberField, "n");
  // Two auto-increment columns: the last one is named.
  d = detectKeyFields({col("id", true, false), col("n", true, false)}, false, kTypes);
  EXPECT_EQ(d.autonumberField, "n");
}

TEST(DetectKeyFields, NullValuesAreSkippedAndTheNameCarriesOver) {
  // The second column has no base name: its key flag belongs to "id".
  auto d = detectKeyFields({col("id", false, false), col(std::nullopt, false, true)}, true, kTypes);
  EXPECT_EQ(d.uniqueKey, "id");
  // Null flags change nothing.
  d = detectKeyFields({col("id", std::nullopt, std::nullopt)}, true, kTypes);
  EXPECT_EQ(d.uniqueKey, std::nullopt);
  EXPECT_EQ(d.autonumberField, "");
  // An auto-numbered column without a base name is the last named one; a
  // name after it does not take it over.
  d = detectKeyFields({col("id", false, false), col(std::nullopt, true, std::nullopt), col("x", false, false)},
                      true, kTypes);
  EXPECT_EQ(d.autonumberField, "id");
  EXPECT_EQ(d.uniqueKey, "id");
}

TEST(DetectKeyFields, LoadedProjectKeepsItsKeyButLearnsTheAutoNumberField) {
  const auto d = detectKeyFields({col("id", true, true)}, false, kTypes);
  EXPECT_EQ(d.uniqueKey, std::nullopt);
  EXPECT_EQ(d.keyNumeric, std::nullopt);
  EXPECT_FALSE(d.tickAutoNumber);
  EXPECT_EQ(d.autonumberField, "id");
}

TEST(DetectKeyFields, CompositeKeyPreselectsNothing) {
  const auto d = detectKeyFields({col("a", false, true), col("b", false, true), col("q", false, false)},
                                 true, kTypes);
  EXPECT_TRUE(d.compositeKey);
  EXPECT_EQ(d.uniqueKey, std::nullopt);
  EXPECT_EQ(d.keyNumeric, std::nullopt);
  EXPECT_FALSE(d.tickAutoNumber);
  // Not a notice a loaded project needs: its key is its own.
  EXPECT_FALSE(detectKeyFields({col("a", false, true), col("b", false, true)}, false, kTypes)
                   .compositeKey);
}

CatalogInfo catalogOf(std::vector<std::string> pk) {
  CatalogInfo c;
  c.pkColumns = std::move(pk);
  c.nullable = {{"id", false}, {"code", false}, {"name", true}, {"a", false}, {"b", false}};
  return c;
}

TEST(ReadAccessKeyInfo, PrimaryKeyOfANewProject) {
  auto info = readAccessKeyInfo(catalogOf({"code"}), true, "", {"id", "code", "name"}, kTypes);
  EXPECT_EQ(info.uniqueKey, "code");
  EXPECT_FALSE(info.keyNumeric);
  EXPECT_TRUE(info.untickAutoNumber);
  EXPECT_EQ(info.nullableList, (std::vector<std::string>{"Required", "Required", "Nullable"}));

  info = readAccessKeyInfo(catalogOf({"id"}), true, "", {"name", "id"}, kTypes);
  EXPECT_EQ(info.uniqueKey, "id");
  EXPECT_TRUE(info.keyNumeric);
  EXPECT_FALSE(info.untickAutoNumber);
  EXPECT_EQ(info.nullableList, (std::vector<std::string>{"Nullable", "Required"}));
}

TEST(ReadAccessKeyInfo, LoadedProjectKeepsItsKeyAndRecomputesNumeric) {
  const auto info = readAccessKeyInfo(catalogOf({"code"}), false, "id", {"id"}, kTypes);
  EXPECT_EQ(info.uniqueKey, std::nullopt);
  EXPECT_TRUE(info.keyNumeric);
}

TEST(ReadAccessKeyInfo, CompositeOrMissingKey) {
  auto info = readAccessKeyInfo(catalogOf({"a", "b"}), true, "", {"a", "b"}, kTypes);
  EXPECT_TRUE(info.compositeKey);
  EXPECT_EQ(info.uniqueKey, std::nullopt);
  EXPECT_FALSE(info.keyNumeric);  // no key: nothing is numeric
  EXPECT_TRUE(info.untickAutoNumber);

  info = readAccessKeyInfo(catalogOf({}), true, "id", {"id"}, kTypes);
  EXPECT_EQ(info.uniqueKey, std::nullopt);
  EXPECT_FALSE(info.compositeKey);
  EXPECT_TRUE(info.keyNumeric);  // the property pass's key stands
}

TEST(ReadAccessKeyInfo, UnknownTableLeavesNullabilityEmpty) {
  const auto info = readAccessKeyInfo(std::nullopt, true, "code", {"id", "code"}, kTypes);
  EXPECT_EQ(info.uniqueKey, std::nullopt);
  EXPECT_FALSE(info.keyNumeric);
  EXPECT_TRUE(info.nullableList.empty());
}

// The columns a page names one row by: the catalog's key where an Access
// file has one, else the marked columns once each, in column order (a
// column without a base name counts for the last one named).
TEST(PrimaryKeyColumns, TheCatalogOrTheMarkedColumns) {
  struct Case {
    const char* what;
    TableSchema schema;
    std::vector<std::string> key;
  };
  const auto catalog = [](std::vector<std::string> key) {
    CatalogInfo info;
    info.pkColumns = std::move(key);
    return info;
  };
  const std::vector<Case> cases = {
      {"no key", {{col("a", false, false), col("b", false, false)}, std::nullopt, std::nullopt}, {}},
      {"one column", {{col("id", true, true), col("name", false, false)}, std::nullopt, std::nullopt}, {"id"}},
      {"two columns", {{col("emp", false, true), col("from", false, true), col("pay", false, false)}, std::nullopt, std::nullopt},
       {"emp", "from"}},
      {"a column without a base name", {{col("a", false, true), col(std::nullopt, false, true)}, std::nullopt, std::nullopt}, {"a"}},
      {"the catalog's key", {{col("a", false, false), col("b", false, false)}, catalog({"b", "a"}), std::nullopt}, {"b", "a"}},
  };
  for (const auto& c : cases) EXPECT_EQ(primaryKeyColumns(c.schema), c.key) << c.what;
}

}  // namespace
}  // namespace kelo::schema
