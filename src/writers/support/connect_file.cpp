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
// - Both: the includes hold the database password and the site's secret
//   (the key of the log-in fingerprints, kept across runs into the folder),
//   so they are written readable by their owner only.
// - Both: the limits of failed log-ins stand beside the secret, one value a
//   line, so a site (or a test) can change them in one place.

#include "writers/support/connect_file.h"

#include "base/page_file_name.h"
#include "base/text.h"

#include "generate/login_keys.h"
#include "generate/login_limits.h"
#include "generate/run_context.h"
#include "generate/site_key.h"
#include "writers/scripts/include_files.h"
#include "generate/literals.h"
#include "generate/page_fragments.h"

#include "schema/connection_recipe.h"

namespace kelo {

namespace {

Printer::VarList loginLimits(const RunContext& run, const std::string& fileName) {
  const RunOptions& options = run.options();
  const std::string scope = loginKeySuffix(options.database().value_or(Database::MySql), options.connection);
  return {{"siteKey", siteKeyFor(run.outputDir(), fileName, scope)},
          {"tries", std::to_string(kLoginTries)},
          {"window", std::to_string(kLoginWindowSeconds)}};
}

void writePhpText(RunContext& run, const std::string& fileName) {
  const ConnectionOptions& connection = run.options().connection;
  auto vars = loginLimits(run, fileName);
  auto sink = run.create(fileName, FileAccess::OwnerOnly);
  Printer out(*sink, run.vars());
  vars.insert(vars.end(), {{"host", OutsideText{connection.server}},
                           {"user", OutsideText{connection.user}},
                           {"password", OutsideText{connection.password}},
                           {"databaseName", OutsideText{connection.database}},
                           {"companyName", [&] {
                              // The log-in form the folder's projects share
                              // reads it for its title.
                              if (!run.options().login.pages) return;
                              out.print({{"company", phpSingleQuotedText(run.options().layout.companyName)}},
                                        "$KeloCompanyName = '«company»';  // the title of the log-in form it asks for starts so");
                            }}});
  out.print(std::move(vars),
           R"(
    «scriptOpen»
    $Host = '«host:php»';
    $User = '«user:php»';
    $Password = '«password:php»';
    $DBName = '«databaseName:php»';
    $KeloSiteKey = '«siteKey»';  // the key of the log-in fingerprints: the site's own secret
    $KeloLoginTries = «tries»;  // failed log-ins a user name may have (an address four times as many)
    $KeloLoginWindow = «window»;  // within these seconds; then a log-in waits until they pass
    «companyName»

    «scriptClose»
  )");
  sink->close();
}

// ODBC value, then VBScript literal: the order the ASP page undoes them.
std::string connectionValue(const std::string& value) {
  return EscapingContexts::noSqlName(OutsideText{odbcValue(value)}, "vb");
}

// The ODBC driver the ASP pages reach MySQL and MariaDB by, under the name
// MariaDB Connector/ODBC 3.1's installer registers: the one word a host
// with another driver changes. Connector/ODBC takes the host and the port
// apart; its character set is utf8mb4, so no character is lost on the way.
constexpr const char* kAspMySqlDriver = "MariaDB ODBC 3.1 Driver";

void writeMySqlConnectionLine(Printer& out, const ConnectionOptions& connection) {
  const schema::HostPort server = schema::splitHostPort(connection.server);
  const auto scope = out.withVars({
      {"driver", std::string("{") + kAspMySqlDriver + "}"},
      {"host", connectionValue(server.host)},
      {"port", server.port ? ";Port=" + std::to_string(*server.port) : std::string()},
  });
  out.line(R"(connect.Open "Driver=«driver»;Server=«host»«port»;Database=«database»;UID=«user»;PWD=«password»;Charset=utf8mb4")");
}

void writeConnectionLine(Printer& out, const ConnectionOptions& connection, ConnectionKind form) {
  const auto scope = out.withVars({
      {"server", connectionValue(connection.server)},
      {"sqlServer", connectionValue(connection.sqlServer)},
      {"database", connectionValue(connection.database)},
      {"dataSource", connectionValue(connection.dataSource)},
      {"user", connectionValue(connection.user)},
      {"password", connectionValue(connection.password)},
      // A file path inside MapPath, not a connection-string value.
      {"accessPath", out.inContexts(OutsideText{connection.accessFolder + connection.database}, "vb")},
      {"accessFilePath", out.inContexts(OutsideText{connection.accessFolder + connection.accessFile}, "vb")},
  });
  switch (form) {
    case ConnectionKind::MySql:
      writeMySqlConnectionLine(out, connection);
      out.line("' Refuse a value its column cannot hold, whatever the server's own mode");
      out.line(R"x(connect.Execute "SET SESSION sql_mode = IF(@@SESSION.sql_mode = '', 'STRICT_ALL_TABLES', CONCAT(@@SESSION.sql_mode, ',STRICT_ALL_TABLES'))")x");
      break;
    case ConnectionKind::SqlServerDsnLess:
      out.line(R"(connect.Open "Driver={SQL Server};Server=«sqlServer»;Database=«database»;UID=«user»;PWD=«password»")");
      break;
    case ConnectionKind::Dsn:
      out.line(R"(connect.Open "dsn=«dataSource»;uid=«user»;pwd=«password»"     )"
               "' Connect to database with specified DSN, user name and password");
      break;
    case ConnectionKind::AccessDsnLess:
      // The .mdb driver opens the file named without its extension; an
      // .accdb file needs the newer driver and its whole name.
      if (lowerAscii(connection.accessFile).ends_with(".accdb")) {
        out.line(R"x(connect.Open "DRIVER={Microsoft Access Driver (*.mdb, *.accdb)}; DBQ=" & Server.MapPath ("«accessFilePath»"))x");
      } else {
        out.line(R"x(connect.Open "DRIVER={Microsoft Access Driver (*.mdb)}; DBQ=" & Server.MapPath ("«accessPath»"))x");
      }
      break;
  }
}

void writeAspLoginLimits(Printer& out, Printer::VarList vars) {
  out.print(std::move(vars), R"(
    Dim keloSiteKey, keloLoginTries, keloLoginWindow
    keloSiteKey = "«siteKey»"   ' the key of the log-in fingerprints: the site's own secret
    keloLoginTries = «tries»   ' failed log-ins a user name may have (an address four times as many)
    keloLoginWindow = «window»   ' within these seconds; then a log-in waits until they pass
  )");
}

// No line: the include opens no connection.
void writeAspText(RunContext& run, const std::string& fileName) {
  const std::optional<ConnectionKind> form = run.options().connectionKind();
  auto limits = loginLimits(run, fileName);
  auto sink = run.create(fileName, FileAccess::OwnerOnly);
  Printer out(*sink, run.vars());
  out.print(R"(
    «scriptOpen»
    Set connect = Server.CreateObject("ADODB.Connection")   ' Prepare to connect to database
  )");
  if (form) writeConnectionLine(out, run.options().connection, *form);
  writeAspLoginLimits(out, std::move(limits));
  out.line("«scriptClose»");
  // What every page that connects calls: the ADO types, keloClose, keloRead, keloTrim, keloShownNumber,
  // keloRequestValue, keloCountQuery, keloBlank, keloUtf8Length, keloDate.
  writeAspIncludes(out, kAspConnectionIncludes);
  sink->close();
  writeIncludedFiles(run, kAspConnectionIncludes);
}

}  // namespace

void writeConnectFile(RunContext& run) {
  const RunOptions& options = run.options();
  const std::string fileName = options.pageBaseName + "_connect" + options.pageExt;
  if (options.php()) {
    writePhpText(run, fileName);
    return;
  }
  writeAspText(run, fileName);
}

void writeAdminConnectFile(RunContext& run) {
  const RunOptions& options = run.options();
  const std::string fileName = std::string(fixed_pages::kAdminConnect) + options.pageExt;
  if (options.php()) {
    writePhpText(run, fileName);
    return;
  }
  writeAspText(run, fileName);
}

}  // namespace kelo
