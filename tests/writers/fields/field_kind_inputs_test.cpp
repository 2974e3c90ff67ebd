// Each field kind's printing members called with only what they declare:
// the page frame's variables (the table, the script's open and close
// marks) and the member's own typed inputs. No page variable stands in for
// an input; leaving an input out of its struct does not compile (Given).

#include "writers/fields/field_generator_table.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "generate/dialect.h"
#include "generate/line_sink.h"
#include "generate/run_options.h"

namespace kelo {
namespace {

FieldFacts field(const std::string& name, const std::string& type) {
  FieldFacts f;
  f.name = name;
  f.typeWord = type;
  f.kind = fieldKindOf(type);
  f.sqlType = type;
  return f;
}

// One generator per kind, as a page of the language names them.
class Kind {
 public:
  Kind(const FieldFacts& f, bool php)
      : name_(f.name), names_(php ? PageNames::sharedPages(ScriptLanguage::Php) : PageNames(ScriptLanguage::VbScript, {})) {
    if (php) {
      names_.variable(f.name);
    } else {
      names_.variableWithDerived(f.name);
    }
    table_ = FieldGeneratorTable(names_, {f});
  }
  const FieldGenerator& operator*() const { return table_[name_]; }
  const FieldGenerator* operator->() const { return &table_[name_]; }

