// The names a page hands out for its columns: each column's variable and
// posted name, and the names made from them (a range's upper box and its
// variable, the picture's variable). No two are the same, whatever the
// columns are called: not when one column is named like another's derived
// name, nor when the names differ in letter case only (VBScript and ASP's
// Request tell no case apart). Two columns of a table never differ in
// case alone: the databases compare column names without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/text.h"
#include "generate/form_names.h"
#include "generate/page_names.h"
#include "generate/run_options.h"
#include "generate/page_variable_names.h"
#include "generate/vbscript_names.h"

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
    {"a total beside columns named like its names", {"price", "priceTotal", "priceQuery", "priceRecordset"}},
    {"the same, in other letter case", {"Price", "PRICETOTAL", "pricequery", "kf_priceTotal"}},
    {"a total's encoded names spelled out", {"unit price", "kf_unit_20priceTotal", "unit priceTotal"}},
    {"a record page's columns", {"key", "first name", "kf_x", "x[1]", "kf_key", "keyold", "kf_keyold"}},
    {"names a look-up's display text and a posted copy make",
     {"price", "priceold", "price_selected", "kf_price_selected", "pricetotal", "updatefield"}},
    {"names too long for VBScript once encoded",
     {std::string(70, '#'), std::string(71, '#'), std::string(70, '#') + "x"}},
};

// A page family's names: its own names and how it asks for a column's.
struct Family {
  const char* what;
  std::vector<std::string> own;
  // Asks names for every column of the set and returns each, by what it
  // names.
  std::multimap<std::string, std::string> (*handOut)(PageNames& names, const std::vector<std::string>& columns);
};

void add(std::multimap<std::string, std::string>& out, const std::string& name, const std::string& what) {
  out.emplace(name, what);
}

// The search, results and detail pages: a column's variable, its range's
// upper bound, its picture and its total.
std::multimap<std::string, std::string> sharedPageNames(PageNames& names, const std::vector<std::string>& columns) {
  std::multimap<std::string, std::string> out;
  names.columns(namesOf(columns));
  for (const auto& column : columns) {
    add(out, names.variable(column), column + "'s variable");
    add(out, names.rangeUpperVariable(column), column + "'s upper bound's variable");
    add(out, names.pictureVariable(column), column + "'s picture's variable");
    const TotalNames& total = names.totals(column);
    add(out, total.total, column + "'s total");
    add(out, total.query, column + "'s total's query");
    add(out, total.recordset, column + "'s total's recordset");
  }
  return out;
}

// A record page: a column's variable, ASP's copy of a posted date and a
// look-up's display text, asked after every column has its variable.
std::multimap<std::string, std::string> recordPageNames(PageNames& names, const std::vector<std::string>& columns) {
  std::multimap<std::string, std::string> out;
  names.columns(namesOf(columns));
  for (const auto& column : columns) add(out, names.variable(column), column + "'s variable");
  for (const auto& column : columns) {
    add(out, names.extra(names.variable(column) + "old"), column + "'s posted copy");
    add(out, names.extra(column + "_selected"), column + "'s display text");
  }
  return out;
}

const std::vector<Family> kFamilies = {
    {"the search, results and detail pages", {}, sharedPageNames},
    {"a record page", {"key", "Query", "updatefield", "pricetotal_selected"}, recordPageNames},
};

