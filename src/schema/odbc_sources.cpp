/*
 * Lists the ODBC data sources known to the driver manager and works out where the user's and
 * system's odbc.ini files live. odbcDataSources opens an ODBC 3 environment through the
 * Environment wrapper, which frees the handle when the function returns. It then walks the user
 * sources and then the system sources into one list.
 */
#include "schema/odbc_sources.h"

#include <sql.h>
#include <sqlext.h>

#include <cstdlib>

namespace kelo::schema {

namespace {

// The environment handle, freed on every path.
class Environment {
 public:
  Environment() {
    // A failed allocation leaves the handle null, so odbcDataSources returns an empty list and the
    // destructor frees nothing. The version attribute is set before SQLDataSources uses the
    // handle.
    if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &handle_))) handle_ = SQL_NULL_HENV;
    if (handle_ != SQL_NULL_HENV)
      SQLSetEnvAttr(handle_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  }
  ~Environment() {
    if (handle_ != SQL_NULL_HENV) SQLFreeHandle(SQL_HANDLE_ENV, handle_);
  }
  Environment(const Environment&) = delete;
  Environment& operator=(const Environment&) = delete;
  SQLHENV get() const { return handle_; }

 private:
  SQLHENV handle_ = SQL_NULL_HENV;
};

void collect(SQLHENV env, SQLUSMALLINT first, bool system, std::vector<DataSource>& out) {
  SQLCHAR name[SQL_MAX_DSN_LENGTH + 1];
  SQLCHAR driver[512];
  SQLSMALLINT nameLength = 0;
  SQLSMALLINT driverLength = 0;
  SQLUSMALLINT direction = first;
  // The loop starts at `first`, then asks for SQL_FETCH_NEXT until a call fails, which includes
  // running out of sources. A name that is cut off to fit its buffer still counts as success and
  // is kept.
  while (SQL_SUCCEEDED(SQLDataSources(env, direction, name, sizeof name, &nameLength, driver, sizeof driver,
                                      &driverLength))) {
    out.push_back({reinterpret_cast<const char*>(name), reinterpret_cast<const char*>(driver), system});
    direction = SQL_FETCH_NEXT;
  }
}

std::string fromEnv(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

}  // namespace

std::vector<DataSource> odbcDataSources() {
  std::vector<DataSource> out;
  const Environment env;
  if (env.get() == SQL_NULL_HENV) return out;
  collect(env.get(), SQL_FETCH_FIRST_USER, false, out);
  collect(env.get(), SQL_FETCH_FIRST_SYSTEM, true, out);
  return out;
}

std::string userOdbcIniPath() {
  // ODBCINI gives the whole file path. Otherwise HOME=/home/u gives "/home/u/.odbc.ini".
  if (const std::string ini = fromEnv("ODBCINI"); !ini.empty()) return ini;
  return fromEnv("HOME") + "/.odbc.ini";
}

std::string systemOdbcIniPath() {
  const std::string folder = fromEnv("ODBCSYSINI");
  // ODBCSYSINI names a folder, not a file: "/opt/odbc" gives "/opt/odbc/odbc.ini".
  return (folder.empty() ? std::string("/etc") : folder) + "/odbc.ini";
}

}  // namespace kelo::schema
