// A generated PHP site as an attacker or another local user meets it: a
// rich-text cache folder someone else made first, a page asked for with
// extra path, a related frame asked for a non-number, a forged wait and a
// rich text far past its limit. Each costs the site nothing it needs and
// leaves no visitor going round in circles.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;

constexpr const char* kTables = R"~(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('editor', 'pw2', 3);
CREATE TABLE pieces (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, title VARCHAR(40) NOT NULL,
  notes MEDIUMTEXT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO pieces (title, notes) VALUES ('Saved by the editor', '<p>plain</p>');
)~";

std::string repeated(const std::string& piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

std::string firstMatch(const std::string& text, const std::string& pattern) {
  std::smatch m;
  return std::regex_search(text, m, std::regex(pattern)) ? m[1].str() : std::string();
}

std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// What PHP's sha1 gives for the text (the cleaner names its default folder
// by the site folder's).
std::string sha1Of(const std::string& text) {
  const std::string command = "php -r 'echo sha1($argv[1]);' '" + text + "'";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[128];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  pclose(pipe);
  return out;
}

class SiteUnderAttackE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    ::chmod(temp_.path().c_str(), 0755);
    SiteOptions options;
    options.table = "pieces";
    options.extraSql = kTables;
    // The cleaner's default cache folder, in a temporary folder of the test's.
    options.serverEnv.emplace_back("KELO_PHP_TMPDIR", temp_.path().string());
    options.adjust = [](ProjectModel& m) {
      m.frmMySQL.memoFieldsList.setItems({"notes"});
      m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
      m.frmOptions.loginGenerateLoginPages.setValue(1);
      m.frmOptions.loginSearchModify.setValue(1);
      m.frmOptions.loginAdd.setValue(1);
    };
    site = generateSite(options);
    ASSERT_TRUE(site);
    base = site->pageBaseName();
    const auto in = logInWithForm(editor, site->url("login.php"), "editor", "pw2");
    ASSERT_EQ(in.status, 302) << in.body;
  }

  std::string url(const std::string& page) const { return site->url(base + page); }

  testing::TempDir temp_;
  std::unique_ptr<Site> site;
  std::string base;
  HttpClient editor;
};

