// kelogen --publish of an ASP site to the host that runs it: IIS's FTP
// service (here the loopback server answering as it does: SYST "215
// Windows_NT", no SITE CHMOD, plain FTP). The pages that go are those of
// the language the folder holds, or --language names; a page the site lacks
// is refused by name before anything is sent.
#include <algorithm>
#include <set>

#include "publish_example.h"

namespace kelo::e2e {
namespace {

using namespace publishing;

class PublishToHosts : public PublishProject {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    KELO_REQUIRE_FTP(testing::ftpServerEnv());
    makeProject();
  }
  std::pair<int, std::string> generateAs(const std::string& language) {
    return run(kelogen() + " --generate " + shellQuoted(project) + " --out " + shellQuoted((dir / "site").string()) +
               " --language " + language + " 2>&1");
  }
  // kelogen --publish with `extra` options, standard error joined.
  std::pair<int, std::string> publishJoined(const std::string& extra = {}) {
    return run("env -u CURL_CA_BUNDLE -u SSL_CERT_FILE -u SSL_CERT_DIR " + kelogen() + " --publish " +
               shellQuoted(project) + " --out " + shellQuoted((dir / "site").string()) + " --password-file " +
               shellQuoted((dir / "ftp-password").string()) + " " + extra + " 2>&1");
  }
  static std::vector<std::string> sentLines(const std::string& out) {
    std::vector<std::string> sent;
    for (const auto& line : lines(out))
      if (line.rfind("/", 0) == 0) sent.push_back(line);
    return sent;
  }
  // The site's files in the output folder, for the server (not the notes
  // for the user nor the folder's record of its pages).
  std::set<std::string> siteFiles() const {
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir / "site"))
      if (entry.is_regular_file() && !entry.path().filename().string().starts_with(".kelo_page_owners") &&
          !entry.path().string().ends_with("_readme.txt"))
        files.insert(fs::relative(entry.path(), dir / "site").string());
    return files;
  }
};

// The whole ASP site, its connection include too, reaches an IIS host byte
// for byte: the include goes under its side name and is renamed into place
// with no mode asked for, and the run says once what guards it there. The
// project's line says PHP, as the guide's projects do: the folder's pages
// are ASP ones, and those go.
TEST_F(PublishToHosts, AnIisHostGetsTheWholeAspSite) {
  const auto [generated, written] = generateAs("asp");
  ASSERT_EQ(generated, 0) << written;
  OwnServer own("KELO_FTP_IIS=1");
  ASSERT_TRUE(own.env);
  pointAt(own.env->address(), own.env->user, own.env->password, "", "dogs");
  const fs::path remote = fs::path(own.env->root) / "dogs";

  const auto [status, out] = publishJoined();
  ASSERT_EQ(status, 0) << out;
  const auto files = siteFiles();
  EXPECT_EQ(sentLines(out).size(), files.size()) << out;
  for (const auto& file : files) EXPECT_TRUE(bytes(remote / file) == bytes(dir / "site" / file)) << file;
  for (const char* page : {"dogs_search_form.asp", "dogs_detail.asp", "dogs_connect.asp", "kelo_order.asp"})
    EXPECT_TRUE(fs::exists(remote / page)) << page;
  EXPECT_FALSE(fs::exists(remote / "dogs_search_form.php"));
  for (const auto& entry : fs::recursive_directory_iterator(remote))
    EXPECT_EQ(entry.path().filename().string().rfind("kelo_part_", 0), std::string::npos) << entry.path();
  const auto windows = linesWith(out, "the server is Windows");
  ASSERT_EQ(windows.size(), 1u) << out;
  EXPECT_EQ(windows[0].rfind("kelogen: /dogs/dogs_connect.asp holds the database password", 0), 0u) << windows[0];
  EXPECT_NE(windows[0].find("the site folder's permissions guard it"), std::string::npos) << windows[0];
  EXPECT_EQ(linesWith(out, "Plain FTP").size(), 1u) << out;
  const std::string log = own.log();
  EXPECT_FALSE(linesWith(log, ": SYST").empty()) << log;
  EXPECT_TRUE(linesWith(log, "SITE CHMOD").empty()) << log;
  EXPECT_FALSE(linesWith(log, "RNTO /dogs/dogs_connect.asp").empty()) << log;
  EXPECT_EQ(out.find(own.env->password), std::string::npos);
}

