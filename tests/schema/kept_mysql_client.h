// A mariadb command-line client kept running for one database, for the
// read-only statements tests ask again and again (a table's checksum after
// each request of a twin test): starting a client costs more CPU than most
// of those queries. It answers as a client started for the statement
// would, in the same batch output; a statement that fails ends it, as it
// ends a client, and is asked again by a client of its own.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "test_services.h"

namespace kelo::schema::test {

class KeptMysqlClient {
 public:
  KeptMysqlClient(const ServiceEnv& env, const std::string& database);
  ~KeptMysqlClient();
  KeptMysqlClient(const KeptMysqlClient&) = delete;
  KeptMysqlClient& operator=(const KeptMysqlClient&) = delete;

  // The statement's output; nullopt when the client could not answer it
  // (it failed, the client had ended or never started): the caller asks a
  // client started for it.
  std::optional<std::string> ask(const std::string& sql);

  // Whether the statement neither leaves anything behind in the session it
  // runs in nor reads what statements before it left (one SELECT, CHECKSUM
  // or SHOW; no comment, user variable, lock, warnings or last id), so that
  // a kept client answers it as a new one would.
  static bool leavesNoTrace(const std::string& sql);

  // Whether the statement may drop a database a kept client is in.
  static bool dropsADatabase(const std::string& sql);

 private:
  void end();

  pid_t pid_ = -1;
  int talk_ = -1;  // the client's standard input (a socket: a write to an ended client fails, no signal)
  int hear_ = -1;  // its standard output and errors
  unsigned asked_ = 0;
};

}  // namespace kelo::schema::test
