/*
 * Keeps one mariadb command-line process per object, its standard input on one end of a socket
 * pair and its output and errors on a pipe. ask writes the statement and then a SELECT of a marker
 * new to each call, reads until the output ends with that marker on a line of its own, and returns
 * what came before it. A failed write or end of output calls end, which closes both descriptors
 * and reaps the process; every later ask returns nullopt.
 */
#include "kept_mysql_client.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <vector>

// The parent's environment, passed on so the child sees MYSQL_PWD.
extern char** environ;

namespace kelo::schema::test {

namespace {

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

bool sendAll(int fd, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    // MSG_NOSIGNAL turns a write to an ended client into an error instead of a SIGPIPE; a short
    // send resumes where it stopped.
    const ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool KeptMysqlClient::leavesNoTrace(const std::string& sql) {
  std::string text = lowered(sql);
  while (!text.empty() && (std::isspace(static_cast<unsigned char>(text.back())) || text.back() == ';')) text.pop_back();
  const auto first = text.find_first_not_of(" \t\r\n");
  // An empty or all-blank statement is refused.
  if (first == std::string::npos) return false;
  text.erase(0, first);
  // Nor does it read what the session's statements before it left.
  for (const char* trace : {";", "--", "#", "/*", ":=", " into ", "\ninto ", "get_lock", "\\", "warning", "error",
                            "found_rows", "last_insert_id", "row_count", "connection_id"})
    if (text.find(trace) != std::string::npos) return false;
  // rfind at position 0 tests for a prefix.
  for (const char* word : {"select ", "checksum ", "show "})
    if (text.rfind(word, 0) == 0) return true;
  return false;
}

bool KeptMysqlClient::dropsADatabase(const std::string& sql) {
  return lowered(sql).find("drop database") != std::string::npos;
}

KeptMysqlClient::KeptMysqlClient(const ServiceEnv& env, const std::string& database) {
  int input[2], output[2];
  // CLOEXEC keeps these ends out of the child except where dup2 puts them on 0, 1 and 2.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0) return;
  if (::pipe2(output, O_CLOEXEC) != 0) {
    ::close(input[0]);
    ::close(input[1]);
    return;
  }
  std::vector<std::string> args = {"mariadb", "--no-defaults", "-N", "-B", "--unbuffered",
                                   "-h", env.at("KELO_TEST_MYSQL_HOST"), "-P", env.at("KELO_TEST_MYSQL_PORT"),
                                   "-u", env.at("KELO_TEST_MYSQL_USER")};
  if (!database.empty()) args.push_back(database);
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[1], 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  posix_spawn_file_actions_adddup2(&actions, output[1], 2);
  // The password travels in the environment, not on the command line.
  setenv("MYSQL_PWD", env.at("KELO_TEST_MYSQL_PASSWORD").c_str(), 1);
  const int spawned = ::posix_spawnp(&pid_, "mariadb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(input[1]);
  ::close(output[1]);
  // The child's ends were closed just above, so reading hear_ meets end of file once the client
  // exits.
  talk_ = input[0];
  hear_ = output[0];
  // A failed spawn leaves pid_ at -1, so ask answers nullopt at once.
  if (spawned != 0) {
    pid_ = -1;
    end();
  }
}

KeptMysqlClient::~KeptMysqlClient() { end(); }

void KeptMysqlClient::end() {
  if (talk_ >= 0) ::close(talk_);
  if (hear_ >= 0) ::close(hear_);
  talk_ = hear_ = -1;
  // Closing the input ends the client's session; waitpid then reaps it, retried on EINTR.
  if (pid_ > 0) {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
  }
  pid_ = -1;
}

std::optional<std::string> KeptMysqlClient::ask(const std::string& sql) {
  if (pid_ <= 0) return std::nullopt;
  // Each answer ends with a line of our own the statement cannot print.
  const std::string mark = "kelo-answered-" + std::to_string(::getpid()) + "-" + std::to_string(++asked_);
  std::string statement = sql;
  // Trailing semicolons are dropped so the appended one does not leave an empty statement.
  while (!statement.empty() && (std::isspace(static_cast<unsigned char>(statement.back())) || statement.back() == ';'))
    statement.pop_back();
  if (!sendAll(talk_, statement + ";\nSELECT '" + mark + "';\n")) {
    end();
    return std::nullopt;
  }
  const std::string tail = mark + "\n";
  std::string out;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(hear_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The client ended (the statement failed, or its connection did): a
      // client of the caller's own asks again and says why, in its words.
      end();
      return std::nullopt;
    }
    out.append(buffer, static_cast<std::size_t>(n));
    // The marker must end the output and start a line: "3\nkelo-answered-77-1\n" returns "3\n", a
    // value merely ending in the marker text does not match, and output of just the marker returns
    // "".
    if (out.size() >= tail.size() && out.compare(out.size() - tail.size(), tail.size(), tail) == 0 &&
        (out.size() == tail.size() || out[out.size() - tail.size() - 1] == '\n')) {
      out.resize(out.size() - tail.size());
      return out;
    }
  }
}

}  // namespace kelo::schema::test