// IIS renames onto no existing name ("550 Cannot create a file when that
// file already exists."). A second publish after two pages changed sends
// each of them once, under its side name, deletes the live page and renames
// the side file into place: no upload goes to a live name (the marker file
// ftp.log neither), and a connection dropped
// in a changed page leaves the old page whole, the rerun the new one. The
// same on a server that refuses such renames without saying it is Windows.
TEST_F(PublishToHosts, AnIisHostsSecondPublishReplacesChangedPagesWhole) {
  const auto [generated, written] = generateAs("asp");
  ASSERT_EQ(generated, 0) << written;
  const std::string pristine = bytes(dir / "site" / "dogs_menu.asp");
  for (const char* server : {"KELO_FTP_IIS=1", "KELO_FTP_NO_REPLACE=1"}) {
    SCOPED_TRACE(server);
    fs::remove(fs::path(project).replace_extension(".published"));
    testing::writeFile(dir / "site" / "dogs_menu.asp", pristine);
    // The second upload of dogs_menu.asp that carries data is dropped halfway.
    OwnServer own(std::string(server) + " KELO_FTP_DROP_IN=dogs_menu.asp:2");
    ASSERT_TRUE(own.env);
    pointAt(own.env->address(), own.env->user, own.env->password, "", "dogs");
    const fs::path remote = fs::path(own.env->root) / "dogs";
    const fs::path site = dir / "site";
    const auto [first, firstOut] = publishJoined();
    ASSERT_EQ(first, 0) << firstOut;

    // Each page grows past the size of one piece of an upload.
    const std::string oldMenu = bytes(site / "dogs_menu.asp");
    for (const char* page : {"dogs_detail.asp", "dogs_search_form.asp"})
      testing::writeFile(site / page, bytes(site / page) + "<% ' " + std::string(100000, 'x') + " %>\n");
    const std::size_t before = lines(own.log()).size();
    const auto [second, secondOut] = publishJoined();
    ASSERT_EQ(second, 0) << secondOut;
    auto sent = sentLines(secondOut);
    std::sort(sent.begin(), sent.end());
    EXPECT_EQ(sent, (std::vector<std::string>{"/dogs/dogs_detail.asp", "/dogs/dogs_search_form.asp"})) << secondOut;
    for (const auto& file : siteFiles()) EXPECT_TRUE(bytes(remote / file) == bytes(site / file)) << file;
    // The second run's uploads (the marker file aside), and its deletions.
    const auto log = lines(own.log());
    std::vector<std::string> stores, deleted;
    for (std::size_t i = before; i < log.size(); ++i) {
      const std::string name = log[i].substr(log[i].rfind('/') + 1);
      // The marker file goes as every file does, under its side name.
      if (name == "ftp.log" || name == "kelo_part_ftp.log") continue;
      if (log[i].find(": STOR ") != std::string::npos) stores.push_back(name);
      if (log[i].find(": DELE ") != std::string::npos) deleted.push_back(name);
    }
    std::sort(stores.begin(), stores.end());
    std::sort(deleted.begin(), deleted.end());
    EXPECT_EQ(stores, (std::vector<std::string>{"kelo_part_dogs_detail.asp", "kelo_part_dogs_search_form.asp"}));
    EXPECT_EQ(deleted, (std::vector<std::string>{"dogs_detail.asp", "dogs_search_form.asp"}));

    // A drop in a changed page: the live page is the old one, whole.
    testing::writeFile(site / "dogs_menu.asp", oldMenu + "<% ' " + std::string(100000, 'y') + " %>\n");
    const auto [dropped, droppedOut] = publishJoined();
    EXPECT_NE(dropped, 0) << droppedOut;
    ASSERT_FALSE(linesWith(own.log(), "dropped in").empty()) << own.log();
    // What the drop left undone names each folder as a folder, once.
    for (const char* folder : {"images", "dogs"}) {
      for (const auto& line : lines(droppedOut)) EXPECT_NE(line.substr(0, line.find('\r')), folder) << droppedOut;
      EXPECT_LE(linesWith(droppedOut, std::string("folder ") + folder).size(), 1u) << droppedOut;
    }
    EXPECT_EQ(droppedOut.find("Would you like"), std::string::npos) << droppedOut;
    EXPECT_TRUE(bytes(remote / "dogs_menu.asp") == oldMenu);
    const auto [rerun, rerunOut] = publishJoined();
    ASSERT_EQ(rerun, 0) << rerunOut;
    EXPECT_EQ(sentLines(rerunOut), std::vector<std::string>{"/dogs/dogs_menu.asp"}) << rerunOut;
    EXPECT_TRUE(bytes(remote / "dogs_menu.asp") == bytes(site / "dogs_menu.asp"));
    for (const auto& entry : fs::recursive_directory_iterator(remote))
      EXPECT_EQ(entry.path().filename().string().rfind("kelo_part_", 0), std::string::npos) << entry.path();
    // Over every run, no upload went to a live name.
    for (const auto& line : linesWith(own.log(), ": STOR ")) EXPECT_NE(line.find("/kelo_part_"), std::string::npos) << line;
    for (const auto& line : linesWith(own.log(), ": APPE ")) EXPECT_NE(line.find("/kelo_part_"), std::string::npos) << line;
  }
}

