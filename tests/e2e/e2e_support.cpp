/*
 * Builds end-to-end test sites and drives them over HTTP. generateSite makes a scratch directory
 * and, unless one is given, a MySQL database loaded from the fixture SQL. It fills a ProjectModel
 * either by walking the wizard pages or by loading an example that kelogen writes, saves it as a
 * project, runs kelogen --generate on it, and starts a PHP or ASP server through the scripts
 * directory. Site's destructor stops that server, drops a database it created and removes the
 * directory unless KELO_E2E_KEEP is set. HttpClient wraps one curl easy handle whose in-memory
 * cookie jar carries a session across calls. The free helpers seed session values, log in through
 * the login form, read delete forms and scan server logs.
 */
#include "e2e_support.h"

#include <curl/curl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "generate/login_keys.h"
#include "model/project_model.h"
#include "model/projectfile/error_log.h"
#include "model/projectfile/project_reader.h"
#include "model/projectfile/project_writer.h"
#include "schema/field_reader.h"
#include "schema/table_list.h"
#include "schema/wizard_connection.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;
using schema::test::shellQuoted;

// Runs a command; returns its exit status and standard output.
std::pair<int, std::string> run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  // If popen cannot start the shell, the caller gets -1 with empty output.
  if (!pipe) return {-1, out};
  char buffer[4096];
  // All of standard output is read to EOF before pclose; standard error is captured only when the
  // command itself redirects it with 2>&1.
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  const int status = pclose(pipe);
  // A command that did not exit normally, such as one killed by a signal, is reported as -1, the
  // same as a failed popen.
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Reads raw bytes; a missing file leaves the stream failed and gives an empty string.
std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Splits each line at its first '=', so a value may itself contain '='. Lines without '=' are
// skipped, a repeated key keeps its last value, and nothing is trimmed.
std::map<std::string, std::string> readEnvFile(const fs::path& path) {
  std::map<std::string, std::string> values;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const auto eq = line.find('=');
    if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return values;
}

// Only unchecked items are clicked, so an item already checked is not clicked again.
void tickAll(CheckList& list) {
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!list.checked(i)) list.clickItem(i);
}

// The wizard's walk for a MySQL project: database page, table, fields.
bool buildProject(ProjectModel& m, const ServiceEnv& env, const std::string& database, const SiteOptions& options) {
  // The new-project choice, the MySQL backend and the connection fields are all set before the
  // table list is loaded below, because that load works from this model.
  m.frmLoad.newProjectCheck.setValue(1);
  m.frmLoad.mySqlOption.select();
  m.frmDatabase.dbserverName.setText(env.at("KELO_TEST_MYSQL_HOST") + ":" + env.at("KELO_TEST_MYSQL_PORT"));
  m.frmDatabase.dbName.setText(database);
  m.frmDatabase.userID.setText(env.at("KELO_TEST_MYSQL_USER"));
  m.frmDatabase.password.setText(env.at("KELO_TEST_MYSQL_PASSWORD"));

  testing::ScriptedDialogs dialogs;
  // The reader context ties this model, the dialogs and the real backend opener together; its last
  // member is left default-constructed.
  schema::SchemaReaderContext context{m, dialogs, schema::realBackendOpener(), {}};
  // Each failure records a non-fatal gtest failure and returns false, so generateSite stops and
  // returns nullptr.
  if (!schema::loadTableList(context).listed) {
    ADD_FAILURE() << "the fixture database's tables could not be listed";
    return false;
  }
  const auto& tables = m.frmTables.tables.items();
  // The table is matched by exact name; its position in the listed items becomes the selected list
  // index, so the field load that follows reads that table.
  const auto it = std::find(tables.begin(), tables.end(), options.table);
  if (it == tables.end()) {
    ADD_FAILURE() << "no table " << options.table << " in the fixture database";
    return false;
  }
  m.frmTables.tables.setListIndex(static_cast<int>(it - tables.begin()));
  if (!schema::loadTableFields(context, true).ok) {
    ADD_FAILURE() << "the fields of " << options.table << " could not be read";
    return false;
  }
  // Every field of the table is chosen in all three column lists.
  tickAll(m.frmFields.SearchColumnsCheckList);
  tickAll(m.frmFields.ReportColumnsCheckList);
  tickAll(m.frmFields.DetailColumnsCheckList);
  // A false php option sets the flag to 0, and the site is then served as ASP.
  m.frmGenerate.PHP.setValue(options.php ? 1 : 0);
  return true;
}

