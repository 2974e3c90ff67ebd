// The names a page hands out for its columns: each column's variable and
// posted name, and the names made from them (a range's upper box and its
// variable, the picture's variable). No two are the same, whatever the
// columns are called: not when one column is named like another's derived
// name, nor when the names differ in letter case only (VBScript and ASP's
// Request tell no case apart). Two columns of a table never differ in
// case alone: the databases compare column names without it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/text.h"
#include "writers/common/form_names.h"
#include "writers/common/page_variable_names.h"

namespace kelo {
namespace {

struct ColumnSet {
  const char* what;
  std::vector<std::string> columns;
};

const std::vector<ColumnSet> kColumnSets = {
    {"a ranged column beside its upper box's name", {"price", "price_range2"}},
    {"the same, in other letter case", {"Price", "PRICE_RANGE2"}},
    {"a picture beside its variable's name", {"photo", "img_photo"}},
    {"the same, in other letter case", {"Photo", "IMG_PHOTO"}},
    {"an encoded name beside a name spelled like it", {"x[1]", "kf_x_5b1_5d", "kf_x", "x"}},
    {"non-plain names with their derived names spelled out",
     {"first name", "first name_range2", "img_first name", "kf_first_20name", "kf_first_20name_range2",
      "img_kf_first_20name"}},
    {"derived names of derived names", {"a", "a_range2", "a_range2_range2", "img_a", "img_img_a", "img_a_range2"}},
    {"names the pages keep for themselves", {"key", "kf_key", "f_key", "keloToken", "submit", "this", "Response"}},
};

// Every name the column set gets in language, by what it names.
std::multimap<std::string, std::string> handedOut(const std::vector<std::string>& columns, ScriptLanguage language) {
  const bool vb = language == ScriptLanguage::VbScript;
  const auto key = [&](const std::string& name) { return vb ? lowerAscii(name) : name; };
  std::multimap<std::string, std::string> names;
  for (const auto& column : columns) {
    names.emplace(key(scriptVariableName(column, language)), column + "'s variable");
    names.emplace(key(rangeUpperVariableName(column, language)), column + "'s upper bound's variable");
    names.emplace(key(pictureVariableName(column, language)), column + "'s picture's variable");
  }
  return names;
}

TEST(FieldNamesTest, NoTwoNamesAPageHandsOutAreTheSame) {
  for (const auto& set : kColumnSets) {
    SCOPED_TRACE(set.what);
    for (ScriptLanguage language : {ScriptLanguage::Php, ScriptLanguage::VbScript}) {
      const auto names = handedOut(set.columns, language);
      for (auto it = names.begin(); it != names.end(); ++it)
        EXPECT_EQ(names.count(it->first), 1U) << it->first << " is " << it->second;
    }
    // Posted names: ASP's Request reads them without letter case.
    std::multimap<std::string, std::string> posted;
    for (const auto& column : set.columns) {
      posted.emplace(lowerAscii(postedFieldName(column)), column);
      posted.emplace(lowerAscii(postedUpperFieldName(column)), column + "'s upper box");
    }
    for (auto it = posted.begin(); it != posted.end(); ++it)
      EXPECT_EQ(posted.count(it->first), 1U) << it->first << " is posted for " << it->second;
  }
}

// Only a name that could meet a derived one changes: every other column
// keeps the names it always had, and the derived names are as before.
TEST(FieldNamesTest, OnlyNamesSpelledLikeDerivedOnesChange) {
  struct Case {
    std::string column;
    std::string variable;
    std::string posted;
  };
  const std::vector<Case> cases = {
      {"price", "price", "price"},
      {"first name", "kf_first_20name", "kf_first_20name"},
      {"rangeprice", "rangeprice", "rangeprice"},
      {"imgphoto", "imgphoto", "imgphoto"},
      {"price_range2", "kf_price__range2", "kf_price__range2"},
      {"Price_RANGE2", "kf_Price__RANGE2", "kf_Price__RANGE2"},
      {"img_photo", "kf_img__photo", "img_photo"},
      {"IMG_photo", "kf_IMG__photo", "IMG_photo"},
      {"kf_x", "kf_kf__x", "kf_kf__x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    for (ScriptLanguage language : {ScriptLanguage::Php, ScriptLanguage::VbScript})
      EXPECT_EQ(scriptVariableName(c.column, language), c.variable);
    EXPECT_EQ(postedFieldName(c.column), c.posted);
  }
  EXPECT_EQ(rangeUpperVariableName("price", ScriptLanguage::Php), "price_range2");
  EXPECT_EQ(postedUpperFieldName("price"), "price_range2");
  EXPECT_EQ(postedUpperFieldName("dog name"), "kf_dog_20name_range2");
  EXPECT_EQ(pictureVariableName("photo", ScriptLanguage::VbScript), "img_photo");
}

}  // namespace
}  // namespace kelo
