/*
 * Provides what each schema reader needs around a connection: an opener of real backends, the
 * settings read from the Load and Database pages, and the text and box for a failure. A reader
 * hands the failure to connectionFailureReport, which picks the fixed sentence by the error's
 * cause. It then appends the driver's reason, stripped of bracketed marks by
 * connectionFailureReason and given resolver words by withSystemWords.
 */
#include "schema/wizard_connection.h"

#include <netdb.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "base/reason_given.h"
#include "model/project_model.h"
#include "schema/connection_recipe.h"

namespace kelo::schema {

BackendOpener realBackendOpener(BackendOptions options) {
  // options is captured by value, so the opener keeps its own copy after the caller's
  // BackendOptions are gone.
  return [options](const ConnectionRecipe& recipe) { return openBackend(recipe, options); };
}

ConnectionSettings connectionSettings(const ProjectModel& model) {
  const DatabasePage& db = model.frmDatabase;
  ConnectionSettings s;
  // Access is checked before MySQL, so a project with both options set counts as Access.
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
  // Any exception that is not a SchemaError, std::bad_alloc for instance, gets the
  // check-your-settings sentence.
  return schema && schema->cause() == SchemaError::Cause::NoAnswer ? kNoAnswerText : kCheckConnectionText;
}

namespace {

// The driver ends a resolver's failure with its number alone ("Unknown
// server host 'db' (-2)"): the resolver's words for it follow the number
// ("(-2: Name or service not known)"). A positive number is left alone: the
// driver gives the errno of its own non-blocking connect ("(115)" for a port
// nothing listens on), whose words would mislead.
std::string withSystemWords(std::string_view part) {
  std::string text(part);
  if (text.size() < 3 || text.back() != ')') return text;
  const auto open = text.rfind(" (");
  if (open == std::string::npos) return text;
  const std::string number = text.substr(open + 2, text.size() - open - 3);
  const bool negative = !number.empty() && number.front() == '-';
  const std::string digits = negative ? number.substr(1) : number;
  // The number may have at most four digits, so std::stoi below cannot overflow. Text ending in
  // "(v12)" or "(12345)" is returned unchanged.
  if (digits.empty() || digits.size() > 4 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return text;
  const int code = std::stoi(number);
  if (!negative) return text;
  const std::string words = ::gai_strerror(code);
  // A number the system does not know is the driver's own: it stays alone.
  if (code == 0 || words.empty() || words.rfind("Unknown error", 0) == 0) return text;
  // For "host 'db' (-2)" the number is "-2". The closing bracket is dropped, and ": ", the
  // resolver's words and ")" are added in its place.
  return text.substr(0, text.size() - 1) + ": " + words + ")";
}

}  // namespace

std::string connectionFailureReason(const std::string& what) {
  // "cannot connect: [08001] [ma-3.1.20]Can't connect ...; [01000] ..."
  std::string_view rest(what);
  if (const auto colon = rest.find(": ["); colon != std::string_view::npos) rest.remove_prefix(colon + 2);
  std::string reason;
  while (!rest.empty()) {
    const auto end = rest.find("; [");
    std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
    // Blanks and each leading bracketed mark are stripped. A '[' with no ']' stops the stripping,
    // so that part keeps its bracket.
    while (!part.empty() && (part.front() == '[' || part.front() == ' ')) {
      if (part.front() == ' ') {
        part.remove_prefix(1);
        continue;
      }
      const auto close = part.find(']');
      if (close == std::string_view::npos) break;
      part.remove_prefix(close + 1);
    }
    // For "x: [28000] [d]Access denied; [01000] [d]" the result is "Access denied", because the
    // second part is only marks and is skipped.
    if (part.empty()) continue;
    if (!reason.empty()) reason += "; ";
    reason += withSystemWords(part);
  }
  return reason;
}

std::string connectionFailureReport(const std::exception& failure, std::string_view mysqlServer) {
  std::string report = connectionFailureText(failure);
  // The note is added only when text follows the last colon and splitHostPort finds no port.
  // "db:abc" names "abc", while "db:" adds nothing.
  if (const auto colon = mysqlServer.rfind(':'); colon != std::string_view::npos && colon + 1 < mysqlServer.size() &&
                                                 !splitHostPort(mysqlServer).port)
    report += "\r\n\r\nThe server box names the port \"" + std::string(mysqlServer.substr(colon + 1)) +
              "\", which is not a port number (1 to 65535).";
  return withReasonGiven(std::move(report), connectionFailureReason(failure.what()));
}

void reportDiagnostic(const SchemaReaderContext& context, const std::string& text) {
  // An empty std::function converts to false, so a context without a sink drops the text.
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
