/*
 * Provides the `login` table holding an administrator account, or reports that it is already
 * there. LoginTable fixes the database kind and connection recipe once, at construction, from the
 * start-up page and the Database page. provide sends Access to provideInAccess, which only checks
 * for the table and otherwise explains how to create it. Servers go to provideOnServer, which
 * looks for the table, creates it and stores the administrator. Any failure to connect, list or
 * create moves to fallback, which reconnects and retries a shorter table. Every outcome reaches
 * the user through tell.
 */
#include "schema/login_table.h"

#include <exception>
#include <memory>
#include <vector>

#include "base/text.h"
#include "model/project_model.h"

namespace kelo::schema {

namespace {

constexpr ShadowLevel kShadow = ShadowLevel::Soft;
constexpr const char* kLoginName = "login";

// The spelling of `login` the database lists: exactly "login" first; another
// spelling counts only when the database answers to "login" for it (as
// case-insensitive servers and Access do). Empty when there is none.
std::string liveLoginTable(SchemaBackend& db, bool probe) {
  // Holds only the first spelling that matches ignoring case; an exact "login" anywhere in the
  // list still wins.
  std::string other;
  for (const TableRow& row : db.tables()) {
    if (row.name == kLoginName) return row.name;
    if (other.empty() && equalIgnoringCase(row.name, kLoginName)) other = row.name;
  }
  if (other.empty() || !probe) return other;
  try {
    // Success means the database resolves "login" to that spelling. Only a SchemaError makes the
    // result empty, which the server path then treats as no table.
    db.execute("select * from login");
    return other;
  } catch (const SchemaError&) {
    return {};
  }
}

}  // namespace

// A kind is returned only when the start-up option and the Database page agree. For example, the
// MySQL option with MySQL ticked and SQL Server unticked gives MySql; Access needs both boxes
// unticked.
std::optional<LoginDatabase> loginDatabaseKind(const ProjectModel& model) {
  const bool sqlServerBox = model.frmDatabase.sqlServerCheck.ticked();
  const bool mysqlBox = model.frmDatabase.MySQLCheck.ticked();
  const LoadPage& load = model.frmLoad;
  if (load.mySqlOption.value()) {
    if (mysqlBox && !sqlServerBox) return LoginDatabase::MySql;
  } else if (load.sqlServerOption.value()) {
    if (sqlServerBox && !mysqlBox) return LoginDatabase::SqlServer;
  } else if (load.accessOption.value()) {
    if (!sqlServerBox && !mysqlBox) return LoginDatabase::Access;
  }
  return std::nullopt;
}

ConnectionRecipe loginConnection(const ProjectModel& model, LoginDatabase kind) {
  ConnectionSettings s = connectionSettings(model);
  switch (kind) {
    case LoginDatabase::Access: s.kind = DatabaseKind::Access; break;
    case LoginDatabase::SqlServer: s.kind = DatabaseKind::SqlServer; break;
    case LoginDatabase::MySql: s.kind = DatabaseKind::MySql; break;
  }
  return ConnectionRecipe::forSchema(s);
}

// The fallback form leaves out indcap. Access yields an empty statement, and the Access path never
// executes one.
std::string loginCreateStatement(LoginDatabase kind, bool fallback) {
  std::string id;
  switch (kind) {
    case LoginDatabase::SqlServer: id = "ID INT IDENTITY NOT NULL"; break;
    case LoginDatabase::MySql: id = "ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY"; break;
    case LoginDatabase::Access: return {};
  }
  std::string sql = "CREATE TABLE login (" + id +
                    ", username VARCHAR(40) NOT NULL, password VARCHAR(15) NOT NULL, privilege INT NOT NULL, "
                    "indusr INT NULL, indtable VARCHAR(50) NULL";
  if (!fallback) sql += ", indcap INT NULL";
  return sql + ")";
}

// Counts the bytes that are not of the form 10xxxxxx, that is, UTF-8 lead bytes. "é" (two bytes)
// counts 1 and "ab" counts 2.
std::size_t characterCount(std::string_view utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// kind_ reads context_.model, so context_ must be declared before kind_. recipe_ stays default
// when the kind is unknown, and provide then stops before using it.
LoginTable::LoginTable(SchemaReaderContext context)
    : context_(std::move(context)), kind_(loginDatabaseKind(context_.model)) {
  if (kind_) recipe_ = loginConnection(context_.model, *kind_);
}

void LoginTable::provide(const std::string& user, const std::string& password) {
  const auto kind = kind_;
  if (!kind) {
    // The start-up page and the Database page name different kinds of
    // database: nothing is sent to either.
    tell(kLoginErrorText, MessageStyle::Exclamation);
    return;
  }
  if (*kind == LoginDatabase::Access)
    provideInAccess();
  else
    provideOnServer(*kind, user, password);
}

void LoginTable::provideOnServer(LoginDatabase kind, const std::string& user, const std::string& password) {
  const ConnectionRecipe& recipe = recipe_;
  // An empty data source name would let the driver manager pick a default
  // data source: no connection at all then.
  if (recipe.kind == ConnectionRecipe::Kind::Dsn && recipe.dsn.empty()) {
    tell(kLoginErrorText, MessageStyle::Exclamation);
    return;
  }
  std::unique_ptr<SchemaBackend> db;
  std::string live;
  try {
    db = context_.open(recipe);
    live = liveLoginTable(*db, true);
  } catch (const std::exception& e) {
    diagnostic(e);
    // The first connection is closed before fallback opens another with the same recipe.
    db.reset();
    fallback(kind, user, password);
    return;
  }
  // An existing table is only checked for readability; no administrator is added to it.
  if (!live.empty()) {
    present_ = true;
    checkExisting(*db, kind);
    return;
  }
  try {
    db->execute(loginCreateStatement(kind));
  } catch (const std::exception& e) {
    diagnostic(e);
    db.reset();
    fallback(kind, user, password);
    return;
  }
  // Success is announced only here, since storeAdministrator reports its own failure.
  if (storeAdministrator(*db, user, password)) tell(kLoginCreatedText, MessageStyle::Information);
}

void LoginTable::fallback(LoginDatabase kind, const std::string& user, const std::string& password) {
  std::unique_ptr<SchemaBackend> db;
  try {
    db = context_.open(recipe_);
  } catch (const std::exception& e) {
    diagnostic(e);
    tell(kLoginErrorText, MessageStyle::Exclamation);
    return;
  }
  // Connected: what stops the table is the database's to say (a user
  // without the right to create tables, say), not the connection's.
  try {
    db->execute(loginCreateStatement(kind, true));
  } catch (const std::exception& e) {
    diagnostic(e);
    // The database's own message is appended to the create-failed text.
    tell(std::string(kLoginCreateFailedText) + e.what(), MessageStyle::Exclamation);
    return;
  }
  if (storeAdministrator(*db, user, password)) tell(kLoginCreatedText, MessageStyle::Information);
}

bool LoginTable::storeAdministrator(SchemaBackend& db, const std::string& user, const std::string& password) {
  try {
    // The user and the password are bound in that order to the insert statement.
    db.executeBound(std::string(kLoginInsertStatement), {user, password});
    present_ = true;
    return true;
  } catch (const std::exception& e) {
    diagnostic(e);
    std::string text = kLoginRowFailedText;
    text += e.what();
    // A table without its administrator locks everyone out; without it, the
    // next Next makes it again.
    try {
      db.execute("DROP TABLE login");
      text += "\n\nThe table was removed again; correct the problem and click Next to create it once more.";
    } catch (const std::exception& dropError) {
      diagnostic(dropError);
      text += "\n\nThe table could not be removed: delete it before trying again.";
    }
    tell(text, MessageStyle::Exclamation);
    return false;
  }
}

void LoginTable::checkExisting(SchemaBackend& db, LoginDatabase kind) {
  try {
    // Access reads the columns of the spelling actually listed; servers query "login" directly.
    if (kind == LoginDatabase::Access)
      db.columns(liveLoginTable(db, false));
    else
      db.execute("select * from login");
  } catch (const std::exception& e) {
    diagnostic(e);
    tell(kLoginUnreadableText, MessageStyle::Exclamation);
    return;
  }
  tell(kLoginExistsText, MessageStyle::Information);
}

void LoginTable::provideInAccess() {
  std::unique_ptr<SchemaBackend> db;
  bool exists = false;
  try {
    db = context_.open(recipe_);
    // Access names ignore case: any spelling is the table.
    exists = !liveLoginTable(*db, false).empty();
  } catch (const std::exception& e) {
    diagnostic(e);
    tell(kLoginErrorText, MessageStyle::Exclamation);
    return;
  }
  if (exists) {
    present_ = true;
    checkExisting(*db, LoginDatabase::Access);
    return;
  }
  // No creation is attempted in Access, and present_ stays false.
  std::string text =
      "Access databases are opened read-only here, so the login table could not be created. Create it in "
      "Access with this definition:\n\n";
  text += kAccessLoginDefinition;
  text += "\n\nand add your administrator account to it with privilege 5.";
  tell(text, MessageStyle::Exclamation);
}

void LoginTable::tell(const std::string& text, MessageStyle style) {
  context_.dialogs.msgBox(messageBox(text, style, kLoginTitle, kShadow));
}

void LoginTable::diagnostic(const std::exception& e) { reportDiagnostic(context_, e.what()); }

}  // namespace kelo::schema