// The bundled example written for the site's database and loaded, in the
// language asked for.
bool loadExample(ProjectModel& m, const ServiceEnv& env, const std::string& database, const fs::path& root,
                 const SiteOptions& options) {
  // The password goes through a file in the site root, so it is not part of the command line.
  const fs::path passwordFile = root / "db-password";
  std::ofstream(passwordFile) << env.at("KELO_TEST_MYSQL_PASSWORD") << "\n";
  // XDG_DATA_HOME points kelogen at the site's own data directory.
  const auto [written, out] =
      run("XDG_DATA_HOME=" + shellQuoted((root / "data").string()) + " " + shellQuoted(KELO_KELOGEN) +
          " --write-example " + shellQuoted(options.example) + " " + shellQuoted((root / "example").string()) +
          " --host " + shellQuoted(env.at("KELO_TEST_MYSQL_HOST")) + " --port " + shellQuoted(env.at("KELO_TEST_MYSQL_PORT")) +
          " --database " + shellQuoted(database) + " --user " + shellQuoted(env.at("KELO_TEST_MYSQL_USER")) +
          " --password-file " + shellQuoted(passwordFile.string()));
  if (written != 0) {
    ADD_FAILURE() << "kelogen --write-example " << options.example << ": " << out;
    return false;
  }
  testing::ScriptedDialogs dialogs;
  // Only the first line of kelogen's output is used, taken as the path of the project to load;
  // load errors go to data/Error.log under the root.
  loadProject(m, out.substr(0, out.find('\n')), dialogs, ErrorLog(root / "data" / "Error.log"));
  // loadProject reports failure through m.shared.loadOk, not a return value.
  if (!m.shared.loadOk) {
    ADD_FAILURE() << "the example " << options.example << " could not be loaded";
    return false;
  }
  // Set after loading, so this choice overrides whatever the example's project holds.
  m.frmGenerate.PHP.setValue(options.php ? 1 : 0);
  return true;
}

// Counts the sites made in this process. With the pid it keeps names apart: in pid 4242 the first
// site gets directory kelo-e2e-4242-0 (post-increment) and database kelo_e2e_4242_1 (the
// incremented value).
std::atomic<int> siteCounter{0};

}  // namespace

// Returns a reason to skip when the MySQL service settings or the php command are missing; nullopt
// means both are present.
std::optional<std::string> missingService() {
  if (!schema::test::serviceEnv()) return schema::test::missingServiceReason();
  if (run("command -v php >/dev/null 2>&1").first != 0) return std::string("php is not installed (package php-cli)");
  return std::nullopt;
}

std::optional<std::string> missingAspService() {
  // wine64 is looked for at one fixed path. The driver check relies on ls exiting non-zero when
  // the glob over the multiarch lib directories matches nothing.
  if (!fs::exists("/usr/lib/wine/wine64")) return std::string("wine64 is not installed (package wine64)");
  if (run("ls /usr/lib/*/odbc/libmaodbc.so >/dev/null 2>&1").first != 0)
    return std::string("MariaDB's ODBC driver is not installed (package odbc-mariadb)");
  return std::nullopt;
}

namespace {

// The site's web server: PHP's built-in one, or the ASP server.
bool startServer(const SiteOptions& options, const fs::path& root, const fs::path& dir, std::string& baseUrl,
                 std::string& certificate) {
  if (!options.php) {
    const fs::path state = root / "asp";
    std::string settings;
    // Each serverEnv entry becomes a NAME='value' prefix on the start command; 2>&1 puts the
    // script's errors into the failure message.
    for (const auto& [name, value] : options.serverEnv) settings += name + "=" + shellQuoted(value) + " ";
    const auto [started, startOut] = run(settings + shellQuoted(std::string(KELO_SCRIPTS_DIR) + "/asp-start") + " " +
                                         shellQuoted(dir.string()) + " " + shellQuoted(state.string()) + " 2>&1");
    if (started != 0) {
      ADD_FAILURE() << "asp-start: " << startOut;
      return false;
    }
    // asp-start leaves asp.env in the state directory. A key missing from it yields an empty URL
    // or certificate through operator[].
    auto env = readEnvFile(state / "asp.env");
    baseUrl = env["KELO_ASP_URL"];
    certificate = env["KELO_ASP_CERT"];
    return true;
  }
  const fs::path state = root / "php";
  // Deprecations are logged too: what PHP 8.2 only frowns upon, a later PHP
  // refuses.
  const std::string workers =
      options.phpWorkers > 0 ? "PHP_CLI_SERVER_WORKERS=" + std::to_string(options.phpWorkers) + " " : "";
  // A phpWorkers of 0 or less adds no worker setting. Because the shell applies prefix assignments
  // left to right, KELO_PHP_STRICT=1 comes after serverEnv and wins over a serverEnv entry of that
  // name.
  std::string display = options.displayErrors ? "KELO_PHP_DISPLAY=1 " : "";
  for (const auto& [name, value] : options.serverEnv) display += name + "=" + shellQuoted(value) + " ";
  const auto [started, startOut] = run(workers + display + "KELO_PHP_STRICT=1 " + shellQuoted(std::string(KELO_SCRIPTS_DIR) + "/php-start") + " " +
                                       shellQuoted(dir.string()) + " " + shellQuoted(state.string()) + " 2>&1");
  if (started != 0) {
    ADD_FAILURE() << "php-start: " << startOut;
    return false;
  }
  // Only the URL is read for PHP; the certificate is left unchanged.
  baseUrl = readEnvFile(state / "php.env")["KELO_PHP_URL"];
  return true;
}

}  // namespace

