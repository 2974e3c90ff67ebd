#include "writers/common/catalogue_order.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "../support/php_check.h"
#include "support/vbscript_runner.h"
#include "writers/common/value_patterns.h"
#include "writers/support/asp_site_scripts.h"
#include "writers/support/planted_function.h"
#include "writers/scripts/site_files.h"

namespace kelo {
namespace {

// A column as the catalogue describes it, and how the record pages must
// compare it in an order: its class ('n', 't' or none) and, for an ENUM
// compared through lists, its member count ("-": none).
struct Column {
  std::string name;
  std::string dataType;
  std::string columnType;
  std::string seen;
};

std::string members(const std::string& prefix, int count) {
  std::string list;
  for (int i = 1; i <= count; ++i) list += (i > 1 ? ",'" : "'") + prefix + std::to_string(i) + "'";
  return list;
}

const std::vector<Column>& catalogue() {
  static const std::vector<Column> columns = {
      {"e3", "enum", "enum('b','a','c')", "n 3"},
      {"e64", "enum", "enum(" + members("e", 64) + ")", "n 64"},
      {"e65", "enum", "enum(" + members("e", 65) + ")", "n -"},
      {"quoted", "enum", "enum('it''s','a,b')", "n 2"},
      // A member the catalogue cannot spell is still one member.
      {"astral", "enum", "enum('x','?')", "n 2"},
      {"s64", "set", "set(" + members("s", 64) + ")", "n -"},
      {"vc", "varchar", "varchar(20)", "t -"},
      {"ch", "char", "char(3)", "t -"},
      {"mt", "mediumtext", "mediumtext", "t -"},
      {"json", "longtext", "longtext", "t -"},
      {"vb", "varbinary", "varbinary(16)", "t -"},
      {"bl", "longblob", "longblob", "t -"},
      {"i", "int", "int(11)", " -"},
      {"d", "decimal", "decimal(8,2)", " -"},
      {"dt", "datetime", "datetime", " -"},
      {"b", "bit", "bit(1)", " -"},
  };
  return columns;
}

std::string expected() {
  std::string text;
  for (const Column& c : catalogue()) text += c.name + " " + c.seen + "\n";
  return text + "untold t -\n";
}

// Each column as a text term, and one the catalogue does not name.
std::string termNames() {
  std::string names;
  for (const Column& c : catalogue()) names += c.name + ",";
  return names + "untold";
}

std::string phpQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) quoted += c == '\'' || c == '\\' ? std::string("\\") + c : std::string(1, c);
  return quoted + "'";
}

std::string vbQuoted(const std::string& text) {
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// What the PHP classing writes over the catalogue's rows (the database's
// answer stood in for), order the site's kelo_order.php.
std::string phpClassing(const std::string& order) {
  const testing::TempDir scratch;
  std::ofstream(scratch.path() / "kelo_order.php", std::ios::binary) << order;
  std::string rows;
  for (const Column& c : catalogue())
    rows += "array(" + phpQuoted(c.name) + ", " + phpQuoted(c.dataType) + ", " + phpQuoted(c.columnType) + "), ";
  std::ofstream(scratch.path() / "classing.php", std::ios::binary) << R"(<?php
function mysql_pconnect() {}
function mysql_query($sql, $link = null) { return new ArrayIterator($GLOBALS['keloCatalogue']); }
function mysql_fetch_row($found) { $row = $found->valid() ? $found->current() : false; $found->next(); return $row; }
$keloCatalogue = array()" + rows + R"();
require 'kelo_order.php';
$terms = array();
foreach (explode(',', ')" + termNames() + R"(') as $name)
    $terms[] = array('t.`' . $name . '`', false, 't', $name);
foreach (keloOrderCompared(null, 't', $terms) as $term)
    echo $term[3], ' ', $term[2], ' ', isset($term[4]) ? $term[4] : '-', "\n";
)";
  return testing::runPhp(testing::shellQuoted((scratch.path() / "classing.php").string()), scratch.path());
}

// The PHP pages' keloOrderCompared, as kelo_order.php is written, over the
// catalogue's rows.
TEST(CatalogueOrderTest, ThePhpPagesClassEachSortColumnByTheCatalogue) {
  if (!testing::phpInstalled()) GTEST_SKIP() << "PHP is not installed";
  EXPECT_EQ(phpClassing(siteFileAsWritten("kelo_order.php")), expected());
}

