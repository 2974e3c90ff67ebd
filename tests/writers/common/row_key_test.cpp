#include "writers/common/row_key.h"

#include <gtest/gtest.h>

#include "generate/line_sink.h"
#include "generate/printer.h"

namespace kelo {
namespace {

// The ASP row-key functions of a key of a number, a date and a text part
// beside the key field.
std::string aspRowKeyFunctions(Database database) {
  RowKey key;
  key.table = "pet list";
  key.columns = {"tag", "born on", "o'name"};
  key.typeWords = {"numeric", "date", "text"};
  key.forms = {KeyForm::Whole, KeyForm::Date, KeyForm::Text};
  StringLineSink sink;
  Printer out(sink, {});
  out.setSqlNames(database == Database::MySql ? SqlNames::MySql : SqlNames::Bracketed);
  writeAspRowKeyFunctions(out, key, database);
  return sink.text();
}

// The update page's row as a save left it: a part the save wrote is taken
// from the dictionary as written, any other from the request as
// keloRowSql() takes it.
TEST(AspRowKey, TheSavedRowTakesEachWrittenPartAsWritten) {
  RowKey key;
  key.table = "pet list";
  key.columns = {"tag", "born on"};
  key.typeWords = {"numeric", "date"};
  StringLineSink sink;
  Printer out(sink, {});
  out.setSqlNames(SqlNames::MySql);
  writeAspSavedRowSqlFunction(out, key, Database::MySql);
  const std::string text = sink.text();
  EXPECT_NE(text.find("Function keloSavedRowSql(saved)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"(If saved.Exists("keloKey1") Then keloSavedRowSql = keloSavedRowSql & " AND " & saved("keloKey1") Else keloSavedRowSql = keloSavedRowSql & " AND `pet list`.tag = " & keloSqlNumber(Request.QueryString("keloKey1")))"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(R"(If saved.Exists("keloKey2") Then keloSavedRowSql = keloSavedRowSql & " AND " & saved("keloKey2") Else keloSavedRowSql = keloSavedRowSql & " AND `pet list`.`born on` = " & keloRowDate(Request.QueryString("keloKey2"), "'"))"),
            std::string::npos)
      << text;
  StringLineSink none;
  Printer empty(none, {});
  writeAspSavedRowSqlFunction(empty, RowKey{}, Database::MySql);
  EXPECT_TRUE(none.lines().empty());
}

TEST(AspRowKey, EachPartReachesSqlAsItsKindAndEveryFunctionNamesEachPart) {
  struct Case {
    const char* server;
    Database database;
    std::string numberSql;
    std::string dateSql;
    std::string textSql;
  };
  const std::vector<Case> cases = {
      {"MySQL", Database::MySql, R"(`pet list`.tag = " & keloSqlNumber(Request.QueryString("keloKey1")))",
       R"(`pet list`.`born on` = " & keloRowDate(Request.QueryString("keloKey2"), "'"))",
       R"(`pet list`.`o'name` = " & "'" & Replace(Replace(Request.QueryString("keloKey3"), "\", "\\"), "'", "''") & "'")"},
      {"Access", Database::Access, R"([pet list].tag = " & keloSqlNumber(Request.QueryString("keloKey1")))",
       R"([pet list].[born on] = " & keloRowDate(Request.QueryString("keloKey2"), "#"))",
       R"([pet list].[o'name] = " & "'" & Replace(Request.QueryString("keloKey3"), "'", "''") & "'")"},
      {"SQL Server", Database::SqlServer, R"([pet list].tag = " & keloSqlNumber(Request.QueryString("keloKey1")))",
       R"([pet list].[born on] = " & keloRowDate(Request.QueryString("keloKey2"), "'"))",
       R"([pet list].[o'name] = " & "'" & Replace(Request.QueryString("keloKey3"), "'", "''") & "'")"},
  };
  for (const auto& c : cases) {
    const std::string text = aspRowKeyFunctions(c.database);
    EXPECT_NE(text.find(c.numberSql), std::string::npos) << c.server << "\n" << text;
    EXPECT_NE(text.find(c.dateSql), std::string::npos) << c.server;
    EXPECT_NE(text.find(c.textSql), std::string::npos) << c.server;
    // A column's name is VBScript text inside the record's field access.
    EXPECT_NE(text.find(R"(rs("o'name").Value)"), std::string::npos) << c.server;
    // A link carries a text part as it is, a date as the site's
    // keloStoredKey writes it.
    EXPECT_NE(text.find(R"(Server.URLEncode(rs("o'name").Value & ""))"), std::string::npos) << c.server;
    EXPECT_NE(text.find(R"(Server.URLEncode(keloStoredKey(rs("born on").Value, False)))"), std::string::npos) << c.server;
    for (const char* function : {"keloRowArg", "keloRowMatches", "keloRowSql",
                                 "keloRowComplete", "keloRowRequestArg"}) {
      EXPECT_NE(text.find(std::string("Function ") + function + "("), std::string::npos) << c.server << function;
    }
    for (const char* part : {"keloKey1", "keloKey2", "keloKey3"}) {
      const std::string p = part;
      for (const std::string& line :
           {"keloRowArg = keloRowArg & \"&" + p + "=\"", "QueryString(\"" + p + "\").Count <> 1 Then keloRowComplete = False",
            "keloRowRequestArg = keloRowRequestArg & \"&" + p + "=\""}) {
        EXPECT_NE(text.find(line), std::string::npos) << c.server << ": " << line;
      }
    }
  }
}

TEST(AspRowKey, AKeyFieldAloneWritesNoFunctions) {
  RowKey key;
  key.table = "pets";
  StringLineSink sink;
  Printer out(sink, {});
  out.setSqlNames(SqlNames::MySql);
  writeAspRowKeyFunctions(out, key, Database::MySql);
  EXPECT_TRUE(sink.lines().empty());
}

}  // namespace
}  // namespace kelo