std::unique_ptr<Site> generateSite(const SiteOptions& options) {
  // Every early return destroys this Site, and ~Site undoes only what serverStarted_,
  // ownsDatabase_, env_ and root_ show was done.
  std::unique_ptr<Site> site(new Site());
  const auto env = schema::test::serviceEnv();
  if (!env) {
    ADD_FAILURE() << schema::test::missingServiceReason();
    return nullptr;
  }
  site->env_ = *env;
  site->root_ = fs::temp_directory_path() /
                ("kelo-e2e-" + std::to_string(getpid()) + "-" + std::to_string(siteCounter++));
  // Clears a directory left by an earlier run with the same pid and counter, such as one kept with
  // KELO_E2E_KEEP.
  fs::remove_all(site->root_);
  fs::create_directories(site->root_ / "site");
  fs::create_directories(site->root_ / "data");
  // outputDir only moves the generated pages; the root still holds data, the project, batch.err
  // and server state.
  site->dir_ = options.outputDir.empty() ? site->root_ / "site" : options.outputDir;
  site->database_ = "kelo_e2e_" + std::to_string(getpid()) + "_" + std::to_string(siteCounter.load());
  // A given database is used as it stands and is not dropped; otherwise a fresh utf8mb4 database
  // is created and loaded from e2e.sql followed by extraSql.
  if (!options.database.empty()) {
    site->database_ = options.database;
    site->ownsDatabase_ = false;
  } else {
    const std::string created = schema::test::mysqlQuery(
        site->env_, "", "CREATE DATABASE `" + site->database_ + "` CHARACTER SET utf8mb4");
    const std::string imported = schema::test::mysqlQuery(
        site->env_, site->database_, fileText(fs::path(KELO_E2E_FIXTURES) / "e2e.sql") + options.extraSql);
    // Any text returned by either query counts as a failure.
    if (!created.empty() || !imported.empty()) {
      ADD_FAILURE() << "fixture import: " << created << imported;
      return nullptr;
    }
  }

  {
    ProjectModel fresh;
    // When options.model is set, the caller's model is filled and kept; otherwise a model local to
    // this block is used and then dropped.
    ProjectModel& model = options.model ? *options.model : fresh;
    if (options.example.empty() ? !buildProject(model, site->env_, site->database_, options)
                                : !loadExample(model, site->env_, site->database_, site->root_, options))
      return nullptr;
    // The generate directory is set before adjust runs, so adjust may change it. The save
    // directory and name are set after it, so adjust cannot move the project file.
    model.frmGenerate.generateDir.setPath(site->dir_.string());
    if (options.adjust) options.adjust(model);
    model.frmSave.saveDir.setPath(site->root_.string());
    model.frmSave.projectName.setText("e2e_" + options.table);
    testing::ScriptedDialogs dialogs;
    if (!saveProject(model, dialogs)) {
      ADD_FAILURE() << "the project could not be saved";
      return nullptr;
    }
  }

  // Rebuilds the saved project's path from the save directory and name set above, with the .sss
  // extension.
  const fs::path project = site->root_ / ("e2e_" + options.table + ".sss");
  const fs::path dataHome = options.dataHome.empty() ? site->root_ / "data" : options.dataHome;
  // kelogen comes from options.kelogen, else the KELO_E2E_KELOGEN variable, else KELO_KELOGEN; its
  // standard error goes to batch.err.
  const std::string command = "XDG_DATA_HOME=" + shellQuoted(dataHome.string()) + " " +
                              shellQuoted(options.kelogen.empty() ? (std::getenv("KELO_E2E_KELOGEN") ? std::getenv("KELO_E2E_KELOGEN") : KELO_KELOGEN) : options.kelogen) + " --generate " + shellQuoted(project.string()) + " 2>" +
                              shellQuoted((site->root_ / "batch.err").string());
  const auto [status, out] = run(command);
  std::istringstream lines(out);
  // Each output line is recorded as a written file, even when the run fails.
  for (std::string line; std::getline(lines, line);) site->filesWritten_.push_back(line);
  if (status != 0) {
    // With refusal set, a failing run is an expected outcome: its messages and the names in the
    // output directory are handed back without a gtest failure.
    if (options.refusal) {
      *options.refusal = fileText(site->root_ / "batch.err");
      if (options.refusedRunFiles)
        for (const auto& entry : fs::directory_iterator(site->dir_))
          options.refusedRunFiles->push_back(entry.path().filename().string());
      return nullptr;
    }
    ADD_FAILURE() << "kelogen --generate failed (" << status << "): " << fileText(site->root_ / "batch.err");
    return nullptr;
  }
  for (const auto& file : site->filesWritten_) {
    const std::string name = fs::path(file).filename().string();
    const auto at = name.rfind("_connect.");
    // The base name comes from a written <base>_connect.<ext> not starting with "admin_", e.g.
    // shop_connect.php gives "shop" and admin_shop_connect.php is skipped; if several match, the
    // last one wins.
    if (at != std::string::npos && name.rfind("admin_", 0) != 0) site->pageBaseName_ = name.substr(0, at);
  }

  site->ext_ = options.php ? ".php" : ".asp";
  if (!startServer(options, site->root_, site->dir_, site->baseUrl_, site->certificate_)) return nullptr;
  // Set only after a successful start, so ~Site runs a stop script only for a server whose start
  // script succeeded.
  site->serverStarted_ = true;
  return site;
}

