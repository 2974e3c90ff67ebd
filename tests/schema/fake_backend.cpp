#include "fake_backend.h"

namespace kelo::schema::test {

BackendOpener FakeDatabase::opener() {
  return [this](const ConnectionRecipe& recipe) -> std::unique_ptr<SchemaBackend> {
    opened.push_back(recipe);
    if (refuseConnection) throw SchemaError("[fake] cannot connect");
    return std::make_unique<FakeBackend>(*this);
  };
}

std::vector<TableRow> FakeBackend::tables() {
  if (db_.failTableList) throw SchemaError("[fake] table list failed");
  std::vector<TableRow> rows;
  for (const auto& t : db_.tables) rows.push_back({t.name, t.type});
  return rows;
}

// Like the real backends: only a name the database lists is read.
const FakeTable& FakeBackend::find(const std::string& table) const {
  std::vector<std::string> names;
  for (const auto& t : db_.tables) names.push_back(t.name);
  const std::string live = resolveName(names, table, "table");
  for (const auto& t : db_.tables)
    if (t.name == live) return t;
  throw SchemaError("unreachable");
}

std::vector<ColumnInfo> FakeBackend::columns(const std::string& table) {
  std::vector<ColumnInfo> out;
  for (const auto& c : find(table).columns) {
    ColumnInfo info;
    info.name = c.name;
    info.adoType = c.adoType;
    info.attributes = c.attributes;
    info.props = {{"BASECOLUMNNAME", PropValue(c.name)},
                  {"ISAUTOINCREMENT", PropValue(c.autoIncrement)},
                  {"KEYCOLUMN", PropValue(c.key)}};
    out.push_back(std::move(info));
  }
  return out;
}

std::optional<CatalogInfo> FakeBackend::catalog(const std::string& table) {
  return find(table).catalog;
}

}  // namespace kelo::schema::test
