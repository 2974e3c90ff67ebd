#pragma once

// The command line's read of a project's database: the table list and the
// chosen table's columns, as the Database page's Next reads them. Its
// failures are said in the project file's terms: where the connection went
// (the server with its port, the data source or the file) and the line that
// names a table the database does not hold, with the tables it holds.

#include <string>

namespace kelo {

class ProjectModel;
class Dialogs;

namespace schema {
struct ConnectionRecipe;
}

// "the MySQL server 127.0.0.1 port 3307 (database "world", user "kelo")",
// "the ODBC data source "kennel"", "the Access file /data/dogs.mdb".
std::string connectionPlace(const schema::ConnectionRecipe& recipe);

// Reads the tables and the chosen table's columns into the model; false,
// once said on standard error, when it could not. Every other message goes
// to `dialogs`.
bool readBatchDatabase(ProjectModel& model, Dialogs& dialogs);

}  // namespace kelo
