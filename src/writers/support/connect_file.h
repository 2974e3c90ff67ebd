#pragma once

#include <optional>

namespace kelo {

class RunContext;
struct RunOptions;

// The ASP connection line, one for the project's include and the
// administration's alike: the Load page's type chooses it (MySQL: the
// server line whatever the DSN box says; SQL Server: without a data source
// name when that box is ticked, else by its name; Access: by the data
// source name when one is ticked and named, else the file itself). A
// project that chose no type connects to the MySQL server when its MySQL
// box is ticked, else the includes open no connection.
enum class ConnectionLine { MySql, SqlServerDsnLess, Dsn, AccessDsnLess };
std::optional<ConnectionLine> aspConnectionLine(const RunOptions& options);

// «base»_connect«ext»: the one place the project's pages take their
// database connection from.
void writeConnectFile(RunContext& run);

// admin_connect«ext»: the same for the administration pages.
void writeAdminConnectFile(RunContext& run);

}  // namespace kelo
