// kelogen --publish over explicit TLS to Debian's vsftpd run as hosts run
// it (scripts/vsftpd-start): log-ons and data forced into TLS, and every data
// connection required to resume the control connection's TLS session. Every
// file arrives byte for byte; a certificate nobody said to trust is refused
// before the user name is sent, naming how to trust it, and one trusted
// through a variable or --ca-file is published to.
#include <cstdlib>
#include <set>

#include "publish_example.h"

namespace kelo::e2e {
namespace {

using namespace publishing;

class PublishOverTls : public PublishProject {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    // vsftpd switches to its local user: it runs as root only.
    if (::geteuid() != 0 || !fs::exists("/usr/sbin/vsftpd")) {
      if (testing::ftpServiceRequired()) FAIL() << "vsftpd needs root and the vsftpd package";
      GTEST_SKIP() << "vsftpd needs root and the vsftpd package";
    }
    prefix = "KELO_TEST_RUNDIR=" + shellQuoted(rundir.path().string()) + " " + KELO_SCRIPTS_DIR;
    ASSERT_EQ(std::system((prefix + "/vsftpd-start >/dev/null").c_str()), 0);
    started = true;
    server = testing::readEnvFile((rundir.path() / "vsftpd.env").string());
    ASSERT_FALSE(server.empty());
    makeProject();
    pointAt(server.at("KELO_TEST_FTP_HOST") + ":" + server.at("KELO_TEST_FTP_PORT"),
            server.at("KELO_TEST_FTP_USER"), server.at("KELO_TEST_FTP_PASSWORD"), "", "dogs");
  }
  void TearDown() override {
    PublishProject::TearDown();
    if (started) std::system((prefix + "/vsftpd-stop >/dev/null").c_str());
  }

  fs::path remote() const { return fs::path(server.at("KELO_TEST_FTP_ROOT")) / "dogs"; }
  std::string ca() const { return shellQuoted(server.at("KELO_TEST_FTP_CA")); }
  std::string serverLog() const { return bytes(server.at("KELO_TEST_FTP_LOG")); }
  // None of the variables that name certificates to trust.
  static std::string untrusting() { return "env -u CURL_CA_BUNDLE -u SSL_CERT_FILE -u SSL_CERT_DIR"; }

  // Every file of the site is on the server as it is here, none is left
  // under its side name, and each line printed names a file that went there.
  void expectSiteOnServer(const std::string& written, const std::string& out) {
    const fs::path site = dir / "site";
    std::size_t files = 0;
    for (const auto& path : lines(written)) {
      const fs::path relative = fs::relative(path, site);
      if (relative.string().ends_with("_readme.txt")) continue;
      EXPECT_TRUE(bytes(remote() / relative) == bytes(path)) << relative;
      ++files;
    }
    EXPECT_GT(files, 10u);
    for (const auto& entry : fs::recursive_directory_iterator(remote()))
      EXPECT_EQ(entry.path().filename().string().rfind("kelo_part_", 0), std::string::npos) << entry.path();
    for (const auto& line : lines(out)) {
      ASSERT_EQ(line.rfind("/dogs/", 0), 0u) << line;
      EXPECT_TRUE(fs::is_regular_file(remote() / line.substr(6))) << line;
    }
  }