Site::~Site() {
  // ext_ picks which stop script runs, with the matching state directory.
  if (serverStarted_ && ext_ == ".php")
    run(shellQuoted(std::string(KELO_SCRIPTS_DIR) + "/php-stop") + " " + shellQuoted((root_ / "php").string()));
  if (serverStarted_ && ext_ == ".asp")
    run(shellQuoted(std::string(KELO_SCRIPTS_DIR) + "/asp-stop") + " " + shellQuoted((root_ / "asp").string()));
  // The drop needs env_ to connect, and it runs only for a database this Site created.
  if (ownsDatabase_ && !database_.empty() && !env_.empty()) schema::test::mysqlQuery(env_, "", "DROP DATABASE IF EXISTS `" + database_ + "`");
  std::error_code ec;
  // Removal errors go into ec, so the destructor does not throw; KELO_E2E_KEEP leaves the
  // directory for inspection.
  if (!root_.empty() && !std::getenv("KELO_E2E_KEEP")) fs::remove_all(root_, ec);
}

// Joins with one '/', e.g. base B and path "x.php" give "B/x.php".
std::string Site::url(const std::string& path) const { return baseUrl_ + "/" + path; }

std::string Site::runMessages() const { return fileText(root_ / "batch.err"); }

std::string Site::serverLog() const {
  return ext_ == ".asp" ? fileText(root_ / "asp" / "asp.log") : fileText(root_ / "php" / "php.log");
}

std::string Site::pageUrl(const std::string& page, const std::string& query) const {
  // e.g. base name "shop", page "_list", query "?id=3" on PHP give url("shop_list.php?id=3").
  return url(pageBaseName_ + page + ext_ + query);
}

std::string Site::query(const std::string& sql) const { return schema::test::mysqlQuery(env_, database_, sql); }

std::string Site::loginKeySuffix() const {
  ConnectionOptions connection;
  // The server text is built as in buildProject, from the same host and port settings.
  connection.server = env_.at("KELO_TEST_MYSQL_HOST") + ":" + env_.at("KELO_TEST_MYSQL_PORT");
  connection.database = database_;
  return kelo::loginKeySuffix(Database::MySql, connection);
}

