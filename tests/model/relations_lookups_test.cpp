#include "model/relations_lookups.h"

#include <gtest/gtest.h>

#include "model/project_model.h"

namespace kelo {
namespace {

// The lines the project file keeps are read and written back unchanged, so
// a project saved after the typed values were read holds the same text.
TEST(RelationsLookUpsTest, StoredLinesReadIntoNamedPartsAndBack) {
  const Relation relation = relationOf("owner_id,owners,id");
  EXPECT_EQ(relation, (Relation{"owner_id", "owners", "id"}));
  EXPECT_EQ(entryOf(relation), "owner_id,owners,id");

  const LookUp lookUp = lookUpOf("breed,breeds,id,title");
  EXPECT_EQ(lookUp, (LookUp{"breed", "breeds", "id", "title"}));
  EXPECT_EQ(entryOf(lookUp), "breed,breeds,id,title");

  // A short line (an old project's) repeats its last part.
  EXPECT_EQ(lookUpOf("kennel,kennels,code"), (LookUp{"kennel", "kennels", "code", "code"}));
  EXPECT_EQ(relationOf(""), (Relation{"", "", ""}));
}

TEST(RelationsLookUpsTest, EveryEntryOfAListInItsOrder) {
  ProjectModel model;
  model.frmRelations.relatedTablesFieldsList.setItems({"a,t1,x", "b,t2,y"});
  model.frmDropDown.selectedDropDownList.setItems({"f,t,v,d"});
  EXPECT_EQ(relationsOf(model.frmRelations.relatedTablesFieldsList),
            (std::vector<Relation>{{"a", "t1", "x"}, {"b", "t2", "y"}}));
  EXPECT_EQ(lookUpsOf(model.frmDropDown.selectedDropDownList), (std::vector<LookUp>{{"f", "t", "v", "d"}}));
}

}  // namespace
}  // namespace kelo
