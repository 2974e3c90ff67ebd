/*
 * Reads a connection's schema all at once and replays it later without the database. takeSnapshot
 * opens one connection and reads the table list, then each requested table's columns, catalog and
 * keys. Every failure is caught into the snapshot instead of escaping. snapshotOpener wraps the
 * shared snapshot in a SnapshotBackend. Its reads return the stored values or throw the stored
 * failures, so readers meet the same results the database gave.
 */
#include "schema/schema_snapshot.h"

#include <exception>
#include <utility>

namespace kelo::schema {

namespace {

// Exactly one of value and failure is set. Any exception becomes a SchemaError; one that is not a
// SchemaError keeps only its text, with the cause Other.
template <typename T, typename Read>
SnapshotRead<T> attempt(Read read) {
  SnapshotRead<T> out;
  try {
    out.value = read();
  } catch (const SchemaError& e) {
    out.failure = e;
  } catch (const std::exception& e) {
    out.failure = SchemaError(e.what());
  } catch (...) {
    out.failure = SchemaError("the database failed without a diagnostic");
  }
  return out;
}

// A table that was never requested has no entry and reports "was not read". A read that failed
// throws the failure it stored.
template <typename T>
const T& answer(const SnapshotRead<T>* read, const std::string& what) {
  if (!read) throw SchemaError("the " + what + " was not read");
  if (!read->value) throw read->failure.value_or(SchemaError("the " + what + " was not read"));
  return *read->value;
}

class SnapshotBackend : public SchemaBackend {
 public:
  explicit SnapshotBackend(std::shared_ptr<const SchemaSnapshot> snapshot) : s_(std::move(snapshot)) {}

  std::vector<TableRow> tables() override { return answer(&s_->tables, "table list"); }

  std::vector<ColumnInfo> columns(const std::string& table) override {
    const auto found = s_->columns.find(table);
    return answer(found == s_->columns.end() ? nullptr : &found->second, "table \"" + table + "\"");
  }

  // A stored nullopt, as a backend without an Access catalog gives, is a real answer and comes
  // back as nullopt rather than as an error.
  std::optional<CatalogInfo> catalog(const std::string& table) override {
    const auto found = s_->catalogs.find(table);
    return answer(found == s_->catalogs.end() ? nullptr : &found->second, "catalog of \"" + table + "\"");
  }

  // Keys that were not read are not known: the readers go on without them.
  std::optional<TableKeys> keys(const std::string& table) override {
    // Unlike columns and catalog, a keys read that is missing or failed gives nullopt instead of
    // throwing.
    const auto found = s_->keys.find(table);
    if (found == s_->keys.end() || !found->second.value) return std::nullopt;
    return *found->second.value;
  }

  // executeBound and column come from the base class: column goes through columns() above, and
  // executeBound throws.
  void execute(const std::string&) override { throw SchemaError("a statement cannot run on a snapshot"); }

  std::string quoteIdentifier(const std::string&) const override {
    throw SchemaError("a snapshot quotes no names");
  }

 private:
  std::shared_ptr<const SchemaSnapshot> s_;
};

}  // namespace

SchemaSnapshot takeSnapshot(const BackendOpener& open, const SnapshotRequest& request) {
  SchemaSnapshot snapshot;
  std::unique_ptr<SchemaBackend> backend;
  try {
    backend = open(ConnectionRecipe::forSchema(request.settings));
  } catch (const SchemaError& e) {
    snapshot.openFailure = e;
    return snapshot;
  } catch (const std::exception& e) {
    snapshot.openFailure = SchemaError(e.what());
    return snapshot;
  } catch (...) {
    snapshot.openFailure = SchemaError("the database could not be opened");
    return snapshot;
  }
  snapshot.tables = attempt<std::vector<TableRow>>([&] { return backend->tables(); });
  for (const std::string& table : request.tables) {
    // Empty names and repeated names are skipped, so each table is read once.
    if (table.empty() || snapshot.columns.contains(table)) continue;
    // Each read is caught on its own, so a table whose columns fail still gets its catalog and
    // keys tried.
    snapshot.columns[table] = attempt<std::vector<ColumnInfo>>([&] { return backend->columns(table); });
    snapshot.catalogs[table] = attempt<std::optional<CatalogInfo>>([&] { return backend->catalog(table); });
    snapshot.keys[table] = attempt<std::optional<TableKeys>>([&] { return backend->keys(table); });
  }
  return snapshot;
}

SnapshotRequest snapshotRequest(const ProjectModel& model, std::vector<std::string> tables) {
  return {connectionSettings(model), std::move(tables)};
}

BackendOpener snapshotOpener(std::shared_ptr<const SchemaSnapshot> snapshot) {
  // The lambda holds the snapshot by shared pointer, keeping it alive for as long as the opener or
  // any backend lives. The recipe is ignored: every recipe gets the same snapshot.
  return [snapshot](const ConnectionRecipe&) -> std::unique_ptr<SchemaBackend> {
    // An open failure is thrown again on every call, as each real open attempt would fail.
    if (snapshot->openFailure) throw *snapshot->openFailure;
    return std::make_unique<SnapshotBackend>(snapshot);
  };
}

}  // namespace kelo::schema
