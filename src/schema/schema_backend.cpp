/*
 * Holds the behaviour that all backends share and the opener that picks one. openBackend sends
 * Access recipes to the Access backend and every other kind through ODBC. For MySQL it checks or
 * picks the driver and adds timeouts to the connection string. The connection string is wiped
 * whether opening succeeds or throws. column() narrows columns() down to one field through
 * resolveName.
 */
#include "schema/schema_backend.h"

#include <algorithm>

#include "base/text.h"
#include "schema/access_backend.h"
#include "schema/odbc_backend.h"

namespace kelo::schema {

namespace {

// Overwrites a text that held a password before its memory is released.
void wipe(std::string& text) {
  // Writing through volatile keeps the compiler from dropping these stores as dead ones before
  // clear().
  volatile char* p = text.data();
  for (std::size_t i = 0; i < text.size(); ++i) p[i] = '\0';
  text.clear();
}

}  // namespace

std::string SchemaBackend::resolveName(const std::vector<std::string>& names,
                                       const std::string& wanted, const char* what) {
  // An exact match wins first, so "ID" among "ID" and "id" resolves without being ambiguous.
  if (std::find(names.begin(), names.end(), wanted) != names.end()) return wanted;
  const std::string* match = nullptr;
  for (const auto& name : names) {
    if (!equalIgnoringCase(name, wanted)) continue;
    // Two names that match ignoring case, with no exact match, are an error: "Id" among "ID" and
    // "id" is ambiguous.
    if (match) throw SchemaError(std::string("the ") + what + " name \"" + wanted + "\" is ambiguous");
    match = &name;
  }
  if (!match) throw SchemaError(std::string("there is no ") + what + " named \"" + wanted + "\"");
  return *match;
}

std::vector<ColumnInfo> SchemaBackend::column(const std::string& table, const std::string& field) {
  auto all = columns(table);
  std::vector<std::string> names;
  for (const auto& c : all) names.push_back(c.name);
  // `live` always comes from `names`, so the loop below always finds it and the result has exactly
  // one column.
  const std::string live = resolveName(names, field, "field");
  std::vector<ColumnInfo> out;
  for (auto& c : all) {
    if (c.name == live) {
      out.push_back(std::move(c));
      break;
    }
  }
  return out;
}

// The default answer is "cannot tell", and readers then go on without keys.
std::optional<TableKeys> SchemaBackend::keys(const std::string&) { return std::nullopt; }

void SchemaBackend::executeBound(const std::string&, const std::vector<std::string>&) {
  throw SchemaError("this database cannot run a statement with bound values");
}

std::unique_ptr<SchemaBackend> openBackend(const ConnectionRecipe& recipe,
                                           const BackendOptions& options) {
  if (recipe.kind == ConnectionRecipe::Kind::Access) return openAccessBackend(recipe.path);
  std::string driver;
  if (recipe.kind == ConnectionRecipe::Kind::MySql) {
    driver = options.mysqlDriver;
    // Only a driver name with no '/' is checked against the installed list. A name containing '/'
    // skips the check.
    if (!driver.empty() && driver.find('/') == std::string::npos) {
      const auto installed = installedOdbcDrivers();
      if (std::find(installed.begin(), installed.end(), driver) == installed.end()) {
        throw SchemaError("the ODBC driver \"" + driver + "\" is not installed");
      }
    }
    if (driver.empty()) {
      // With no driver named, one is chosen from the installed drivers. Finding none is an error
      // that tells the user what to install.
      const auto found = pickMySqlDriver(installedOdbcDrivers());
      if (!found) {
        throw SchemaError(
            "no MySQL ODBC driver is installed; install the MariaDB ODBC driver "
            "(Debian package odbc-mariadb) or name a driver in the settings");
      }
      driver = *found;
    }
  }
  std::string text = recipe.odbcConnectionString(driver);
  if (recipe.kind == ConnectionRecipe::Kind::MySql) {
    // The login timeout alone does not cover a server that accepts the
    // connection and then never answers; the driver's read timeout does.
    const int io = std::max(options.loginTimeoutSeconds, options.queryTimeoutSeconds);
    text += ";CONN_TIMEOUT=" + std::to_string(options.loginTimeoutSeconds) +
            ";READ_TIMEOUT=" + std::to_string(io) + ";WRITE_TIMEOUT=" + std::to_string(io);
  }
  // The connection string can hold the password, so it is wiped on the success path and before any
  // exception is thrown again.
  try {
    auto backend = openOdbcBackend(text, options);
    wipe(text);
    return backend;
  } catch (...) {
    wipe(text);
    throw;
  }
}

bool isListedUserTable(const TableRow& row) {
  // The match is case-sensitive and can occur anywhere: "MSysObjects" is left out, "msysdata" is
  // listed.
  return row.type == "TABLE" && row.name.find("MSys") == std::string::npos;
}

}  // namespace kelo::schema
