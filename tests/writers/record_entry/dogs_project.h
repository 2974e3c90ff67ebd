// The dogs project the record page tests start from: an auto-numbered
// numeric key, a required name, a date, an optional price, a look-up of the
// breed, a yes/no field, a rich-text memo, an optional owner, a "loginID"
// and a colour.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/generation_fixture.h"
#include "writers/support/php_check.h"

namespace kelo::testing {

inline kelo::testing::ExpectedFile expectedPage(const std::string& name) {
  return expectedText(std::filesystem::path(KELO_EXPECTED_DIR) / name);
}

struct DogsProject : GenerationFixture {
  DogsProject() {
    auto& m = model;
    m.frmDesign.companyName.setText("Acme ");
    m.frmTables.tableName.setText("dogs");
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.keyNumeric.setValue(1);
    m.frmTables.autoNumberKey.setValue(1);
    m.frmTables.orderby.setText("name");
    m.frmFields.chooseSearchColumns.setItems(
        {"id", "name", "born", "price", "breed_id", "vaccinated", "notes", "owner", "loginID", "colour"});
    m.frmFields.chooseSearchColumnTypes.setItems(
        {"numeric", "text", "date", "numeric", "numeric", "boolean", "memo", "text", "numeric", "text"});
    m.frmFields.NullableList.setItems({"Required", "Required", "Nullable", "Nullable", "Required", "Required",
                                       "Nullable", "Nullable", "Required", "Required"});
    m.frmFormatting.formattingList.setItems({"id,Dog No", "name,Name", "born,Born", "price,Price",
                                             "breed_id,Breed", "vaccinated,Vaccinated", "notes,Notes",
                                             "owner,Owner", "colour,Colour"});
    m.frmFormatting.editFormattingList.setItems(
        {"name,The dog's call name", "price", "price,price", "born,Day of birth", "born,Birthday"});
    m.frmFormatting.tooltipAlignList.setItems({"Left Align", "Right Align", "Center Align", "Float Align"});
    m.frmFormatting.tooltipAlignList.setListIndex(1);
    m.frmFormatting.chosenDateFormat.setText("MM/DD/YYYY");
    m.frmDropDown.selectedDropDownList.setItems({"breed_id,breeds,id,breed", "breed_id,kinds,id,kind",
                                                 "loginID,login,id,user", "colour,colours,code,label"});
    m.frmFormatting.TwoColForms.addItem("Search Form", false);
    m.frmFormatting.TwoColForms.addItem("Detail", false);
    m.frmFormatting.TwoColForms.addItem("Edit Detail", false);
    m.frmFormatting.TwoColForms.addItem("Add Form", false);
  }

  // php -l finds the written page sound (when PHP is installed).
  void expectPhpParses(const std::string& fileName) const {
    if (!phpInstalled()) return;
    EXPECT_EQ(phpSyntaxError(dir / fileName), "") << fileName;
  }

  // Adds a column the Fields page lists.
  void addColumn(const std::string& name, const std::string& type, const std::string& nullability) {
    model.frmFields.chooseSearchColumns.addItem(name);
    model.frmFields.chooseSearchColumnTypes.addItem(type);
    model.frmFields.NullableList.addItem(nullability);
  }
};

}  // namespace kelo::testing
