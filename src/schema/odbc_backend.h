// Schema backend over unixODBC: MySQL servers through the MariaDB (or MySQL)
// driver and data sources of any driver.
#pragma once

#include <memory>
#include <string>

#include "schema/schema_backend.h"

namespace kelo::schema {

// Connects with a complete ODBC connection string (already brace-quoted).
std::unique_ptr<SchemaBackend> openOdbcBackend(const std::string& connectionString,
                                               const BackendOptions& options);

}  // namespace kelo::schema
