#include "writers/common/field_tests.h"

#include <gtest/gtest.h>

#include "generate/run_options.h"
#include "model/project_model.h"

namespace kelo {
namespace {

TEST(FieldTests, IsDetailFieldComparesWholeNamesExactly) {
  struct Case {
    std::vector<std::string> list;
    std::string name;
    bool expected;
  };
  const std::vector<Case> cases = {
      {{}, "price", false},
      {{}, "", false},
      {{"Price"}, "price", false},
      {{"price "}, "price", false},
      {{"id", "price"}, "price", true},
      {{"price", "id", "price"}, "price", true},
      {{"id", ""}, "", true},
      {{"id"}, "", false},
  };
  for (const auto& c : cases) {
    ProjectModel model;
    model.frmFields.fieldNamesList.setItems(c.list);
    EXPECT_EQ(isDetailField(readRunOptions(model), c.name), c.expected) << "\"" << c.name << "\"";
  }
}

}  // namespace
}  // namespace kelo
