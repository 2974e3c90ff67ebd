/*
 * Helpers shared by the schema tests. They find and parse the env file written for the test
 * MariaDB server, build paths to test data, turn the server settings into connection settings and
 * run SQL through the mariadb command-line client. mysqlQuery first offers statements that
 * KeptMysqlClient says leave no trace to a kept client, one per host, port, user and database,
 * guarded by keptLock. Any other statement starts a client process. A statement that drops a
 * database discards every kept client. A static initializer sets ODBCINI from the env file before
 * any test connects.
 */
#include "test_services.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "kept_mysql_client.h"

namespace kelo::schema::test {

std::string serviceEnvPath() {
  const char* dir = std::getenv("KELO_TEST_RUNDIR");
  // An unset or empty KELO_TEST_RUNDIR falls back to the default folder.
  return std::string(dir && *dir ? dir : "/tmp/kelo-test-services") + "/mariadb.env";
}

std::optional<ServiceEnv> serviceEnv() {
  std::ifstream in(serviceEnvPath());
  if (!in) return std::nullopt;
  ServiceEnv env;
  std::string line;
  while (std::getline(in, line)) {
    // Lines without '=' are skipped. The key ends at the first '=', so a value may itself contain
    // '='. A later duplicate key overwrites an earlier one.
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string value = line.substr(eq + 1);
    // Only a value that both starts and ends with a single quote loses those two characters;
    // quotes inside stay, and no escapes are undone.
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') {
      value = value.substr(1, value.size() - 2);
    }
    env[line.substr(0, eq)] = value;
  }
  return env;
}

bool servicesRequired() {
  const char* v = std::getenv("KELO_REQUIRE_SERVICES");
  // Only exactly "1" counts; "true" or "yes" do not.
  return v && std::string(v) == "1";
}

std::string missingServiceReason() {
  return "no test MariaDB server: " + serviceEnvPath() +
         " is missing (run scripts/mariadb-start first)";
}

std::string testdataFile(const std::string& name) { return std::string(KELO_TESTDATA_DIR) + "/" + name; }

std::string fixtureFile(const std::string& name) {
  return std::string(KELO_SCHEMA_FIXTURES) + "/" + name;
}

ConnectionSettings mysqlSettings(const ServiceEnv& env, const std::string& database) {
  ConnectionSettings s;
  s.kind = DatabaseKind::MySql;
  // env.at throws std::out_of_range if a key is missing from the file.
  s.mysqlServer = env.at("KELO_TEST_MYSQL_HOST") + ":" + env.at("KELO_TEST_MYSQL_PORT");
  s.mysqlDatabase = database;
  s.userId = env.at("KELO_TEST_MYSQL_USER");
  s.password = env.at("KELO_TEST_MYSQL_PASSWORD");
  return s;
}

// Single-quoted for the shell.
std::string shellQuoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) {
    // Each quote closes the quoted run, adds an escaped quote and reopens it: it's becomes
    // 'it'\''s'.
    if (c == '\'') out += "'\\''";
    else out += c;
  }
  return out + "'";
}

namespace {

// Points unixODBC at the test data sources before any test connects.
const bool odbcIniSet = [] {
  // Runs during static initialization, before main. ODBCINI is overwritten only when the file and
  // the key both exist.
  if (auto env = serviceEnv(); env && env->count("KELO_TEST_ODBCINI")) {
    setenv("ODBCINI", env->at("KELO_TEST_ODBCINI").c_str(), 1);
  }
  return true;
}();

}  // namespace

namespace {

// A kept client for each server and database (see kept_mysql_client.h),
// dropped when a statement of a client started for it drops a database.
std::mutex keptLock;
std::map<std::string, std::unique_ptr<KeptMysqlClient>> keptClients;

std::optional<std::string> keptAnswer(const ServiceEnv& env, const std::string& database, const std::string& sql) {
  if (!KeptMysqlClient::leavesNoTrace(sql)) return std::nullopt;
  // Newlines separate the four parts, so different settings cannot join into the same key.
  const std::string key = env.at("KELO_TEST_MYSQL_HOST") + "\n" + env.at("KELO_TEST_MYSQL_PORT") + "\n" +
                          env.at("KELO_TEST_MYSQL_USER") + "\n" + database;
  std::lock_guard lock(keptLock);
  // operator[] creates an empty slot on first use, which the next line fills.
  auto& client = keptClients[key];
  if (!client) client = std::make_unique<KeptMysqlClient>(env, database);
  auto answer = client->ask(sql);
  // A failed answer discards the client, so the next call starts a new one; the nullopt sends
  // mysqlQuery on to the client process.
  if (!answer) client.reset();
  return answer;
}

}  // namespace

std::string mysqlQuery(const ServiceEnv& env, const std::string& database, const std::string& sql) {
  if (auto answer = keptAnswer(env, database, sql)) return *answer;
  // The password travels in the environment, not on the command line.
  setenv("MYSQL_PWD", env.at("KELO_TEST_MYSQL_PASSWORD").c_str(), 1);
  const std::string command = "mariadb --no-defaults -N -B -h " +
                              shellQuoted(env.at("KELO_TEST_MYSQL_HOST")) + " -P " +
                              shellQuoted(env.at("KELO_TEST_MYSQL_PORT")) + " -u " +
                              shellQuoted(env.at("KELO_TEST_MYSQL_USER")) + " " +
                              shellQuoted(database) + " -e " + shellQuoted(sql) + " 2>&1";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) throw std::runtime_error("cannot run the mariadb client");
  std::string out;
  char buffer[4096];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0) out.append(buffer, got);
  // Resetting calls pclose, which waits for the client to finish before the drop check below.
  pipe.reset();
  if (KeptMysqlClient::dropsADatabase(sql)) {
    // Its kept clients would hold a database no longer there.
    std::lock_guard lock(keptLock);
    // Every kept client is cleared, not only those of the dropped database.
    keptClients.clear();
  }
  return out;
}

}  // namespace kelo::schema::test