namespace {

// A privilege counts only for a user of the login table: a number becomes a
// user of that level (the table made when the site has none) whose ID the
// session keeps, as a login would; anything else stands alone, as a value no
// login stores.
Form asLoggedInUser(const Site& site, const Form& values) {
  // Shared across calls, so each probe user in the process gets a new name: kelo_probe_0,
  // kelo_probe_1, and so on.
  static std::atomic<int> users{0};
  const std::string suffix = site.loginKeySuffix();
  Form out;
  for (const auto& [name, value] : values) {
    if (name != "SSS_privilege") {
      out.emplace_back(name, value);
      continue;
    }
    // "3" or "-1" count as numbers; "admin" or an empty value is stored unchanged under the
    // suffixed key.
    const bool number = !value.empty() && value.find_first_not_of("-0123456789") == std::string::npos;
    if (!number) {
      out.emplace_back("SSS_privilege_" + suffix, value);
      continue;
    }
    const std::string user = "kelo_probe_" + std::to_string(users++);
    // An existing login table is used as it stands; the table is created only when absent.
    site.query("CREATE TABLE IF NOT EXISTS login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, "
               "username VARCHAR(40) NOT NULL, password VARCHAR(15) NOT NULL, privilege INT NOT NULL, "
               "indusr INT NULL, indtable VARCHAR(50) NULL, indcap INT NULL)");
    // Each probe user has the password 'x', and the level is written into the statement as a
    // numeric literal.
    site.query("INSERT INTO login (username, password, privilege) VALUES ('" + user + "', 'x', " + value + ")");
    std::string id = site.query("SELECT ID FROM login WHERE username = '" + user + "'");
    // The first line of the query's output is taken as the new user's ID.
    id = id.substr(0, id.find('\n'));
    // e.g. SSS_privilege=3 with suffix S and new ID 7 gives SSS_privilege_S=3, SSS_user_S=7 and
    // SSS_pass_S=@loginprint:7:kelo_probe_0:x.
    out.emplace_back("SSS_privilege_" + suffix, value);
    out.emplace_back("SSS_user_" + suffix, id);
    // The fingerprint of the user, as a log-in keeps it: made by the probe
    // page with the site's secret.
    out.emplace_back("SSS_pass_" + suffix, "@loginprint:" + id + ":" + user + ":x");
  }
  return out;
}

// The first line of the site's pages: the site's includes and the
// name of the site's session cookie.
std::string pageOpeningLine(const Site& site) {
  // Files are tried in directory-iteration order; the first .php whose first line, with any
  // trailing CR stripped, calls keloSessionName( is used.
  for (const auto& entry : fs::directory_iterator(site.dir())) {
    if (entry.path().extension() != ".php") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find("keloSessionName(") != std::string::npos) return line;
  }
  // Used when no page has such a line.
  return "<?php require_once('kelo_page.php'); ?>";
}

}  // namespace

bool setSessionValues(const Site& site, HttpClient& visitor, const Form& given) {
  const Form values = asLoggedInUser(site, given);
  const fs::path probe = site.dir() / "kelo_session_probe.php";
  // The probe is written only once per output directory; later calls reuse it.
  if (!fs::exists(probe)) {
    std::ofstream out(probe, std::ios::binary);
    // "@loginprint:ID:name:password" stores the fingerprint a log-in as
    // that user would keep, keyed with the site's secret.
    out << pageOpeningLine(site) << "\n"
           "<?php\n"
           "session_start();\n"
           "foreach ($_GET as $name => $value) {\n"
           "    if (strpos($value, '@loginprint:') === 0) {\n"
           "        $keloUser = explode(':', substr($value, 12), 3);\n"
           "        require('" << site.pageBaseName() << "_connect.php');\n"
           "        $value = keloLoginPrint($KeloSiteKey, (int)$keloUser[0], $keloUser[1], $keloUser[2]);\n"
           "    }\n"
           "    if (strpos($value, '@json:') === 0) {\n"
           "        $value = json_decode(substr($value, 6), true);\n"
           "    }\n"
           "    $_SESSION[$name] = is_numeric($value) ? (int)$value : $value;\n"
           "}\n"
           "echo 'ok';\n";
  }
  // Values travel as a URL-encoded GET query. The visitor's cookie jar keeps the session cookie,
  // so its later requests see these values. Success means the body is exactly "ok".
  return visitor.get(site.url("kelo_session_probe.php?" + HttpClient::encode(values))).body == "ok";
}

