/*
 * Tests the model lookups by field name. getColumnType and getColumnNullability read the Fields
 * page's parallel lists, and getFieldLabel reads the Formatting page's entries. A name matches
 * only when it is exactly equal: letter case counts and nothing is trimmed. When a name is listed
 * twice the later entry wins, and a name that is not found gives "unknown". A label is the text
 * between the entry's first and second commas, kept untrimmed; an entry without a comma is
 * labelled with its own name.
 */
#include "model/lookups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/project_model.h"

namespace kelo {
namespace {

// A Fields page that lists `fields` with their type words and nullability.
void listFields(ProjectModel& m, std::vector<std::string> names, std::vector<std::string> types,
                std::vector<std::string> nullability) {
  // The three lists are parallel: the entries at one index describe one field.
  m.frmFields.chooseSearchColumns.setItems(std::move(names));
  m.frmFields.chooseSearchColumnTypes.setItems(std::move(types));
  m.frmFields.NullableList.setItems(std::move(nullability));
}

TEST(Lookups, ColumnTypeAndNullabilityByExactNameLastMatchWins) {
  ProjectModel m;
  listFields(m, {"id", "name", "price", "name", "born"}, {"numeric", "text", "numeric", "memo", "date"},
             {"Required", "Nullable", "Nullable", "Required", "Nullable"});
  struct Case {
    std::string field;
    std::string type;
    std::string nullability;
  };
  const std::vector<Case> cases = {
      {"id", "numeric", "Required"},
      {"price", "numeric", "Nullable"},
      {"name", "memo", "Required"},  // listed twice: the later entry
      {"ID", "unknown", "unknown"},  // letter case counts
      {"id ", "unknown", "unknown"},  // nothing is trimmed
      {"missing", "unknown", "unknown"},
      {"", "unknown", "unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("'" + c.field + "'");
    EXPECT_EQ(getColumnType(m, c.field), c.type);
    EXPECT_EQ(getColumnNullability(m, c.field), c.nullability);
  }
}

// A new model's lists are empty, so each lookup falls through to "unknown".
TEST(Lookups, EmptyFieldListsKnowNothing) {
  ProjectModel m;
  EXPECT_EQ(getColumnType(m, "id"), "unknown");
  EXPECT_EQ(getColumnNullability(m, "id"), "unknown");
  EXPECT_EQ(getFieldLabel(m, "id"), "unknown");
}

TEST(Lookups, FieldLabelIsTheSecondItemOfTheFieldsEntry) {
  struct Case {
    std::vector<std::string> entries;
    std::string field;
    std::string label;
  };
  // For example, "price,Price, in dollars" gives "Price", since the second comma ends the label.
  // "price ,Unit Price" does not match "price" because the blank stays part of the field name.
  const std::vector<Case> cases = {
      {{"price,Unit Price"}, "price", "Unit Price"},
      {{"price"}, "price", "price"},
      {{"price,Price, in dollars"}, "price", "Price"},
      {{"price, Price"}, "price", " Price"},
      {{"price,"}, "price", ""},
      {{"price,First", "name,Name", "price,Second"}, "price", "Second"},
      {{"Price,Unit Price"}, "price", "unknown"},
      {{"price ,Unit Price"}, "price", "unknown"},
      {{"name,Name"}, "price", "unknown"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entries.front() + " / " + c.field);
    ProjectModel m;
    m.frmFormatting.formattingList.setItems(c.entries);
    EXPECT_EQ(getFieldLabel(m, c.field), c.label);
  }
}

}  // namespace
}  // namespace kelo