// Another user made the cleaner's default folder first, and hundreds of
// decoys beside it (of the name the site's own folder takes, open to
// others, and of any other): the site says so once in PHP's log and keeps
// what it cleaned in a folder of its own beside it, under a name no one
// could guess, from which the second view is shown.
TEST_F(SiteUnderAttackE2eTest, ACacheFolderTakenByAnotherUserLeavesTheSiteItsOwn) {
  const std::string name = "kelo-clean-" + sha1Of(fs::canonical(site->dir()).string()).substr(0, 16);
  const fs::path taken = temp_.path() / name;
  ASSERT_TRUE(fs::create_directory(taken));
  ASSERT_EQ(::chmod(taken.c_str(), 0700), 0);
  // Another user's: nobody's when the test runs as root, else one open to others.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(taken.c_str(), 65534, 65534), 0);
  } else {
    ASSERT_EQ(::chmod(taken.c_str(), 0777), 0);
  }
  std::vector<fs::path> decoys;
  for (int i = 0; i < 256; ++i) {
    char hex[33];
    std::snprintf(hex, sizeof hex, "%032x", i);
    for (const std::string& tail : {"-y" + std::to_string(i), "-" + std::string(hex)}) {
      decoys.push_back(temp_.path() / (name + tail));
      ASSERT_TRUE(fs::create_directory(decoys.back()));
      ASSERT_EQ(::chmod(decoys.back().c_str(), 0777), 0);
    }
  }
  const auto ownFolders = [&] {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(temp_.path())) {
      const std::string file = entry.path().filename().string();
      struct stat info {};
      if (std::regex_match(file, std::regex(name + "-[0-9a-f]{32}")) && ::lstat(entry.path().c_str(), &info) == 0 &&
          (info.st_mode & 0077) == 0)
        found.push_back(entry.path());
    }
    return found;
  };
  site->query("UPDATE pieces SET notes = CONCAT('<p>First words</p>', REPEAT('<table><tr><td>', 3000)) WHERE id = 1");
  const Response first = editor.get(url("_detail.php?key=1"));
  ASSERT_EQ(first.status, 200);
  ASSERT_TRUE(contains(first.body, "<p>First words</p><table>"));
  const auto folders = ownFolders();
  ASSERT_EQ(folders.size(), 1u);
  struct stat info {};
  ASSERT_EQ(::lstat(folders[0].c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(info.st_uid, ::geteuid());
  std::vector<fs::path> entries;
  for (const auto& entry : fs::directory_iterator(folders[0])) entries.push_back(entry.path());
  ASSERT_EQ(entries.size(), 1u);
  struct stat kept {};
  ASSERT_EQ(::lstat(entries[0].c_str(), &kept), 0);

  const Response second = editor.get(url("_detail.php?key=1"));
  EXPECT_TRUE(contains(second.body, "<p>First words</p><table>"));
  EXPECT_EQ(ownFolders(), folders);
  struct stat again {};
  ASSERT_EQ(::lstat(entries[0].c_str(), &again), 0);
  EXPECT_EQ(again.st_ino, kept.st_ino) << "the second view cleaned the value again";
  EXPECT_EQ(countOf(site->serverLog(), "is not this site's own"), 1u) << site->serverLog();
  EXPECT_TRUE(fs::is_empty(taken));
  for (const auto& decoy : decoys) EXPECT_TRUE(fs::is_empty(decoy)) << decoy;
  expectCleanServerLog(*site);
}

// A page asked for with extra path after its name answers one redirect to
// the log-in form, whatever the extra path (never one the browser resolves
// under it, back to the same page); and a related frame asked for a value
// that is not a number by a number column says so in the frame, leaving
// the visitor's search form as it was.
TEST_F(SiteUnderAttackE2eTest, ExtraPathAndFrameRefusalsEndWhereTheyStand) {
  for (const std::string extra : {"/extra", "/a/b/", "/login_form.php"}) {
    SCOPED_TRACE(extra);
    HttpClient stranger;
    const Response r = stranger.get(url("_edit_detail.php" + extra + "?key=1&itemNumber=0"));
    ASSERT_EQ(r.status, 302);
    EXPECT_EQ(r.location, "/login_form.php");
    const Response form = stranger.get(site->url(r.location.substr(1)));
    EXPECT_EQ(form.status, 200);
    EXPECT_TRUE(contains(form.body, "name=\"password\"")) << form.body.substr(0, 2000);
  }
  // Without extra path the redirect is as it always was.
  HttpClient stranger;
  EXPECT_EQ(stranger.get(url("_edit_detail.php?key=1&itemNumber=0")).location, "login_form.php");

  const Response frame = editor.get(url("_search_results.php?keloRelated=id&keloValue=3abc&keloIfr=1"));
  EXPECT_EQ(frame.status, 200) << frame.location;
  EXPECT_TRUE(contains(frame.body, "id: the value asked for is not a number.")) << frame.body.substr(0, 3000);
  EXPECT_FALSE(contains(frame.body, "Saved by the editor"));
  const Response search = editor.get(url("_search_form.php"));
  EXPECT_EQ(search.status, 200);
  EXPECT_FALSE(contains(search.body, "not a number"));
  expectCleanServerLog(*site);
}

// The wait a refused log-in is told comes from the check: a number of seven
// digits or more in the address is none, and the plain note is shown.
TEST_F(SiteUnderAttackE2eTest, TheWaitMessageShowsOnlyAWaitTheCheckCouldGive) {
  HttpClient stranger;
  const Response told = stranger.get(site->url("login_invalid.php?wait=42"));
  EXPECT_TRUE(contains(told.body, "Please try again in 42 seconds.")) << told.body;
  for (const std::string wait : {"99999999999999999999", "1000000"}) {
    const Response forged = stranger.get(site->url("login_invalid.php?wait=" + wait));
    EXPECT_EQ(forged.status, 200);
    EXPECT_FALSE(contains(forged.body, "try again in")) << forged.body;
    EXPECT_FALSE(contains(forged.body, "9223372036854775807"));
  }
}

// A rich text of 7 MB, refused for its length, goes back to the form only
// up to the most a rich text holds, with a note: the answer stays under
// 1 MB, and the form it goes back to shows that beginning.
TEST_F(SiteUnderAttackE2eTest, ARefusedLongValueGoesBackOnlyUpToItsLimit) {
  const std::string notes = repeated("<table><tr><td>", 466000);
  const std::string stored = site->query("SELECT notes FROM pieces WHERE id = 1");
  const auto form = editor.get(url("_edit_detail.php?key=1&itemNumber=0"));
  ASSERT_EQ(form.status, 200);
  const std::string action = firstMatch(form.body, R"~(action="([^"]*_edit_update\.php[^"]*)")~");
  const std::string shown = firstMatch(form.body, R"~(name="keloShown" value="([0-9a-f]+)")~");
  const std::string token = firstMatch(form.body, R"~(name="keloToken" value="([0-9a-f]+)")~");
  // Posted as a file upload's form is, each value at its own size (7 MB).
  const Response refused = editor.postMultipart(site->url(std::regex_replace(action, std::regex("&amp;"), "&")),
                                       {{"title", "Saved by the editor"}, {"notes", notes}, {"keloToken", token},
                                        {"keloShown", shown}});
  EXPECT_EQ(refused.status, 200);
  EXPECT_TRUE(contains(refused.body, "too long for rich text")) << refused.body.substr(0, 2000);
  EXPECT_LT(refused.body.size(), 1000000u);
  EXPECT_TRUE(contains(refused.body, "goes back to the form cut to its first 262144 characters (6990000 typed): the rest "
                                    "was not kept."));
  std::string back;
  const Form carried = postedFields(refused.body, "keloBack", back);
  EXPECT_EQ(posted(carried, "notes"), notes.substr(0, 262144));
  EXPECT_EQ(posted(carried, "title"), "Saved by the editor");
  EXPECT_EQ(site->query("SELECT notes FROM pieces WHERE id = 1"), stored);
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
