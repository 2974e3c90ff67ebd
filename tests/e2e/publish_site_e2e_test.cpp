// kelogen --publish against a loopback FTP server of each test's own (its
// log holds that test's commands only): a server that refuses TLS, several
// projects of one output folder published as one site and then only what
// changed, and a connection dropped in the middle of the connection
// include, watched from the server's folder while it goes.
#include <sys/stat.h>

#include <atomic>
#include <map>
#include <set>
#include <thread>

#include "publish_example.h"

namespace kelo::e2e {
namespace {

using namespace publishing;

class PublishSite : public PublishProject {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    KELO_REQUIRE_FTP(testing::ftpServerEnv());
    makeProject();
  }
  // kelogen --publish of `projects` (default: the project) with its
  // standard error joined to its output, in the order they were written.
  std::pair<int, std::string> publishJoined(const std::string& extra = {}, const std::string& environment = {},
                                            const std::string& projects = {}) {
    return run(environment + " " + kelogen() + " --publish " + (projects.empty() ? shellQuoted(project) : projects) +
               " --out " + shellQuoted((dir / "site").string()) + " --password-file " +
               shellQuoted((dir / "ftp-password").string()) + " " + extra + " 2>&1");
  }
  // The files the output names as sent (lines that begin with "/").
  static std::vector<std::string> sentLines(const std::string& out) {
    std::vector<std::string> sent;
    for (const auto& line : lines(out))
      if (line.rfind("/", 0) == 0) sent.push_back(line);
    return sent;
  }
  static std::string untrusting() { return "env -u CURL_CA_BUNDLE -u SSL_CERT_FILE -u SSL_CERT_DIR"; }
};

// A server that answers AUTH TLS with an error: asked for TLS (a CA named
// on the command line or in a variable, or an ftpes:// address), the run
// sends neither the user name nor the password and names the refusal;
// asked for nothing, it says plain FTP before any file goes.
TEST_F(PublishSite, ARefusedTlsIsNeverPassedOverInSilence) {
  generate();
  OwnServer own;
  ASSERT_TRUE(own.env);
  struct Case {
    std::string label, address, extra, environment, named;
  };
  const std::string plain = own.env->address();
  const Case cases[] = {
      {"--ca-file", plain, "--ca-file " + shellQuoted(own.env->caFile), untrusting(), "--ca-file"},
      {"CURL_CA_BUNDLE", plain, "", untrusting() + " CURL_CA_BUNDLE=" + shellQuoted(own.env->caFile),
       "CURL_CA_BUNDLE"},
      {"ftpes://", "ftpes://" + plain, "", untrusting(), "ftpes://"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    pointAt(c.address, own.env->user, own.env->password, "", "dogs");
    const std::size_t logged = own.log().size();
    const auto [status, out] = publishJoined(c.extra, c.environment);
    EXPECT_NE(status, 0);
    EXPECT_TRUE(sentLines(out).empty()) << out;
    EXPECT_NE(out.find("12157 The server refused TLS (it answered \"500 "), std::string::npos) << out;
    EXPECT_NE(out.find(c.named), std::string::npos) << out;
    EXPECT_NE(out.find("so neither the user name nor the password was sent"), std::string::npos) << out;
    EXPECT_EQ(out.find("send them into"), std::string::npos) << out;
    const std::string commands = own.log().substr(logged);
    EXPECT_FALSE(linesWith(commands, ": AUTH TLS").empty()) << commands;
    EXPECT_TRUE(linesWith(commands, ": USER").empty()) << commands;
    EXPECT_TRUE(linesWith(commands, ": PASS").empty()) << commands;
    EXPECT_FALSE(fs::exists(fs::path(own.env->root) / "dogs"));
  }

  pointAt(plain, own.env->user, own.env->password, "", "dogs");
  const auto [status, out] = publishJoined("", untrusting());
  ASSERT_EQ(status, 0) << out;
  const auto said = out.find("kelogen: Plain FTP: the server offers no TLS");
  const auto firstFile = out.find("\n/dogs/");
  ASSERT_NE(said, std::string::npos) << out;
  ASSERT_NE(firstFile, std::string::npos) << out;
  EXPECT_LT(said, firstFile) << out;
  EXPECT_EQ(linesWith(out, "Plain FTP").size(), 1u) << out;
}

// Two projects generated into one folder go in one run over one
// connection, each shared file once; a second run sends nothing, and after
// one project's page changed here and another's was lost on the server, a
// run sends those two alone. --all sends every file again.
TEST_F(PublishSite, AFolderOfProjectsGoesAsOneSiteAndThenOnlyWhatChanged) {
  OwnServer own;
  ASSERT_TRUE(own.env);
  ASSERT_EQ(schema::test::mysqlQuery(db, database, "CREATE TABLE cats LIKE dogs; INSERT INTO cats SELECT * FROM dogs"),
            "");
  pointAt(own.env->address(), own.env->user, own.env->password, "", "site");
  std::string text = bytes(project);
  const auto table = text.find("dogs, table name");
  ASSERT_NE(table, std::string::npos);
  text.replace(table, 4, "cats");
  const fs::path cats = fs::path(project).parent_path() / "cats.sss";
  testing::writeFile(cats, text);
  fs::permissions(cats, fs::perms::owner_read | fs::perms::owner_write);
  generate();
  const auto [generated, written] =
      run(kelogen() + " --generate " + shellQuoted(cats.string()) + " --out " + shellQuoted((dir / "site").string()));
  ASSERT_EQ(generated, 0) << written;

  const std::string projects = shellQuoted(fs::path(project).parent_path().string());
  const auto [status, out] = publishJoined("", untrusting(), projects);
  ASSERT_EQ(status, 0) << out;
  const fs::path remote = fs::path(own.env->root) / "site";
  std::set<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir / "site"))
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with(".kelo_page_owners") &&
        !entry.path().string().ends_with("_readme.txt"))
      files.insert(fs::relative(entry.path(), dir / "site").string());
  const auto sent = sentLines(out);
  EXPECT_EQ(std::set<std::string>(sent.begin(), sent.end()).size(), sent.size()) << out;  // each file once
  EXPECT_EQ(sent.size(), files.size()) << out;
  for (const auto& file : files) EXPECT_TRUE(bytes(remote / file) == bytes(dir / "site" / file)) << file;
  EXPECT_TRUE(fs::exists(remote / "dogs_search_form.php"));
  EXPECT_TRUE(fs::exists(remote / "cats_search_form.php"));
  const std::string log = own.log();
  EXPECT_EQ(linesWith(log, ": USER ").size(), 1u) << log;  // one log-on, one connection
  for (const auto& record : {fs::path(project).replace_extension(".published"), cats.parent_path() / "cats.published"})
    EXPECT_EQ(fs::status(record).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write)
        << record;

  const auto [again, nothing] = publishJoined("", untrusting(), projects);
  ASSERT_EQ(again, 0) << nothing;
  EXPECT_TRUE(sentLines(nothing).empty()) << nothing;
  EXPECT_NE(nothing.find(std::to_string(files.size()) + " files are on the server as last sent"), std::string::npos)
      << nothing;

  {
    std::ofstream grow(dir / "site" / "cats_menu.php", std::ios::app | std::ios::binary);
    grow << "<!-- changed -->\r\n";
  }
  fs::remove(remote / "dogs_detail.php");
  const auto [third, changed] = publishJoined("", untrusting(), projects);
  ASSERT_EQ(third, 0) << changed;
  EXPECT_EQ(sentLines(changed), (std::vector<std::string>{"/site/cats_menu.php", "/site/dogs_detail.php"})) << changed;
  EXPECT_TRUE(bytes(remote / "cats_menu.php") == bytes(dir / "site" / "cats_menu.php"));

  const auto [all, everything] = publishJoined("--all", untrusting(), projects);
  ASSERT_EQ(all, 0) << everything;
  EXPECT_EQ(sentLines(everything).size(), files.size()) << everything;

  // The output folder itself names its projects: those beside it that send
  // from it (their Generate Path), not one that sends from elsewhere.
  const fs::path home = fs::path(project).parent_path();
  fs::copy(dir / "site", home / "site", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  std::string elsewhere = bytes(cats);
  const auto generatePath = elsewhere.find(", Generate Path");
  const auto lineStart = elsewhere.rfind('\n', generatePath) + 1;
  elsewhere.replace(lineStart, generatePath - lineStart, (dir / "site").string());
  testing::writeFile(home / "elsewhere.sss", elsewhere);
  fs::permissions(home / "elsewhere.sss", fs::perms::owner_read | fs::perms::owner_write);
  const auto [byFolder, nothingNew] =
      run(untrusting() + " " + kelogen() + " --publish " + shellQuoted((home / "site").string()) +
          " --password-file " + shellQuoted((dir / "ftp-password").string()) + " 2>&1");
  ASSERT_EQ(byFolder, 0) << nothingNew;
  EXPECT_TRUE(sentLines(nothingNew).empty()) << nothingNew;
  EXPECT_NE(nothingNew.find(std::to_string(files.size()) + " files are on the server as last sent"),
            std::string::npos)
      << nothingNew;
  EXPECT_FALSE(fs::exists(home / "elsewhere.published"));
}

