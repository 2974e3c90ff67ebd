// What the schema readers share: the wizard's connection settings as the
// pages hold them, and the services a reader runs with.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "services/dialogs.h"
#include "schema/connection_recipe.h"
#include "schema/schema_backend.h"

namespace kelo {
class ProjectModel;
}

namespace kelo::schema {

// Turns a recipe into an open backend or throws SchemaError.
using BackendOpener = std::function<std::unique_ptr<SchemaBackend>(const ConnectionRecipe&)>;

// The opener of the real databases.
BackendOpener realBackendOpener(BackendOptions options = {});

// The fixed text every failed connection or read shows.
inline constexpr const char* kCheckConnectionText =
    "Please check your DSN, database path, user ID and password (if necessary) and try again.";
// Shown instead when the server was reached, or called, and did not answer in
// time: the settings may be right, and checking them would not help.
inline constexpr const char* kNoAnswerText =
    "The database server did not answer in time.  Please check that the server is running and can be reached "
    "from this computer, then try again.";

// What a failed connection or read tells the user: kNoAnswerText when the
// server did not answer, kCheckConnectionText otherwise.
const char* connectionFailureText(const std::exception& failure);
// That sentence, then the reason the driver or the server gave (access
// denied, connection refused, an unknown database), without the driver's
// codes; the sentence alone when none was given.
// A MySQL server box whose part after the colon is no port is said first:
// the driver would take the whole box for a host name.
std::string connectionFailureReport(const std::exception& failure, std::string_view mysqlServer = {});
// The reason in a failure's text: each diagnostic after the step's name,
// without its state and the driver's and server's bracketed marks.
std::string connectionFailureReason(const std::string& what);

struct SchemaReaderContext {
  ProjectModel& model;
  Dialogs& dialogs;
  BackendOpener open;
  // Where the driver's own diagnostic of a failure goes (never shown in the
  // message box, never holding the connection text); may be empty.
  std::function<void(const std::string&)> diagnostic;
};

// The Database page's settings and the Load page's database kind, as they
// stand: the first of MS Access and MySQL that is chosen, SQL Server
// otherwise.
ConnectionSettings connectionSettings(const ProjectModel& model);

// Reports a failure's diagnostic through the context, when it has a sink.
void reportDiagnostic(const SchemaReaderContext& context, const std::string& text);

// A box in the colours and placement every schema message uses: centred,
// without a pointer.
MessageBoxRequest centredBox(std::string prompt, MessageStyle style, std::string title, ShadowLevel shadow);

}  // namespace kelo::schema
