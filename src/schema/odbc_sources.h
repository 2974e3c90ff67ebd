// The ODBC data sources the driver manager knows, for the wizard's own list
// of them (Linux has no graphical ODBC administrator).
#pragma once

#include <string>
#include <vector>

namespace kelo::schema {

struct DataSource {
  std::string name;
  std::string driver;  // the driver's description
  bool system = false;  // from the system's odbc.ini rather than the user's
};

// User data sources first, then system ones, each in the driver manager's
// order. Empty when the driver manager cannot be asked.
std::vector<DataSource> odbcDataSources();

// Where the data sources are kept: the user's and the system's odbc.ini.
std::string userOdbcIniPath();
std::string systemOdbcIniPath();

}  // namespace kelo::schema