// An IIS host whose web server holds a page open refuses to delete it ("550
// The process cannot access the file because it is being used by another
// process."): that page is not replaced in the run (its side file goes, the
// live page stays whole), no upload goes to a live name, the other changed
// pages go, and the run ends not 0 naming the page and the server's words.
// The rerun, once the host lets go, replaces it; every file byte for byte.
TEST_F(PublishToHosts, AnIisHostHoldingAPageOpenKeepsItWholeAndTheRerunReplacesIt) {
  const auto [generated, written] = generateAs("asp");
  ASSERT_EQ(generated, 0) << written;
  OwnServer own("KELO_FTP_IIS=1 KELO_FTP_IN_USE=dogs_menu.asp");
  ASSERT_TRUE(own.env);
  pointAt(own.env->address(), own.env->user, own.env->password, "", "dogs");
  const fs::path remote = fs::path(own.env->root) / "dogs";
  const fs::path site = dir / "site";
  const auto [first, firstOut] = publishJoined();
  ASSERT_EQ(first, 0) << firstOut;

  const std::string oldMenu = bytes(site / "dogs_menu.asp");
  for (const char* page : {"dogs_menu.asp", "dogs_detail.asp", "dogs_search_form.asp"})
    testing::writeFile(site / page, bytes(site / page) + "<% ' changed %>\n");
  const std::size_t before = lines(own.log()).size();
  const auto [held, heldOut] = publishJoined();
  EXPECT_EQ(held, 1) << heldOut;
  ASSERT_FALSE(linesWith(own.log(), "refused to delete").empty()) << own.log();
  auto sent = sentLines(heldOut);
  std::sort(sent.begin(), sent.end());
  EXPECT_EQ(sent, (std::vector<std::string>{"/dogs/dogs_detail.asp", "/dogs/dogs_search_form.asp"})) << heldOut;
  EXPECT_TRUE(bytes(remote / "dogs_menu.asp") == oldMenu);
  for (const char* page : {"dogs_detail.asp", "dogs_search_form.asp"})
    EXPECT_TRUE(bytes(remote / page) == bytes(site / page)) << page;
  const auto named = linesWith(heldOut, "/dogs/dogs_menu.asp was not replaced");
  ASSERT_FALSE(named.empty()) << heldOut;
  EXPECT_NE(named[0].find("The process cannot access the file because it is being used by another process."),
            std::string::npos)
      << heldOut;
  EXPECT_NE(heldOut.find("not sent or not completed:\n  dogs_menu.asp\n"), std::string::npos) << heldOut;
  for (const auto& entry : fs::recursive_directory_iterator(remote))
    EXPECT_EQ(entry.path().filename().string().rfind("kelo_part_", 0), std::string::npos) << entry.path();
  // That run's uploads all went under side names, after the refusal too.
  const auto log = lines(own.log());
  for (std::size_t i = before; i < log.size(); ++i) {
    if (log[i].find(": STOR ") != std::string::npos || log[i].find(": APPE ") != std::string::npos) {
      EXPECT_NE(log[i].find("/kelo_part_"), std::string::npos) << log[i];
    }
  }

  const auto [rerun, rerunOut] = publishJoined();
  ASSERT_EQ(rerun, 0) << rerunOut;
  EXPECT_EQ(sentLines(rerunOut), std::vector<std::string>{"/dogs/dogs_menu.asp"}) << rerunOut;
  for (const auto& file : siteFiles()) EXPECT_TRUE(bytes(remote / file) == bytes(site / file)) << file;
  for (const auto& line : linesWith(own.log(), ": STOR ")) EXPECT_NE(line.find("/kelo_part_"), std::string::npos) << line;
}

