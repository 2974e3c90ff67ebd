#pragma once

// The test FTP server that scripts/ftp-start runs: its settings, read from
// $KELO_TEST_RUNDIR/ftp.env (default /tmp/kelo-test-services). Without it the
// server tests skip, or fail when KELO_REQUIRE_SERVICES=1 (as CI sets it).

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace kelo::testing {

struct FtpServerEnv {
  std::string host;
  std::string port;
  std::string tlsPort;
  std::string caFile;
  std::string user;
  std::string password;
  std::string root;  // the server's folder on this machine
  std::string log;
  std::string address() const { return host + ":" + port; }
  std::string tlsAddress() const { return host + ":" + tlsPort; }
};

inline std::map<std::string, std::string> readEnvFile(const std::string& path) {
  std::map<std::string, std::string> values;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string value = line.substr(eq + 1);
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') value = value.substr(1, value.size() - 2);
    values[line.substr(0, eq)] = value;
  }
  return values;
}

inline std::string ftpEnvPath(const std::string& rundir = {}) {
  if (!rundir.empty()) return rundir + "/ftp.env";
  const char* dir = std::getenv("KELO_TEST_RUNDIR");
  return std::string(dir && *dir ? dir : "/tmp/kelo-test-services") + "/ftp.env";
}

inline std::optional<FtpServerEnv> ftpServerEnv(const std::string& rundir = {}) {
  auto v = readEnvFile(ftpEnvPath(rundir));
  if (v.empty()) return std::nullopt;
  return FtpServerEnv{v["KELO_TEST_FTP_HOST"], v["KELO_TEST_FTP_PORT"], v["KELO_TEST_FTP_TLS_PORT"],
                      v["KELO_TEST_FTP_CA"],   v["KELO_TEST_FTP_USER"], v["KELO_TEST_FTP_PASSWORD"],
                      v["KELO_TEST_FTP_ROOT"], v["KELO_TEST_FTP_LOG"]};
}

inline bool ftpServiceRequired() {
  const char* v = std::getenv("KELO_REQUIRE_SERVICES");
  return v && std::string(v) == "1";
}

}  // namespace kelo::testing

// In a test: skip (or fail when services are required) without the server.
#define KELO_REQUIRE_FTP(envOptional)                                                        \
  do {                                                                                       \
    if (!(envOptional)) {                                                                    \
      if (::kelo::testing::ftpServiceRequired()) FAIL() << "no test FTP server: " << ::kelo::testing::ftpEnvPath(); \
      GTEST_SKIP() << "no test FTP server: " << ::kelo::testing::ftpEnvPath() << " (run scripts/ftp-start)";     \
    }                                                                                        \
  } while (false)
