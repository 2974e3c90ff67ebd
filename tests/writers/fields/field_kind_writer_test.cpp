#include "writers/fields/field_generator_table.h"

#include <gtest/gtest.h>

#include <regex>
#include <utility>

#include "generate/dialect.h"
#include "generate/line_sink.h"
#include "generate/run_options.h"
#include "generate/vbscript_names.h"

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

// The field's generator as a page's table hands it out, named by a page
// of the language: ASP's as the results page names its criteria.
class Generated {
 public:
  Generated(const FieldFacts& f, ScriptLanguage language) : name_(f.name), names_(language, {}) {
    if (language == ScriptLanguage::VbScript) names_.variableWithDerived(f.name);
    table_ = FieldGeneratorTable(names_, {f});
  }
  const FieldGenerator* operator->() const { return &table_[name_]; }

 private:
  DbName name_;
  PageNames names_;
  FieldGeneratorTable table_;
};

Generated phpField(const FieldFacts& f) { return Generated(f, ScriptLanguage::Php); }
Generated aspField(const FieldFacts& f) { return Generated(f, ScriptLanguage::VbScript); }

// database: the Load page's type; mysqlServer: the Database page's MySQL box.
SearchRules rulesOf(std::optional<Database> database, bool mysqlServer = false) {
  RunOptions options;
  options.setDatabase(database, mysqlServer, false, false);
  return {.database = options.sqlDialect(), .dateOrder = "mdy", .dateFormat = ""};
}

// Value rules that refuse nothing, leave every option off and read dates
// month first; a case changes what it tests.
EntryRules quietEntryRules() {
  return {.database = Database::SqlServer,
          .accessDates = false,
          .dateFormat = "MM/DD/YYYY",
          .stripIt = false,
          .richText = false,
          .refuse = [](const std::string&) {},
          .refuseWith = [](const std::string&) {},
          .required = false,
          .empty = [] {}};
}

// What one writer prints, with the page's «table», on MySQL (as every PHP
// page is) unless the writer says otherwise, as the page frame would.
template <typename Write>
std::string printed(Write write) {
  StringLineSink sink;
  Printer out(sink, {{"table", "t"}});
  out.setSqlNames(SqlNames::MySql);
  write(out);
  std::string text;
  for (const auto& line : sink.lines()) text += line + "\n";
  return text;
}

// The printer quotes the column for the server, as the page frame tells it.
std::string aspCondition(const FieldFacts& f, const SearchRules& rules) {
  return printed([&](Printer& out) {
    out.setSqlNames(*rules.database == Database::MySql ? SqlNames::MySql : SqlNames::Bracketed);
    aspField(f)->writeAspCondition(out, rules);
  });
}

std::string phpCondition(const FieldFacts& f, const PhpSource& from) {
  return printed([&](Printer& out) { phpField(f)->writePhpCondition(out, from); });
}

// Each kind's condition in each language: the part that tells the kinds
// apart, or nothing where a kind is not searched.
TEST(FieldKindWriterTest, EachKindBuildsItsOwnCondition) {
  // A date is matched with the visitor's % and _ taken literally.
  constexpr const char* kLiteralDate =
      R"(LIKE '%" . strtr($f, array('|' => '||', '%' => '|%', '_' => '|_')) . "%' ESCAPE '|' AND ")";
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
      {"text", field("text"), access, R"("t.f LIKE '%" & sqlLike(f) & "%' AND ")", R"("t.f = '" . $f . "' AND ")"},
      {"memo", field("memo"), access, R"("t.f LIKE '%" & sqlLike(f) & "%' AND ")", R"("t.f = '" . $f . "' AND ")"},
      {"number", field("numeric"), access, R"("t.f = " & keloSqlNumber(f) & " AND ")",
       R"("t.f = " . keloSqlNumber($f) . " AND ")"},
      {"number range", field("numeric", 1), access, R"("t.f between " & keloSqlNumber(f) & " AND " & keloSqlNumber(f_range2))",
       R"("t.f between '" . $f . "' AND '" . $f_range2 . "' AND ")"},
      {"Access date", field("date"), access, R"("t.f = #" & sqlAccessDate(f) & "# AND ")", kLiteralDate},
      {"MySQL date", field("date"), mysql, R"("t.f = '" & sqlText(f) & "' AND ")", kLiteralDate},
      {"SQL Server date range", field("date", 1), sqlServer, R"(between '" & sqlText(f) & "' AND '" & sqlText(f_range2))",
       "between '\" . $f"},
      {"Access yes/no", field("boolean", 0, CheckBoxRule::YesNo), access, R"("t.f <> 0 AND ")", R"("t.f <> 0 AND ")"},
      {"SQL Server yes/no", field("boolean", 0, CheckBoxRule::YesNo), sqlServer, R"("t.f = 0 AND ")",
       R"("t.f = 0 AND ")"},
      {"MySQL check box", field("numeric", 0, CheckBoxRule::Listed), mysql, R"("t.f <> 0 AND ")", R"("t.f = 0 AND ")"},
      {"MySQL BIT(1) not in the check-box list", field("boolean"), mysql, R"("t.f <> 0 AND ")", R"("t.f <> 0 AND ")"},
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

