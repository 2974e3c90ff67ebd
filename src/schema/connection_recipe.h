// How the wizard reaches the user's database.
//
// A recipe is a plain value chosen from the Database page's settings. It holds
// credentials: never log it or any text rendered from it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelo::schema {

// The database kind chosen on the start-up page.
enum class DatabaseKind { Access, SqlServer, MySql };

// The Database page's connection settings, as they stand (never trimmed).
struct ConnectionSettings {
  DatabaseKind kind = DatabaseKind::Access;
  bool dsnTicked = false;
  std::string accessFolder;   // frmDatabase.dirText
  std::string accessFile;     // frmDatabase.fileText
  std::string dsnName;        // frmDatabase.databaseName
  std::string userId;
  std::string password;
  std::string mysqlServer;    // frmDatabase.dbserverName, may be "host:port"
  std::string mysqlDatabase;  // frmDatabase.dbName
};

struct ConnectionRecipe {
  enum class Kind { Access, MySql, Dsn };

  Kind kind = Kind::Access;
  std::string path;      // Access file
  std::string server;    // MySQL server, "host" or "host:port"
  std::string database;  // MySQL database
  std::string dsn;
  std::string user;
  std::string password;

  // Table list and table field reader: Access whenever Access is the kind
  // (the DSN tick is ignored); MySQL through the DSN when ticked, else the
  // server; SQL Server always through the DSN.
  static ConnectionRecipe forSchema(const ConnectionSettings& settings);
  // Side-table readers: the DSN tick wins over the kind; then MySQL; anything
  // else is an Access file (with an empty path unless the kind is Access).
  static ConnectionRecipe forSideTables(const ConnectionSettings& settings);
  // MySQL script import: the DSN when ticked, else the server; the kind is
  // not consulted.
  static ConnectionRecipe forScriptImport(const ConnectionSettings& settings);

  // The unixODBC connection string. To the MySQL driver every value goes
  // brace-quoted; a data source's name, user and password go plain unless
  // they need the braces (odbcValue), as every driver reads them. Either way
  // a ";" or "}" in a value stays inside it. mysqlDriver names the installed
  // driver used for Kind::MySql. Not meaningful for Kind::Access.
  std::string odbcConnectionString(std::string_view mysqlDriver) const;

  bool operator==(const ConnectionRecipe&) const = default;
};

// Folder, "/" unless the folder already ends in one, then the file.
std::string joinAccessPath(std::string_view folder, std::string_view file);

// "{" + value with every "}" doubled + "}".
std::string odbcBraceQuote(std::string_view value);

// Whether a value cannot stand plain in a connection text: it holds a ";",
// a brace or "=", or starts or ends with a blank (which a driver would
// drop). An empty value stands plain.
bool odbcValueNeedsBraces(std::string_view value);
// The value plain, or brace-quoted when it needs the braces.
std::string odbcValue(std::string_view value);

// "host:port" with a decimal port splits in two; anything else (a plain
// host, an IPv6 address, a trailing ":" or a non-numeric tail) is the host.
struct HostPort {
  std::string host;
  std::optional<int> port;
};
HostPort splitHostPort(std::string_view server);

// The driver to use for MySQL servers among the installed ODBC drivers:
// MariaDB before MySQL, Unicode before ANSI. nullopt when none fits.
std::optional<std::string> pickMySqlDriver(const std::vector<std::string>& installedDrivers);

}  // namespace kelo::schema
