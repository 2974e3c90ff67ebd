#include "app/batch_database.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "app/batch_project.h"
#include "base/text.h"
#include "model/project_model.h"
#include "model/project_names_check.h"
#include "model/projectfile/record_table.h"
#include "schema/connection_recipe.h"
#include "schema/field_reader.h"
#include "schema/table_list.h"
#include "schema/wizard_connection.h"

namespace kelo {

namespace {

// The wizard's connection box speaks of a DSN, a path and a user whatever
// the project uses; the command line says where it went instead, once.
class ConnectionBoxesSaidOnce : public Dialogs {
 public:
  explicit ConnectionBoxesSaidOnce(Dialogs& others) : others_(others) {}
  MessageAnswer msgBox(const MessageBoxRequest& request) override {
    if (request.prompt == schema::kCheckConnectionText || request.prompt == schema::kNoAnswerText) {
      failure_ = request.prompt;
      return MessageButton::Ok;
    }
    return others_.msgBox(request);
  }
  bool failed() const { return !failure_.empty(); }
  bool noAnswer() const { return failure_ == schema::kNoAnswerText; }

 private:
  Dialogs& others_;
  std::string failure_;
};

std::string quotedLine(int record, const std::string& value) {
  return "\"" + value + std::string(projectRecord(record).suffix) + "\"";
}

// The project file's lines that hold the connection.
std::string connectionLines(const schema::ConnectionRecipe& recipe) {
  using Kind = schema::ConnectionRecipe::Kind;
  switch (recipe.kind) {
    case Kind::MySql:
      return "the project file's lines \", DB Server Name\" (HOST:PORT), the second \", Database Name\", "
             "\", userID\" and \", password\"";
    case Kind::Dsn: return "the project file's first line \", Database Name\", with \"1, DSN Checkbox\"";
    case Kind::Access: break;
  }
  return "the three lines after \", Save Path\"";
}

}  // namespace

std::string connectionPlace(const schema::ConnectionRecipe& recipe) {
  using Kind = schema::ConnectionRecipe::Kind;
  switch (recipe.kind) {
    case Kind::Access: return "the Access file " + recipe.path;
    case Kind::Dsn: return "the ODBC data source \"" + recipe.dsn + "\"";
    case Kind::MySql: break;
  }
  const schema::HostPort server = schema::splitHostPort(recipe.server);
  const std::string host = server.host.empty() ? "localhost" : server.host;
  const std::string port = server.port ? std::to_string(*server.port) : "3306 (the default)";
  return "the MySQL server " + host + " port " + port + " (database \"" + recipe.database + "\", user \"" +
         recipe.user + "\")";
}

bool readBatchDatabase(ProjectModel& model, Dialogs& dialogs) {
  ConnectionBoxesSaidOnce boxes(dialogs);
  std::string driverSaid;
  schema::SchemaReaderContext context{model, boxes, schema::realBackendOpener(), {}};
  context.diagnostic = [&driverSaid](const std::string& text) { driverSaid = text; };
  const schema::ConnectionRecipe recipe = schema::ConnectionRecipe::forSchema(schema::connectionSettings(model));
  const std::string place = connectionPlace(recipe);
  auto connectionFailure = [&](const std::string& what) {
    std::string text = what + " " + place + (boxes.noAnswer() ? ": it did not answer in time" : "");
    if (!driverSaid.empty()) text += ": " + driverSaid;
    batchFailure(text + " (" + connectionLines(recipe) + ")");
    return false;
  };
  if (!schema::loadTableList(context).listed) {
    if (boxes.failed()) return connectionFailure("cannot read the tables of");
    batchFailure("the database " + place + " holds no table");
    return false;
  }
  // The table the project names must be one of the database's: say which
  // line names it and what the database holds instead.
  const std::string table = model.frmTables.tableName.text();
  const auto& tables = model.frmTables.tables.items();
  if (table.empty() || std::none_of(tables.begin(), tables.end(),
                                    [&table](const std::string& t) { return equalIgnoringCase(t, table); })) {
    batchFailure("the project file's line " + quotedLine(6, table) + " names " +
                 (table.empty() ? std::string("no table") : "the table \"" + table + "\"") + ", which " + place +
                 " does not hold (its tables: " + nameList(tables) + ")");
    return false;
  }
  if (schema::rereadChosenTable(context) != 0 || model.frmFields.chooseSearchColumns.empty()) {
    if (boxes.failed()) return connectionFailure("cannot read the table \"" + table + "\" of");
    batchFailure("the table \"" + table + "\" could not be read");
    return false;
  }
  return true;
}

}  // namespace kelo
