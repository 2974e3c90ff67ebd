#include "schema/wizard_connection.h"

#include "model/project_model.h"

namespace kelo::schema {

BackendOpener realBackendOpener(BackendOptions options) {
  return [options](const ConnectionRecipe& recipe) { return openBackend(recipe, options); };
}

ConnectionSettings connectionSettings(const ProjectModel& model) {
  const DatabasePage& db = model.frmDatabase;
  ConnectionSettings s;
  if (model.frmLoad.accessOption.value())
    s.kind = DatabaseKind::Access;
  else if (model.frmLoad.mySqlOption.value())
    s.kind = DatabaseKind::MySql;
  else
    s.kind = DatabaseKind::SqlServer;
  s.dsnTicked = db.dsnCheck.value() != 0;
  s.accessFolder = db.dirText.text();
  s.accessFile = db.fileText.text();
  s.dsnName = db.databaseName.text();
  s.userId = db.userID.text();
  s.password = db.password.text();
  s.mysqlServer = db.dbserverName.text();
  s.mysqlDatabase = db.dbName.text();
  return s;
}

const char* connectionFailureText(const std::exception& failure) {
  const auto* schema = dynamic_cast<const SchemaError*>(&failure);
  return schema && schema->cause() == SchemaError::Cause::NoAnswer ? kNoAnswerText : kCheckConnectionText;
}

void reportDiagnostic(const SchemaReaderContext& context, const std::string& text) {
  if (context.diagnostic) context.diagnostic(text);
}

MessageBoxRequest centredBox(std::string prompt, MessageStyle style, std::string title, ShadowLevel shadow) {
  MessageBoxRequest r;
  r.prompt = std::move(prompt);
  r.style = style;
  r.title = std::move(title);
  r.noPointer = true;
  r.shadowLevel = shadow;
  return r;
}

}  // namespace kelo::schema
