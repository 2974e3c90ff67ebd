// An in-memory database for the schema readers' tests: tables with their
// columns and catalogs, the recipes it was opened with, and a record of every
// statement a reader tried to run (readers run none).
// Statements run are recorded; a CREATE TABLE or DROP TABLE of a plain name
// adds or removes that table, so that later lists see it.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "schema/schema_backend.h"
#include "schema/wizard_connection.h"

namespace kelo::schema::test {

// ADO numbers and attribute bits the tests use.
inline constexpr int kAdoInteger = 3;
inline constexpr int kAdoVarChar = 200;
inline constexpr int kAdoLongVarWChar = 203;
inline constexpr int kAdoDate = 7;
inline constexpr int kAdoBoolean = 11;
inline constexpr std::uint32_t kNullable = 0x20 | 0x40;

struct FakeColumn {
  FakeColumn(std::string name, int adoType = kAdoVarChar, std::uint32_t attributes = kNullable,
             bool autoIncrement = false, bool key = false)
      : name(std::move(name)), adoType(adoType), attributes(attributes), autoIncrement(autoIncrement), key(key) {}
  std::string name;
  int adoType = kAdoVarChar;
  std::uint32_t attributes = kNullable;
  bool autoIncrement = false;
  bool key = false;
};

struct FakeTable {
  FakeTable(std::string name, std::string type = "TABLE", std::vector<FakeColumn> columns = {},
            std::optional<CatalogInfo> catalog = std::nullopt)
      : name(std::move(name)), type(std::move(type)), columns(std::move(columns)), catalog(std::move(catalog)) {}
  std::string name;
  std::string type = "TABLE";
  std::vector<FakeColumn> columns;
  std::optional<CatalogInfo> catalog;
};

struct FakeDatabase {
  std::vector<FakeTable> tables;
  bool refuseConnection = false;
  // A server that takes the connection and never answers (the driver gives up).
  bool silentServer = false;
  bool failTableList = false;
  std::vector<ConnectionRecipe> opened;
  std::vector<std::string> executed;
  // The values bound to each statement run with bound values, in order.
  std::vector<std::vector<std::string>> bound;
  // Statements that fail: any statement beginning with one of these texts.
  std::vector<std::string> refusedStatements;
  // Whether "select * from NAME" finds a table spelled otherwise.
  bool caseInsensitiveNames = false;
  int openConnections = 0;

  // An opener that connects to this database.
  BackendOpener opener();
};

class FakeBackend : public SchemaBackend {
 public:
  explicit FakeBackend(FakeDatabase& db) : db_(db) { ++db_.openConnections; }
  ~FakeBackend() override { --db_.openConnections; }

  std::vector<TableRow> tables() override;
  std::vector<ColumnInfo> columns(const std::string& table) override;
  std::optional<CatalogInfo> catalog(const std::string& table) override;
  void execute(const std::string& sql) override;
  void executeBound(const std::string& sql, const std::vector<std::string>& values) override;
  std::string quoteIdentifier(const std::string& name) const override { return "\"" + name + "\""; }

 private:
  const FakeTable& find(const std::string& table) const;
  FakeDatabase& db_;
};

}  // namespace kelo::schema::test

#include "model/project_model.h"
#include "support/scripted_dialogs.h"

namespace kelo::schema::test {

// A project, its message boxes and a fake database, wired as a reader sees them.
struct ReaderBench {
  ProjectModel model;
  kelo::testing::ScriptedDialogs dialogs;
  FakeDatabase db;
  std::vector<std::string> diagnostics;

  SchemaReaderContext context() {
    return {model, dialogs, db.opener(), [this](const std::string& d) { diagnostics.push_back(d); }};
  }
  std::vector<std::string> prompts() const {
    std::vector<std::string> out;
    for (const auto& box : dialogs.shown) out.push_back(box.prompt);
    return out;
  }
};

}  // namespace kelo::schema::test
