// The schema readers against the real Access test files, read in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "model/labels_tooltips.h"
#include "model/lookups.h"
#include "model/project_model.h"
#include "schema/field_reader.h"
#include "schema/side_readers.h"
#include "schema/table_list.h"
#include "support/scripted_dialogs.h"
#include "support/required_part.h"

namespace kelo::schema {
namespace {

using Names = std::vector<std::string>;

// Points the model at nwind.mdb in the test data directory as an Access project. KELO_MISSING_PART
// reports when the file is absent.
class AccessReaders : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(std::filesystem::path(KELO_TESTDATA_DIR) / "nwind.mdb"))
      KELO_MISSING_PART("nwind.mdb is not in " << KELO_TESTDATA_DIR);
    model.frmLoad.accessOption.select();
    model.frmDatabase.dirText.setText(KELO_TESTDATA_DIR);
    model.frmDatabase.fileText.setText("nwind.mdb");
  }
  // Builds a fresh context over the same model and dialogs on each call, with a real backend
  // opener.
  SchemaReaderContext context() { return {model, dialogs, realBackendOpener(), {}}; }

  ProjectModel model;
  kelo::testing::ScriptedDialogs dialogs;
};

TEST_F(AccessReaders, ANewProjectsKeyComesFromTheCatalogAndACompositeKeyPreselectsNone) {
  model.frmLoad.newProjectCheck.setValue(1);
  ASSERT_TRUE(loadTableList(context()).listed);
  const Names& tables = model.frmTables.tables.items();
  ASSERT_NE(std::find(tables.begin(), tables.end(), "Customers"), tables.end());
  ASSERT_NE(std::find(tables.begin(), tables.end(), "Order Details"), tables.end());
  // Dialogs from the listing are dropped, so later checks see only those of the field reader.
  dialogs.shown.clear();

  // The list index is the table's position in the listed order.
  model.frmTables.tables.setListIndex(static_cast<int>(
      std::find(tables.begin(), tables.end(), "Customers") - tables.begin()));
  ASSERT_TRUE(loadTableFields(context(), true).ok);
  EXPECT_EQ(model.frmTables.uniqueKey.text(), "CustomerID");
  EXPECT_FALSE(model.frmTables.keyNumeric.ticked());
  EXPECT_FALSE(model.frmTables.autoNumberKey.ticked());
  EXPECT_EQ(getColumnType(model, "CustomerID"), "text");
  // One nullability entry for each field read.
  EXPECT_EQ(model.frmFields.NullableList.size(), model.frmFields.chooseSearchColumns.size());

  model.frmTables.tables.setListIndex(static_cast<int>(
      std::find(tables.begin(), tables.end(), "Order Details") - tables.begin()));
  dialogs.shown.clear();
  ASSERT_TRUE(loadTableFields(context(), true).ok);
  // "Order Details" has a composite key, so no key is filled in, and the last dialog is the
  // composite-key notice for it.
  EXPECT_EQ(model.frmTables.uniqueKey.text(), "");
  EXPECT_FALSE(model.frmTables.keyNumeric.ticked());
  ASSERT_FALSE(dialogs.shown.empty());
  EXPECT_EQ(dialogs.shown.back().prompt, compositeKeyNotice("Order Details"));
}

TEST_F(AccessReaders, SavedChoicesComeBackAfterTheTableListRereadsTheTable) {
  model.frmTables.tableName.setText("Products");
  model.frmTables.uniqueKey.setText("ProductID");
  // "NoSuchField" names no column of Products, so only the first two entries come back ticked, in
  // mirror order.
  model.frmFields.searchColumnsList.setItems({"UnitPrice", "ProductName", "NoSuchField"});
  model.frmFormatting.projectDisplayFields.setItems({"UnitPrice,Price each"});
  model.frmFormatting.projectDisplayFieldsEF.setItems({"UnitPrice,Per unit, before tax"});
  ASSERT_TRUE(loadTableList(context()).listed);
  EXPECT_EQ(rereadChosenTable(context()), 0);
  const auto& search = model.frmFields.SearchColumnsCheckList.items();
  ASSERT_GE(search.size(), 3u);
  EXPECT_EQ(search[0].text, "UnitPrice");
  EXPECT_TRUE(search[0].checked);
  EXPECT_EQ(search[1].text, "ProductName");
  EXPECT_TRUE(search[1].checked);
  EXPECT_FALSE(search[2].checked);
  // The label is read up to its first comma.
  EXPECT_EQ(getFieldLabel(model, "UnitPrice"), "Price each");
  // A tooltip comes back whole, commas kept.
  std::string unitPriceTip;
  for (const std::string& tip : model.frmFormatting.editFormattingList.items())
    if (fieldTooltipOf(tip).field == "UnitPrice") unitPriceTip = tip;
  EXPECT_EQ(unitPriceTip, "UnitPrice,Per unit, before tax");
  EXPECT_EQ(model.frmTables.uniqueKey.text(), "ProductID");
  // The numeric search field UnitPrice is offered first among the search ranges.
  EXPECT_EQ(model.frmAdvanced.SearchRangesList.items().front().text, "UnitPrice");
}

TEST_F(AccessReaders, NamesFromAProjectFileAreLookedUpNotRun) {
  model.frmTables.tableName.setText("Customers; DROP TABLE Orders");
  // A table name with a statement appended reads as no table.
  EXPECT_FALSE(readTableFields(context()).ok);
  model.frmDropDown.selectedDropDownList.setItems(
      {"a,Customers,CustomerID,CompanyName", "b,Orders; DELETE FROM Orders,OrderID,x", "c,Orders,OrderDate,x"});
  // Only entry b's crafted table name gives "unknown". CustomerID reads as text and OrderDate as
  // date.
  EXPECT_EQ(loadLinkedFieldTypes(context()), (Names{"text", "unknown", "date"}));
}

}  // namespace
}  // namespace kelo::schema