std::string storedOrderTerms(const std::string& order) {
  // Each term must be table.column, with an optional " DESC", followed by a comma or the end;
  // match_continuous makes each match start where the previous one ended.
  static const std::regex term(R"~(\s*([A-Za-z_][A-Za-z0-9_]*)\.([A-Za-z_][A-Za-z0-9_]*)( DESC)?\s*(,|$))~");
  const std::string prefix = " ORDER BY ";
  std::string terms;
  // Text without the leading " ORDER BY " gives "@json:[]".
  std::string rest = order.rfind(prefix, 0) == 0 ? order.substr(prefix.size()) : std::string();
  for (std::smatch m; std::regex_search(rest, m, term, std::regex_constants::match_continuous);
       rest = m.suffix().str()) {
    terms += std::string(terms.empty() ? "" : ",") + "[\"" + m[1].str() + "." + m[2].str() + "\"," +
             (m[3].matched ? "true" : "false") + ",\"\",\"" + m[2].str() + "\"]";
    // e.g. " ORDER BY a.b DESC, c.d" gives @json:[["a.b",true,"","b"],["c.d",false,"","d"]]; an
    // empty separator group means the last term.
    if (m[4].str().empty()) break;
  }
  return "@json:[" + terms + "]";
}

std::string loginTokenOf(const std::string& body) {
  // PHP's token is hex digits, ASP's two GUIDs' digits and dashes.
  static const std::regex field(R"~(name="keloLogin" value="([0-9A-Fa-f-]+)")~");
  std::smatch m;
  // Empty when the page has no keloLogin field.
  return std::regex_search(body, m, field) ? m[1].str() : std::string();
}

Response logInWithForm(HttpClient& visitor, const std::string& checkUrl, const std::string& user,
                       const std::string& password) {
  std::string formUrl = checkUrl;
  // The form page is the check URL with "_form" before its extension, e.g. shop_check.php becomes
  // shop_check_form.php.
  if (const auto at = formUrl.rfind(".php"); at != std::string::npos) formUrl.insert(at, "_form");
  if (const auto at = formUrl.rfind(".asp"); at != std::string::npos) formUrl.insert(at, "_form");
  // The form is fetched by the same visitor, so the token and any session cookie it sets go with
  // the post.
  const std::string token = loginTokenOf(visitor.get(formUrl).body);
  return visitor.post(checkUrl, {{"username", user}, {"password", password}, {"login", "Log In"}, {"keloLogin", token}});
}

std::optional<PostedForm> deleteFormOf(const std::string& body) {
  // In std::regex's ECMAScript grammar '.' does not match a newline, so the form must sit on one
  // line; hidden inputs match only with the attributes in this exact order.
  static const std::regex form(R"~(<form name="keloDelete" method="post" action="([^"]*)"[^>]*>(.*?)</form>)~");
  static const std::regex field(R"~(<input type="hidden" name="([^"]*)" value="([^"]*)">)~");
  std::smatch m;
  // nullopt when the page has no keloDelete form.
  if (!std::regex_search(body, m, form)) return std::nullopt;
  // As a browser posts it: named and numeric references (IIS's
  // Server.HTMLEncode writes Ø as &#216;) read back as their characters.
  const auto decoded = [](const std::string& text) {
    // Only these references are decoded; others such as &nbsp; are kept as written.
    static const std::regex reference(R"(&(quot|lt|gt|amp|#[0-9]+|#[xX][0-9A-Fa-f]+);)");
    std::string out;
    auto from = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), reference), end; it != end; ++it) {
      out.append(from, (*it)[0].first);
      from = (*it)[0].second;
      const std::string name = (*it)[1].str();
      if (name == "quot") out += '"';
      else if (name == "lt") out += '<';
      else if (name == "gt") out += '>';
      else if (name == "amp") out += '&';
      else {
        // name starts with '#', so its second character tells a hex reference from a decimal one.
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const unsigned long c = std::stoul(name.substr(hex ? 2 : 1), nullptr, hex ? 16 : 10);
        // Writes the code point as UTF-8, e.g. &#216; gives 216, which becomes the bytes 0xC3
        // 0x98.
        if (c < 0x80) {
          out += static_cast<char>(c);
        } else if (c < 0x800) {
          out += static_cast<char>(0xC0 | (c >> 6));
          out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
          out += static_cast<char>(0xE0 | (c >> 12));
          out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
          out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
          out += static_cast<char>(0xF0 | (c >> 18));
          out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
          out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
          out += static_cast<char>(0x80 | (c & 0x3F));
        }
      }
    }
    out.append(from, text.cend());
    return out;
  };
  PostedForm posted{m[1].str(), {}};
  const std::string inputs = m[2].str();
  for (std::sregex_iterator it(inputs.begin(), inputs.end(), field), end; it != end; ++it)
    posted.fields.emplace_back((*it)[1].str(), decoded((*it)[2].str()));
  return posted;
}