TEST(FieldNamesTest, NoTwoNamesAPageHandsOutAreTheSame) {
  for (const auto& set : kColumnSets) {
    SCOPED_TRACE(set.what);
    for (const Family& family : kFamilies) {
      SCOPED_TRACE(family.what);
      for (ScriptLanguage language : {ScriptLanguage::Php, ScriptLanguage::VbScript}) {
        const bool vb = language == ScriptLanguage::VbScript;
        const auto key = [&](const std::string& name) { return vb ? lowerAscii(name) : name; };
        PageNames names(language, family.own);
        names.reservePrefix("kelo");
        std::multimap<std::string, std::string> all;
        for (const auto& [name, what] : family.handOut(names, set.columns)) {
          EXPECT_TRUE(vb ? isPlainVbScriptName(name, 255) : isPlainPhpName(name)) << name << " is " << what;
          all.emplace(key(name), name + ", " + what);
        }
        for (const auto& own : family.own) all.emplace(key(own), own + ", the page's own");
        for (auto it = all.begin(); it != all.end(); ++it)
          EXPECT_EQ(all.count(it->first), 1U) << it->second << (vb ? " (VBScript)" : " (PHP)");
        // No name made from a column is one a column keeps as its variable.
        for (const auto& column : set.columns) {
          if (names.variable(column) != column) continue;
          const auto range = all.equal_range(key(column));
          for (auto it = range.first; it != range.second; ++it)
            EXPECT_EQ(it->second, column + ", " + column + "'s variable");
        }
      }
    }
    // Posted names: ASP's Request reads them without letter case.
    std::multimap<std::string, std::string> posted;
    for (const auto& column : set.columns) {
      posted.emplace(lowerAscii(PageNames::posted(column)), column);
      posted.emplace(lowerAscii(PageNames::postedUpper(column)), column + "'s upper box");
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
    for (ScriptLanguage language : {ScriptLanguage::Php, ScriptLanguage::VbScript}) {
      EXPECT_EQ(scriptVariableName(c.column, language), c.variable);
      PageNames names = PageNames::sharedPages(language);
      EXPECT_EQ(names.variable(c.column), c.variable);
    }
    EXPECT_EQ(postedFieldName(c.column), c.posted);
    EXPECT_EQ(PageNames::posted(c.column), c.posted);
  }
  PageNames php = PageNames::sharedPages(ScriptLanguage::Php);
  EXPECT_EQ(php.rangeUpperVariable("price"), "price_range2");
  EXPECT_EQ(php.totals("price").total, "priceTotal");
  EXPECT_EQ(postedUpperFieldName("price"), "price_range2");
  EXPECT_EQ(postedUpperFieldName("dog name"), "kf_dog_20name_range2");
  EXPECT_EQ(PageNames::sharedPages(ScriptLanguage::VbScript).pictureVariable("photo"), "img_photo");
}

}  // namespace

// A column named like a parameter a page reads for itself (in any letter
// case: ASP's Request tells none apart) is posted and asked for under its
// encoded name, which is no page's parameter; a range's upper box neither.
TEST(FieldNamesTest, NoColumnPostsUnderAPageParameter) {
  for (ParameterPage page : {ParameterPage::SearchForm, ParameterPage::SearchResults, ParameterPage::Detail,
                             ParameterPage::RecordForms, ParameterPage::RecordChanges}) {
    const auto parameters = PageParameters::of(page);
    ASSERT_FALSE(parameters.empty());
    for (std::string_view parameter : parameters) {
      std::string upper(parameter);
      for (char& c : upper) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
      for (const std::string& column : {std::string(parameter), upper, lowerAscii(parameter)}) {
        SCOPED_TRACE(column);
        const std::string posted = PageNames::posted(column);
        EXPECT_EQ(posted, kfEncodedName(column));
        for (std::string_view other : PageParameters::all()) {
          EXPECT_FALSE(equalIgnoringCase(posted, other));
          EXPECT_FALSE(equalIgnoringCase(PageNames::postedUpper(column), other));
        }
      }
    }
  }
  // No column posts under a name the record pages' templates print, nor
  // under one a declared prefix starts: each is a parameter the pages
  // read, or starts with "kelo", which a posted name never keeps.
  for (const auto& [name, value] : PageParameters::templateNames()) {
    SCOPED_TRACE(name);
    const auto all = PageParameters::all();
    EXPECT_TRUE(std::find(all.begin(), all.end(), value) != all.end() || value.starts_with("kelo"));
    EXPECT_NE(PageNames::posted(DbName{value}), value);
  }
  for (const auto& declared : PageParameters::declared()) {
    if (!declared.prefix) continue;
    const std::string prefix(declared.name);
    EXPECT_FALSE(PageNames::posted(DbName{prefix + "x"}).starts_with(prefix)) << prefix;
  }
  // A column named like none keeps its name.
  EXPECT_EQ(PageNames::posted("screens"), "screens");
  EXPECT_EQ(PageNames::posted("keys"), "keys");
}

}  // namespace kelo