// One project's PHP and ASP sites published to one folder: the record of
// what was sent keeps each language's files apart, so publishing one
// language leaves the other's entries, and a republish of either sends
// only what changed.
TEST_F(PublishToHosts, BothLanguagesPublishedToOneFolderSendOnlyWhatChanged) {
  for (const char* language : {"php", "asp"}) {
    const auto [generated, written] = generateAs(language);
    ASSERT_EQ(generated, 0) << written;
  }
  OwnServer own;
  ASSERT_TRUE(own.env);
  pointAt(own.env->address(), own.env->user, own.env->password, "", "dogs");
  for (const char* language : {"php", "asp"}) {
    const auto [status, out] = publishJoined(std::string("--language ") + language);
    ASSERT_EQ(status, 0) << out;
    EXPECT_GT(sentLines(out).size(), 10u) << out;
  }
  testing::writeFile(dir / "site" / "dogs_menu.asp", bytes(dir / "site" / "dogs_menu.asp") + "<% ' changed %>\n");
  for (const auto& [language, expected] :
       {std::pair<std::string, std::vector<std::string>>{"php", {}}, {"asp", {"/dogs/dogs_menu.asp"}},
        {"php", {}}, {"asp", {}}}) {
    SCOPED_TRACE(language);
    const auto [status, out] = publishJoined("--language " + language);
    ASSERT_EQ(status, 0) << out;
    EXPECT_EQ(sentLines(out), expected) << out;
  }
}

// Which pages go: --language names them; without it the folder's do, and
// where both languages' are there the project's line decides, said. A page
// the site needs that the folder lacks stops the run before the log-on,
// named; a language that is no language is a usage error.
TEST_F(PublishToHosts, ThePagesOfTheFoldersLanguageGoAndAMissingPageIsRefusedByName) {
  OwnServer own;
  ASSERT_TRUE(own.env);
  pointAt(own.env->address(), own.env->user, own.env->password, "", "dogs");
  const fs::path remote = fs::path(own.env->root) / "dogs";
  auto sentWith = [&](const std::string& extension, const std::vector<std::string>& sent) {
    std::size_t count = 0;
    for (const auto& line : sent) count += line.ends_with(extension);
    return count;
  };

  const auto [asp, aspOut] = generateAs("asp");
  ASSERT_EQ(asp, 0) << aspOut;
  // A page of the site gone from the folder: refused by name, nothing sent.
  fs::rename(dir / "site" / "dogs_detail.asp", dir / "detail.asp");
  const auto [missing, said] = publishJoined();
  EXPECT_EQ(missing, 1) << said;
  EXPECT_NE(said.find("lacks a page of its ASP site: dogs_detail.asp;"), std::string::npos) << said;
  EXPECT_TRUE(linesWith(own.log(), ": USER").empty()) << own.log();
  fs::rename(dir / "detail.asp", dir / "site" / "dogs_detail.asp");
  // PHP pages asked for, where only ASP ones are: each PHP page is named.
  const auto [php, phpSaid] = publishJoined("--language php");
  EXPECT_EQ(php, 1) << phpSaid;
  for (const char* page : {"dogs_search_form.php", "dogs_detail.php", "dogs_connect.php"})
    EXPECT_NE(phpSaid.find(page), std::string::npos) << page << "\n" << phpSaid;
  const auto [wrong, usage] = publishJoined("--language perl");
  EXPECT_EQ(wrong, 2) << usage;
  EXPECT_NE(usage.find("kelogen: --language takes php or asp, not perl"), std::string::npos) << usage;

  const auto [whole, aspSent] = publishJoined();
  ASSERT_EQ(whole, 0) << aspSent;
  EXPECT_GT(sentWith(".asp", sentLines(aspSent)), 10u) << aspSent;
  EXPECT_EQ(sentWith(".php", sentLines(aspSent)), 0u) << aspSent;

  // Both languages' pages in the folder: the project's line (PHP) decides,
  // and the run says so; --language asp sends the others.
  const auto [both, bothOut] = generateAs("php");
  ASSERT_EQ(both, 0) << bothOut;
  const auto [byLine, phpSent] = publishJoined();
  ASSERT_EQ(byLine, 0) << phpSent;
  EXPECT_NE(phpSent.find("holds both PHP and ASP pages of this project; the PHP pages go, as its language line "
                         "says (--language asp sends the others)"),
            std::string::npos)
      << phpSent;
  EXPECT_GT(sentWith(".php", sentLines(phpSent)), 10u) << phpSent;
  EXPECT_EQ(sentWith(".asp", sentLines(phpSent)), 0u) << phpSent;
  EXPECT_TRUE(bytes(remote / "dogs_search_form.php") == bytes(dir / "site" / "dogs_search_form.php"));
  const auto [named, again] = publishJoined("--language asp");
  ASSERT_EQ(named, 0) << again;
  EXPECT_EQ(again.find("holds both"), std::string::npos) << again;
}

