#include "schema/wizard_connection.h"

#include <string_view>

#include "model/project_model.h"
#include "schema/connection_recipe.h"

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

std::string connectionFailureReason(const std::string& what) {
  // "cannot connect: [08001] [ma-3.1.20]Can't connect ...; [01000] ..."
  std::string_view rest(what);
  if (const auto colon = rest.find(": ["); colon != std::string_view::npos) rest.remove_prefix(colon + 2);
  std::string reason;
  while (!rest.empty()) {
    const auto end = rest.find("; [");
    std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
    while (!part.empty() && (part.front() == '[' || part.front() == ' ')) {
      if (part.front() == ' ') {
        part.remove_prefix(1);
        continue;
      }
      const auto close = part.find(']');
      if (close == std::string_view::npos) break;
      part.remove_prefix(close + 1);
    }
    if (part.empty()) continue;
    if (!reason.empty()) reason += "; ";
    reason += part;
  }
  return reason;
}

std::string connectionFailureReport(const std::exception& failure, std::string_view mysqlServer) {
  std::string report = connectionFailureText(failure);
  if (const auto colon = mysqlServer.rfind(':'); colon != std::string_view::npos && colon + 1 < mysqlServer.size() &&
                                                 !splitHostPort(mysqlServer).port)
    report += "\r\n\r\nThe server box names the port \"" + std::string(mysqlServer.substr(colon + 1)) +
              "\", which is not a port number (1 to 65535).";
  const std::string reason = connectionFailureReason(failure.what());
  if (!reason.empty()) report += "\r\n\r\nThe reason given: " + reason;
  return report;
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
