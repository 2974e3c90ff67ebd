// The detail page's fields hold their generators: wherever the page's facts
// are moved, each field and look-up reads its own field's facts and its
// kind's answers from the generator the facts' own table hands out.
#include "writers/detail/detail_facts.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

#include "support/generation_fixture.h"

namespace kelo {
namespace {

// No copy of the page's facts can hold a field that reads another copy's
// generator, and no field stands without one.
static_assert(!std::is_copy_constructible_v<DetailFacts>);
static_assert(!std::is_copy_assignable_v<DetailFacts>);
static_assert(std::is_nothrow_move_constructible_v<FieldGeneratorTable>);
static_assert(!std::is_default_constructible_v<DetailField>);
static_assert(!std::is_default_constructible_v<DetailLookup>);

struct DetailFactsTest : ::testing::Test, testing::GenerationFixture {
  DetailFactsTest() {
    auto& m = model;
    m.frmTables.tableName.setText("dogs");
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.keyNumeric.setValue(1);
    m.frmFields.chooseSearchColumns.setItems({"id", "name", "born", "price", "notes", "website", "loginID", "coat"});
    m.frmFields.chooseSearchColumnTypes.setItems({"numeric", "text", "date", "numeric", "memo", "text", "text", "numeric"});
    m.frmFormatting.formattingList.setItems({"name,Call Name", "coat,Coat"});
    m.frmFields.chosenCurrencyList.setItems({"price"});
    m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
    m.frmOptions.hyperlinkField.setText("website");
    // A look-up on the hyperlink or on "loginID" shows no linked text; the
    // name's second entry is not the one shown.
    m.frmDropDown.selectedDropDownList.setItems({"name,registry,call name,registered_name",
                                                 "website,sites,url,title", "loginID,users,id,login",
                                                 "coat,coats,code,wording", "name,kennels,dog,kennel"});
    setDetailFields({"id", "name", "born", "price", "notes", "website", "loginID", "coat"});
  }
};

// What the page adds to each field, and the look-up place it shows.
struct ExpectedField {
  const char* name;
  const char* label;
  bool richText;
  bool currency;
  bool hyperlink;
  bool hidden;
  std::optional<std::size_t> lookup;
};

const std::vector<ExpectedField> kFields = {
    {"id", "unknown", false, false, false, false, std::nullopt},
    {"name", "Call Name", false, false, false, false, 0},
    {"born", "unknown", false, false, false, false, std::nullopt},
    {"price", "unknown", false, true, false, false, std::nullopt},
    {"notes", "unknown", true, false, false, false, std::nullopt},
    {"website", "unknown", false, false, true, false, std::nullopt},
    {"loginID", "unknown", false, false, false, true, std::nullopt},
    {"coat", "Coat", false, false, false, false, 1},
};

// Where the facts end up after they are built: each way returns the facts
// to read, kept alive by the store it is given.
using Build = std::function<DetailFacts()>;
using Holder = std::function<const DetailFacts&(const Build& build, std::vector<DetailFacts>& store)>;

const std::vector<std::pair<const char*, Holder>> kHolders = {
    {"moved into a new value",
     [](const Build& build, std::vector<DetailFacts>& store) -> const DetailFacts& {
       store.push_back(build());
       return store.back();
     }},
    {"moved again as the vector holding it grows",
     [](const Build& build, std::vector<DetailFacts>& store) -> const DetailFacts& {
       store.push_back(build());
       for (int i = 0; i < 9; ++i) store.emplace_back();
       return store.front();
     }},
    {"assigned over facts with generators of their own",
     [](const Build& build, std::vector<DetailFacts>& store) -> const DetailFacts& {
       store.push_back(build());
       DetailFacts built = build();
       store.back() = std::move(built);
       return store.back();
     }},
};

TEST_F(DetailFactsTest, EachFieldReadsItsOwnGeneratorWhereverTheFactsAreMoved) {
  for (const bool php : {true, false}) {
    usePhp(php);
    for (const auto& [how, hold] : kHolders) {
      SCOPED_TRACE(std::string(php ? "PHP, " : "ASP, ") + how);
      std::vector<DetailFacts> store;
      const DetailFacts& facts = hold([this] { return detailFacts(run); }, store);
      ASSERT_EQ(facts.fields.size(), kFields.size());
      for (std::size_t i = 0; i < kFields.size(); ++i) {
        const ExpectedField& want = kFields[i];
        const DetailField& field = facts.fields[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(field.name(), DbName{want.name});
        // The very generator of the table these facts hold, not a copy.
        EXPECT_EQ(&field.generator(), &facts.generators[DbName{want.name}]);
        EXPECT_EQ(labelHtml(field.facts(), LabelFallback::Unknown), want.label);
        EXPECT_EQ(field.richText(), want.richText);
        EXPECT_EQ(field.currency, want.currency);
        EXPECT_EQ(field.hyperlink, want.hyperlink);
        EXPECT_EQ(field.hidden, want.hidden);
        EXPECT_EQ(field.lookup, want.lookup);
      }
      ASSERT_EQ(facts.lookups.size(), 2u);
      EXPECT_EQ(&facts.lookups[0].generator(), &facts.fields[1].generator());
      EXPECT_EQ(facts.lookups[0].entry().linkedTable, DbName{"registry"});
      EXPECT_EQ(facts.lookups[0].entry().displayField, DbName{"registered_name"});
      EXPECT_EQ(&facts.lookups[1].generator(), &facts.fields[7].generator());
      EXPECT_EQ(facts.lookups[1].entry().valueField, DbName{"code"});
      // A kind's answer, asked of the field's generator: the memo keeps
      // its line breaks, the text does not.
      EXPECT_TRUE(facts.fields[4].generator().showsLineBreaks());
      EXPECT_FALSE(facts.fields[1].generator().showsLineBreaks());
    }
  }
}

// A field listed twice is one field of the page: both places hold its one
// generator.
TEST_F(DetailFactsTest, AFieldListedTwiceHoldsOneGenerator) {
  setDetailFields({"name", "price", "name"});
  const DetailFacts facts = detailFacts(run);
  ASSERT_EQ(facts.fields.size(), 3u);
  EXPECT_EQ(&facts.fields[0].generator(), &facts.fields[2].generator());
  EXPECT_NE(&facts.fields[0].generator(), &facts.fields[1].generator());
  EXPECT_EQ(facts.fields[2].lookup, std::optional<std::size_t>(1));
}

}  // namespace
}  // namespace kelo