// A fault planted in the quoted member's pattern (the table's): a quote a
// member holds read as its end. The member of "it''s" is counted twice.
TEST(CatalogueOrderTest, APhpMemberCountPlantedFails) {
  if (!testing::phpInstalled()) GTEST_SKIP() << "PHP is not installed";
  std::string order = siteFileAsWritten("kelo_order.php");
  const std::string sound = textPattern(TextPattern::SqlQuotedText);
  const auto at = order.find(sound);
  ASSERT_NE(at, std::string::npos) << "kelo_order.php counts no member by the table's pattern";
  order.replace(at, sound.size(), "'[^']*'");
  const std::string output = phpClassing(order);
  EXPECT_NE(output, expected());
  EXPECT_NE(output.find("quoted n 3"), std::string::npos) << output;
}

// What the ASP classing writes over the catalogue's rows, order the site's
// kelo_order.asp as a script; none when Wine could not run it.
std::optional<std::string> aspClassing(const std::string& order) {
  const std::string& lines = order;
  std::string rows;
  for (const Column& c : catalogue())
    rows += std::string(rows.empty() ? "" : ", ") + "Array(" + vbQuoted(c.name) + ", " + vbQuoted(c.dataType) + ", " +
            vbQuoted(c.columnType) + ")";
  std::string script = R"(
Class KeloRows
     Public Rows
     Public At
     Public Property Get EOF
          EOF = At > UBound(Rows)
     End Property
     Public Default Function Item(i)
          Item = Rows(At)(i)
     End Function
     Public Sub MoveNext
          At = At + 1
     End Sub
     Public Sub Close
     End Sub
End Class
Class KeloCatalogue
     Public Rows
     Public Function Execute(sql)
          Set Execute = New KeloRows
          Execute.Rows = Rows
          Execute.At = 0
     End Function
End Class
Class KeloServer
     Public Function CreateObject(progId)
          Set CreateObject = New KeloRows
     End Function
End Class
Dim connect, terms, term, name, count, Server
Set connect = New KeloCatalogue
Set Server = New KeloServer
' The site's read (kelo_read.asp), over the catalogue's rows.
Sub keloRead(recordset, query)
     recordset.Rows = connect.Rows
     recordset.At = 0
End Sub
)" + lines + "connect.Rows = Array(" + rows + R"()
terms = Array()
For Each name In Split(")" + termNames() + R"(", ",")
     ReDim Preserve terms(UBound(terms) + 1)
     terms(UBound(terms)) = Array("t.`" & name & "`", False, "t", name)
Next
' (The terms go by reference: another server's first, which keeps them.)
For Each term In keloOrderCompared("t", terms, False)
     If term(2) <> "t" Or UBound(term) <> 3 Then WScript.Echo "another server classed " & term(3)
Next
For Each term In keloOrderCompared("t", terms, True)
     count = "-"
     If UBound(term) >= 4 Then count = term(4)
     WScript.Echo term(3) & " " & term(2) & " " & count
Next
WScript.Echo "done"
)";
  return testing::runVbscript(script);
}

// The ASP pages' keloOrderCompared, as kelo_order.asp is written, over the
// same rows, run by Wine's VBScript; on another server than MySQL the
// terms stay as they are.
TEST(CatalogueOrderTest, TheAspPagesClassEachSortColumnAsThePhpPagesDo) {
  if (!testing::wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the ASP classing is not run");
  const auto output = aspClassing(testing::aspSiteScript("kelo_order.asp"));
  ASSERT_TRUE(output.has_value());
  EXPECT_EQ(*output, expected() + "done\n");
}

// A fault planted by name in the site's keloOrderCompared: MySQL's terms
// left as they came, as another server's are. The classing above fails.
TEST(CatalogueOrderTest, AnAspClassingPlantedByNameFails) {
  if (!testing::wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the ASP classing is not run");
  const std::string order = testing::aspSiteScript("kelo_order.asp");
  const std::string planted = testing::withFunctionAnswering(order, "keloOrderCompared", "terms", false);
  ASSERT_NE(planted, order);
  const auto output = aspClassing(planted);
  ASSERT_TRUE(output.has_value());
  EXPECT_NE(output->find("done\n"), std::string::npos) << *output;
  EXPECT_NE(*output, expected() + "done\n");
}

}  // namespace
}  // namespace kelo