  testing::TempDir rundir;
  std::string prefix;
  bool started = false;
  std::map<std::string, std::string> server;
};

TEST_F(PublishOverTls, EveryFileArrivesWhenDataConnectionsMustReuseTheSession) {
  const std::string written = generate();
  const auto [status, out] = publish("ftp-password", "", untrusting() + " CURL_CA_BUNDLE=" + ca());
  ASSERT_EQ(status, 0) << publishErrors();
  expectSiteOnServer(written, out);
  const std::string log = serverLog();
  // No data connection was refused for want of the session.
  const auto refused = log.find("\"522");
  EXPECT_EQ(refused, std::string::npos) << log.substr(refused < 3000 ? 0 : refused - 3000, 3400);
  // The connection include, which holds the database password, is its
  // owner's only.
  EXPECT_EQ(fs::status(remote() / "dogs_connect.php").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(publishErrors().find(server.at("KELO_TEST_FTP_PASSWORD")), std::string::npos);
}

TEST_F(PublishOverTls, AnUntrustedCertificateIsRefusedSayingHowToTrustIt) {
  const std::string written = generate();
  const auto [refused, none] = publish("ftp-password", "", untrusting());
  EXPECT_NE(refused, 0);
  EXPECT_EQ(none, "");
  const std::string err = publishErrors();
  for (const char* says : {"12045 The server's TLS certificate could not be verified.", "CURL_CA_BUNDLE",
                           "SSL_CERT_FILE", "--ca-file"})
    EXPECT_NE(err.find(says), std::string::npos) << says << "\n" << err;
  // It names the certificate, as OpenSSL's own tool shows it, for the user
  // to compare with the one the host says it has.
  const auto [shown, fingerprint] = run("openssl x509 -noout -fingerprint -sha256 -in " + ca());
  ASSERT_EQ(shown, 0);
  const std::string digits = fingerprint.substr(fingerprint.find('=') + 1, 95);
  EXPECT_NE(err.find("The certificate: subject CN=127.0.0.1, SHA-256 fingerprint " + digits + "."), std::string::npos)
      << digits << "\n" << err;
  // Refused before the user name, let alone the password, was sent.
  EXPECT_EQ(serverLog().find("USER"), std::string::npos);
  EXPECT_FALSE(fs::exists(remote()));

  // Trusted through the command line, then through OpenSSL's variable: the
  // second run finds every file on the server as the first sent it (vsftpd
  // lists with LIST, its times to the minute) and sends none; once a page
  // changed here, it sends that page alone.
  std::size_t sentFirst = 0;
  for (const auto& [extra, environment] :
       std::vector<std::pair<std::string, std::string>>{{"--ca-file " + ca(), untrusting()},
                                                        {"", untrusting() + " SSL_CERT_FILE=" + ca()}}) {
    SCOPED_TRACE(extra + environment);
    const auto [status, out] = publish("ftp-password", extra, environment);
    ASSERT_EQ(status, 0) << publishErrors();
    expectSiteOnServer(written, out);
    if (sentFirst == 0) {
      sentFirst = lines(out).size();
      EXPECT_GT(sentFirst, 10u);
    } else {
      EXPECT_EQ(out, "");
      EXPECT_NE(publishErrors().find(std::to_string(sentFirst) + " files are on the server as last sent"),
                std::string::npos)
          << publishErrors();
    }
  }
  {
    std::ofstream grow(dir / "site" / "dogs_menu.php", std::ios::app | std::ios::binary);
    grow << "<!-- changed -->\r\n";
  }
  const auto [status, out] = publish("ftp-password", "--ca-file " + ca(), untrusting());
  ASSERT_EQ(status, 0) << publishErrors();
  EXPECT_EQ(out, "/dogs/dogs_menu.php\n");
  expectSiteOnServer(written, out);
}

// vsftpd set chmod_enable=NO answers SITE CHMOD "500 Unknown SITE command.":
// on this Unix server the PHP connection include, which holds the database
// password, is not sent, and the run fails naming it; the other pages go.
TEST_F(PublishOverTls, AVsftpdThatRefusesChmodGetsNoPhpConnectionInclude) {
  ASSERT_EQ(std::system((prefix + "/vsftpd-stop >/dev/null").c_str()), 0);
  ASSERT_EQ(std::system(("KELO_VSFTPD_NO_CHMOD=1 " + prefix + "/vsftpd-start >/dev/null").c_str()), 0);
  server = testing::readEnvFile((rundir.path() / "vsftpd.env").string());
  pointAt(server.at("KELO_TEST_FTP_HOST") + ":" + server.at("KELO_TEST_FTP_PORT"), server.at("KELO_TEST_FTP_USER"),
          server.at("KELO_TEST_FTP_PASSWORD"), "", "dogs");
  generate();
  const auto [status, out] = publish("ftp-password", "--ca-file " + ca(), untrusting());
  EXPECT_EQ(status, 1) << publishErrors();
  const std::string err = publishErrors();
  for (const char* says : {"The server refused SITE CHMOD 600 for /dogs/dogs_connect.php (\"500 Unknown SITE command.\")",
                           "database password", "chmod_enable=YES", "\n  dogs_connect.php\n"})
    EXPECT_NE(err.find(says), std::string::npos) << says << "\n" << err;
  EXPECT_EQ(err.find("Windows"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(remote() / "dogs_connect.php"));
  EXPECT_EQ(bytes(remote() / "dogs_menu.php"), bytes(dir / "site" / "dogs_menu.php"));
  for (const auto& entry : fs::recursive_directory_iterator(remote()))
    EXPECT_EQ(entry.path().filename().string().rfind("kelo_part_", 0), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace kelo::e2e
