// The end-to-end harness: a real MariaDB database filled from the fixture,
// a project built the way a user builds it in the wizard and saved as a
// project file, a run of `kelogen --generate` on that file, and PHP's
// built-in web server (or, for ASP pages, the ASP server of
// scripts/asp-start: wine64's VBScript as IIS runs it) serving the output,
// asked by a client that keeps cookies.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "schema/test_services.h"

namespace kelo {
class ProjectModel;
}

namespace kelo::e2e {

using ServiceEnv = schema::test::ServiceEnv;

// In a test's body or SetUp: skips (or fails when services are required)
// without the MariaDB server and the PHP program.
#define KELO_REQUIRE_E2E()                                                      \
  do {                                                                          \
    if (auto reason = ::kelo::e2e::missingService()) {                          \
      if (::kelo::schema::test::servicesRequired()) FAIL() << *reason;          \
      GTEST_SKIP() << *reason;                                                  \
    }                                                                           \
  } while (false)

std::optional<std::string> missingService();

// As KELO_REQUIRE_E2E, for a test that runs ASP pages too: Wine's wine64
// and Debian's python3-pymysql.
#define KELO_REQUIRE_ASP_E2E()                                                  \
  do {                                                                          \
    KELO_REQUIRE_E2E();                                                         \
    if (auto reason = ::kelo::e2e::missingAspService()) {                       \
      if (::kelo::schema::test::servicesRequired()) FAIL() << *reason;          \
      GTEST_SKIP() << *reason;                                                  \
    }                                                                           \
  } while (false)

std::optional<std::string> missingAspService();

struct SiteOptions {
  // The table the application is generated for.
  std::string table = "items";
  // PHP pages; false: ASP pages, served by scripts/asp-start.
  bool php = true;
  // Called after the table's fields are read and every field is ticked for
  // search, results and detail, before the project is saved: the place to
  // make the choices a test needs.
  std::function<void(ProjectModel&)> adjust;
  // The project to build in (a wizard's own, whose pages the adjustment
  // drives); none: a fresh one.
  ProjectModel* model = nullptr;
  // A bundled example project (`kelogen --write-example` KIND, "mysql-dogs")
  // on the site's database, loaded as the project instead of one built from
  // the table: its own lists and choices, then `adjust`. Its sample data
  // comes with `extraSql`.
  std::string example;
  // Extra SQL run after the fixture is imported (more tables or rows).
  std::string extraSql;
  // The program that generates the pages; empty: the one just built.
  std::string kelogen;
  // An existing database (another site's) to generate for, as it stands:
  // nothing is imported and the site leaves it in place. Empty: a fresh one.
  std::string database;
  // The user's data folder kelogen runs with (XDG_DATA_HOME); empty: the
  // site's own.
  std::filesystem::path dataHome;
  // Requests PHP's web server answers at once (PHP_CLI_SERVER_WORKERS);
  // 0: PHP's own default, one at a time.
  int phpWorkers = 0;
  // Environment settings of the PHP server, NAME=value each (the site reads
  // some of its settings there: the log-in store's size, the rich-text
  // cache's folder), or of the ASP server (KELO_ASP_LOCALE, the host's
  // regional settings).
  std::vector<std::pair<std::string, std::string>> serverEnv;
  // PHP writes its warnings, notices and deprecations into the pages too
  // (display_errors on), besides its log.
  bool displayErrors = false;
  // Set: a generation run that fails is the outcome the test looks at, not
  // a failure of the harness; what kelogen printed on its error stream goes
  // here and generateSite gives nullptr.
  std::string* refusal = nullptr;
  // Set with `refusal`: the files the refused run left in the output folder.
  std::vector<std::string>* refusedRunFiles = nullptr;
  // The output folder, when it is another site's (two projects into one
  // folder); empty: a folder of the site's own.
  std::filesystem::path outputDir;
};

// One generated application on its own database and web server; both go
// away with the object.
class Site {
 public:
  ~Site();
  Site(const Site&) = delete;
  Site& operator=(const Site&) = delete;

  // "http://127.0.0.1:PORT/" + path.
  std::string url(const std::string& path) const;
  const std::filesystem::path& dir() const { return dir_; }
  const std::string& database() const { return database_; }
  const std::string& pageBaseName() const { return pageBaseName_; }
  // The pages' file ending: ".php" or ".asp".
  const std::string& ext() const { return ext_; }
  // The address of one of the table's pages: pageUrl("_detail", "?x=1").
  std::string pageUrl(const std::string& page, const std::string& query = "") const;
  // What `kelogen --generate` printed: one path per file written.
  const std::vector<std::string>& filesWritten() const { return filesWritten_; }
  // What `kelogen --generate` said on its error stream (its messages).
  std::string runMessages() const;
  // Everything the PHP (or ASP) server logged so far.
  std::string serverLog() const;
  // The suffix of the login side's session keys of this site's pages.
  std::string loginKeySuffix() const;
  // Rows of a query on the site's database, tab-separated lines.
  std::string query(const std::string& sql) const;

