// The Table page's Next over a key the user chose: a key that does not
// identify a record holds the page until it is changed or kept, and the
// key's advice boxes come only when what they say holds for the table.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/table_keys.h"
#include "pages/tables/table_page_logic.h"
#include "schema_pages_bench.h"

namespace kelo {
namespace {

using testing::SchemaPagesBench;

const std::string kAdvice = "You have not indicated your unique key is of type 'Auto Number'.";
const std::string kAddForm = "Your unique key will have to be included on the add form.";

int keyIndex(const ProjectModel& m, const std::string& field) {
  const auto& items = m.frmTables.uniqueKeyList.items();
  return static_cast<int>(std::find(items.begin(), items.end(), field) - items.begin());
}

bool saidNotUnique(const SchemaPagesBench& b) {
  for (const auto& prompt : b.prompts())
    if (prompt.find("does not identify one record") != std::string::npos) return true;
  return false;
}

TEST(TablePageKeyChoice, AKeyNotUniqueHoldsThePageUntilChangedOrKept) {
  SchemaPagesBench b(3, true);
  b.chooseTable("dogs");
  setTableKeys(b.m, std::vector<std::vector<std::string>>{{"id"}});
  b.m.frmTables.primaryKeyList.setItems({"id"});
  b.table.chooseKey(keyIndex(b.m, "name"));
  b.fake.windows.show(PageId::Tables);

  // No (or the box closed): the page stays, whatever Next is pressed again.
  for (const MessageAnswer answer : {MessageAnswer(MessageButton::No), MessageAnswer(MessageButton::Ok)}) {
    b.fake.dialogs.shown.clear();
    b.fake.dialogs.answer(answer);
    EXPECT_FALSE(b.table.next());
    EXPECT_EQ(b.fake.windows.shownPage(), PageId::Tables);
    ASSERT_EQ(b.fake.dialogs.shown.size(), 1u) << ::testing::PrintToString(b.prompts());
    EXPECT_EQ(b.fake.dialogs.shown[0].title, "Unique Key");
    EXPECT_EQ(buttonSetOf(b.fake.dialogs.shown[0].style), MessageStyle::YesNo);
    EXPECT_NE(b.prompts()[0].find("Keep name as the unique key?"), std::string::npos) << b.prompts()[0];
  }

  // Changed to the table's key: no question, on to the Fields page.
  b.table.chooseKey(keyIndex(b.m, "id"));
  b.fake.dialogs.shown.clear();
  EXPECT_TRUE(b.table.next());
  EXPECT_FALSE(saidNotUnique(b));
  EXPECT_EQ(b.fake.windows.shownPage(), PageId::Fields);

  // Kept: on to the Fields page, and not asked again for that key; another
  // key not unique is asked about again.
  b.fake.windows.show(PageId::Tables);
  b.table.chooseKey(keyIndex(b.m, "name"));
  b.fake.dialogs.shown.clear();
  b.fake.dialogs.answer(MessageButton::Yes);
  EXPECT_TRUE(b.table.next());
  EXPECT_TRUE(saidNotUnique(b));
  EXPECT_EQ(b.fake.windows.shownPage(), PageId::Fields);
  EXPECT_EQ(b.m.frmTables.uniqueKey.text(), "name");
  b.fake.windows.show(PageId::Tables);
  b.fake.dialogs.shown.clear();
  EXPECT_TRUE(b.table.next());
  EXPECT_FALSE(saidNotUnique(b)) << ::testing::PrintToString(b.prompts());
  b.fake.windows.show(PageId::Tables);
  b.table.chooseKey(keyIndex(b.m, "weight"));
  b.fake.dialogs.shown.clear();
  EXPECT_FALSE(b.table.next());
  EXPECT_TRUE(saidNotUnique(b));
  EXPECT_EQ(b.fake.windows.shownPage(), PageId::Tables);
}

// Each advice box by what holds for the chosen table and key, said once for
// them: a second Next says nothing new, a change of key is advised afresh.
TEST(TablePageKeyChoice, EachAdviceBoxShowsOnlyWhenItHoldsForTheTable) {
  const struct {
    const char* what;
    bool autoNumbered;  // the table's id is numbered by the database
    const char* key;
    bool advice, addForm;
  } cases[] = {
      {"the database numbers the key", true, "id", false, false},
      {"a number beside the field the database numbers", true, "weight", false, true},
      {"a text key, beside a numbered field", true, "name", false, true},
      {"a table that numbers nothing", false, "id", true, true},
      {"a text key in a table that numbers nothing", false, "name", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SchemaPagesBench b(3, c.autoNumbered);
    b.chooseTable("dogs");
    // Every field stands for one record: no question of the key.
    setTableKeys(b.m, std::vector<std::vector<std::string>>{{"id"}, {"name"}, {"weight"}});
    b.table.chooseKey(keyIndex(b.m, c.key));
    for (int press = 0; press < 2; ++press) {
      b.fake.windows.show(PageId::Tables);
      b.fake.dialogs.shown.clear();
      ASSERT_TRUE(b.table.next());
      std::vector<std::string> expected;
      if (press == 0 && c.advice) expected.push_back(kAdvice);
      if (press == 0 && c.addForm) expected.push_back(kAddForm);
      std::vector<std::string> said;
      for (const auto& prompt : b.prompts()) said.push_back(prompt.substr(0, prompt.find("\r\n")));
      EXPECT_EQ(said, expected) << "Next number " << press + 1;
      // The key typed on the add form stays ticked on the Fields page.
      const auto detail = b.m.frmFields.DetailColumnsCheckList.checkedItems();
      EXPECT_EQ(std::find(detail.begin(), detail.end(), c.key) != detail.end(), c.addForm);
    }
  }
}

}  // namespace
}  // namespace kelo
