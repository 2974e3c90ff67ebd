#pragma once

// The session keys of the login side and of the administration pages, and
// the PHP lines that read a logged-in visitor's level afresh.
//
// Every key ends in a suffix made from the login table's identity (the
// database server and the database), so applications that read one login
// table share a login and no other application's login opens their pages.

#include <string>

#include "generate/printer.h"
#include "generate/run_options.h"

namespace kelo {

struct LoginKeys {
  std::string suffix;
  // The level the login table gave the visitor.
  std::string privilege;
  // The visitor's ID in the login table.
  std::string user;
  // Set when a guard turned a logged-in visitor away for want of level; the
  // login form says so once.
  std::string denied;
  // The administration pages: the page to return to after their login, and
  // the stored search and its count.
  std::string adminPage;
  std::string whereClause;
  std::string totalResults;
  // ASP: the stored search and the number of users it found.
  std::string adminQuery;
  std::string adminCount;
  // The connection include the project's pages read (with extension).
  std::string connectFile;
};

// The session key of the page a login returns to on the project's pages:
// "SSS_page_" and the run token.
std::string returnPageKey(const RunOptions& options);

// Sixteen hex digits from the database type, the server and the database.
std::string loginKeySuffix(Database database, const ConnectionOptions& connection);
LoginKeys loginKeys(const RunOptions& options);

// PHP: the level of the user kept in the session, read from the login table
// by the user's ID through the connection include; a user who is no longer
// there is logged out (both keys removed). The session must be started.
void writePhpLevelReread(Printer& out, const LoginKeys& keys, const std::string& connectFile);

// ASP: the same, over the page's open connection `connect` (the connection
// include comes before these lines). A failed query logs out as a missing
// user does.
void writeAspLevelReread(Printer& out, const LoginKeys& keys);

}  // namespace kelo
