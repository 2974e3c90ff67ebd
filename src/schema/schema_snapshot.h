// The reads a page's database work needs, done in one go away from the
// window's thread and served afterwards without the database: the readers
// then run on the window's thread as before, over a backend that answers
// from the snapshot and fails where the database failed.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "schema/wizard_connection.h"

namespace kelo::schema {

struct SnapshotRequest {
  // The pages' settings, as connectionSettings gives them: the connection
  // is the one the table list uses.
  ConnectionSettings settings;
  // Tables whose columns and catalog are read; the table list is always read.
  std::vector<std::string> tables;
};

// One read's answer, or the failure it met.
template <typename T>
struct SnapshotRead {
  std::optional<T> value;
  std::optional<SchemaError> failure;
};

struct SchemaSnapshot {
  // Set when the connection could not be opened; nothing else is read then.
  std::optional<SchemaError> openFailure;
  SnapshotRead<std::vector<TableRow>> tables;
  std::map<std::string, SnapshotRead<std::vector<ColumnInfo>>> columns;
  std::map<std::string, SnapshotRead<std::optional<CatalogInfo>>> catalogs;
  std::map<std::string, SnapshotRead<std::optional<TableKeys>>> keys;
};

// Opens the request's connection and reads everything it names, keeping each
// failure to be thrown again when a reader asks. Meant for a worker thread:
// it touches nothing but its arguments.
SchemaSnapshot takeSnapshot(const BackendOpener& open, const SnapshotRequest& request);

// The request of the model's connection for these tables.
SnapshotRequest snapshotRequest(const ProjectModel& model, std::vector<std::string> tables);

// An opener that serves the snapshot: opening throws the connection's
// failure, each read throws its own, and what was not read fails as a
// read of the database would. Statements cannot be run on it.
BackendOpener snapshotOpener(std::shared_ptr<const SchemaSnapshot> snapshot);

}  // namespace kelo::schema
