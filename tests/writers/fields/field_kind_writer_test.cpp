#include "writers/fields/field_kind_writer.h"

#include <gtest/gtest.h>

#include "generate/line_sink.h"
#include "writers/common/vbscript_names.h"

namespace kelo {
namespace {

FieldFacts field(const std::string& type, int ranges = 0, CheckBoxRule checkBox = CheckBoxRule::None) {
  FieldFacts f;
  f.name = "f";
  f.typeWord = type;
  f.kind = fieldKindOf(type);
  f.rangeCount = ranges;
  f.checkBox = checkBox;
  if (checkBox == CheckBoxRule::Listed) f.mysqlCheckboxCount = 1;
  return f;
}

SearchRules rulesOf(std::optional<Database> database, bool mysqlServer = false) {
  SearchRules rules;
  rules.database = database;
  rules.mysqlServer = mysqlServer;
  rules.dateSplit = "list($month, $day, $year)";
  return rules;
}

// What one writer prints, with the page's «table».
template <typename Write>
std::string printed(Write write) {
  StringLineSink sink;
  Printer out(sink, {{"table", "t"}});
  write(out);
  std::string text;
  for (const auto& line : sink.lines()) text += line + "\n";
  return text;
}

std::string aspCondition(const FieldFacts& f, const SearchRules& rules) {
  return printed([&](Printer& out) { fieldKindWriter(f)->writeAspCondition(out, rules, "v"); });
}

std::string phpCondition(const FieldFacts& f, const PhpSource& from) {
  return printed([&](Printer& out) { fieldKindWriter(f)->writePhpCondition(out, from); });
}

// Each kind's condition in each language: the part that tells the kinds
// apart, or nothing where a kind is not searched.
TEST(FieldKindWriterTest, EachKindBuildsItsOwnCondition) {
  const auto access = rulesOf(Database::Access);
  const auto sqlServer = rulesOf(Database::SqlServer);
  const auto mysql = rulesOf(Database::MySql, true);
  struct Case {
    const char* name;
    FieldFacts field;
    SearchRules rules;
    const char* asp;
    const char* php;
  } cases[] = {
      {"text", field("text"), access, R"("t.f LIKE '%" &  sqlText(v) & "%' AND ")", R"("t.f LIKE '%" . $f . "%' AND ")"},
      {"memo", field("memo"), access, R"("t.f LIKE '%" & sqlText(v) & "%' AND ")", R"("t.f LIKE '%" . $f . "%' AND ")"},
      {"number", field("numeric"), access, R"("t.f = " & sqlNumber(v) & " AND ")", R"("t.f LIKE '%" . $f . "%' AND ")"},
      {"number range", field("numeric", 1), access, R"("t.f between " & sqlNumber(v) & " AND " & sqlNumber(v_range2))",
       R"("t.f between '" . $f . "' AND '" . $f_range2 . "' AND ")"},
      {"Access date", field("date"), access, R"("t.f = #" & sqlAccessDate(v) & "# AND ")", "LIKE '%\" . $f"},
      {"MySQL date", field("date"), mysql, R"("t.f = '" & sqlText(v) & "' AND ")", "LIKE '%\" . $f"},
      {"SQL Server date range", field("date", 1), sqlServer, R"(between '" & sqlText(v) & "' AND '" & sqlText(v_range2))",
       "between '\" . $f"},
      {"Access yes/no", field("boolean", 0, CheckBoxRule::YesNo), access, R"("t.f <> 0 AND ")", ""},
      {"SQL Server yes/no", field("boolean", 0, CheckBoxRule::YesNo), sqlServer, R"("t.f = " &  v & " AND ")", ""},
      {"MySQL check box", field("numeric", 0, CheckBoxRule::Listed), mysql, R"("t.f LIKE '%" &  v & "%' AND ")",
       "LIKE '%\" . $f"},
      {"unknown type", field("11"), access, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string asp = aspCondition(c.field, c.rules);
    const std::string php = phpCondition(c.field, kPhpUrl);
    if (*c.asp) {
      EXPECT_NE(asp.find(c.asp), std::string::npos) << asp;
    } else {
      EXPECT_EQ(asp, "");
    }
    if (*c.php) {
      EXPECT_NE(php.find(c.php), std::string::npos) << php;
    } else {
      EXPECT_EQ(php, "");
    }
  }
}

// A text's own condition stands before its check box's, every other
// kind's after it.
TEST(FieldKindWriterTest, TheCheckBoxConditionStandsAfterTheTextsAndBeforeTheOthers) {
  const auto mysql = rulesOf(Database::MySql, true);
  for (const char* type : {"text", "memo", "numeric", "date"}) {
    SCOPED_TRACE(type);
    const std::string asp = aspCondition(field(type, 0, CheckBoxRule::Listed), mysql);
    const auto checkBox = asp.find("LIKE '%\" &  v & ");
    const auto own = asp.find("(v)");
    ASSERT_NE(checkBox, std::string::npos);
    ASSERT_NE(own, std::string::npos);
    EXPECT_EQ(own < checkBox, std::string(type) == "text") << asp;
  }
}

// ASP: a check box reads "0" unless ticked; a yes/no box of the other
// databases starts a new search like any criterion, the MySQL page's box
// does not. PHP: the form's MySQL check box has no upper bound to read.
TEST(FieldKindWriterTest, CheckBoxesReadZeroUnlessTicked) {
  const auto access = rulesOf(Database::Access);
  const auto mysql = rulesOf(Database::MySql, true);
  const FieldFacts yesNoBox = field("boolean", 0, CheckBoxRule::YesNo);
  const std::string yesNo = printed([&](Printer& out) { fieldKindWriter(yesNoBox)->writeAspRead(out, access, "v"); });
  EXPECT_EQ(yesNo, "v = Trim(Request(\"f\"))\nIf v <> \"\" Then\n newID = 1\nEnd If\nIf v <> \"1\" Then\n  v = \"0\"\nEnd If\n");
  const FieldFacts listed = field("boolean", 0, CheckBoxRule::Listed);
  const std::string aspListed = printed([&](Printer& out) { fieldKindWriter(listed)->writeAspRead(out, mysql, "v"); });
  EXPECT_EQ(aspListed, "v = Trim(Request(\"f\"))\nIf v <> \"1\" Then\n  v = \"0\"\nEnd If\n");

  const FieldFacts rangedBox = field("numeric", 1, CheckBoxRule::Listed);
  const std::string fromForm = printed([&](Printer& out) { fieldKindWriter(rangedBox)->writePhpRead(out, mysql, kPhpForm); });
  const std::string fromUrl = printed([&](Printer& out) { fieldKindWriter(rangedBox)->writePhpRead(out, mysql, kPhpUrl); });
  EXPECT_EQ(fromForm.find("f_range2"), std::string::npos) << fromForm;
  EXPECT_NE(fromUrl.find("$f_range2 = "), std::string::npos) << fromUrl;
  EXPECT_NE(fromForm.find("if (!isset($HTTP_POST_VARS['f']))\n     $f = \"0\";"), std::string::npos) << fromForm;
  // Without the MySQL server box the PHP page reads only the check box.
  const FieldFacts text = field("text");
  const std::string plain = printed([&](Printer& out) { fieldKindWriter(text)->writePhpRead(out, access, kPhpUrl); });
  EXPECT_EQ(plain, "");
}

// The names a range adds: MySQL dates keep the visitor's typed value
// beside the converted one.
TEST(FieldKindWriterTest, ARangeDeclaresItsUpperBound) {
  struct Case {
    FieldFacts field;
    bool mysqlServer;
    std::vector<std::string> dims;
  } cases[] = {
      {field("text"), true, {"Dim v"}},
      {field("text", 1), true, {"Dim v", "Dim v_range2"}},
      {field("date", 1), false, {"Dim v", "Dim v_range2"}},
      {field("date", 2), true, {"Dim v", "Dim vold", "Dim v_range2", "Dim v_range2old"}},
      {field("date"), true, {"Dim v"}},
  };
  for (const auto& c : cases) {
    StringLineSink sink;
    Printer out(sink, {});
    VbDeclarations dims(out, {});
    fieldKindWriter(c.field)->declareAsp(dims, "v", rulesOf(Database::MySql, c.mysqlServer));
    EXPECT_EQ(sink.lines(), c.dims) << c.field.typeWord << " " << c.field.rangeCount;
  }
}

// Only a date hints at its format under the label and is selected in the
// visitor's order by the PHP results query.
TEST(FieldKindWriterTest, OnlyADateHintsAndIsFormattedOnTheResultsPage) {
  for (const char* type : {"text", "memo", "numeric", "date", "boolean", "11"}) {
    SCOPED_TRACE(type);
    const bool date = std::string(type) == "date";
    const FieldFacts facts = field(type);
    const auto writer = fieldKindWriter(facts);
    EXPECT_EQ(writer->inputHint("DD/MM/YYYY"), date ? "<span class='data3'>(dd/mm/yyyy)</span>" : "");
    EXPECT_EQ(writer->inputHint("DD.MM.YY"), "");
    const std::string select = printed([&](Printer& out) { writer->writePhpResultSelect(out, "%d/%m/%Y"); });
    EXPECT_EQ(select, date ? "$Query = $Query . \", date_format(f, '%d/%m/%Y') as f\";\n" : "");
  }
}

}  // namespace
}  // namespace kelo
