// The generated application's user table `login` in the user's own database:
// made with one administrator row when it is missing, only read when it is
// there. The statements and connection choices are plain functions; the work
// runs through the schema backends.
#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "schema/connection_recipe.h"
#include "schema/wizard_connection.h"

namespace kelo::schema {

// The one database kind that decides both the connection and the SQL dialect.
enum class LoginDatabase { Access, SqlServer, MySql };

// The start-up page's choice, checked against the Database page's hidden type
// boxes: nullopt when they disagree (or nothing is chosen), so that no
// statement of one dialect is sent to a database of another.
std::optional<LoginDatabase> loginDatabaseKind(const ProjectModel& model);

// Where the table work connects: SQL Server always through its data source
// name, MySQL through the name when "DSN" is ticked, else the server; Access
// the local file.
ConnectionRecipe loginConnection(const ProjectModel& model, LoginDatabase kind);

// CREATE TABLE of the kind; the fallback's table has no `indcap` column.
// Empty for Access, which is not written here.
std::string loginCreateStatement(LoginDatabase kind, bool fallback = false);

// The administrator row; the name and password are bound values.
inline constexpr std::string_view kLoginInsertStatement =
    "insert into login (username, password, privilege) values (?, ?, 5)";

// The table's definition for Access users to create it themselves.
inline constexpr std::string_view kAccessLoginDefinition =
    "CREATE TABLE login (ID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, username TEXT(50), password TEXT(50), "
    "privilege LONG, indusr LONG, indtable TEXT(50), indcap LONG)";

// The widest name and password every login table holds.
inline constexpr std::size_t kLoginNameWidth = 40;
inline constexpr std::size_t kLoginPasswordWidth = 15;

// Characters of a UTF-8 text, as the database counts them.
std::size_t characterCount(std::string_view utf8);

// The messages of the table work (title "Login Options").
inline constexpr const char* kLoginTitle = "Login Options";
inline constexpr const char* kLoginCreatedText = "Table [login] created successfully";
inline constexpr const char* kLoginErrorText =
    "ERROR:  Please check your DSN, database path, user ID and password (if necessary) and try again. The login "
    "table may already exist.";
inline constexpr const char* kLoginUnreadableText = "There was an error connecting to your login table";
inline constexpr const char* kLoginExistsText =
    "The login table already exists; the administrator account was not added.";
inline constexpr const char* kLoginRowFailedText =
    "The login table was created but the administrator account could not be stored: ";
// Connected, the database refused the table: its own reason follows.
inline constexpr const char* kLoginCreateFailedText = "The database refused to create the login table: ";

// Creates `login` with the administrator row, or reads the one that is there,
// and tells the user the outcome. Runs its own connections and closes them.
// The model is read when the object is made, never after: provide() may run
// on a worker thread while the window's thread owns the model.
class LoginTable {
 public:
  explicit LoginTable(SchemaReaderContext context);

  // The administrator account as typed (not trimmed); the caller has checked
  // that both are given and fit the table.
  void provide(const std::string& user, const std::string& password);
  // The table is in the database (made, or there already) once provide()
  // has returned.
  bool present() const { return present_; }

 private:
  void provideOnServer(LoginDatabase kind, const std::string& user, const std::string& password);
  void provideInAccess();
  // The simpler second way, run only when the connection or the CREATE failed.
  void fallback(LoginDatabase kind, const std::string& user, const std::string& password);
  // The row after our own CREATE; false (table dropped, user told) when it fails.
  bool storeAdministrator(SchemaBackend& db, const std::string& user, const std::string& password);
  void checkExisting(SchemaBackend& db, LoginDatabase kind);
  void tell(const std::string& text, MessageStyle style);
  void diagnostic(const std::exception& e);

  SchemaReaderContext context_;
  // Which database gets the table, and its connection.
  std::optional<LoginDatabase> kind_;
  ConnectionRecipe recipe_;
  bool present_ = false;
};

}  // namespace kelo::schema
