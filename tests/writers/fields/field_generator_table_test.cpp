#include "writers/fields/field_generator_table.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>

#include "generate/dialect.h"
#include "generate/line_sink.h"
#include "generate/run_options.h"
#include "generate/vbscript_names.h"
#include "writers/fields/field_kinds.h"

namespace kelo {
namespace {

FieldFacts field(const std::string& name, const std::string& type) {
  FieldFacts f;
  f.name = name;
  f.typeWord = type;
  f.kind = fieldKindOf(type);
  // Bytes are told by their SQL type, whatever the type word.
  if (type == "binary") {
    f.sqlType = "blob";
    f.store = ColumnStore::Bytes;
    f.kind = FieldKind::Binary;
  }
  return f;
}

// A field of every kind, with each modifier a kind reads names under: a
// range, a look-up list, the check-box lists, a date's stored forms.
std::vector<FieldFacts> everyKind() {
  std::vector<FieldFacts> fields = {field("title", "text"),   field("notes", "memo"),   field("price", "numeric"),
                                    field("born", "date"),     field("photo", "binary"), field("alive", "boolean"),
                                    field("odd", "11")};
  FieldFacts ranged = field("weight", "numeric");
  ranged.rangeCount = 1;
  FieldFacts days = field("shown", "date");
  days.rangeCount = 1;
  FieldFacts moment = field("seen", "date");
  moment.store = ColumnStore::DateTime;
  moment.rangeCount = 1;
  FieldFacts clock = field("opens", "date");
  clock.store = ColumnStore::Time;
  FieldFacts listed = field("kind", "text");
  listed.lookups.push_back({0, "kinds", "id", "name"});
  FieldFacts box = field("sold", "numeric");
  box.checkBox = CheckBoxRule::Listed;
  box.mysqlCheckboxCount = 1;
  FieldFacts memoListed = field("remark", "text");
  memoListed.mysqlMemoCount = 1;
  for (auto* f : {&ranged, &days, &moment, &clock, &listed, &box, &memoListed}) fields.push_back(*f);
  return fields;
}

Dialect dialectOf(bool php) {
  RunOptions options;
  options.script = php ? Script::Php : Script::Asp;
  return Dialect(options);
}

// The page's own variables only, as the page frame and the search, results
// and entry pages set them around a field's call; none of the field's.
Printer::VarList pageVariables() {
  return {{"table", "t"}, {"scriptOpen", "<?php"}, {"scriptClose", "?>"}, {"exprOpen", "<?="}};
}

SearchRules rulesOf(bool mysqlServer) {
  return {.database = mysqlServer ? Database::MySql : Database::Access,
          .dateOrder = "mdy",
          .dateFormat = "MM/DD/YYYY"};
}

EntryRules entryRulesOf(bool mysql, bool accessDates) {
  return {.database = mysql ? Database::MySql : accessDates ? Database::Access : Database::SqlServer,
          .accessDates = accessDates,
          .dateFormat = "MM/DD/YYYY",
          .stripIt = false,
          .richText = false,
          .refuse = [](const std::string&) {},
          .refuseWith = [](const std::string&) {},
          .required = false,
          .empty = [] {}};
}

// Every member of a generator that prints, on both languages' rules.
void printEverything(Printer& out, const FieldGenerator& g, bool php) {
  const Dialect dialect = dialectOf(php);
  for (const bool mysql : {false, true}) {
    const SearchRules search = rulesOf(mysql);
    if (php) {
      g.writePhpRead(out, search, kPhpForm);
      g.writePhpRead(out, search, kPhpUrl);
      g.writePhpCondition(out, kPhpForm);
      g.writePhpCondition(out, kPhpUrl);
      g.writePhpResultSelect(out, "%m/%d/%Y");
      g.writePhpEntryValue(out, entryRulesOf(mysql, false), {.list = "l", .prefix = "", .label = "L"});
    } else {
      g.writeAspRead(out, search);
      g.writeAspCondition(out, search);
      g.writeAspEntryValue(out, entryRulesOf(mysql, !mysql), {.list = "l", .prefix = "", .text = "T"});
    }
    g.writeSearchInput(out, dialect, "%m/%d/%Y");
  }
  g.writeResultCell(out, dialect, ResultLayout::Columns, {.value = "x", .rowClass = "row"});
  g.writeResultCell(out, dialect, ResultLayout::Rows, {.value = "x", .rowClass = "row"});
  g.writeAspLookupBranch(out, {.linkedTable = OutsideText{"linked"}, .columns = "*", .matched = "value", .text = "T"},
                         [] {}, [] {});
  const LinkedColumns linked{
      .display = OutsideText{"name"}, .linked = OutsideText{"linked"}, .linkedKey = OutsideText{"id"}};
  if (php) {
    g.writePhpDetailLookup(out, linked, [] {});
  } else {
    g.writeAspDetailLookup(out, Database::Access, {.value = "x", .columns = linked}, [] {});
    g.writeAspDetailLookup(out, Database::MySql, {.value = "x", .columns = linked}, [] {});
  }
  g.writeEntryCheck(out, {.input = "i", .name = OutsideText{"n"}, .required = true});
}

// Each language's page names its fields as the results page does: ASP's
// with the names its criteria derive.
PageNames pageNamesOf(bool php, const std::vector<FieldFacts>& fields) {
  PageNames names = php ? PageNames::sharedPages(ScriptLanguage::Php) : PageNames(ScriptLanguage::VbScript, {"t"});
  for (const auto& f : fields) php ? names.variable(f.name) : names.variableWithDerived(f.name);
  return names;
}

// Every kind prints all it prints with the names its generator installs
// and the page's own variables alone: no kind reads a name of the field
// that a page might not have set.
TEST(FieldGeneratorTableTest, EveryKindPrintsWithTheNamesItsGeneratorInstalls) {
  const auto fields = everyKind();
  for (const bool php : {true, false}) {
    PageNames names = pageNamesOf(php, fields);
    const FieldGeneratorTable table(names, fields);
    for (const auto& f : fields) {
      SCOPED_TRACE(std::string(php ? "PHP " : "ASP ") + PageNames::posted(f.name));
      StringLineSink sink;
      Printer out(sink, {});
      out.setSqlNames(SqlNames::MySql);
      const auto page = out.withVars(pageVariables());
      EXPECT_NO_THROW(printEverything(out, table[f], php));
    }
  }
}

// Each generator installs the names its kind declares: the shared
// modifiers' for every kind, and the date's copy as typed besides.
TEST(FieldGeneratorTableTest, EveryGeneratorInstallsTheNamesItsKindDeclares) {
  const auto fields = everyKind();
  PageNames names = pageNamesOf(true, fields);
  const FieldGeneratorTable table(names, fields);
  const std::set<std::string> shared = {"col", "var", "var2", "key", "key2"};
  std::size_t dates = 0;
  for (const auto& f : fields) {
    std::set<std::string> got;
    for (const auto& var : table[f].variables()) got.insert(var.name);
    std::set<std::string> want = shared;
    if (f.isDate()) {
      want.insert("varOld");
      ++dates;
    }
    EXPECT_EQ(got, want) << PageNames::posted(f.name);
  }
  EXPECT_GT(dates, 0u);
}

// A kind called around its generator has none of the field's names: what
// it prints of the field is refused, not written with a name some other
// caller left behind.
TEST(FieldGeneratorTableTest, AKindCalledWithoutItsGeneratorCannotPrintTheField) {
  const FieldFacts price = field("price", "numeric");
  PageNames names = pageNamesOf(true, {price});
  const FieldNames& priceNames = names.fieldNames(price.name);
  const auto priceRules = fieldKindRules(price);
  const auto bare = fieldKindWriter(*priceRules, priceNames);
  StringLineSink sink;
  Printer out(sink, {{"table", "t"}});
  out.setSqlNames(SqlNames::MySql);
  EXPECT_THROW(bare->writePhpCondition(out, kPhpForm), std::logic_error);
  // A variable of another field's call does not stand in for it.
  {
    const auto stale = out.withVars({{"var", "$other"}});
    EXPECT_THROW(bare->writePhpCondition(out, kPhpForm), std::logic_error);
  }
  const FieldGeneratorTable table(names, {price});
  EXPECT_NO_THROW(table[price].writePhpCondition(out, kPhpForm));
  ASSERT_FALSE(sink.lines().empty());
  EXPECT_NE(sink.lines().back().find("keloSqlNumber($price)"), std::string::npos) << sink.lines().back();
}

// What pages once asked of a field's type, each kind answers: the detail
// page's line breaks and look-up, the related values, a date and time's
// forms, the add form's first value.
TEST(FieldGeneratorTableTest, EachKindAnswersWhatItsTypeMeansToAPage) {
  const auto fields = everyKind();
  PageNames names = pageNamesOf(false, fields);
  const FieldGeneratorTable table(names, fields);
  struct Case {
    std::string field;
    bool lineBreaks;
    bool relatable;
    bool moment;
  };
  const std::vector<Case> cases = {
      {"title", false, true, false},  {"notes", true, true, false},   {"remark", true, true, false},
      {"price", false, true, false},  {"born", false, true, false},   {"seen", false, true, true},
      {"opens", false, true, false},  {"photo", false, false, false}, {"alive", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    const FieldGenerator& g = table[DbName{c.field}];
    const auto nameless = fieldKindRules(g.facts());
    EXPECT_EQ(g.showsLineBreaks(), c.lineBreaks);
    EXPECT_EQ(nameless->relatable(), c.relatable);
    EXPECT_EQ(g.aspChecksMoment(), c.moment);
    EXPECT_EQ(nameless->aspDateTimeForm("DD/MM/YYYY"), c.moment ? "%D/%M/%Y %H:%t:%T" : "");
    EXPECT_EQ(g.aspDateTimeForm("DD/MM/YYYY"), nameless->aspDateTimeForm("DD/MM/YYYY"));
    // A format the pages do not know leaves a date and time as stored.
    EXPECT_EQ(nameless->aspDateTimeForm("D.M.YY"), "");
  }
  // The add form's box: a date in the format's order (a date and time with
  // its time and fraction, midnight when the default has none), a time or a text as the
  // database gives it, nothing for the zero date.
  const auto shown = [&](const std::string& f, const std::string& value, const std::string& format) {
    return fieldKindRules(table[DbName{f}].facts())->shownDefault(value, format);
  };
  EXPECT_EQ(shown("born", "2000-01-31", "DD/MM/YYYY"), "31/01/2000");
  EXPECT_EQ(shown("born", "2000-01-31", "YYYY/MM/DD"), "2000/01/31");
  EXPECT_EQ(shown("seen", "2000-01-31", "MM/DD/YYYY"), "01/31/2000 00:00:00");
  EXPECT_EQ(shown("seen", "2000-01-31 08:30:00", "MM/DD/YYYY"), "01/31/2000 08:30:00");
  EXPECT_EQ(shown("seen", "2000-01-31 08:30:00.120", "MM/DD/YYYY"), "01/31/2000 08:30:00.120");
  EXPECT_EQ(shown("born", "2000-01-31", "D.M.YY"), "2000-01-31");
  EXPECT_EQ(shown("born", "0000-00-00", "DD/MM/YYYY"), std::nullopt);
  EXPECT_EQ(shown("born", "CURRENT_DATE", "DD/MM/YYYY"), std::nullopt);
  EXPECT_EQ(shown("opens", "08:30:00", "DD/MM/YYYY"), "08:30:00");
  EXPECT_EQ(shown("title", "2000-01-31", "DD/MM/YYYY"), "2000-01-31");
}

// A number's look-up on the detail page goes into the statement bare, and
// only when the stored value reads as a number; any other kind's quoted.
TEST(FieldGeneratorTableTest, ADetailLookUpQuotesAllButANumber) {
  const auto fields = everyKind();
  PageNames names = pageNamesOf(true, fields);
  const FieldGeneratorTable table(names, fields);
  const auto lookup = [&](const std::string& f) {
    StringLineSink sink;
    Printer out(sink, {});
    out.setSqlNames(SqlNames::MySql);
    const auto page = out.withVars(pageVariables());
    const LinkedColumns linked{
        .display = OutsideText{"name"}, .linked = OutsideText{"linked"}, .linkedKey = OutsideText{"id"}};
    table[DbName{f}].writePhpDetailLookup(out, linked, [&] { out.line("found();"); });
    std::string text;
    for (const auto& line : sink.lines()) text += line + "\n";
    return text;
  };
  const std::string number = lookup("price");
  EXPECT_NE(number.find("if (keloSqlNumber($keloLookupKey) !== 'NULL')"), std::string::npos) << number;
  EXPECT_NE(number.find("= \" . keloSqlNumber($keloLookupKey) . \" LIMIT 1"), std::string::npos) << number;
  EXPECT_NE(number.find("found();"), std::string::npos) << number;
  for (const std::string f : {"title", "born", "alive"}) {
    const std::string text = lookup(f);
    EXPECT_NE(text.find("mysql_real_escape_string($keloLookupKey, $Link)"), std::string::npos) << text;
    EXPECT_EQ(text.find("preg_match"), std::string::npos) << text;
  }
}

// The names the table hands a field are the page's: its variable, the
// range's upper bound and the copies as the page made or makes them, and
// the posted names; a field the page did not give is a writer's slip.
TEST(FieldGeneratorTableTest, TheTableHandsOutThePagesOwnNames) {
  // "KEY" and "keloRefused" are the page's; "price_range2" spells the
  // upper bound of "price"; "dog name" is no script name.
  const std::vector<FieldFacts> fields = {field("price", "numeric"), field("price_range2", "numeric"),
                                          field("KEY", "text"), field("dog name", "date"),
                                          field("keloRefused", "text")};
  for (const bool php : {true, false}) {
    SCOPED_TRACE(php ? "PHP" : "ASP");
    const ScriptLanguage language = php ? ScriptLanguage::Php : ScriptLanguage::VbScript;
    PageNames names(language, {"KEY", "keloRefused"});
    for (const auto& f : fields) php ? names.variable(f.name) : names.variableWithDerived(f.name);
    const FieldGeneratorTable table(names, fields);
    std::set<std::string> handedOut;
    for (const auto& f : fields) {
      const FieldNames& got = table[f].names();
      EXPECT_EQ(got.variable, names.expression(f.name)) << PageNames::posted(f.name);
      const std::string dollar = php ? "$" : "";
      const std::string upper = php ? names.rangeUpperVariable(f.name) : names.variable(f.name) + "_range2";
      EXPECT_EQ(got.upper, dollar + upper) << PageNames::posted(f.name);
      if (!php) {
        EXPECT_EQ(got.typedCopy, names.variable(f.name) + "old") << PageNames::posted(f.name);
        EXPECT_EQ(got.upperTypedCopy, upper + "old") << PageNames::posted(f.name);
      }
      EXPECT_EQ(got.posted, PageNames::posted(f.name));
      EXPECT_EQ(got.postedUpper, PageNames::postedUpper(f.name));
      // What the generator installs is what it hands out.
      for (const auto& var : table[f].variables()) {
        if (var.name == "var") {
          EXPECT_EQ(var.text, got.variable);
        } else if (var.name == "var2") {
          EXPECT_EQ(var.text, got.upper);
        } else if (var.name == "key") {
          EXPECT_EQ(var.text, got.posted);
        } else if (var.name == "col") {
          EXPECT_TRUE(var.outside && var.outsideText == f.name);
        }
      }
      for (const std::string* name : {&got.variable, &got.upper, &got.typedCopy, &got.upperTypedCopy})
        EXPECT_TRUE(handedOut.insert(*name).second) << *name << " handed out twice";
    }
    EXPECT_EQ(names.expression("KEY"), php ? "$kf_KEY" : "kf_KEY");
    EXPECT_THROW(table["weight"], std::logic_error);
  }
}

// One name has one set of facts: a table given a name twice throws, in its
// list or added after; a page whose lists share a name gives it once, with
// the facts of its first place, in the order of the lists.
TEST(FieldGeneratorTableTest, ANameGivenTwiceIsAWritersSlip) {
  FieldFacts searched = field("kind", "text");
  FieldFacts shown = searched;
  shown.lookups.push_back({0, "kinds", "id", "name"});
  const std::vector<FieldFacts> lists = {searched, field("price", "numeric"), shown, field("born", "date")};
  PageNames listed(ScriptLanguage::Php, {});
  EXPECT_THROW(FieldGeneratorTable(listed, lists), std::logic_error);
  PageNames added(ScriptLanguage::Php, {});
  FieldGeneratorTable table(added, {field("price", "numeric")});
  EXPECT_THROW(table.add(added, field("price", "numeric")), std::logic_error);
  EXPECT_NO_THROW(table.add(added, field("born", "date")));

  const std::vector<FieldFacts> once = eachNameOnce(lists);
  ASSERT_EQ(once.size(), 3u);
  EXPECT_EQ(once[0].name, DbName{"kind"});
  EXPECT_FALSE(once[0].hasLookup());
  EXPECT_EQ(once[1].name, DbName{"price"});
  EXPECT_EQ(once[2].name, DbName{"born"});
  PageNames fresh(ScriptLanguage::Php, {});
  const FieldGeneratorTable given(fresh, once);
  EXPECT_FALSE(given["kind"].facts().hasLookup());
}

}  // namespace
}  // namespace kelo