 private:
  DbName name_;
  PageNames names_;
  FieldGeneratorTable table_;
};

// What a member prints with the page frame's variables alone.
template <typename Write>
std::string printed(bool php, Write write) {
  StringLineSink sink;
  Printer out(sink, {});
  out.setSqlNames(php ? SqlNames::MySql : SqlNames::Bracketed);
  const auto frame = out.withVars({{"table", "t"},
                                   {"scriptOpen", php ? "<?php" : "<%"},
                                   {"scriptClose", php ? "?>" : "%>"},
                                   {"exprOpen", php ? "<?=" : "<%="}});
  write(out);
  std::string text;
  for (const auto& line : sink.lines()) text += line + "\n";
  return text;
}

Dialect dialectOf(bool php) {
  RunOptions options;
  options.script = php ? Script::Php : Script::Asp;
  return Dialect(options);
}

bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

EntryRules entryRules(bool mysql) {
  return {.database = mysql ? Database::MySql : Database::SqlServer,
          .accessDates = false,
          .dateFormat = "MM/DD/YYYY",
          .stripIt = false,
          .richText = false,
          .refuse = [](const std::string&) {},
          .refuseWith = [](const std::string&) {},
          .required = false,
          .empty = [] {}};
}

// Names with a blank, which SQL quotes.
const LinkedColumns kLinked{.display = DbName{"shown name"}, .linked = DbName{"other rows"}, .linkedKey = DbName{"other id"}};

// Per kind: what each member prints from its inputs. A cell shows the
// value in the row's class; a look-up names the linked columns (a number's
// goes into the statement bare, the rest quoted); an entry's value goes
// into the given list after the given prefix (a type the forms give no
// input is NULL); the browser checks texts, numbers and dates.
struct KindCase {
  const char* kind;
  FieldFacts facts;
  const char* phpEntry;  // the PHP value line's mark in the given list
  const char* aspEntry;
  const char* check;     // empty: the kind checks nothing
  bool numberLookUp;
};

std::vector<KindCase> kindCases() {
  FieldFacts yesNo = field("alive", "boolean");
  return {
      {"text", field("title", "text"), R"($theList = $theList . "pre'" . mysql_real_escape_string($title, $Link))",
       R"(theList = theList + "pre'" + TEXT + "',")", "is required.", false},
      {"memo", field("notes", "memo"), R"($theList = $theList . "pre'" . mysql_real_escape_string($notes, $Link))",
       R"(theList = theList + "pre'" + TEXT + "',")", "is required.", false},
      {"numeric", field("price", "numeric"), R"($theList = $theList . "pre" . $price . ",")",
       R"(theList = theList + "pre" + price + ",")", "isNaN(document.f.x.value)", true},
      {"date", field("born", "date"), R"($theList = $theList . "pre'" . mysql_real_escape_string($born, $Link))",
       R"(theList = theList + "pre'" + TEXT + "',")", "is a date.", false},
      {"bytes", field("photo", "binary"), R"($theList = $theList . "preNULL,";)", R"(theList = theList + "preNULL,")",
       "", false},
      {"yes/no", yesNo, R"($theList = $theList . "pre" . $alive . ",";)", R"(theList = theList + "pre1,")", "", false},
  };
}

TEST(FieldKindInputs, EachKindPrintsFromTheInputsItIsGiven) {
  for (const KindCase& c : kindCases()) {
    SCOPED_TRACE(c.kind);
    for (const bool php : {true, false}) {
      SCOPED_TRACE(php ? "PHP" : "ASP");
      const Kind kind(c.facts, php);
      const Dialect dialect = dialectOf(php);

      // The results row's cell, in both row forms.
      const std::string cell = printed(php, [&](Printer& out) {
        kind->writeResultCell(out, dialect, ResultLayout::Columns, {.value = "VALUE", .rowClass = "odd"});
      });
      EXPECT_TRUE(has(cell, R"(class="odd")")) << cell;
      const std::string line = printed(php, [&](Printer& out) {
        kind->writeResultCell(out, dialect, ResultLayout::Rows, {.value = "VALUE", .rowClass = "odd"});
      });
      EXPECT_TRUE(has(line, "<br>")) << line;
      EXPECT_FALSE(has(line, "odd")) << line;

      // The detail page's look-up of the linked row.
      bool found = false;
      const std::string lookUp = printed(php, [&](Printer& out) {
        if (php) {
          kind->writePhpDetailLookup(out, kLinked, [&] { found = true; });
        } else {
          kind->writeAspDetailLookup(out, Database::Access, {.value = "stored", .columns = kLinked}, [&] { found = true; });
        }
      });
      EXPECT_TRUE(found);
      EXPECT_TRUE(has(lookUp, php ? "SELECT `shown name` FROM `other rows` WHERE `other id` = "
                                  : "SELECT [shown name] FROM [other rows] WHERE [other id] = "))
          << lookUp;
      EXPECT_EQ(has(lookUp, php ? "keloSqlNumber($keloLookupKey) !== 'NULL'" : "keloSqlNumber(stored"), c.numberLookUp) << lookUp;

      // The add and update pages' value.
      const std::string entry = printed(php, [&](Printer& out) {
        if (php) {
          kind->writePhpEntryValue(out, entryRules(true), {.list = "$theList", .prefix = "pre", .label = "Title"});
        } else {
          kind->writeAspEntryValue(out, entryRules(false), {.list = "theList", .prefix = "pre", .text = "TEXT"});
        }
      });
      EXPECT_TRUE(has(entry, php ? c.phpEntry : c.aspEntry)) << entry;

      // The browser's check before the form posts.
      const std::string check = printed(php, [&](Printer& out) {
        kind->writeEntryCheck(out, {.input = "document.f.x.value", .name = DbName{"Shown Name"}, .required = true});
      });
      EXPECT_EQ(kind->checksEntry(), *c.check != '\0');
      if (*c.check == '\0') {
        EXPECT_EQ(check, "");
      } else {
        // Left empty: nothing typed, or blanks only for a required box.
        EXPECT_TRUE(has(check, "if (document.f.x.value == ''") || has(check, "]*$/.test(document.f.x.value)) errors"))
            << check;
        EXPECT_TRUE(has(check, "Field Shown Name ")) << check;
        EXPECT_TRUE(has(check, c.check)) << check;
      }
    }
  }
}

// The edit form's ASP look-up of the record's value: its linked table and
// column and the value's quoted text are the inputs; a number is asked for
// bare.
TEST(FieldKindInputs, TheEditFormsLookUpUsesItsInputs) {
  const struct {
    FieldFacts facts;
    const char* condition;
  } cases[] = {
      {field("title", "text"), R"(WHERE [code value] = '" + QUOTED + "'")"},
      {field("price", "numeric"), R"(WHERE [code value] = " & keloSqlNumber(price))"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.condition);
    const Kind kind(c.facts, false);
    const std::string branch = printed(false, [&](Printer& out) {
      kind->writeAspLookupBranch(
          out, {.linkedTable = DbName{"code list"}, .columns = "*", .matched = "[code value]", .text = "QUOTED"},
          [&] { out.line("FOUND"); }, [&] { out.line("MISSING"); });
    });
    EXPECT_TRUE(has(branch, "Select * from [code list] ")) << branch;
    EXPECT_TRUE(has(branch, c.condition)) << branch;
    EXPECT_TRUE(has(branch, "FOUND")) << branch;
    EXPECT_TRUE(has(branch, "MISSING")) << branch;
  }
}

// A member's input does not outlive the call: the page's printer holds
// none of them afterwards.
TEST(FieldKindInputs, InputsEndWithTheCall) {
  const Kind kind(field("title", "text"), true);
  StringLineSink sink;
  Printer out(sink, {});
  out.setSqlNames(SqlNames::MySql);
  kind->writeResultCell(out, dialectOf(true), ResultLayout::Columns, {.value = "VALUE", .rowClass = "odd"});
  kind->writeEntryCheck(out, {.input = "i", .name = DbName{"n"}, .required = true});
  EXPECT_THROW(out.line("«value»"), std::logic_error);
  EXPECT_THROW(out.line("«rowClass»"), std::logic_error);
  EXPECT_THROW(out.line("«input»"), std::logic_error);
}

}  // namespace
}  // namespace kelo