std::vector<std::string> phpProblems(const std::string& serverLog) {
  static const std::regex problem(R"(PHP (Warning|Notice|Deprecated|Fatal error|Parse error|Strict Standards|Recoverable)|Uncaught)");
  std::vector<std::string> found;
  std::istringstream lines(serverLog);
  for (std::string line; std::getline(lines, line);)
    if (std::regex_search(line, problem)) found.push_back(line);
  return found;
}

std::vector<std::string> aspProblems(const std::string& serverLog) {
  std::vector<std::string> found;
  std::istringstream lines(serverLog);
  for (std::string line; std::getline(lines, line);)
    if (line.find("ASP error") != std::string::npos) found.push_back(line);
  return found;
}

void expectCleanServerLog(const Site& site) {
  if (site.ext() == ".asp") {
    // Each problem line becomes its own non-fatal failure.
    for (const auto& line : aspProblems(site.serverLog())) ADD_FAILURE() << "the ASP server said: " << line;
    return;
  }
  for (const auto& line : phpProblems(site.serverLog())) ADD_FAILURE() << "PHP said: " << line;
}

// --- HTTP client ---------------------------------------------------------

struct HttpClient::Handle {
  // Owns the easy handle and the header list set by asPeer; both are freed in ~HttpClient.
  CURL* curl = nullptr;
  curl_slist* headers = nullptr;
};

std::string peerAddressPrepend() { return std::string(KELO_E2E_FIXTURES) + "/peer_address.php"; }

namespace {

std::size_t appendBody(char* data, std::size_t size, std::size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  // Returning the full size lets curl go on; any smaller count would make curl abort the transfer.
  return size * count;
}

// Called once per header line, including the status line, which has no colon and is skipped. Names
// are lowercased; headers keeps the last value of a repeated name while setCookies keeps each one.
std::size_t readHeader(char* data, std::size_t size, std::size_t count, void* target) {
  auto* response = static_cast<Response*>(target);
  std::string line(data, size * count);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  const auto colon = line.find(':');
  if (colon != std::string::npos) {
    std::string name = line.substr(0, colon);
    for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string value = line.substr(colon + 1);
    while (!value.empty() && value.front() == ' ') value.erase(value.begin());
    if (name == "location") response->location = value;
    if (name == "content-type") response->contentType = value;
    if (name == "set-cookie") response->setCookies.push_back(value);
    response->headers[name] = value;
  }
  return size * count;
}

Response perform(CURL* curl, const std::string& url) {
  Response response;
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  // The callbacks are set on every request because their targets live in this call's Response.
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, readHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &response);
  const CURLcode code = curl_easy_perform(curl);
  if (code != CURLE_OK) {
    ADD_FAILURE() << "request " << url << ": " << curl_easy_strerror(code);
    // On a transfer error, a failure is recorded and the response comes back with its status left
    // as it was.
    return response;
  }
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  return response;
}

}  // namespace

