// The connection includes of the generated application.
//
// How the values are written, and why:
// - PHP: "<?php" opens the file (short tags are off on a stock PHP, and the
//   file would be sent as text, password included).
// - PHP: the four values are single-quoted literals with "\" and "'"
//   escaped ($Host = 'db';), so a "$" or '"' in a password is kept as it is
//   and cannot break the file.
// - ASP: every value inside the connection string has its '"' doubled, and
//   a value holding ";", "{", "}", "=" or blanks at either end is put in
//   braces ("}" doubled), so it cannot end the string or split into another
//   keyword.
// - Both: the includes hold the database password, so they are written
//   readable by their owner only.

#include "writers/support/connect_file.h"

#include "base/page_file_name.h"

#include "generate/run_context.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

enum class ConnectionLine { MySql, SqlServerDsnLess, Dsn, AccessDsnLess };

void writePhpText(RunContext& run, const std::string& fileName) {
  const ConnectionOptions& connection = run.options().connection;
  auto sink = run.create(fileName, FileAccess::OwnerOnly);
  Printer out(*sink, run.vars());
  out.print({{"host", phpSingleQuotedText(connection.server)},
            {"user", phpSingleQuotedText(connection.user)},
            {"password", phpSingleQuotedText(connection.password)},
            {"databaseName", phpSingleQuotedText(connection.database)}},
           R"(
    «scriptOpen»
    $Host = '«host»';
    $User = '«user»';
    $Password = '«password»';
    $DBName = '«databaseName»';

    «scriptClose»
  )");
  sink->close();
}

// ODBC value, then VBScript literal: the order the ASP page undoes them.
std::string connectionValue(const std::string& value) { return vbStringText(odbcValue(value)); }

void writeConnectionLine(Printer& out, const ConnectionOptions& connection, ConnectionLine form) {
  const auto scope = out.withVars({
      {"server", connectionValue(connection.server)},
      {"sqlServer", connectionValue(connection.sqlServer)},
      {"database", connectionValue(connection.database)},
      {"dataSource", connectionValue(connection.dataSource)},
      {"user", connectionValue(connection.user)},
      {"password", connectionValue(connection.password)},
      // A file path inside MapPath, not a connection-string value.
      {"accessPath", vbStringText(connection.accessFolder + connection.database)},
  });
  switch (form) {
    case ConnectionLine::MySql:
      out.line(R"(connect.Open "server=«server»;driver=MySQL;db=«database»;uid=«user»;pwd=«password»")");
      break;
    case ConnectionLine::SqlServerDsnLess:
      out.line(R"(connect.Open "Driver={SQL Server};Server=«sqlServer»;Database=«database»;UID=«user»;PWD=«password»")");
      break;
    case ConnectionLine::Dsn:
      out.line(R"(connect.Open "dsn=«dataSource»;uid=«user»;pwd=«password»"     )"
               "' Connect to database with specified DSN, user name and password");
      break;
    case ConnectionLine::AccessDsnLess:
      out.line(R"x(connect.Open "DRIVER={Microsoft Access Driver (*.mdb)}; DBQ=" & Server.MapPath ("«accessPath»"))x");
      break;
  }
}

void writeAspText(RunContext& run, const std::string& fileName, ConnectionLine form) {
  auto sink = run.create(fileName, FileAccess::OwnerOnly);
  Printer out(*sink, run.vars());
  out.print(R"(
    «scriptOpen»
    Set connect = Server.CreateObject("ADODB.Connection")   ' Prepare to connect to database
  )");
  writeConnectionLine(out, run.options().connection, form);
  out.line("«scriptClose»");
  sink->close();
}

}  // namespace

void writeConnectFile(RunContext& run) {
  const RunOptions& options = run.options();
  const std::string fileName = options.pageBaseName + "_connect" + options.pageExt;
  if (options.php()) {
    writePhpText(run, fileName);
    return;
  }
  // The Load page's type chooses the line.
  std::optional<ConnectionLine> form;
  if (options.is(Database::MySql)) form = ConnectionLine::MySql;
  if (options.is(Database::SqlServer))
    form = options.sqlServerDsnLess ? ConnectionLine::SqlServerDsnLess : ConnectionLine::Dsn;
  if (options.is(Database::Access)) form = options.dsn ? ConnectionLine::Dsn : ConnectionLine::AccessDsnLess;
  if (form) {
    writeAspText(run, fileName, *form);
  } else {
    // No type chosen: the include opens no connection.
    auto sink = run.create(fileName, FileAccess::OwnerOnly);
    Printer out(*sink, run.vars());
    out.print(R"(
      «scriptOpen»
      Set connect = Server.CreateObject("ADODB.Connection")   ' Prepare to connect to database
      «scriptClose»
    )");
    sink->close();
  }
}

void writeAdminConnectFile(RunContext& run) {
  const RunOptions& options = run.options();
  const std::string fileName = std::string(fixed_pages::kAdminConnect) + options.pageExt;
  if (options.php()) {
    writePhpText(run, fileName);
    return;
  }
  ConnectionLine form = ConnectionLine::AccessDsnLess;
  if (options.mysqlServer) {
    form = ConnectionLine::MySql;
  } else if (options.is(Database::SqlServer) && options.sqlServerDsnLess) {
    form = ConnectionLine::SqlServerDsnLess;
  } else if (options.dsn) {
    form = ConnectionLine::Dsn;
  }
  writeAspText(run, fileName, form);
}

}  // namespace kelo
