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

// The label as HTML: a typed label as the author wrote it, a label that is
// the column's name encoded; where no label was given, the word "unknown"
// or the column's name, as the page asks.
TEST(LabelTextTest, ALabelAsHtmlFallsBackAsThePageAsks) {
  ProjectModel model;
  model.frmFields.chooseSearchColumns.setItems({"R&D<x>"});
  struct Case {
    const char* entry;
    const char* unknown;
    const char* columnName;
  } cases[] = {
      {"R&D<x>,Gross<br>Tonnage", "Gross<br>Tonnage", "Gross<br>Tonnage"},  // typed: as it stands
      {"R&D<x>,R&D<x>", "R&amp;D&lt;x&gt;", "R&amp;D&lt;x&gt;"},            // not typed: encoded
      {"other,Weight", "unknown", "R&amp;D&lt;x&gt;"},                      // no label entry
  };
  for (const auto& c : cases) {
    model.frmFormatting.formattingList.setItems({c.entry});
    const FieldFacts facts = fieldFacts(readRunOptions(model), "R&D<x>");
    EXPECT_EQ(labelHtml(facts, LabelFallback::Unknown), c.unknown) << c.entry;
    EXPECT_EQ(labelHtml(facts, LabelFallback::ColumnName), c.columnName) << c.entry;
  }
}

}  // namespace
}  // namespace kelo
