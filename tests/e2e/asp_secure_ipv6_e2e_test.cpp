// The dogs example's ASP log-in served as a host serves it over HTTPS and
// IPv6: the ASP server on ::1 with TLS (a certificate made for the run)
// hands the pages the peer's own address and HTTPS "on", so the log-in's
// cookies carry the Secure flag and a failed log-in is counted by the
// nets of its IPv6 address (kelo_ipv6.asp), and the server's own session
// cookie is Secure as IIS's is; the same pages served over HTTP on
// 127.0.0.1 (a server started on the one port it is given, as asp-start's
// usage offers) set no Secure flag and count the IPv4 address whole.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e_support.h"
#include "model/project_model.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;

std::string dogsWithLogin() {
  std::ifstream in(fs::path(KELO_SOURCE_MEDIA) / "examples" / "dogs" / "dogs.sql", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str() + R"(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('boss', 'Secret5', 5);
)";
}

// A port of 127.0.0.1 that no one listens on now (the kernel's choice).
int freePort() {
  const int s = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = 0;
  if (s >= 0 && bind(s, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
      getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  if (s >= 0) close(s);
  return port;
}

// The same pages served by a second ASP server, over HTTP on 127.0.0.1, on
// the one port it is given.
struct PlainServer {
  explicit PlainServer(const fs::path& docroot) : state(dir.path() / "state"), port(freePort()) {
    started = port != 0 && std::system((std::string(KELO_SCRIPTS_DIR) + "/asp-start '" + docroot.string() + "' '" +
                                        state.string() + "' " + std::to_string(port) + " >/dev/null 2>&1")
                                           .c_str()) == 0;
    std::ifstream env(state / "asp.env");
    for (std::string line; std::getline(env, line);)
      if (line.rfind("KELO_ASP_URL=", 0) == 0) url = line.substr(13) + "/";
  }
  ~PlainServer() { std::system((std::string(KELO_SCRIPTS_DIR) + "/asp-stop '" + state.string() + "' >/dev/null 2>&1").c_str()); }
  std::string log() const {
    std::ifstream in(state / "asp.log");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  testing::TempDir dir;
  fs::path state;
  int port = 0;
  bool started = false;
  std::string url;
};

// The server's session cookie as a first page sets it, or "".
std::string sessionCookie(const Response& page) {
  for (const std::string& cookie : page.setCookies)
    if (cookie.rfind("ASPSESSIONID", 0) == 0) return cookie;
  return "";
}

bool marksSecure(const std::string& cookie) {
  std::string lower;
  for (char c : cookie) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower.find("; secure") != std::string::npos;
}

// The log-in's cookies (the session's and the device token), as set.
std::vector<std::string> loginCookies(const Response& loggedIn) {
  std::vector<std::string> found;
  for (const std::string& cookie : loggedIn.setCookies)
    if (cookie.rfind("ASPSESSIONID", 0) != 0) found.push_back(cookie);
  return found;
}

// What the log-in store holds: the Application's values, through a page
// beside the generated ones (the site's Application is the server's).
constexpr const char* kStorePage =
    "<%@ Language=\"VBScript\" %><% Dim k: For Each k In Application.Contents: Response.Write Application(k) & vbLf: Next %>";

TEST(AspSecureIpv6E2eTest, TheLogInSetsSecureCookiesOverHttpsAndCountsAnIpv6AddressByItsNets) {
  KELO_REQUIRE_ASP_E2E();
  SiteOptions options;
  options.table = "dogs";
  options.php = false;
  options.example = "mysql-dogs";
  options.extraSql = dogsWithLogin();
  options.serverEnv = {{"KELO_ASP_LISTEN", "::1"}, {"KELO_ASP_TLS", "1"}};
  options.adjust = [](ProjectModel& m) {
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchModify.setValue(1);
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  ASSERT_EQ(site->url("").rfind("https://[::1]:", 0), 0u) << site->url("");
  ASSERT_FALSE(site->certificate().empty());
  { std::ofstream(site->dir() / "kelo_store_test.asp") << kStorePage; }
  PlainServer plain(site->dir());
  ASSERT_TRUE(plain.started) << "port " << plain.port;
  EXPECT_EQ(plain.url, "http://127.0.0.1:" + std::to_string(plain.port) + "/");

  // The server's own session cookie: Secure over HTTPS only.
  HttpClient firstVisit;
  firstVisit.trust(site->certificate());
  const std::string secureSession = sessionCookie(firstVisit.get(site->url("login.asp")));
  ASSERT_FALSE(secureSession.empty());
  EXPECT_TRUE(marksSecure(secureSession)) << secureSession;
  HttpClient clearVisit;
  const std::string clearSession = sessionCookie(clearVisit.get(plain.url + "login.asp"));
  ASSERT_FALSE(clearSession.empty());
  EXPECT_FALSE(marksSecure(clearSession)) << clearSession;

  // Over HTTPS every cookie of the log-in is Secure; over HTTP none is.
  HttpClient secure;
  secure.trust(site->certificate());
  const Response in = logInWithForm(secure, site->url("login.asp"), "boss", "Secret5");
  EXPECT_EQ(in.status, 302) << in.body << site->serverLog();
  ASSERT_FALSE(loginCookies(in).empty());
  for (const std::string& cookie : loginCookies(in)) EXPECT_NE(cookie.find("; Secure"), std::string::npos) << cookie;
  HttpClient clear;
  const Response clearIn = logInWithForm(clear, plain.url + "login.asp", "boss", "Secret5");
  EXPECT_EQ(clearIn.status, 302) << clearIn.body << plain.log();
  ASSERT_FALSE(loginCookies(clearIn).empty());
  for (const std::string& cookie : loginCookies(clearIn)) EXPECT_EQ(cookie.find("Secure"), std::string::npos) << cookie;

  // A failed log-in from ::1 is counted by its /64, /56 and /48; from
  // 127.0.0.1 by the address whole.
  HttpClient guesser;
  guesser.trust(site->certificate());
  EXPECT_EQ(logInWithForm(guesser, site->url("login.asp"), "nobody", "wrong").status, 302);
  const std::string store = guesser.get(site->url("kelo_store_test.asp")).body;
  for (const char* net : {"a0000000000000000::/64 ", "b00000000000000::/56 ", "e000000000000::/48 ", "@::1 "})
    EXPECT_NE(store.find(net), std::string::npos) << net << " in " << store;
  EXPECT_EQ(store.find("a::1 "), std::string::npos) << store;
  HttpClient clearGuesser;
  EXPECT_EQ(logInWithForm(clearGuesser, plain.url + "login.asp", "nobody", "wrong").status, 302);
  const std::string clearStore = clearGuesser.get(plain.url + "kelo_store_test.asp").body;
  EXPECT_NE(clearStore.find("a127.0.0.1 "), std::string::npos) << clearStore;
  EXPECT_EQ(clearStore.find("::/64"), std::string::npos) << clearStore;

  expectCleanServerLog(*site);
  EXPECT_TRUE(aspProblems(plain.log()).empty()) << plain.log();
}

}  // namespace
}  // namespace kelo::e2e
