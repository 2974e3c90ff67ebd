#include "writers/common/label_text.h"

#include <gtest/gtest.h>

#include "generate/run_options.h"
#include "model/project_model.h"

namespace kelo {
namespace {

// A refusal names the field by its label as text: tags gone, references
// read, blanks collapsed; a column's name or an untyped label as it is.
TEST(LabelTextTest, ATypedLabelLosesItsMarkupAndKeepsItsWords) {
  ProjectModel model;
  model.frmFields.chooseSearchColumns.setItems({"tonnage"});
  struct Case {
    const char* entry;
    const char* text;
  } cases[] = {
      {"tonnage,Gross<br>Tonnage", "Gross Tonnage"},
      {"tonnage,<b>Gross</b> Tonnage", "Gross Tonnage"},
      {"tonnage,R&amp;D <i>tons</i>", "R&D tons"},
      {"tonnage,a &lt;b&gt; &quot;c&quot; &#39;d&#39;&nbsp;e", "a <b> \"c\" 'd' e"},
      {"tonnage,tons < 5 and > 2", "tons < 5 and > 2"},  // no tag: "<" and a blank
      {"tonnage,&copy; tons", "&copy; tons"},             // a reference not read stays
      {"tonnage,<br>", "tonnage"},                         // nothing left: the name
      {"tonnage,tonnage", "tonnage"},                      // not typed: the name
      {"other,Weight", "tonnage"},                         // no label entry: the name
      {"tonnage,  Gross \t Tonnage ", "Gross Tonnage"},
  };
  for (const auto& c : cases) {
    model.frmFormatting.formattingList.setItems({c.entry});
    EXPECT_EQ(labelText(fieldFacts(readRunOptions(model), "tonnage")), c.text) << c.entry;
  }
}

}  // namespace
}  // namespace kelo
