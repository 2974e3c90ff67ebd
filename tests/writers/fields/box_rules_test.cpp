// Which of the site's value rules each column kind's box calls, and with
// which form, in both languages: the search box (as the results page reads
// it) and the add and update pages' box. The rules themselves are the
// table of cases' (ValueRulesTableTest, through PHP and Wine); this reads
// the calls the writers print, so a box that calls the wrong rule or form
// fails here in seconds, whatever any matrix table holds.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "generate/line_sink.h"
#include "generate/dialect.h"
#include "generate/run_options.h"
#include "generate/vbscript_names.h"
#include "model/lookups.h"
#include "writers/fields/field_generator_table.h"

namespace kelo {
namespace {

// A MySQL column of the SQL type, its kind from the type word the schema
// reader gives it.
FieldFacts column(const std::string& typeWord, const std::string& sqlType) {
  FieldFacts f;
  f.name = "f";
  f.typeWord = typeWord;
  f.kind = fieldKindOf(typeWord);
  f.sqlType = sqlType;
  f.store = columnStoreOf(sqlType);
  return f;
}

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

template <typename Write>
std::string printed(Write write) {
  StringLineSink sink;
  Printer out(sink, {{"table", "t"}, {"list", "l"}, {"prefix", ""}, {"label", "F"}, {"text", "T"}});
  out.setSqlNames(SqlNames::MySql);
  write(out);
  std::string text;
  for (const auto& line : sink.lines()) text += line + "\n";
  return text;
}

// Each call of a value rule the text makes, as written (a call inside
// another's arguments counted once, within it).
std::set<std::string> ruleCalls(const std::string& text) {
  static const std::regex call(R"(kelo(TypedNumber|Unfit|Moment|MomentForm|Time|Date|DateForm|DateRead|LevelOf)\((\([^()]*\)|[^()])*\))");
  std::set<std::string> calls;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it)
    calls.insert(it->str());
  return calls;
}

std::string joined(const std::set<std::string>& calls) {
  std::string text;
  for (const auto& c : calls) text += c + "\n";
  return text;
}

const SearchRules kMysqlSearch{.database = Database::MySql, .dateOrder = "mdy", .dateFormat = "MM/DD/YYYY"};

EntryRules mysqlEntry() {
  return {.database = Database::MySql,
          .accessDates = false,
          .dateFormat = "MM/DD/YYYY",
          .stripIt = false,
          .richText = false,
          .refuse = [](const std::string&) {},
          .refuseWith = [](const std::string&) {},
          .required = false,
          .empty = [] {}};
}

struct BoxCase {
  const char* name;
  FieldFacts field;
  // The calls each box makes, one a line, sorted.
  std::string phpSearch;
  std::string aspSearch;
  std::string phpEntry;
  std::string aspEntry;
};

// A number's form is the column's: digits alone for a whole number, an
// exponent too for a FLOAT or DOUBLE (as its pages show one), any other
// number for a DECIMAL; PHP's keloUnfit picks it from the catalogue, ASP's
// box names it (its own backstop where no recordset tells the column). A
// date and time or a TIME is read by its rule, then its fraction checked
// against its column (keloUnfit of what the rule read); a date has no
// fraction.
const BoxCase kCases[] = {
    {"INT", column("numeric", "int"), "keloUnfit($keloColumns, 'f', $f, true)\n",
     "keloTypedNumber(f, \"whole\")\nkeloUnfit(\"f\", f, True)\n", "keloUnfit($keloColumns, 'f', $f, true)\n",
     "keloTypedNumber(f, \"whole\")\nkeloUnfit(\"f\", f, True)\n"},
    {"BIGINT UNSIGNED", column("numeric", "bigint unsigned"), "keloUnfit($keloColumns, 'f', $f, true)\n",
     "keloTypedNumber(f, \"whole\")\nkeloUnfit(\"f\", f, True)\n", "keloUnfit($keloColumns, 'f', $f, true)\n",
     "keloTypedNumber(f, \"whole\")\nkeloUnfit(\"f\", f, True)\n"},
    {"FLOAT", column("numeric", "float"), "keloUnfit($keloColumns, 'f', $f, true)\n",
     "keloTypedNumber(f, \"float\")\nkeloUnfit(\"f\", f, True)\n", "keloUnfit($keloColumns, 'f', $f, true)\n",
     "keloTypedNumber(f, \"float\")\nkeloUnfit(\"f\", f, True)\n"},
    {"DOUBLE", column("numeric", "double"), "keloUnfit($keloColumns, 'f', $f, true)\n",
     "keloTypedNumber(f, \"float\")\nkeloUnfit(\"f\", f, True)\n", "keloUnfit($keloColumns, 'f', $f, true)\n",
     "keloTypedNumber(f, \"float\")\nkeloUnfit(\"f\", f, True)\n"},
    {"DECIMAL", column("numeric", "decimal"), "keloUnfit($keloColumns, 'f', $f, true)\n",
     "keloTypedNumber(f, \"any\")\nkeloUnfit(\"f\", f, True)\n", "keloUnfit($keloColumns, 'f', $f, true)\n",
     "keloTypedNumber(f, \"any\")\nkeloUnfit(\"f\", f, True)\n"},
    {"DATETIME", column("date", "datetime"),
     "keloMoment($date_input, 'mdy', 1)\nkeloUnfit($keloColumns, 'f', $keloDay, false)\n",
     "keloMoment(f, \"mdy\", 1)\nkeloMomentForm(f)\nkeloUnfit(\"f\", keloMoment(f, \"mdy\", 1), False)\n",
     "keloMoment($f, 'mdy', 1)\nkeloUnfit($keloColumns, 'f', $keloDay, false)\n",
     "keloMoment(f, \"mdy\", 1)\nkeloUnfit(\"f\", keloWhenDay, False)\n"},
    {"TIME", column("date", "time"), "keloTime($f)\nkeloUnfit($keloColumns, 'f', $keloClock, false)\n",
     "keloTime(f)\nkeloUnfit(\"f\", keloTime(f), False)\n", "keloTime($f)\nkeloUnfit($keloColumns, 'f', $keloClock, false)\n",
     "keloTime(f)\nkeloUnfit(\"f\", keloWhenAt, False)\n"},
    {"DATE", column("date", "date"), "keloDate($date_input, 'mdy', 1)\n", "keloDate(f, \"mdy\", 1)\nkeloDateForm(f)\n",
     "keloDate($f, 'mdy', 1)\n", "keloDate(f, \"mdy\", 1)\n"},
};

TEST(BoxRulesTest, EachColumnKindsBoxCallsItsRuleAndFormInBothLanguages) {
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const Generated php(c.field, ScriptLanguage::Php);
    const Generated asp(c.field, ScriptLanguage::VbScript);
    EXPECT_EQ(joined(ruleCalls(printed([&](Printer& out) { php->writePhpRead(out, kMysqlSearch, kPhpForm); }))),
              c.phpSearch);
    EXPECT_EQ(joined(ruleCalls(printed([&](Printer& out) { asp->writeAspRead(out, kMysqlSearch); }))), c.aspSearch);
    const EntryRules rules = mysqlEntry();
    EXPECT_EQ(joined(ruleCalls(printed([&](Printer& out) {
                php->writePhpEntryValue(out, rules, {.list = "l", .prefix = "", .label = "F"});
              }))),
              c.phpEntry);
    EXPECT_EQ(joined(ruleCalls(printed([&](Printer& out) {
                asp->writeAspEntryValue(out, rules, {.list = "l", .prefix = "", .text = "T"});
              }))),
              c.aspEntry);
  }
}

}  // namespace
}  // namespace kelo