 private:
  friend std::unique_ptr<Site> generateSite(const SiteOptions& options);
  Site() = default;

  ServiceEnv env_;
  std::filesystem::path root_;  // state, project file, output
  std::filesystem::path dir_;   // the generated application
  std::string database_;
  bool ownsDatabase_ = true;
  std::string pageBaseName_;
  std::string baseUrl_;
  std::string ext_ = ".php";
  std::vector<std::string> filesWritten_;
  bool serverStarted_ = false;
};

// A PHP file to run before every page (SiteOptions::serverEnv's
// KELO_PHP_PREPEND): the address a request names with HttpClient::asPeer
// becomes the client's address the pages read, as a front server hands PHP
// the peer it serves.
std::string peerAddressPrepend();

// Builds, generates and serves an application. Failures are reported as
// test failures and give nullptr.
std::unique_ptr<Site> generateSite(const SiteOptions& options = {});

class HttpClient;
using Form = std::vector<std::pair<std::string, std::string>>;

// Stores values in the visitor's session through a test page beside the
// generated ones, as a login or the results page would (numbers as
// integers). "SSS_privilege" logs the visitor in as a user of that level
// (one is added to the login table). True when the page said so.
bool setSessionValues(const Site& site, HttpClient& visitor, const Form& values);
// The terms the results page keeps beside an order it wrote (" ORDER BY
// t.a DESC, t.id DESC", plain names), as setSessionValues stores them
// ("@json:" and the array).
std::string storedOrderTerms(const std::string& order);

// The hidden form a page's delete button posts: its action and its fields
// (the change token among them), values decoded; nullopt when the page has
// none.
struct PostedForm {
  std::string action;
  Form fields;
};
std::optional<PostedForm> deleteFormOf(const std::string& body);

// The lines a PHP warning, notice, deprecation or error leaves in the log.
std::vector<std::string> phpProblems(const std::string& serverLog);
// The lines the ASP server logs for a page that failed as IIS would fail
// it (a VBScript error, a page IIS refuses, a run that did not end).
std::vector<std::string> aspProblems(const std::string& serverLog);
// Adds a failure for each such line (of the site's language).
void expectCleanServerLog(const Site& site);

struct Response {
  long status = 0;
  std::string body;
  // The Location header of a redirect (not followed), or empty.
  std::string location;
  std::string contentType;
  // Every Set-Cookie header, as sent.
  std::vector<std::string> setCookies;
  // Every header by its name in lower case (the last one of a name).
  std::map<std::string, std::string> headers;
};

// A browser-like client: keeps its cookies (the session) between requests;
// redirects are returned, not followed.
class HttpClient {
 public:
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  Response get(const std::string& url);
  Response post(const std::string& url, const Form& form);
  // The form posted as multipart/form-data (a file upload's encoding: each
  // value's bytes as they are, so a value is posted at its own size).
  Response postMultipart(const std::string& url, const Form& form);

  // Requests go out from this loopback address (127.0.0.2, say), the
  // address the server sees as the client's.
  void fromAddress(const std::string& address);
  // Requests name this peer address (an IPv6 one, say: the machine has no
  // block of its own to send from) in a header that a site served with
  // peerAddressPrepend() hands the pages as the client's address.
  void asPeer(const std::string& address);

  // The client's cookies, as the cookie list of libcurl ("Netscape" lines).
  std::vector<std::string> cookies() const;
  // Adds (or replaces) a cookie given as such a line.
  void setCookieLine(const std::string& line);

  // Takes the other client's cookies (its session): two clients are then
  // one visitor's two tabs, which can send requests at the same time.
  void shareCookiesOf(const HttpClient& other);

  // A form body or query string, URL-encoded.
  static std::string encode(const Form& form);

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
};

// The login token a login form carries (its "keloLogin" field), or "".
std::string loginTokenOf(const std::string& body);
// A log-in as a browser makes it: the login form of the check page
// `checkUrl` (".../login.php" has ".../login_form.php") is read first for
// its token, then user and password are posted with it.
Response logInWithForm(HttpClient& visitor, const std::string& checkUrl, const std::string& user,
                       const std::string& password);

}  // namespace kelo::e2e
