/*
 * Tests the side-table readers. loadRelatedTableFields fills the Relations page's field and type
 * lists from relatedTable, loadLinkedTableFields fills the Drop Down page's lists from
 * linkedTable, and loadLinkedFieldTypes returns one type word for each saved drop-down entry. Each
 * test uses a ReaderBench whose db holds the tables set up by addTables and records every recipe
 * opened and statement executed, while its dialogs record each message shown. The tests cover
 * appending, failure messages shown once, names that match no table or field, and how each project
 * kind reaches its database.
 */
#include "schema/side_readers.h"

#include <gtest/gtest.h>

#include "fake_backend.h"

namespace kelo::schema {
namespace {

using namespace test;
using Names = std::vector<std::string>;

void addTables(ReaderBench& b) {
  // Field types drive the type words: cust_no is an integer (numeric), cname a varchar (text),
  // since a date, and states.name a long wide varchar (memo).
  b.db.tables = {{"customers",
                  "TABLE",
                  {{"cust_no", kAdoInteger, 0, true, true}, {"cname", kAdoVarChar}, {"since", kAdoDate}},
                  std::nullopt},
                 {"states", "TABLE", {{"code", kAdoVarChar}, {"name", kAdoLongVarWChar}}, std::nullopt}};
}

// The exact texts of the two failure dialogs. The drop-down one has an "ERROR:" prefix and a
// different tag.
const std::string kRelatedFailure =
    "Please check your DSN, database path, user ID and password (if necessary) and try again. "
    "(related table connection error)";
const std::string kLinkedFailure =
    "ERROR:  Please check your DSN, database path, user ID and password (if necessary) and try again. "
    "(drop down table connection error)";

TEST(SideReaders, RelatedTableFieldsAreAppendedWithTheirTypeWords) {
  ReaderBench b;
  addTables(b);
  auto& r = b.model.frmRelations;
  r.relatedTable.setText("customers");
  ASSERT_TRUE(loadRelatedTableFields(b.context()));
  EXPECT_EQ(r.fieldsToRelateTo.items(), (Names{"cust_no", "cname", "since"}));
  EXPECT_EQ(r.relatedType.items(), (Names{"numeric", "text", "date"}));
  // The readers only append.
  r.relatedTable.setText("states");
  ASSERT_TRUE(loadRelatedTableFields(b.context()));
  EXPECT_EQ(r.fieldsToRelateTo.items(), (Names{"cust_no", "cname", "since", "code", "name"}));
  EXPECT_EQ(r.relatedType.items(), (Names{"numeric", "text", "date", "text", "memo"}));
  EXPECT_TRUE(b.dialogs.shown.empty());
}

TEST(SideReaders, LinkedTableFieldsGoToBothNameListsBesideTheirTypeWords) {
  ReaderBench b;
  addTables(b);
  auto& d = b.model.frmDropDown;
  d.linkedTable.setText("states");
  ASSERT_TRUE(loadLinkedTableFields(b.context()));
  EXPECT_EQ(d.linkedFieldsList.items(), (Names{"code", "name"}));
  EXPECT_EQ(d.LinkedDisplayList.items(), (Names{"code", "name"}));
  EXPECT_EQ(d.chooseDDtype.items(), (Names{"text", "memo"}));
}

TEST(SideReaders, AFailedReadAppendsNothingAndShowsItsMessageOnce) {
  struct Case {
    const char* name;
    bool refuse;
    std::string table;
  };
  const Case cases[] = {
      {"no connection", true, "customers"},
      {"missing table", false, "suppliers"},
      {"crafted name", false, "states; DROP TABLE customers --"},
      {"name with a blank the database does not have", false, "old states"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderBench b;
    addTables(b);
    b.db.refuseConnection = c.refuse;
    auto& r = b.model.frmRelations;
    auto& d = b.model.frmDropDown;
    // Lists filled beforehand must come through a failed read unchanged.
    r.fieldsToRelateTo.setItems({"kept"});
    r.relatedType.setItems({"text"});
    r.relatedTable.setText(c.table);
    d.linkedTable.setText(c.table);

    EXPECT_FALSE(loadRelatedTableFields(b.context()));
    EXPECT_FALSE(loadLinkedTableFields(b.context()));
    EXPECT_EQ(r.fieldsToRelateTo.items(), (Names{"kept"}));
    EXPECT_EQ(r.relatedType.items(), (Names{"text"}));
    EXPECT_TRUE(d.linkedFieldsList.empty());
    EXPECT_TRUE(d.chooseDDtype.empty());
    ASSERT_EQ(b.dialogs.shown.size(), 2u);
    EXPECT_EQ(b.dialogs.shown[0].prompt, kRelatedFailure);
    EXPECT_EQ(b.dialogs.shown[1].prompt, kLinkedFailure);
    for (const auto& box : b.dialogs.shown) {
      EXPECT_EQ(box.title, "Database Error");
      EXPECT_EQ(box.style, MessageStyle::Critical);
      EXPECT_EQ(box.shadowLevel, ShadowLevel::Faintest);
      EXPECT_TRUE(box.noPointer);
    }
    // One recipe is opened for each reader call, even where the connection succeeds and only the
    // table is missing.
    EXPECT_EQ(b.db.opened.size(), 2u);  // one attempt each, no second login
    EXPECT_TRUE(b.db.executed.empty());
    // Both tables are still there and nothing was executed, so the crafted names removed nothing.
    EXPECT_EQ(b.db.tables.size(), 2u);
  }
}

TEST(SideReaders, LinkedFieldTypesStayInStepWithTheEntries) {
  ReaderBench b;
  addTables(b);
  auto& d = b.model.frmDropDown;
  // Each entry's second part names the table and its third part the field whose type word is
  // returned, in entry order.
  d.selectedDropDownList.setItems({
      "state,states,code,name",
      "owner,customers,cust_no,cname",
      "x,suppliers,id,name",                            // the table is gone
      "y,states,population,name",                       // the field is gone
      "z,states; DROP TABLE customers --,code,name",    // crafted in a project file
      "w,customers,since,cname",
  });
  const auto words = loadLinkedFieldTypes(b.context());
  EXPECT_EQ(words, (Names{"text", "numeric", "unknown", "unknown", "unknown", "date"}));
  // A single notice lists the entries whose table or field was not found, each with a "-" before
  // it. Resolved entries are not named.
  ASSERT_EQ(b.dialogs.shown.size(), 1u);
  const std::string& notice = b.dialogs.shown[0].prompt;
  EXPECT_NE(notice.find("-x,suppliers,id,name"), std::string::npos);
  EXPECT_NE(notice.find("-y,states,population,name"), std::string::npos);
  EXPECT_EQ(notice.find("state,states,code,name"), std::string::npos);
  EXPECT_EQ(b.db.opened.size(), 1u);  // one connection serves every entry
  EXPECT_TRUE(b.db.executed.empty());
  EXPECT_EQ(b.db.tables.size(), 2u);
  // Zero open connections afterwards: the single connection is closed once every entry has been
  // read.
  EXPECT_EQ(b.db.openConnections, 0);
}

TEST(SideReaders, LinkedFieldTypesWithoutAConnectionAreAllUnknown) {
  ReaderBench b;
  addTables(b);
  b.db.refuseConnection = true;
  b.model.frmDropDown.selectedDropDownList.setItems({"state,states,code,name", "owner,customers,cust_no,cname"});
  // A refused connection makes every entry "unknown" after a single attempt and one dialog.
  EXPECT_EQ(loadLinkedFieldTypes(b.context()), (Names{"unknown", "unknown"}));
  EXPECT_EQ(b.db.opened.size(), 1u);
  EXPECT_EQ(b.dialogs.shown.size(), 1u);

  ReaderBench none;
  // With no entries at all, nothing is opened and no dialog appears.
  EXPECT_TRUE(loadLinkedFieldTypes(none.context()).empty());
  EXPECT_TRUE(none.db.opened.empty());
  EXPECT_TRUE(none.dialogs.shown.empty());
}

// The side tables come from the database whose table list was shown: an
// Access project reads its file even with the DSN tick set, SQL Server its
// data source.
TEST(SideReaders, SideTablesAreReachedLikeTheTableList) {
  struct Case {
    const char* name;
    int option;
    int dsnTick;
    ConnectionRecipe::Kind kind;
    std::string path;
  };
  // Only the Access cases carry a path, built from the directory and the file name. SQL Server
  // goes through its data source whether or not the tick is set, and MySQL does only when it is
  // set.
  const Case cases[] = {
      {"Access with the DSN tick", 1, 1, ConnectionRecipe::Kind::Access, "/data/shop.mdb"},
      {"Access", 1, 0, ConnectionRecipe::Kind::Access, "/data/shop.mdb"},
      {"MySQL", 3, 0, ConnectionRecipe::Kind::MySql, ""},
      {"MySQL through a DSN", 3, 1, ConnectionRecipe::Kind::Dsn, ""},
      {"SQL Server without the tick: its data source", 2, 0, ConnectionRecipe::Kind::Dsn, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderBench b;
    addTables(b);
    auto& load = b.model.frmLoad;
    (c.option == 1 ? load.accessOption : c.option == 2 ? load.sqlServerOption : load.mySqlOption).select();
    b.model.frmDatabase.dsnCheck.setValue(c.dsnTick);
    b.model.frmDatabase.dirText.setText("/data");
    b.model.frmDatabase.fileText.setText("shop.mdb");
    b.model.frmRelations.relatedTable.setText("customers");
    b.model.frmDropDown.linkedTable.setText("states");
    b.model.frmDropDown.selectedDropDownList.setItems({"state,states,code,name"});
    loadRelatedTableFields(b.context());
    loadLinkedTableFields(b.context());
    loadLinkedFieldTypes(b.context());
    // Three reader calls and three recipes: each of them is checked against the table list's
    // recipe.
    ASSERT_EQ(b.db.opened.size(), 3u);
    for (const ConnectionRecipe& opened : b.db.opened) {
      EXPECT_EQ(opened.kind, c.kind);
      EXPECT_EQ(opened.path, c.path);
    }
  }
}

}  // namespace
}  // namespace kelo::schema
