// The connection includes of the generated application.
//
// Lines that differ from the include's original text:
// - PHP: "<?php" opens the file (short tags are off on a stock PHP, and the
//   file would be sent as text, password included).
// - PHP: the four values are single-quoted literals with "\" and "'"
//   escaped ($Host = 'db';) instead of double-quoted ones, so a "$" or '"'
//   in a password is kept as it is and cannot break the file.
// - ASP: every value inside the connection string has its '"' doubled, and
//   a value holding ";", "{", "}", "=" or blanks at either end is put in
//   braces ("}" doubled), so it cannot end the string or split into another
//   keyword.

#include "writers/support/connect_file.h"

#include "generate/run_context.h"
#include "model/project_model.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

enum class ConnectionLine { MySql, SqlServerDsnLess, Dsn, AccessDsnLess };

void writePhpText(RunContext& run, const std::string& fileName) {
  const auto& db = run.model.frmDatabase;
  auto sink = run.create(fileName);
  Printer out(*sink, run.vars());
  out.set("host", phpSingleQuotedText(db.dbserverName.text()));
  out.set("user", phpSingleQuotedText(db.userID.text()));
  out.set("password", phpSingleQuotedText(db.password.text()));
  out.set("dbName", phpSingleQuotedText(db.dbName.text()));
  out.lines(R"(«scriptOpen»
$Host = '«host»';
$User = '«user»';
$Password = '«password»';
$DBName = '«dbName»';

«scriptClose»)");
  sink->close();
}

// ODBC value, then VBScript literal: the order the ASP page undoes them.
std::string connValue(const TextBox& box) { return vbStringText(odbcValue(box.text())); }

void writeConnectionLine(Printer& out, const ProjectModel& model, ConnectionLine form) {
  const auto& db = model.frmDatabase;
  out.set("dbserverName", connValue(db.dbserverName));
  out.set("sqlDBServer", connValue(db.sqlDBServer));
  out.set("dbName", connValue(db.dbName));
  out.set("databaseName", connValue(db.databaseName));
  out.set("userID", connValue(db.userID));
  out.set("password", connValue(db.password));
  // A file path inside MapPath, not a connection-string value.
  out.set("accessPath", vbStringText(db.dbPath.text() + db.dbName.text()));
  switch (form) {
    case ConnectionLine::MySql:
      out.line("connect.Open «q»server=«dbserverName»;driver=MySQL;db=«dbName»;uid=«userID»;pwd=«password»«q»");
      break;
    case ConnectionLine::SqlServerDsnLess:
      out.line(
          "connect.Open «q»Driver={SQL Server};Server=«sqlDBServer»;Database=«dbName»;UID=«userID»;PWD=«password»«q»");
      break;
    case ConnectionLine::Dsn:
      out.line("connect.Open «q»dsn=«databaseName»;uid=«userID»;pwd=«password»«q»     "
               "' Connect to database with specified DSN, user name and password");
      break;
    case ConnectionLine::AccessDsnLess:
      out.line("connect.Open «q»DRIVER={Microsoft Access Driver (*.mdb)}; DBQ=«q» & Server.MapPath («q»«accessPath»«q»)");
      break;
  }
}

template <typename ChooseLines>
void writeAspText(RunContext& run, const std::string& fileName, ChooseLines chooseLines) {
  auto sink = run.create(fileName);
  Printer out(*sink, run.vars());
  out.line("«scriptOpen»");
  out.line("Set connect = Server.CreateObject(«q»ADODB.Connection«q»)   ' Prepare to connect to database");
  chooseLines(out);
  out.line("«scriptClose»");
  sink->close();
}

}  // namespace

void writeConnectFile(RunContext& run) {
  const std::string fileName = run.pageBaseName() + "_connect" + run.pageExt();
  if (run.php()) {
    writePhpText(run, fileName);
    return;
  }
  const auto& model = run.model;
  const auto& db = model.frmDatabase;
  // Three separate tests; the Load page lets exactly one type be chosen.
  writeAspText(run, fileName, [&](Printer& out) {
    if (model.frmLoad.Option3.value()) writeConnectionLine(out, model, ConnectionLine::MySql);
    if (model.frmLoad.Option2.value()) {
      writeConnectionLine(out, model,
                          db.sqlDSNlessCheck.ticked() ? ConnectionLine::SqlServerDsnLess : ConnectionLine::Dsn);
    }
    if (model.frmLoad.Option1.value()) {
      writeConnectionLine(out, model, db.dsnCheck.ticked() ? ConnectionLine::Dsn : ConnectionLine::AccessDsnLess);
    }
  });
}

void writeAdminConnectFile(RunContext& run) {
  const std::string fileName = "admin_connect" + run.pageExt();
  if (run.php()) {
    writePhpText(run, fileName);
    return;
  }
  const auto& model = run.model;
  const auto& db = model.frmDatabase;
  ConnectionLine form = ConnectionLine::AccessDsnLess;
  if (db.MySQLCheck.ticked()) {
    form = ConnectionLine::MySql;
  } else if (model.frmLoad.Option2.value() && db.sqlDSNlessCheck.ticked()) {
    form = ConnectionLine::SqlServerDsnLess;
  } else if (db.dsnCheck.ticked()) {
    form = ConnectionLine::Dsn;
  }
  writeAspText(run, fileName, [&](Printer& out) { writeConnectionLine(out, model, form); });
}

}  // namespace kelo