// The connection drops in the middle of the connection include, which
// holds the database password: while the run goes, the server's folder
// never shows a byte of it readable by others, under any name; after it no
// side copy is left; a rerun completes the site.
TEST_F(PublishSite, ADroppedConnectionLeavesNoCopyAndThePasswordIsNeverReadableByOthers) {
  generate();
  OwnServer own("KELO_FTP_DROP_IN=_connect.php:1");
  ASSERT_TRUE(own.env);
  pointAt(own.env->address(), own.env->user, own.env->password, "", "dogs");
  const fs::path remote = fs::path(own.env->root) / "dogs";
  // The server's listing, read over and over while the runs go.
  std::atomic<bool> watching{true};
  std::set<std::string> readable;
  std::size_t looks = 0;
  std::thread watcher([&] {
    while (watching) {
      std::error_code ec;
      for (fs::directory_iterator it(remote, ec), end; !ec && it != end; it.increment(ec)) {
        struct stat info {};
        const std::string name = it->path().filename().string();
        if (name.find("_connect.") == std::string::npos || ::stat(it->path().c_str(), &info) != 0) continue;
        if (info.st_size > 0 && (info.st_mode & 077) != 0)
          readable.insert(name + " mode " + std::to_string(info.st_mode & 0777));
      }
      ++looks;
    }
  });
  const auto [dropped, out] = publishJoined("", untrusting());
  std::vector<std::string> left;
  for (const auto& entry : fs::recursive_directory_iterator(remote))
    if (entry.path().filename().string().rfind("kelo_part_", 0) == 0) left.push_back(entry.path().string());
  const auto [rerun, completed] = publishJoined("", untrusting());
  watching = false;
  watcher.join();

  EXPECT_NE(dropped, 0) << out;
  EXPECT_NE(out.find("12030"), std::string::npos) << out;
  EXPECT_TRUE(left.empty()) << left.front();
  EXPECT_EQ(out.find("send them into"), std::string::npos) << out;
  ASSERT_EQ(rerun, 0) << completed;
  EXPECT_TRUE(bytes(remote / "dogs_connect.php") == bytes(dir / "site" / "dogs_connect.php"));
  EXPECT_EQ(fs::status(remote / "dogs_connect.php").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_NE(completed.find("send them into /dogs/images"), std::string::npos) << completed;
  EXPECT_TRUE(readable.empty()) << *readable.begin();
  EXPECT_GT(looks, 10u);
  // The server's own word, as each upload into a file ended: no connection
  // include held a byte while others could read it.
  const auto uploads = linesWith(own.log(), "_connect.php mode=");
  EXPECT_GE(uploads.size(), 2u) << own.log();
  for (const auto& line : uploads)
    if (std::stoull(line.substr(line.find("size=") + 5)) > 0) {
      EXPECT_EQ(std::stoi(line.substr(line.find("mode=") + 5), nullptr, 8) & 077, 0) << line;
    }
}

}  // namespace
}  // namespace kelo::e2e
