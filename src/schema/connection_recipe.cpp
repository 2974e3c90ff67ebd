/*
 * Builds ConnectionRecipe values from the Database page settings and renders them as unixODBC
 * connection strings. The three choosers each pick one of three builders: Access file, MySQL
 * server or DSN. Each builder copies only the fields its kind uses and leaves the others empty, so
 * a recipe's equality depends on those fields alone. odbcConnectionString quotes values with
 * odbcBraceQuote or odbcValue and takes its MySQL server and port from splitHostPort.
 * pickMySqlDriver chooses among installed driver names, one of which a caller passes in as the
 * MySQL driver.
 */
#include "schema/connection_recipe.h"

#include <algorithm>
#include <cctype>

#include "base/text.h"

namespace kelo::schema {

namespace {

// With withPath false the recipe is of the Access kind with an empty path.
ConnectionRecipe accessRecipe(const ConnectionSettings& s, bool withPath) {
  ConnectionRecipe r;
  r.kind = ConnectionRecipe::Kind::Access;
  if (withPath) r.path = joinAccessPath(s.accessFolder, s.accessFile);
  return r;
}

// Server, database and credentials are copied as they stand, untrimmed.
ConnectionRecipe mysqlRecipe(const ConnectionSettings& s) {
  ConnectionRecipe r;
  r.kind = ConnectionRecipe::Kind::MySql;
  r.server = s.mysqlServer;
  r.database = s.mysqlDatabase;
  r.user = s.userId;
  r.password = s.password;
  return r;
}

ConnectionRecipe dsnRecipe(const ConnectionSettings& s) {
  ConnectionRecipe r;
  r.kind = ConnectionRecipe::Kind::Dsn;
  r.dsn = s.dsnName;
  r.user = s.userId;
  r.password = s.password;
  return r;
}

std::string lower(std::string_view text) { return lowerAscii(text); }

}  // namespace

ConnectionRecipe ConnectionRecipe::forSchema(const ConnectionSettings& s) {
  switch (s.kind) {
    case DatabaseKind::Access: return accessRecipe(s, true);
    case DatabaseKind::MySql: return s.dsnTicked ? dsnRecipe(s) : mysqlRecipe(s);
    // SQL Server falls through to the DSN recipe below, whether or not the DSN box is ticked.
    case DatabaseKind::SqlServer: break;
  }
  return dsnRecipe(s);
}

ConnectionRecipe ConnectionRecipe::forSideTables(const ConnectionSettings& s) {
  // The tick is checked first, so ticked Access settings give a DSN recipe here but an Access one
  // from forSchema.
  if (s.dsnTicked) return dsnRecipe(s);
  if (s.kind == DatabaseKind::MySql) return mysqlRecipe(s);
  return accessRecipe(s, s.kind == DatabaseKind::Access);
}

ConnectionRecipe ConnectionRecipe::forScriptImport(const ConnectionSettings& s) {
  return s.dsnTicked ? dsnRecipe(s) : mysqlRecipe(s);
}

std::string ConnectionRecipe::odbcConnectionString(std::string_view mysqlDriver) const {
  std::string text;
  // Brace-quotes every value, so a password a;b}c becomes PWD={a;b}}c}.
  auto add = [&text](std::string_view key, std::string_view value) {
    if (!text.empty()) text += ';';
    text += key;
    text += '=';
    text += odbcBraceQuote(value);
  };
  switch (kind) {
    case Kind::MySql: {
      const HostPort hp = splitHostPort(server);
      add("DRIVER", mysqlDriver);
      add("SERVER", hp.host);
      // A port is added only when the server text carried a valid one; for example, "db:3307"
      // gives SERVER={db};PORT={3307}.
      if (hp.port) add("PORT", std::to_string(*hp.port));
      add("UID", user);
      add("PWD", password);
      add("DATABASE", database);
      // Names are exchanged as UTF-8 through the narrow ODBC calls.
      add("CHARSET", "utf8mb4");
      break;
    }
    case Kind::Dsn: {
      // Some drivers keep braces as part of the value (the SQLite driver
      // then looks for a data source named "{name}"): a data source's
      // values are braced only when they could not stand plain.
      auto addPlain = [&text](std::string_view key, std::string_view value) {
        if (!text.empty()) text += ';';
        text += key;
        text += '=';
        text += odbcValue(value);
      };
      // An empty user or password still writes its key, as UID= with nothing after it.
      addPlain("DSN", dsn);
      addPlain("UID", user);
      addPlain("PWD", password);
      break;
    }
    case Kind::Access:
      // No text is produced for an Access recipe.
      break;
  }
  return text;
}

std::string joinAccessPath(std::string_view folder, std::string_view file) {
  std::string path(folder);
  // Only a forward slash counts as a separator, and an empty folder gives "/" followed by the file
  // name.
  if (path.empty() || path.back() != '/') path += '/';
  path += file;
  return path;
}

std::string odbcBraceQuote(std::string_view value) {
  std::string out = "{";
  for (char c : value) {
    out += c;
    // Doubling a closing brace keeps it inside the value, so a}b becomes {a}}b}.
    if (c == '}') out += '}';
  }
  out += '}';
  return out;
}

bool odbcValueNeedsBraces(std::string_view value) {
  if (value.empty()) return false;
  if (value.find_first_of(";{}=") != std::string_view::npos) return true;
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  // A value is also braced when it starts or ends with a space or tab.
  return blank(value.front()) || blank(value.back());
}

std::string odbcValue(std::string_view value) {
  return odbcValueNeedsBraces(value) ? odbcBraceQuote(value) : std::string(value);
}

HostPort splitHostPort(std::string_view server) {
  const auto colon = server.rfind(':');
  if (colon == std::string_view::npos || colon == 0 || colon + 1 == server.size() ||
      server.find(':') != colon) {
    return {std::string(server), std::nullopt};
  }
  const std::string_view digits = server.substr(colon + 1);
  // More than five digits are rejected before stoi, so the conversion cannot overflow.
  if (digits.size() > 5 ||
      !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return {std::string(server), std::nullopt};
  }
  const int port = std::stoi(std::string(digits));
  // Port 0 or anything above 65535 leaves the whole text as the host; "db.local:3306" splits into
  // db.local and 3306.
  if (port < 1 || port > 65535) return {std::string(server), std::nullopt};
  return {std::string(server.substr(0, colon)), port};
}

std::optional<std::string> pickMySqlDriver(const std::vector<std::string>& installedDrivers) {
  std::optional<std::string> best;
  int bestScore = 0;
  for (const auto& name : installedDrivers) {
    const std::string l = lower(name);
    // A name with "mariadb" scores 20 and one with "mysql" scores 10, plus 1 for "unicode".
    // "MariaDB ODBC Driver" at 20 beats "MySQL ODBC Unicode Driver" at 11.
    int score = 0;
    if (l.find("mariadb") != std::string::npos) score = 20;
    else if (l.find("mysql") != std::string::npos) score = 10;
    else continue;
    if (l.find("unicode") != std::string::npos) score += 1;
    // A strictly greater score is needed, so of equal scores the first listed wins; names scoring
    // 0 are skipped before this point.
    if (score > bestScore) {
      bestScore = score;
      best = name;
    }
  }
  return best;
}

}  // namespace kelo::schema
