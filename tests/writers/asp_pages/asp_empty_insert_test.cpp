// A form with every box left to its column's default adds a record, as the
// PHP page adds it on MySQL (an insert that names no column): the ASP add
// page runs MySQL's "() VALUES ()" and SQL Server's "DEFAULT VALUES", and on
// an Access file, whose SQL has neither, refuses in the visitor's words.
// The page's lines from its column list to its insert are taken out of the
// generated page and run by Wine's cscript with a stand-in connection that
// notes the statement it is given.

#include <gtest/gtest.h>

#include <string>

#include "run/driver.h"
#include "run/writer_table.h"
#include "support/generation_fixture.h"
#include "support/required_part.h"
#include "support/vbscript_runner.h"
#include "writers/record_entry/refusal_texts.h"

namespace kelo::testing {
namespace {

enum class Server { MySql, SqlServer, Access };

// A table keyed by an auto-numbered id with one column that has a default.
struct DefaultsRun : GenerationFixture {
  explicit DefaultsRun(Server server) {
    auto& m = model;
    if (server == Server::MySql) m.frmLoad.mySqlOption.select();
    if (server == Server::SqlServer) m.frmLoad.sqlServerOption.select();
    if (server == Server::Access) m.frmLoad.accessOption.select();
    m.frmDatabase.dbName.setText("vets");
    m.frmTables.tableName.setText("visits");
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.keyNumeric.setValue(1);
    m.frmFields.chooseSearchColumns.setItems({"id", "visits"});
    m.frmFields.chooseSearchColumnTypes.setItems({"numeric", "numeric"});
    m.frmFields.columnSqlTypes.setItems({"int", "int"});
    m.frmFields.NullableList.setItems({"Required", "Required"});
    m.frmFields.columnDefaults.setItems({"numbered", "literal:7"});
    m.frmFields.searchColumnsList.setItems({"visits"});
    m.frmFields.reportColumnsList.setItems({"visits"});
    setDetailFields({"id", "visits"});
    EXPECT_EQ(generatePages(run, installedWriters(), nullptr), DriverOutcome::Completed);
  }
};

std::string withoutCr(const std::string& text) {
  std::string clean;
  for (char c : text)
    if (c != '\r') clean += c;
  return clean;
}

// From the line that strips the lists' last commas to the line before the
// refusals.
std::string insertLines(const std::string& page) {
  const auto start = page.find("If Len(fieldname) > 0 Then");
  const auto stop = page.find("If keloErr <> 0 Then", start);
  if (start == std::string::npos || stop == std::string::npos) return "";
  return page.substr(start, stop - start);
}

TEST(AspEmptyInsertTest, AFormLeftToTheDefaultsAddsARecordWhereTheDatabaseHasSuchAnInsert) {
  const struct {
    Server server;
    const char* name;
    const char* outcome;
  } cases[] = {
      {Server::MySql, "MySQL", "ran INSERT INTO visits ()VALUES ()"},
      {Server::SqlServer, "SQL Server", "ran INSERT INTO visits DEFAULT VALUES"},
      {Server::Access, "Access", kNothingGivenReason},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const DefaultsRun run(c.server);
    const std::string lines = insertLines(withoutCr(run.output("visits_add.asp")));
    ASSERT_NE(lines, "");
    if (!wineInstalled()) KELO_MISSING_PART("Wine (wine64) is not installed: the ASP insert is not run");
    const std::string vbs = R"(Class KeloTestConnection
     Public Ran
     Public Errors
     Public Function execute(statement)
          Ran = statement
     End Function
End Class
Dim connect, fieldname, insertfield, query1, query2, query, keloErr, keloErrText, keloValid, keloRefused
Dim keloNative, keloState, keloError
Set connect = New KeloTestConnection
connect.Ran = ""
keloValid = True
keloRefused = ""
fieldname = ""
insertfield = ""
)" + lines + R"(If connect.Ran <> "" Then WScript.Echo "ran " & connect.Ran Else WScript.Echo keloRefused
WScript.Echo "done"
)";
    const auto output = runVbscript(vbs);
    ASSERT_TRUE(output.has_value());
    EXPECT_EQ(*output, std::string(c.outcome) + "\ndone\n") << vbs;
  }
}

}  // namespace
}  // namespace kelo::testing
