#pragma once

// The session keys of the login side and of the administration pages, and
// the PHP lines that read a logged-in visitor's level afresh.
//
// Every key ends in a suffix made from the login table's identity (the
// database server and the database), so applications that read one login
// table share a login and no other application's login opens their pages.
// PHP keeps each login table's sessions under a cookie of their own (named
// after the same identity), so a log-in or log-out of one application
// touches no application on another login table.

#include <string>

#include "generate/page_names.h"
#include "generate/printer.h"
#include "generate/run_options.h"

namespace kelo {

struct LoginKeys {
  std::string suffix;
  // The level the login table gave the visitor.
  std::string privilege;
  // The visitor's ID in the login table.
  std::string user;
  // The fingerprint of the user the visitor logged in as: a keyed hash (the
  // site's secret from the connection include) over the user's ID, name and
  // password. A session whose fingerprint no longer matches the stored user
  // (a new password, a new name, another user under the same ID) is logged
  // out.
  std::string fingerprint;
  // The token the login forms carry and the log-out needs: made by the
  // login forms, made anew by each log-in.
  std::string loginToken;
  // ASP: the session's own token, set at each log-in in the session and in
  // a cookie of the same name; a guard logs out a session whose browser
  // does not send it. ASP keeps a session's ID across the log-in, so a
  // session ID fixed by someone else never carries the cookie.
  std::string sessionCookie;
  // The device token cookies' names begin with it (each ends in "_" and the
  // account's ID): a browser that has logged in to an account before.
  std::string device;
  // Set when a guard turned a logged-in visitor away for want of level; the
  // login form says so once.
  std::string denied;
  // ASP: the company name of the project whose guard stored the page to
  // return to, stored beside it: the shared log-in form is titled with it.
  std::string returnCompany;
  // That name of this project (the designer's text).
  std::string company;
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
// "SSS_page_" and the login keys' suffix. Every project on one login table
// stores its page under it, so the log-in pages, which the projects of a
// folder share, return the visitor to the project that asked, whichever
// project wrote them.
std::string returnPageKey(const RunOptions& options);

// The database's identity as text: its type, server (or data source or
// file) and database name.
std::string databaseIdentity(Database database, const ConnectionOptions& connection);
// `digits` hex digits (at most 16) of a hash of the text, the same on every
// platform and in every run.
std::string hashDigits(const std::string& text, int digits);

// Sixteen hex digits from the database type, the server and the database.
std::string loginKeySuffix(Database database, const ConnectionOptions& connection);
LoginKeys loginKeys(const RunOptions& options);

// The application reads the login side's keys: it has login pages or a
// page that needs a login.
bool usesLogin(const RunOptions& options);

// The PHP session cookie's name: "kelo_" and the login keys' suffix when the
// application uses a login, else sixteen hex digits of its run token, so
// applications share a session only with those on their login table.
std::string sessionName(const RunOptions& options);

// PHP: the fingerprint of a user as an expression over the expressions of
// the user's ID, name and password (as stored), keyed with the connection
// include's $KeloSiteKey (kelo_session.php's keloLoginPrint).
std::string phpUserFingerprint(const std::string& id, const std::string& name, const std::string& password);
// ASP: lines that leave the fingerprint of a user in keloPrint (a text),
// keyed with the connection include's keloSiteKey; the page declares
// keloPrint and keloAt.
void writeAspUserFingerprint(Printer& out, const std::string& id, const std::string& name,
                             const std::string& password);

// PHP: the level of the user kept in the session, read from the login table
// by the user's ID through the connection include; a user who is no longer
// there, whose stored level is not one of 1 to 5, or whose password is no
// longer the one the session was opened with (ID, name and password, by
// their fingerprint), is logged out (the keys removed). The session must be
// started.
void writePhpLevelReread(Printer& out, const LoginKeys& keys, const std::string& connectFile);

// ASP: the same, over the page's open connection `connect` (the connection
// include comes before these lines). A failed query logs out as a missing
// user does. keloBrowser: whether the request sends the session's own token
// (a cookie only the browser that logged in holds); the guard lets no other
// in, and such a request leaves the log-in as it is.
void writeAspLevelReread(Printer& out, const LoginKeys& keys);

}  // namespace kelo