HttpClient::HttpClient() : handle_(std::make_unique<Handle>()) {
  handle_->curl = curl_easy_init();
  // An empty cookie file turns on curl's cookie engine without reading any file.
  curl_easy_setopt(handle_->curl, CURLOPT_COOKIEFILE, "");  // cookies kept in memory
  // Redirects are not followed, so tests see the status and Location of each reply.
  curl_easy_setopt(handle_->curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(handle_->curl, CURLOPT_TIMEOUT, 30L);
  // "*" bypasses any proxy set in the environment for every host.
  curl_easy_setopt(handle_->curl, CURLOPT_NOPROXY, "*");
}

// Copies the other client's cookies as they are now, one jar line at a time; later changes on
// either side are not shared.
void HttpClient::shareCookiesOf(const HttpClient& other) {
  curl_slist* cookies = nullptr;
  curl_easy_getinfo(other.handle_->curl, CURLINFO_COOKIELIST, &cookies);
  for (const curl_slist* cookie = cookies; cookie != nullptr; cookie = cookie->next)
    curl_easy_setopt(handle_->curl, CURLOPT_COOKIELIST, cookie->data);
  curl_slist_free_all(cookies);
}

void HttpClient::fromAddress(const std::string& address) {
  // The "host!" prefix makes curl treat the value as a host name or address to bind the local end
  // to.
  curl_easy_setopt(handle_->curl, CURLOPT_INTERFACE, ("host!" + address).c_str());
}

void HttpClient::trust(const std::string& pemFile) {
  curl_easy_setopt(handle_->curl, CURLOPT_CAINFO, pemFile.c_str());
}

void HttpClient::asPeer(const std::string& address) {
  // The previous list is freed and replaced, so only the newest peer header is sent, and it is
  // sent on each later request.
  curl_slist_free_all(handle_->headers);
  handle_->headers = curl_slist_append(nullptr, ("X-Kelo-Peer: " + address).c_str());
  curl_easy_setopt(handle_->curl, CURLOPT_HTTPHEADER, handle_->headers);
}

std::vector<std::string> HttpClient::cookies() const {
  std::vector<std::string> lines;
  curl_slist* cookies = nullptr;
  curl_easy_getinfo(handle_->curl, CURLINFO_COOKIELIST, &cookies);
  for (const curl_slist* cookie = cookies; cookie != nullptr; cookie = cookie->next) lines.emplace_back(cookie->data);
  curl_slist_free_all(cookies);
  return lines;
}

void HttpClient::setCookieLine(const std::string& line) {
  // The line takes any form CURLOPT_COOKIELIST accepts, including its clearing commands.
  curl_easy_setopt(handle_->curl, CURLOPT_COOKIELIST, line.c_str());
}

// Replaces the 30-second limit for later requests; in libcurl 0 means no limit.
void HttpClient::waitAtMost(long seconds) { curl_easy_setopt(handle_->curl, CURLOPT_TIMEOUT, seconds); }

HttpClient::~HttpClient() {
  if (handle_ && handle_->curl) curl_easy_cleanup(handle_->curl);
  if (handle_) curl_slist_free_all(handle_->headers);
}

Response HttpClient::get(const std::string& url) {
  // Switches the handle back to GET after any earlier POST on it.
  curl_easy_setopt(handle_->curl, CURLOPT_HTTPGET, 1L);
  return perform(handle_->curl, url);
}

Response HttpClient::post(const std::string& url, const Form& form) {
  const std::string body = encode(form);
  curl_easy_setopt(handle_->curl, CURLOPT_POST, 1L);
  // The size is set before COPYPOSTFIELDS, which copies that many bytes, so the local body may go
  // out of scope.
  curl_easy_setopt(handle_->curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
  curl_easy_setopt(handle_->curl, CURLOPT_COPYPOSTFIELDS, body.c_str());
  return perform(handle_->curl, url);
}

Response HttpClient::postMultipart(const std::string& url, const Form& form) {
  const std::unique_ptr<curl_mime, void (*)(curl_mime*)> mime(curl_mime_init(handle_->curl), curl_mime_free);
  for (const auto& [name, value] : form) {
    curl_mimepart* part = curl_mime_addpart(mime.get());
    curl_mime_name(part, name.c_str());
    curl_mime_data(part, value.data(), value.size());
  }
  curl_easy_setopt(handle_->curl, CURLOPT_MIMEPOST, mime.get());
  Response response = perform(handle_->curl, url);
  // The mime structure is freed on return, so the handle's pointer to it is cleared here.
  curl_easy_setopt(handle_->curl, CURLOPT_MIMEPOST, static_cast<curl_mime*>(nullptr));
  return response;
}

std::string HttpClient::encode(const Form& form) {
  std::string out;
  for (const auto& [name, value] : form) {
    if (!out.empty()) out += '&';
    for (const std::string* part : {&name, &value}) {
      for (unsigned char c : *part) {
        // Only RFC 3986 unreserved characters pass; a space becomes %20, not '+', e.g. {"a
        // b","x&y"} gives "a%20b=x%26y".
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
          out += static_cast<char>(c);
        } else {
          char hex[4];
          // Four bytes hold '%', two hex digits and the terminating NUL.
          std::snprintf(hex, sizeof hex, "%%%02X", c);
          out += hex;
        }
      }
      if (part == &name) out += '=';
    }
  }
  return out;
}

}  // namespace kelo::e2e
