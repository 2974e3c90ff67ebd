/*
 * Keeps an in-memory database whose opener hands out FakeBackend objects that all share that one
 * state. Every recipe, statement and bound value list is recorded, so tests can check what was
 * opened and what ran. Flags and refused statement prefixes make connecting, listing tables or
 * chosen statements fail. Reads go through resolveName as in the real backends, and execute
 * emulates select, create and drop by table name.
 */
#include "fake_backend.h"

#include <algorithm>
#include <cctype>

namespace kelo::schema::test {

BackendOpener FakeDatabase::opener() {
  // The lambda captures this, so the FakeDatabase must outlive the opener and every backend it
  // returns. The recipe is recorded before either failure check, so refused connections also
  // appear in opened. refuseConnection is checked before silentServer.
  return [this](const ConnectionRecipe& recipe) -> std::unique_ptr<SchemaBackend> {
    opened.push_back(recipe);
    if (refuseConnection) throw SchemaError("[fake] cannot connect");
    if (silentServer) throw SchemaError("[fake] lost connection, no greeting", SchemaError::Cause::NoAnswer);
    return std::make_unique<FakeBackend>(*this);
  };
}

std::vector<TableRow> FakeBackend::tables() {
  if (db_.failTableList) throw SchemaError("[fake] table list failed");
  std::vector<TableRow> rows;
  // Rows come back in the stored order, with only their name and type.
  for (const auto& t : db_.tables) rows.push_back({t.name, t.type});
  return rows;
}

// Like the real backends: only a name the database lists is read.
const FakeTable& FakeBackend::find(const std::string& table) const {
  std::vector<std::string> names;
  for (const auto& t : db_.tables) names.push_back(t.name);
  // resolveName returns the listed name that the request matches, or throws. The loop below then
  // finds that table by exact name.
  const std::string live = resolveName(names, table, "table");
  for (const auto& t : db_.tables)
    if (t.name == live) return t;
  throw SchemaError("unreachable");
}

std::vector<ColumnInfo> FakeBackend::columns(const std::string& table) {
  std::vector<ColumnInfo> out;
  // The columns are converted again on each call. baseName is always the column's own name.
  for (const auto& c : find(table).columns) {
    ColumnInfo info;
    info.name = c.name;
    info.adoType = c.adoType;
    info.attributes = c.attributes;
    info.baseName = c.name;
    info.autoIncrement = c.autoIncrement;
    info.keyColumn = c.key;
    out.push_back(std::move(info));
  }
  return out;
}

void FakeBackend::execute(const std::string& sql) {
  // The statement is recorded before the refusal check, so a refused statement still shows in
  // executed. A statement is refused when it starts with any listed prefix.
  db_.executed.push_back(sql);
  for (const std::string& refused : db_.refusedStatements)
    if (sql.rfind(refused, 0) == 0) throw SchemaError("[fake] statement refused");
  // Takes the text after the head up to the first space or parenthesis. For example, "CREATE TABLE
  // t (a int)" gives "t".
  auto nameAfter = [&sql](std::string_view head) {
    const std::string rest = sql.substr(head.size());
    return rest.substr(0, rest.find_first_of(" ("));
  };
  // One table's name, as the database compares names.
  auto same = [this](const std::string& a, const std::string& b) {
    // With caseInsensitiveNames set, names must have equal length and match letter by letter after
    // tolower. The arguments go through unsigned char, so tolower never receives a negative value.
    if (!db_.caseInsensitiveNames) return a == b;
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
             return std::tolower(x) == std::tolower(y);
           });
  };
  auto exists = [&](const std::string& name) {
    return std::any_of(db_.tables.begin(), db_.tables.end(), [&](const FakeTable& t) { return same(t.name, name); });
  };
  // Only these three prefixes have an effect, and they must be matched in exactly this case. Any
  // other statement is only recorded.
  if (sql.rfind("select * from ", 0) == 0) {
    if (!exists(nameAfter("select * from "))) throw SchemaError("[fake] no such table");
  } else if (sql.rfind("CREATE TABLE ", 0) == 0) {
    const std::string name = nameAfter("CREATE TABLE ");
    if (exists(name)) throw SchemaError("[fake] table exists");
    // The new table has the name from the statement and no columns.
    db_.tables.emplace_back(name);
  } else if (sql.rfind("DROP TABLE ", 0) == 0) {
    const std::string name = nameAfter("DROP TABLE ");
    // Drop removes the tables whose name matches exactly, whatever the case setting. A name not
    // present removes nothing and does not throw.
    std::erase_if(db_.tables, [&name](const FakeTable& t) { return t.name == name; });
  }
}

// The SQL and its values go into parallel lists, in the same order. Refusal works as in execute,
// and the table list is never changed.
void FakeBackend::executeBound(const std::string& sql, const std::vector<std::string>& values) {
  db_.executed.push_back(sql);
  db_.bound.push_back(values);
  for (const std::string& refused : db_.refusedStatements)
    if (sql.rfind(refused, 0) == 0) throw SchemaError("[fake] statement refused");
}

// Gives the catalog stored with the resolved table. A name not in the database throws from find.
std::optional<CatalogInfo> FakeBackend::catalog(const std::string& table) {
  return find(table).catalog;
}

}  // namespace kelo::schema::test