// A folder holding both languages' sites sends the chosen language's files
// only: the ASP run no .php file (kelo_*.php included), the PHP run no .asp
// file, each whole.
TEST_F(PublishToHosts, AFolderOfBothLanguagesSendsTheChosenLanguagesFilesOnly) {
  for (const char* language : {"php", "asp"}) {
    const auto [generated, written] = generateAs(language);
    ASSERT_EQ(generated, 0) << written;
  }
  for (const std::string language : {"asp", "php"}) {
    SCOPED_TRACE(language);
    OwnServer own;
    ASSERT_TRUE(own.env);
    pointAt(own.env->address(), own.env->user, own.env->password, "", "dogs");
    const fs::path remote = fs::path(own.env->root) / "dogs";
    const auto [status, out] = publishJoined("--language " + language + " --all");
    ASSERT_EQ(status, 0) << out;
    const std::string other = language == "asp" ? ".php" : ".asp";
    std::size_t sent = 0;
    for (const auto& entry : fs::recursive_directory_iterator(remote)) {
      const std::string name = entry.path().filename().string();
      EXPECT_FALSE(name.ends_with(other)) << name;
      if (name.ends_with("." + language)) {
        ++sent;
        EXPECT_TRUE(bytes(entry.path()) == bytes(dir / "site" / fs::relative(entry.path(), remote))) << name;
      }
    }
    EXPECT_GT(sent, 10u);
    EXPECT_TRUE(fs::exists(remote / ("kelo_order." + language)));
    EXPECT_TRUE(fs::exists(remote / ("dogs_connect." + language)));
  }
}

// A shared file the pages require (kelo_page.php), or an include a page
// names, missing from the folder: the run is refused before the log-on,
// naming the file, a page that needs it and the command that writes it.
TEST_F(PublishToHosts, AFolderMissingAFileItsPagesIncludeIsRefusedBeforeAnyPageGoes) {
  const auto [generated, written] = generateAs("php");
  ASSERT_EQ(generated, 0) << written;
  OwnServer own;
  ASSERT_TRUE(own.env);
  pointAt(own.env->address(), own.env->user, own.env->password, "", "dogs");
  const fs::path site = dir / "site";
  for (const char* shared : {"kelo_page.php", "dogs_header.inc", "dogs_styles.css"}) {
    SCOPED_TRACE(shared);
    fs::rename(site / shared, dir / "aside");
    const auto [status, out] = publishJoined();
    fs::rename(dir / "aside", site / shared);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(std::string("lacks a file its pages include: ") + shared + " ("), std::string::npos) << out;
    EXPECT_NE(out.find("kelogen --generate " + project + " --out " + site.string() + " --language php"),
              std::string::npos)
        << out;
    EXPECT_TRUE(sentLines(out).empty()) << out;
    EXPECT_TRUE(linesWith(own.log(), ": USER").empty()) << own.log();
  }
  const auto [whole, out] = publishJoined();
  EXPECT_EQ(whole, 0) << out;
}

}  // namespace
}  // namespace kelo::e2e