// The form's text is found anywhere with the visitor's "%", "_" (and the
// escape character "|") taken literally; on ASP the related-table frame
// asks for the value itself, and MySQL names the escape character.
TEST(FieldKindWriterTest, TextFromTheFormMatchesAnywhereWithItsWildcardsTakenLiterally) {
  for (const char* type : {"text", "memo"}) {
    SCOPED_TRACE(type);
    const std::string php = phpCondition(field(type), kPhpForm);
    EXPECT_NE(php.find(R"("t.f LIKE '%" . strtr($f, array('|' => '||', '%' => '|%', '_' => '|_')) . "%' ESCAPE '|' AND ")"),
              std::string::npos) << php;
    const std::string mysql = aspCondition(field(type), rulesOf(Database::MySql, true));
    EXPECT_NE(mysql.find(R"(sqlLike(f) & "%' ESCAPE '|' AND ")"), std::string::npos) << mysql;
    EXPECT_NE(mysql.find(R"(If f <> "" And keloIfr = "1" Then)"), std::string::npos) << mysql;
    const std::string access = aspCondition(field(type), rulesOf(Database::Access));
    EXPECT_EQ(access.find("ESCAPE"), std::string::npos) << access;
  }
}

// A drop-down's choice is the value itself, on PHP and ASP, for a text, a
// memo and a number alike; the free-text box of the same kind still finds
// its words anywhere.
TEST(FieldKindWriterTest, ADropDownFindsItsValueExactly) {
  struct Case {
    const char* type;
    const char* php;
    const char* asp;
  } cases[] = {
      {"text", R"("t.f = '" . $f . "' AND ")", R"("t.f = '" & sqlText(f) & "' AND ")"},
      {"memo", R"("t.f = '" . $f . "' AND ")", R"("t.f = '" & sqlText(f) & "' AND ")"},
      {"numeric", R"("t.f = " . keloSqlNumber($f) . " AND ")", R"("t.f = " & keloSqlNumber(f) & " AND ")"},
  };
  for (const auto& c : cases) {
    FieldFacts f = field(c.type);
    f.lookups.push_back(LookupEntry{0, "districts", "district", "district"});
    for (const auto& rules : {rulesOf(Database::Access), rulesOf(Database::MySql, true)}) {
      SCOPED_TRACE(std::string(c.type) + (*rules.database == Database::MySql ? " on MySQL" : " on Access"));
      const std::string php = phpCondition(f, kPhpForm);
      EXPECT_TRUE(php.find(c.php) != std::string::npos && php.find("LIKE") == std::string::npos) << php;
      const std::string asp = aspCondition(f, rules);
      EXPECT_TRUE(asp.find(c.asp) != std::string::npos && asp.find("LIKE") == std::string::npos) << asp;
      const std::string typed = aspCondition(field(c.type), rules);
      EXPECT_EQ(typed.find("LIKE") != std::string::npos, std::string(c.type) != "numeric") << typed;
    }
  }
}

// Every yes/no field, whatever its kind, is searched by "1", "0" or nothing
// (Any) alone, a forged value finding nothing; nothing else of its kind is
// read or searched.
TEST(FieldKindWriterTest, AYesNoFieldIsSearchedAsAnyYesOrNo) {
  const auto access = rulesOf(Database::Access);
  const auto mysql = rulesOf(Database::MySql, true);
  // A value none of the form's own ("", "1", "0") is named.
  const std::string aspRead =
      "f = Trim(keloRequestValue(\"f\"))\nIf f <> \"\" And f <> \"0\" And f <> \"1\" Then keloRefused = keloRefused & "
      "\"f: not a yes/no value (Any, Yes or No).\" & vbCrLf\nIf f <> \"\" Then\n newID = 1\nEnd If\n";
  const std::string aspCondition = "If f = \"1\" Then\n     whereclause = whereclause & \"t.f <> 0 AND \"\n"
                                   "ElseIf f = \"0\" Then\n     whereclause = whereclause & \"t.f = 0 AND \"\n"
                                   "ElseIf f <> \"\" Then\n     whereclause = whereclause & \"1 = 0 AND \"\nEnd If\n";
  const std::string phpCondition = "     if ($f == \"1\")\n         $whereclause = $whereclause . \"t.f <> 0 AND \";\n"
                                   "     elseif ($f == \"0\")\n         $whereclause = $whereclause . \"t.f = 0 AND \";\n"
                                   "     elseif ($f <> \"\")\n         $whereclause = $whereclause . \"1 = 0 AND \";\n";
  for (const char* type : {"text", "memo", "numeric", "date", "boolean"}) {
    SCOPED_TRACE(type);
    const FieldFacts box = field(type, 1, std::string(type) == "boolean" ? CheckBoxRule::YesNo : CheckBoxRule::Listed);
    EXPECT_EQ(printed([&](Printer& out) { aspField(box)->writeAspRead(out, access); }), aspRead);
    EXPECT_EQ(printed([&](Printer& out) { aspField(box)->writeAspCondition(out, mysql); }), aspCondition);
    const std::string fromForm = printed([&](Printer& out) { phpField(box)->writePhpRead(out, mysql, kPhpForm); });
    EXPECT_EQ(fromForm.find("f_range2"), std::string::npos) << fromForm;
    EXPECT_NE(fromForm.find("     $post = 1;\n}\nelse\n     $f = \"\";"), std::string::npos) << fromForm;
    const std::string fromUrl = printed([&](Printer& out) { phpField(box)->writePhpRead(out, mysql, kPhpUrl); });
    EXPECT_NE(fromUrl.find("if (!isset($HTTP_GET_VARS['f']))\n     $f = \"\";"), std::string::npos) << fromUrl;
    EXPECT_EQ(printed([&](Printer& out) { phpField(box)->writePhpCondition(out, kPhpForm); }), phpCondition);
  }
  // Without the MySQL server box the PHP page reads no text criterion.
  const FieldFacts text = field("text");
  const std::string plain = printed([&](Printer& out) { phpField(text)->writePhpRead(out, access, kPhpUrl); });
  EXPECT_EQ(plain, "");
}

// A name with a blank or a reserved word is quoted in the SQL; PHP keeps it
// in a variable it can name and reads it (and its upper bound) under the
// name the search form posts it by. The upper bound's variable is the
// field's and "_range2", which no column's encoded variable ends with.
TEST(FieldKindWriterTest, NamesThatAreNotPlainAreQuotedAndReadUnderPhpsKey) {
  FieldFacts f = field("numeric", 1);
  f.name = "unit price";
  const std::string read = printed([&](Printer& out) { phpField(f)->writePhpRead(out, rulesOf(Database::MySql, true), kPhpForm); });
  EXPECT_NE(read.find("if (isset($HTTP_POST_VARS['kf_unit_20price']))"), std::string::npos) << read;
  EXPECT_NE(read.find("if (isset($HTTP_POST_VARS['kf_unit_20price_range2']))"), std::string::npos) << read;
  EXPECT_EQ(read.find("unit_price"), std::string::npos) << read;
  EXPECT_NE(read.find("$kf_unit_20price = mysql_real_escape_string("), std::string::npos) << read;
  EXPECT_NE(read.find("$kf_unit_20price_range2 = "), std::string::npos) << read;
  EXPECT_EQ(read.find("addslashes"), std::string::npos) << read;
  const std::string php = phpCondition(f, kPhpForm);
  EXPECT_NE(php.find("\"t.`unit price` between '\" . $kf_unit_20price . \"' AND '\" . $kf_unit_20price_range2 . "),
            std::string::npos) << php;
  f.name = "order";
  EXPECT_NE(aspCondition(f, rulesOf(Database::Access)).find("\"t.[order] between "), std::string::npos);
  EXPECT_NE(aspCondition(f, rulesOf(Database::MySql, true)).find("\"t.`order` between "), std::string::npos);
}

// The search form's look-up list reads its linked table by names quoted for
// the server; ASP reads each option's value by its place.
TEST(FieldKindWriterTest, ALookUpListQuotesItsTableAndColumnsForTheServer) {
  FieldFacts f = field("numeric");
  f.name = "kind id";
  LookupEntry lookup;
  lookup.linkedTable = "stock kinds";
  lookup.valueField = "kind id";
  lookup.displayField = "order";
  f.lookups.push_back(lookup);
  struct Case {
    Script script;
    bool mysqlServer;
    const char* query;
    const char* row;
  } cases[] = {
      {Script::Php, true, "$Query2 = \"Select DISTINCT `kind id`,`order` from `stock kinds` ORDER BY `order`, `kind id`\";",
       "$Row['kind id']"},
      {Script::Asp, false,
       "query2 = \"Select DISTINCT [kind id], [order] from [stock kinds] ORDER BY [order], [kind id]\"",
       "keloRows_kf_kind_20id(0, keloRow_kf_kind_20id)"},
      // A MySQL server's options as MySQL spells them, spelled outside the
      // DISTINCT (whose own table would cut them), sorted by the display
      // column itself, then by the value.
      {Script::Asp, true,
       "query2 = \"Select CONCAT(keloStoredValue) AS keloValue, CONCAT(keloStoredText) AS keloText from (Select DISTINCT "
       "`kind id` AS keloStoredValue, `order` AS keloStoredText from `stock kinds`) AS keloOptions ORDER BY "
       "keloStoredText, keloStoredValue\"",
       "keloRows_kf_kind_20id(0, keloRow_kf_kind_20id)"},
  };
  for (const auto& c : cases) {
    RunOptions options;
    options.script = c.script;
    options.setDatabase(c.mysqlServer ? Database::MySql : Database::Access, c.mysqlServer, false, false);
    const Dialect dialect(options);
    const bool php = c.script == Script::Php;
    const std::string text = printed([&](Printer& out) {
      const auto scope = out.withVars({{"scriptOpen", php ? "<?php" : "<%"},
                                       {"scriptClose", php ? "?>" : "%>"},
                                       {"exprOpen", php ? "<?=" : "<%="}});
      out.setSqlNames(php || c.mysqlServer ? SqlNames::MySql : SqlNames::Bracketed);
      (php ? phpField(f) : aspField(f))->writeSearchInput(out, dialect, "%m/%d/%Y");
    });
    EXPECT_NE(text.find(c.query), std::string::npos) << text;
    EXPECT_NE(text.find(c.row), std::string::npos) << text;
  }
}

// The names a range adds: MySQL dates keep the visitor's typed value
// beside the converted one.
TEST(FieldKindWriterTest, ARangeDeclaresItsUpperBound) {
  struct Case {
    FieldFacts field;
    bool mysqlServer;
    std::vector<std::string> dims;
  } cases[] = {
      {field("text"), true, {"Dim f"}},
      {field("text", 1), true, {"Dim f", "Dim f_range2"}},
      {field("date", 1), false, {"Dim f", "Dim f_range2"}},
      {field("date", 2), true, {"Dim f", "Dim fold", "Dim f_range2", "Dim f_range2old"}},
      {field("date"), true, {"Dim f"}},
  };
  for (const auto& c : cases) {
    StringLineSink sink;
    Printer out(sink, {});
    VbDeclarations dims(out, {});
    aspField(c.field)->declareAsp(dims, rulesOf(Database::MySql, c.mysqlServer));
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
    const auto writer = phpField(facts);
    EXPECT_EQ(writer->inputHint("DD/MM/YYYY"), date ? "<span class='data3'>(dd/mm/yyyy)</span>" : "");
    EXPECT_EQ(writer->inputHint("DD.MM.YY"), "");
    const std::string select = printed([&](Printer& out) { writer->writePhpResultSelect(out, "%d/%m/%Y"); });
    EXPECT_EQ(select, date ? "$Query = $Query . \", date_format(f, '%d/%m/%Y') as f\";\n" : "");
  }
}

// The field as the MySQL page's memo and check-box lists name it.
FieldFacts listed(FieldFacts f, int memo, int checkBox) {
  f.mysqlMemoCount = memo;
  f.mysqlCheckboxCount = checkBox;
  return f;
}

// What one writer prints of a posted value, with the variables the add and
// update pages set.
template <typename Write>
std::string entryPrinted(Write write) {
  return printed([&](Printer& out) {
    const auto scope = out.withVars({{"list", "l"}, {"prefix", ""}, {"label", "F"}, {"text", "T"}});
    write(out);
  });
}

// Where the add and update pages put the value, as entryPrinted's page.
PhpEntryTarget phpTarget() { return {.list = "l", .prefix = "", .label = "F"}; }
AspEntryTarget aspTarget() { return {.list = "l", .prefix = "", .text = "T"}; }

bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Which of the value rules the lines follow.
std::string phpRule(const std::string& text) {
  if (has(text, "keloDate(")) return "date";
  if (has(text, "keloUnfit($keloColumns, 'f', $f, true)")) return "number";
  if (has(text, "$keloTexts['f']")) return "text";
  if (has(text, R"(if ($f === "0" || $f === "1"))")) return "check box";
  if (has(text, "NULL,")) return "none";
  return text;
}

std::string aspRule(const std::string& text) {
  if (has(text, "mysql_date(") || has(text, "keloDate(")) return "date";
  if (has(text, R"(keloTypedNumber(f, "any"))")) return "number";
  if (has(text, R"(l = l + "'" + T + "',")")) return "text";
  if (has(text, R"(ElseIf f = "1" Then)")) return "check box";
  if (has(text, "NULL,")) return "none";
  return text;
}

// The add and update pages store each field by its kind's rule, with the
// MySQL memo list first (text, whatever the kind or the check-box list),
// then the check boxes; a date is a MySQL date only on MySQL.
TEST(FieldKindWriterTest, EachFieldIsStoredByItsKindsRuleAfterTheMemoAndCheckBoxLists) {
  struct Case {
    const char* name;
    FieldFacts field;
    bool mysql;
    std::string rule;
  };
  const std::vector<Case> cases = {
      {"text", field("text"), true, "text"},
      {"memo", field("memo"), false, "text"},
      {"number", field("numeric"), true, "number"},
      {"memo-listed number", listed(field("numeric"), 1, 0), true, "text"},
      {"memo- and check-box-listed number", listed(field("numeric"), 1, 1), true, "text"},
      {"check-box-listed number", listed(field("numeric"), 0, 1), true, "check box"},
      {"yes/no", field("boolean"), false, "check box"},
      {"date on MySQL", field("date"), true, "date"},
      {"date elsewhere", field("date"), false, "text"},
      {"memo-listed date", listed(field("date"), 1, 0), true, "text"},
      {"unknown type", field("unknown"), true, "none"},
      {"memo-listed unknown type", listed(field("135"), 1, 0), true, "text"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EntryRules rules = quietEntryRules();
    rules.database = c.mysql ? Database::MySql : Database::SqlServer;
    const auto writer = phpField(c.field);
    EXPECT_EQ(phpRule(entryPrinted([&](Printer& out) { writer->writePhpEntryValue(out, rules, phpTarget()); })), c.rule);
    EXPECT_EQ(aspRule(entryPrinted([&](Printer& out) { aspField(c.field)->writeAspEntryValue(out, rules, aspTarget()); })), c.rule);
    EXPECT_EQ(writer->entryStored(), c.rule != "none");
    EXPECT_EQ(writer->entryCheckBox(), c.rule == "check box");
    // ASP keeps a posted MySQL date apart from the one it stores.
    EXPECT_EQ(writer->keepsPostedValue(c.mysql ? Database::MySql : Database::Access), c.rule == "date");
  }
}

// A value refused or posted empty is the page's to write: the generator
// hands the reason in the visitor's words back, PHP then ASP, or the
// expression of the reason the page works out from the column's facts. A
// date in a format the pages do not know is stored as posted on PHP.
TEST(FieldKindWriterTest, TheKindNamesWhyAValueIsRefused) {
  const std::string notANumber = "not a number (digits, with a point before any decimals: 12.50).";
  const std::string control = "holds a control character (a NUL byte, say), which a text may not hold.";
  struct Case {
    FieldFacts field;
    std::string dateFormat;
    std::vector<std::string> reasons;
    std::vector<std::string> workedOut;
  };
  const std::vector<Case> cases = {
      {field("numeric"), "DD/MM/YYYY", {notANumber}, {"$keloWhy", "keloUnfit(\"f\", f, True)"}},
      // A date the site's keloDate does not read, in both languages.
      {field("date"), "DD/MM/YYYY", {"not a date in the form DD/MM/YYYY.", "not a date in the form DD/MM/YYYY."}, {}},
      // A format the pages do not know (the run refuses it): stored as typed
      // in both.
      {field("date"), "DD.MM.YY", {}, {}},
      {field("text"), "DD/MM/YYYY", {control}, {"$keloWhy", "keloOutside(\"f\", f, False)", "keloUnfit(\"f\", f, False)"}},
      {listed(field("numeric"), 0, 1), "DD/MM/YYYY",
       {"not a yes/no value (tick the box, or leave it unticked).",
        "not a yes/no value (tick the box, or leave it unticked)."},
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field.typeWord + " " + c.dateFormat);
    std::vector<std::string> reasons;
    std::vector<std::string> workedOut;
    int empties = 0;
    EntryRules rules = quietEntryRules();
    rules.database = Database::MySql;
    rules.dateFormat = c.dateFormat;
    rules.refuse = [&](const std::string& reason) { reasons.push_back(reason); };
    rules.refuseWith = [&](const std::string& expression) { workedOut.push_back(expression); };
    rules.empty = [&] { ++empties; };
    const auto writer = phpField(c.field);
    entryPrinted([&](Printer& out) { writer->writePhpEntryValue(out, rules, phpTarget()); });
    entryPrinted([&](Printer& out) { aspField(c.field)->writeAspEntryValue(out, rules, aspTarget()); });
    EXPECT_EQ(reasons, c.reasons);
    EXPECT_EQ(workedOut, c.workedOut);
    EXPECT_EQ(empties, writer->entryCheckBox() ? 0 : 2);
  }
}

// ASP on an Access file reads a Date/Time as the PHP pages read a date and
// time, by the site's keloMoment in the project's order of its parts (from
// the year 100, as Jet keeps dates), and writes it for Access as
// #year-month-day hh:mm:ss#, a date alone as that day (midnight). A
// fraction of a second, which Jet does not keep, is refused.
TEST(FieldKindWriterTest, AnAccessDateTimeIsCheckedInTheProjectsFormAndWrittenAsADate) {
  struct Case {
    const char* format;
    const char* pattern;
    const char* value;
  } cases[] = {
      {"MM/DD/YYYY", R"(keloWhenDay = keloMoment(f, "mdy", 100))", R"(l = l + "#" + keloWhenDay + "#,")"},
      {"DD/MM/YYYY", R"(keloWhenDay = keloMoment(f, "dmy", 100))", R"(l = l + "#" + keloWhenDay + "#,")"},
      {"YYYY/MM/DD", R"(keloWhenDay = keloMoment(f, "ymd", 100))", R"(l = l + "#" + keloWhenDay + "#,")"},
  };
  FieldFacts f = field("date");
  f.store = ColumnStore::DateTime;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    std::vector<std::string> reasons;
    EntryRules rules = quietEntryRules();
    rules.accessDates = true;
    rules.dateFormat = c.format;
    rules.refuse = [&](const std::string& reason) { reasons.push_back(reason); };
    const std::string asp = entryPrinted([&](Printer& out) { aspField(f)->writeAspEntryValue(out, rules, aspTarget()); });
    EXPECT_TRUE(has(asp, R"(f = Trim(Request.Form("f") & ""))")) << asp;
    EXPECT_TRUE(has(asp, c.pattern)) << asp;
    EXPECT_TRUE(has(asp, c.value)) << asp;
    EXPECT_TRUE(has(asp, R"(ElseIf InStr(keloWhenDay, ".") > 0 Then)")) << asp;
    const std::string why =
        std::string("not a date and time in the form ") + c.format + " HH:MM:SS (a date alone is midnight).";
    EXPECT_EQ(reasons, (std::vector<std::string>{why, why}));
  }
  // Elsewhere, and for a format the pages do not know, the value is text.
  EntryRules rules = quietEntryRules();
  EXPECT_EQ(aspRule(entryPrinted([&](Printer& out) { aspField(f)->writeAspEntryValue(out, rules, aspTarget()); })), "text");
  rules.accessDates = true;
  rules.dateFormat = "DD.MM.YY";
  EXPECT_EQ(aspRule(entryPrinted([&](Printer& out) { aspField(f)->writeAspEntryValue(out, rules, aspTarget()); })), "text");
}

// A date search box takes what its hint shows: a date and time box a time
// after the date (the upper bound then that moment, included), a time box
// a time of day, matched exactly.
TEST(FieldKindWriterTest, ADateSearchBoxTakesWhatItsHintShows) {
  SearchRules rules = rulesOf(Database::MySql, true);
  rules.dateFormat = "MM/DD/YYYY";
  FieldFacts moment = field("date", 1);
  moment.store = ColumnStore::DateTime;
  FieldFacts time = field("date");
  time.store = ColumnStore::Time;
  const auto read = [&](const FieldFacts& f) {
    return printed([&](Printer& out) { phpField(f)->writePhpRead(out, rules, kPhpForm); });
  };
  EXPECT_EQ(phpField(moment)->inputHint("MM/DD/YYYY"), "<span class='data3'>(mm/dd/yyyy hh:mm:ss)</span>");
  const std::string momentRead = read(moment);
  // Each box read by the site's keloMoment, the date and the time after it.
  EXPECT_TRUE(has(momentRead, "$date_input = $f;")) << momentRead;
  EXPECT_TRUE(has(momentRead, "$date_input = $f_range2;")) << momentRead;
  EXPECT_TRUE(has(momentRead, "$keloDay = keloMoment($date_input, 'mdy', 1);")) << momentRead;
  EXPECT_FALSE(has(momentRead, "preg_")) << momentRead;
  // Each box of the range is named as the search form names it.
  EXPECT_TRUE(has(momentRead, "f (Lower): not a date and time in the form MM/DD/YYYY HH:MM:SS (or a date alone, the whole day).")) << momentRead;
  EXPECT_TRUE(has(momentRead, "f (Upper): not a date and time in the form MM/DD/YYYY HH:MM:SS (or a date alone, the whole day).")) << momentRead;
  const std::string bounds = phpCondition(moment, kPhpForm);
  EXPECT_TRUE(has(bounds, R"x("t.f " . (strlen($f_range2) > 10 ? "<= '" . $f_range2 . "'" : "< DATE_ADD('" . $f_range2 . "', INTERVAL 1 DAY)") . " AND ")x"))
      << bounds;
  EXPECT_TRUE(has(bounds, R"x("(t.f >= '" . $f . "' AND t.f " . (strlen($f_range2) > 10 ? "<= '")x")) << bounds;
  // A date alone is read as before.
  FieldFacts day = field("date");
  EXPECT_FALSE(has(read(day), "keloMoment")) << read(day);
  EXPECT_TRUE(has(read(day), "$keloDay = keloDate($date_input, 'mdy', 1);")) << read(day);
  EXPECT_TRUE(has(read(day), "f: not a date in the form MM/DD/YYYY.")) << read(day);
  EXPECT_EQ(phpField(time)->inputHint("MM/DD/YYYY"), "<span class='data3'>(hh:mm:ss)</span>");
  const std::string timeRead = read(time);
  EXPECT_TRUE(has(timeRead, "f: not a time in the form HH:MM:SS.")) << timeRead;
  EXPECT_FALSE(has(timeRead, "keloDate")) << timeRead;
  EXPECT_TRUE(has(timeRead, "$keloClock = keloTime($f);")) << timeRead;
  EXPECT_TRUE(has(phpCondition(time, kPhpForm), R"("t.f = '" . $f . "' AND ")")) << phpCondition(time, kPhpForm);
  // ASP: the page's keloMomentForm checks the box; on MySQL a typed time
  // goes after the converted date, and a bound with a time is the moment.
  const std::string aspRead = printed([&](Printer& out) { aspField(moment)->writeAspRead(out, rules); });
  EXPECT_TRUE(has(aspRead, "If Not keloMomentForm(f_range2) Then")) << aspRead;
  // Read by the project's format (the site's keloMoment), never the locale.
  EXPECT_TRUE(has(aspRead, R"(f_range2 = keloMoment(f_range2old, "mdy", 1))"))
      << aspRead;
  const std::string aspBounds = aspCondition(moment, rules);
  EXPECT_TRUE(has(aspBounds, R"(If InStr(f_range2, ":") > 0 Then whereclause = whereclause & "t.f <= '" & sqlText(f_range2) & "' AND " Else whereclause = whereclause & "t.f < DATE_ADD('" & sqlText(f_range2) & "', INTERVAL 1 DAY) AND ")"))
      << aspBounds;
  FieldFacts single = moment;
  single.rangeCount = 0;
  const std::string aspSingle = aspCondition(single, rules);
  EXPECT_TRUE(has(aspSingle, R"(If InStr(f, ":") > 0 Then whereclause = whereclause & "t.f = '" & sqlText(f) & "' AND " Else )"))
      << aspSingle;
  // A date alone is checked in the form, then read by it.
  const std::string dayRead = printed([&](Printer& out) { aspField(day)->writeAspRead(out, rules); });
  EXPECT_TRUE(has(dayRead, "If Not keloDateForm(f) Then")) << dayRead;
  EXPECT_TRUE(has(dayRead, R"( f = keloDate(f, "mdy", 1))")) << dayRead;
}

// A required field of blanks only is empty; an optional one keeps its
// blanks as typed.
TEST(FieldKindWriterTest, ARequiredFieldOfBlanksOnlyIsEmpty) {
  for (const bool required : {true, false}) {
    SCOPED_TRACE(required ? "required" : "optional");
    EntryRules rules = quietEntryRules();
    rules.database = Database::MySql;
    rules.required = required;
    const FieldFacts text = field("text");
    const auto writer = phpField(text);
    const std::string php = entryPrinted([&](Printer& out) { writer->writePhpEntryValue(out, rules, phpTarget()); });
    const std::string asp = entryPrinted([&](Printer& out) { aspField(text)->writeAspEntryValue(out, rules, aspTarget()); });
    // Any white space, a non-breaking space among it.
    EXPECT_EQ(has(php, "if (keloBlank($f))"), required) << php;
    EXPECT_EQ(has(php, "if ($f === \"\")"), !required) << php;
    EXPECT_EQ(has(asp, "If keloBlank(f) Then"), required) << asp;
  }
}

}  // namespace
}  // namespace kelo

namespace kelo {
namespace {

// Each bound of a PHP range is read from its own request key into its own
// variable, and a number's bound is checked against the field's own column
// under the field's label: the upper bound's read never lands in the lower
// bound's variable, nor is it checked as another column.
TEST(FieldKindWriterTest, EachBoundOfAPhpRangeIsReadUnderItsOwnKeyIntoItsOwnVariable) {
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  const auto pairsOf = [](const std::string& text, const std::regex& pattern) {
    Pairs found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
      found.emplace_back((*it)[1].str(), (*it)[2].str());
    return found;
  };
  // «p» = mysql_real_escape_string(... $vars['«key»'] ...): variable, key.
  const std::regex reads(R"((\$\w+) = mysql_real_escape_string\(get_magic_quotes_gpc\(\) \? stripslashes\(\$\w+\['(\w+)'\]\))");
  // keloUnfit($keloColumns, 'column', variable, true): column, variable.
  const std::regex checks(R"(keloUnfit\(\$keloColumns, '(\w+)', (\$\w+), true\))");
  const Pairs bothBounds{{"$f", "f"}, {"$f_range2", "f_range2"}};
  struct Case {
    std::string type;
    PhpSource from;
    Pairs checked;
    std::string refusal;
  };
  const std::vector<Case> cases = {
      {"numeric", kPhpForm, {{"f", "$f"}, {"f", "$f_range2"}}, "$keloRefused[] = 'Price (BOX): ' . $keloWhy;"},
      {"numeric", kPhpUrl, {{"f", "$f"}, {"f", "$f_range2"}}, "$keloRefused[] = 'Price (BOX): ' . $keloWhy;"},
      {"date", kPhpForm, {}, "$keloRefused[] = 'Price (BOX): not a date in the form DD/MM/YYYY.';"},
      {"date", kPhpUrl, {}, "$keloRefused[] = 'Price (BOX): not a date in the form DD/MM/YYYY.';"},
  };
  for (const Case& c : cases) {
    FieldFacts f = field(c.type, 1);
    f.label = "Price";
    SearchRules rules = rulesOf(Database::MySql, true);
    rules.dateFormat = "DD/MM/YYYY";
    const std::string read = printed([&](Printer& out) { phpField(f)->writePhpRead(out, rules, c.from); });
    const std::string where = c.type + (c.from.post ? " from the form" : " from the address");
    EXPECT_EQ(pairsOf(read, reads), bothBounds) << where << "\n" << read;
    EXPECT_EQ(pairsOf(read, checks), c.checked) << where << "\n" << read;
    // One refusal for each box, named as the search form names it.
    for (const char* box : {"Lower", "Upper"}) {
      std::string refusal = c.refusal;
      refusal.replace(refusal.find("BOX"), 3, box);
      std::size_t refusals = 0;
      for (std::size_t at = read.find(refusal); at != std::string::npos; at = read.find(refusal, at + 1)) ++refusals;
      EXPECT_EQ(refusals, 1u) << where << " " << box << "\n" << read;
    }
  }
}

}  // namespace
}  // namespace kelo
