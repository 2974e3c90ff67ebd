/*
 * Tests that restoring a project's saved choices puts them back onto freshly read field lists.
 * freshlyRead fills the model as the field reader leaves it: names, type words, labels that pair
 * each field with itself, plain tooltip lists, and five unticked check lists. Each model test then
 * sets the saved mirror and staging lists, calls restoreSavedChoices and reads the check lists
 * back through show(). The entry rules (restoredLabelEntry, restoredTooltipEntry) and the ordering
 * rule (tickInMirrorOrder) are also checked on their own, without a model.
 */
#include "schema/saved_choices.h"

#include <gtest/gtest.h>

#include "model/project_model.h"

namespace kelo::schema {
namespace {

using Names = std::vector<std::string>;
using Items = std::vector<CheckList::Item>;

// Builds the items in the given order, all of them unchecked, as input for tickInMirrorOrder.
Items unticked(const Names& names) {
  Items out;
  for (const auto& n : names) out.push_back({n, false});
  return out;
}

// Joins the items with single spaces and puts a "+" after each ticked one, so {a ticked, b
// unticked} reads "a+ b".
std::string show(const Items& items) {
  std::string out;
  for (const auto& i : items) out += (out.empty() ? "" : " ") + i.text + (i.checked ? "+" : "");
  return out;
}

std::string show(const CheckList& list) { return show(list.items()); }

// The lists as the field reader leaves them for these fields and type words.
void freshlyRead(ProjectModel& m, const Names& fields, const Names& types) {
  m.frmFields.chooseSearchColumns.setItems(fields);
  m.frmFields.chooseSearchColumnTypes.setItems(types);
  Names labels;
  // A label line starts as "field,field", so any entry that no staged label replaces still reads
  // "id,id" afterwards.
  for (const auto& f : fields) labels.push_back(f + "," + f);
  m.frmFormatting.formattingList.setItems(labels);
  m.frmFormatting.editFormattingList.setItems(fields);
  m.frmFormatting.searchFormattingList.setItems(fields);
  // Each of the five check lists is cleared before it is refilled, so it holds exactly the fields,
  // all unticked.
  for (CheckList* list : {&m.frmFields.SearchColumnsCheckList, &m.frmFields.ReportColumnsCheckList,
                          &m.frmFields.DetailColumnsCheckList, &m.frmMySQL.MySQLmemoCheckList,
                          &m.frmMySQL.MySQLcheckboxCheckList}) {
    list->clear();
    for (const auto& f : fields) list->addItem(f);
  }
}

// A label is read up to its first comma, as the pages read it, so a line
// comes back as the label the pages show.
TEST(SavedChoices, LabelEntriesComeBackAsTheFieldAndTheLabelThePagesRead) {
  // The label is the text between the first and second comma. "Price,Unit price,in dollars" keeps
  // only "Unit price", a bare "Price" gets itself as its label, and "Price," keeps its empty
  // label.
  struct Case {
    std::string staged;
    std::string restored;
  };
  const Case cases[] = {
      {"Price,Unit price", "Price,Unit price"},
      {"Price,Unit price,in dollars", "Price,Unit price"},
      {"Price,Unit price,x,y", "Price,Unit price"},
      {"Price,Cost,Cost", "Price,Cost"},
      {"Price", "Price,Price"},
      {"Price,", "Price,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.staged);
    EXPECT_EQ(restoredLabelEntry(c.staged), c.restored);
  }
}

// A tooltip keeps its commas (the Formatting page stores them and the
// tooltip scripts write them); one that begins with the field's name up to
// a comma is no tooltip, as the pages read it.
TEST(SavedChoices, TooltipsKeepTheirCommasAndAreDroppedWhenEqualToTheName) {
  // "Price,Price, with tax" counts as no tooltip because its text up to the next comma is the
  // field's name, so only "Price" is left. "Price,Cost, with tax" is kept whole.
  struct Case {
    std::string staged;
    std::string restored;
  };
  const Case cases[] = {
      {"Price,What it costs", "Price,What it costs"},
      {"Price,Cost, with tax", "Price,Cost, with tax"},
      {"Price,Price", "Price"},
      {"Price,Price, with tax", "Price"},
      {"Price", "Price"},
      {"Price,", "Price,"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.staged);
    EXPECT_EQ(restoredTooltipEntry(c.staged), c.restored);
  }
}

TEST(SavedChoices, StagedLabelsAndTooltipsReplaceTheirFieldsEntriesInPlace) {
  ProjectModel m;
  freshlyRead(m, {"id", "Price", "name"}, {"numeric", "numeric", "text"});
  auto& f = m.frmFormatting;
  // "gone" names no field and "price" does not match "Price", so only the Price line changes. The
  // name match is case-sensitive.
  f.projectDisplayFields.setItems({"Price,Unit price", "gone,Old field", "price,lower case"});
  // The "id,id" tooltip equals the field's name, so id's tooltip entry stays the plain "id".
  f.projectDisplayFieldsEF.setItems({"name,Who, exactly", "id,id"});
  f.projectDisplayFieldsSF.setItems({"id,Number"});
  restoreSavedChoices(m);
  EXPECT_EQ(f.formattingList.items(), (Names{"id,id", "Price,Unit price", "name,name"}));
  EXPECT_EQ(f.editFormattingList.items(), (Names{"id", "Price", "name,Who, exactly"}));
  EXPECT_EQ(f.searchFormattingList.items(), (Names{"id,Number", "Price", "name"}));
  // The staging lists stay.
  EXPECT_EQ(f.projectDisplayFields.size(), 3u);
}

TEST(SavedChoices, OrderedListsPutTheMirrorsFieldsFirst) {
  struct Case {
    const char* name;
    Names mirror;
    std::string expected;
  };
  // The expectations fit a rule where each mirror entry that is found moves to its own index in
  // the mirror. For x,c,a: x is skipped, c moves to index 1 (a c b d e), then a moves to index 2
  // (c b a d e). In the last case a's index, 6, lies past the end, so a goes last.
  const Case cases[] = {
      {"mirror order first, the rest in field order", {"d", "b"}, "d+ b+ a c e"},
      {"a field the table no longer has", {"x", "c", "a"}, "c+ b a+ d e"},
      {"every field", {"e", "d", "c", "b", "a"}, "e+ d+ c+ b+ a+"},
      {"only missing fields", {"x"}, "a b c d e"},
      {"mirror longer than the list", {"x", "y", "z", "v", "w", "u", "a"}, "b c d e a+"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(show(tickInMirrorOrder(unticked({"a", "b", "c", "d", "e"}), c.mirror)), c.expected);
  }
}

TEST(SavedChoices, MirrorsTickTheFreshCheckListsWithoutChangingTheMirrors) {
  ProjectModel m;
  freshlyRead(m, {"id", "name", "price", "notes"}, {"numeric", "text", "numeric", "memo"});
  m.frmFields.searchColumnsList.setItems({"price", "id"});
  m.frmFields.reportColumnsList.setItems({"name"});
  m.frmFields.fieldNamesList.setItems({"notes", "gone", "id"});
  m.frmMySQL.memoFieldsList.setItems({"notes", "name"});
  restoreSavedChoices(m);
  // Worked through that rule: the search mirror price,id gives "price id name notes". The detail
  // mirror notes,gone,id puts notes at 0, skips gone and moves id to 2.
  EXPECT_EQ(show(m.frmFields.SearchColumnsCheckList), "price+ id+ name notes");
  EXPECT_EQ(show(m.frmFields.ReportColumnsCheckList), "name+ id price notes");
  EXPECT_EQ(show(m.frmFields.DetailColumnsCheckList), "notes+ name id+ price");
  EXPECT_EQ(show(m.frmMySQL.MySQLmemoCheckList), "id name+ price notes+");  // in place
  EXPECT_EQ(show(m.frmMySQL.MySQLcheckboxCheckList), "id name price notes");
  EXPECT_EQ(m.frmFields.searchColumnsList.items(), (Names{"price", "id"}));
  EXPECT_EQ(m.frmFields.fieldNamesList.items(), (Names{"notes", "gone", "id"}));
  EXPECT_EQ(m.frmMySQL.memoFieldsList.items(), (Names{"notes", "name"}));
  // Restoring the choices does not mark the project as changed.
  EXPECT_FALSE(m.shared.projectChanged);
}

TEST(SavedChoices, SearchRangesOfferTheNumericAndDateSearchFields) {
  ProjectModel m;
  freshlyRead(m, {"loginID", "born", "name", "price", "when"}, {"numeric", "date", "text", "numeric", "date"});
  m.frmFields.searchColumnsList.setItems({"name", "when", "price", "loginID", "born"});
  m.frmAdvanced.chosenSearchRangesList.setItems({"born", "name"});
  // This pre-existing "old" entry is gone afterwards, so the range list is rebuilt from scratch
  // and not appended to.
  m.frmAdvanced.SearchRangesList.addItem("old", true);
  restoreSavedChoices(m);
  // In the search fields' order; a numeric field named loginID is left out.
  EXPECT_EQ(show(m.frmAdvanced.SearchRangesList), "when price born+");
  EXPECT_EQ(m.frmAdvanced.chosenSearchRangesList.items(), (Names{"born", "name"}));

  ProjectModel dated;
  freshlyRead(dated, {"loginID"}, {"date"});
  dated.frmFields.searchColumnsList.setItems({"loginID"});
  restoreSavedChoices(dated);
  // loginID is left out only when it is numeric: typed as a date it is offered.
  EXPECT_EQ(show(dated.frmAdvanced.SearchRangesList), "loginID");
}

TEST(SavedChoices, MySqlProjectsOfferOnlyFittingFieldsForMemosAndCheckboxes) {
  const Names fields = {"n1", "n2", "t", "m", "d", "b", "n3"};
  const Names types = {"numeric", "numeric", "text", "memo", "date", "boolean", "numeric"};
  struct Case {
    int option;
    std::string memo;
    std::string checkbox;
  };
  const Case cases[] = {
      {3, "t m+ b", "n1 n2 m b+ n3"},
      {1, "n1+ n2 t m+ d b n3", "n1 n2 t m d b+ n3"},
      {2, "n1+ n2 t m+ d b n3", "n1 n2 t m d b+ n3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    ProjectModel m;
    (c.option == 1   ? m.frmLoad.accessOption
     : c.option == 2 ? m.frmLoad.sqlServerOption
                     : m.frmLoad.mySqlOption)
        .select();
    freshlyRead(m, fields, types);
    m.frmMySQL.memoFieldsList.setItems({"m", "n1"});
    m.frmMySQL.checkboxFieldsList.setItems({"b"});
    restoreSavedChoices(m);
    EXPECT_EQ(show(m.frmMySQL.MySQLmemoCheckList), c.memo);
    EXPECT_EQ(show(m.frmMySQL.MySQLcheckboxCheckList), c.checkbox);
  }
}

// Bytes read as "text", "memo" or "numeric" by their type number; their SQL
// type tells them apart, and no page takes them as a memo's text.
TEST(SavedChoices, MySqlProjectsOfferNoBytesAsMemos) {
  const Names fields = {"picture", "hash", "location", "uuid", "title", "notes", "paid"};
  const Names types = {"text", "memo", "text", "numeric", "text", "memo", "date"};
  // Excluded by SQL type: blob, varbinary, geometry and binary. The datetime field is excluded by
  // its date type word. Only varchar and text stay, so the saved "picture" is not ticked.
  const Names sqlTypes = {"blob", "varbinary", "geometry", "binary", "varchar", "text", "datetime"};
  ProjectModel m;
  m.frmLoad.mySqlOption.select();
  freshlyRead(m, fields, types);
  m.frmFields.columnSqlTypes.setItems(sqlTypes);
  m.frmMySQL.memoFieldsList.setItems({"picture", "notes"});
  restoreSavedChoices(m);
  EXPECT_EQ(show(m.frmMySQL.MySQLmemoCheckList), "title notes+");
}

TEST(SavedChoices, EmptyMirrorsLeaveTheListsAsRead) {
  ProjectModel m;
  freshlyRead(m, {"a", "b"}, {"text", "text"});
  restoreSavedChoices(m);
  EXPECT_EQ(show(m.frmFields.SearchColumnsCheckList), "a b");
  EXPECT_EQ(show(m.frmFields.DetailColumnsCheckList), "a b");
  EXPECT_EQ(m.frmAdvanced.SearchRangesList.size(), 0u);
  // With no mirrors nothing is ticked or moved, no search range is offered, and the labels stay
  // the field paired with itself.
  EXPECT_EQ(m.frmFormatting.formattingList.items(), (Names{"a,a", "b,b"}));
}

}  // namespace
}  // namespace kelo::schema
