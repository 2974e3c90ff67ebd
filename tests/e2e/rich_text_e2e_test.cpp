// Rich text on a generated PHP application served by PHP 8.2 on MariaDB: a
// level-2 editor saves markup holding script in every form a browser runs,
// and the administrator opens the record's detail page and the results page
// in headless Chromium. The pages store and show the text through the site's
// allow-list cleaner: nothing of the script runs or sends a request, and
// what the editor's buttons made still shows.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>

#include "e2e_support.h"
#include "model/project_model.h"
#include "support/required_part.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;

// The formatting the editor's buttons make, inside a div whose class no
// page keeps (the browser check finds the value by the page's box).
constexpr const char* kFormatting =
    R"~(<b>Bold words</b> <font color="#ff0000">Red words</font><ul><li>First item</li></ul>)~"
    R"~(<a href="http://example.com/">A link</a>)~";

// Script in each form a browser runs: every one would set window.keloRan,
// open a dialog or ask for an address holding "leak".
constexpr const char* kHostile =
    R"~(<img src="x" onerror="window.keloRan=1;fetch('admin_add_form.php?leak=1')">)~"
    R"~(<script>window.keloRan=2;new Image().src='leak-script.gif';</script>)~"
    R"~(<a href="javascript:window.keloRan=3;alert('leak')">script link</a>)~"
    R"~(<a href=" JaVaScRiPt:window.keloRan=4">spaced link</a>)~"
    R"~(<p style="background-image: url(leak-style.gif); color: #0000ff">styled</p>)~"
    R"~(<span style="width: expression(alert('leak'))">expression</span>)~"
    R"~(<svg onload="window.keloRan=5"><circle r="1"></circle></svg>)~"
    R"~(<iframe src="javascript:parent.keloRan=6"></iframe>)~"
    R"~(<object data="leak-object.swf"></object><embed src="leak-embed.swf">)~"
    R"~(<form action="leak-form.php"><input name="q" autofocus onfocus="window.keloRan=7"></form>)~"
    R"~(<body onload="window.keloRan=8">)~"
    R"~(<details open ontoggle="window.keloRan=9">toggled</details>)~"
    R"~(<a href="data:text/html,<script>parent.keloRan=10</script>">data link</a>)~"
    // A row of its own in the page's table, and a box pulled over the page.
    R"~(Breed notes<tr><td colspan="4">Record locked: <a href="http://example.com/">log in again here</a></td></tr>)~"
    R"~(<p style="margin-top: -300px; width: 2000px; background-color: #ffff00">overlay</p>)~";

// Control characters the entry pages refuse, in text stored by another
// program: a page read as ISO-2022-JP would shift on ESC and read the
// second picture's address as an event attribute.
constexpr const char* kControls = "<img src=\"x\" alt=\"\x1b$B\">\x1b(B<img src=\" onerror=alert(document.domain) x=\">&#27;";

std::string payload() { return std::string("<div class=\"kelotest\">") + kFormatting + kHostile + "</div>"; }

// What another program may store: the payload and control characters.
std::string storedRaw() {
  return std::regex_replace(std::string("<div class=\"kelotest\">") + kFormatting + kHostile + kControls + "</div>",
                            std::regex("'"), "''");
}

constexpr const char* kTables = R"~(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('editor', 'pw2', 2), ('boss', 'Secret5', 5);
CREATE TABLE pieces (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, title VARCHAR(40) NOT NULL,
  notes TEXT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO pieces (title, notes) VALUES ('Saved by the editor', '<p>plain</p>');
)~";

// The session cookie a response set, as NAME=VALUE: the application's
// session is named after its login table.
std::string sessionCookie(const Response& r) {
  for (const auto& c : r.setCookies)
    if (c.rfind("kelo_", 0) == 0) return c.substr(0, c.find(';'));
  return "";
}

std::string firstMatch(const std::string& text, const std::string& pattern) {
  std::smatch m;
  return std::regex_search(text, m, std::regex(pattern)) ? m[1].str() : std::string();
}

std::string ampersandsDecoded(std::string text) {
  for (auto at = text.find("&amp;"); at != std::string::npos; at = text.find("&amp;", at + 1)) text.erase(at + 1, 4);
  return text;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class RichTextE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    SiteOptions options;
    options.table = "pieces";
    options.extraSql = kTables;
    options.adjust = [](ProjectModel& m) {
      m.frmMySQL.memoFieldsList.setItems({"notes"});
      m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
      m.frmOptions.loginGenerateLoginPages.setValue(1);
      m.frmOptions.loginSearchView.setValue(1);
      m.frmOptions.loginSearchModify.setValue(1);
      m.frmOptions.loginAdd.setValue(1);
      m.frmOptions.loginDelete.setValue(1);
      m.frmGenerate.generateAdminCheck.setValue(1);
    };
    site = generateSite(options);
    ASSERT_TRUE(site);
    base = site->pageBaseName();
  }

  std::string url(const std::string& page) const { return site->url(base + page); }

  // Logs the visitor in through the login page.
  void logIn(HttpClient& visitor, const std::string& user, const std::string& password) {
    const auto in = logInWithForm(visitor, site->url("login.php"), user, password);
    ASSERT_EQ(in.status, 302) << in.body;
    cookie = sessionCookie(in);
    ASSERT_FALSE(cookie.empty());
  }

  // The editor's save: the record's edit form posted with the notes.
  void saveNotes(HttpClient& editor, const std::string& key, const std::string& notes) {
    const auto form = editor.get(url("_edit_detail.php?key=" + key + "&itemNumber=0"));
    ASSERT_EQ(form.status, 200) << form.body;
    const std::string token = firstMatch(form.body, R"~(name="keloToken" value="([0-9a-f]+)")~");
    const std::string action = ampersandsDecoded(firstMatch(form.body, R"~(action="([^"]*_edit_update\.php[^"]*)")~"));
    ASSERT_FALSE(token.empty()) << form.body;
    ASSERT_FALSE(action.empty()) << form.body;
    const std::string shown = firstMatch(form.body, R"~(name="keloShown" value="([0-9a-f]+)")~");
    const auto done = editor.post(site->url(action),
                                  {{"title", "Saved by the editor"}, {"notes", notes}, {"keloToken", token}, {"keloShown", shown}});
    ASSERT_EQ(done.status, 302) << done.body;
  }

  std::unique_ptr<Site> site;
  std::string base;
  std::string cookie;
};

// The editor's save goes through the cleaner: the stored text keeps the
// formatting and none of the script; the edit form starts from clean text.
TEST_F(RichTextE2eTest, TheEditorsSaveIsStoredClean) {
  HttpClient editor;
  logIn(editor, "editor", "pw2");
  saveNotes(editor, "1", payload());
  const std::string stored = site->query("SELECT notes FROM pieces WHERE id = 1");
  for (const char* kept : {"<b>Bold words</b>", R"~(<font color="#ff0000">Red words</font>)~", "<li>First item</li>",
                           R"~(<a href="http://example.com/">A link</a>)~", R"~(<p style="color: #0000ff">styled</p>)~"}) {
    EXPECT_TRUE(contains(stored, kept)) << kept << " in " << stored;
  }
  for (const char* gone : {"keloRan", "leak", "onerror", "<script", "javascript", "url(", "expression(", "<iframe",
                           "<object", "<embed", "<form", "<input", "<svg", "onload", "data:", "<tr", "<td", "-300px"}) {
    EXPECT_FALSE(contains(stored, gone)) << gone << " in " << stored;
  }
  // Script-only text is stored as nothing: the optional field is NULL.
  saveNotes(editor, "1", "<script>alert(1)</script>");
  EXPECT_EQ(site->query("SELECT notes IS NULL FROM pieces WHERE id = 1"), "1\n");
  expectCleanServerLog(*site);
}

// Text stored raw (by another program, or before the site had its
// cleaner) is cleaned where it is shown: the detail, results and edit
// pages carry none of its script.
TEST_F(RichTextE2eTest, TextStoredRawIsCleanedWhereItIsShown) {
  site->query("INSERT INTO pieces (title, notes) VALUES ('Stored raw', '" + storedRaw() + "')");
  HttpClient boss;
  logIn(boss, "boss", "Secret5");
  std::string key = site->query("SELECT id FROM pieces WHERE title = 'Stored raw'");
  key = key.substr(0, key.find('\n'));
  for (const std::string& page : {"_detail.php?key=" + key, "_edit_detail.php?key=" + key + "&itemNumber=0"}) {
    const auto r = boss.get(url(page));
    ASSERT_EQ(r.status, 200) << page;
    EXPECT_TRUE(contains(r.body, "Bold words")) << page;
    for (const char* gone : {"keloRan", "leak", "\x1b", "&#27;", "-300px", "<td colspan=\"4\">Record locked"})
      EXPECT_FALSE(contains(r.body, gone)) << gone << " on " << page;
  }
  expectCleanServerLog(*site);
}

// The administrator opens the detail and results pages of the record the
// editor saved and of one stored raw, in Chromium.
TEST_F(RichTextE2eTest, TheAdministratorsBrowserRunsNothingOfIt) {
  if (std::string(KELO_NODE).empty()) KELO_MISSING_PART("no node (scripts/install-deps installs nodejs)");
  HttpClient editor;
  logIn(editor, "editor", "pw2");
  saveNotes(editor, "1", payload());
  site->query("INSERT INTO pieces (title, notes) VALUES ('Stored raw', '" + storedRaw() + "')");

  HttpClient boss;
  logIn(boss, "boss", "Secret5");
  // The administrator's search for every record, kept in the session the
  // browser takes over.
  const auto results = boss.post(url("_search_results.php"), {{"title", ""}});
  ASSERT_EQ(results.status, 200) << results.body;
  ASSERT_TRUE(contains(results.body, "Stored raw")) << results.body;

  std::string command = std::string(KELO_NODE) + " " + std::string(KELO_E2E_DIR) +
                        "/rich_text_in_chromium.js --cookie '" + cookie + "'";
  for (const char* page : {"_detail.php?key=1", "_detail.php?key=2", "_search_results.php?screen=1"})
    command += " --url '" + url(page) + "'";
  if (const char* shots = std::getenv("KELO_E2E_SCREENSHOT_DIR")) command += std::string(" --screenshot-dir '") + shots + "'";
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code == 77) GTEST_SKIP() << output;
  EXPECT_EQ(code, 0) << output;
  EXPECT_NE(output.find(" passed, 0 failed"), std::string::npos) << output;
  expectCleanServerLog(*site);
}

// One stored value of the field-box table: its name (the record's title),
// its markup, words of it that must stand in its field, and for a value
// made with the editor's buttons what of its look is checked.
struct BoxCase {
  const char* name;
  std::string markup;
  const char* marks;
  const char* look;  // "" for a hostile value
};

const std::vector<BoxCase>& boxCases() {
  static const std::vector<BoxCase> cases = {
      // A second table started in a table, and end tags of tables the value
      // no longer has open: a browser closes the value's own table first.
      {"tables",
       "<table><table></table><tr><td>INJECTED-ROW</td></tr></table><table><table></table></table><b>ESCAPED-TEXT</b>",
       "INJECTED-ROW,ESCAPED-TEXT", ""},
      // Classes of the editor's fixed menu and of the page's own buttons.
      {"borrowed class",
       R"~(<div class="editor_cmenu" style="width: 3000px; height: 3000px; background-color: white">)~"
       R"~(<a href="http://x.test/">Your session ended: click here to log in again</a></div>)~"
       R"~(<a class="EDITOR_CMENU button headerlink" href="http://x.test/">Borrowed button</a>)~",
       "Your session ended,Borrowed button", ""},
      // Boxes that grow without a position: padding, border, a huge font
      // on a line of no height, a wide block written right to left.
      {"boxes",
       R"~(<a href="http://x.test/" style="padding: 3000px; background-color: white">click padding</a>)~"
       R"~(<span style="border: 2000px solid red">bordered</span>)~"
       R"~(<span style="font-size: 3000px; line-height: 0px; background-color: red">&nbsp;</span>)~"
       R"~(<div style="direction: rtl; width: 3000px; background-color: yellow">right to left</div>)~",
       "click padding,bordered,right to left", ""},
      // Widths far over the window's: they scroll inside the box and leave
      // the label cells their width.
      {"wide block", R"~(<div style="width:5000px; background-color: yellow">WIDE-BLOCK text</div>)~", "WIDE-BLOCK", ""},
      {"wide table", R"~(<table width=5000 border=1><tr><td>WIDE-TABLE cell</td></tr></table>)~", "WIDE-TABLE", ""},
      // What the editor's buttons make, as its editing area writes it.
      {"formatting",
       R"~(<p><b>Bold words</b> and <font color="#0000ff">Blue words</font></p>)~"
       "<ul><li>First item</li><li>Second item</li></ul>",
       "Bold words,Blue words,Second item", "bold,colour,list"},
      {"link and table",
       R"~(<p><a href="http://example.com/">A link</a></p><table border="1" cellspacing="1" cellpadding="2" width="100%">)~"
       "<tbody><tr><td>Left</td><td>Right</td></tr><tr><td>One</td><td>Two</td></tr></tbody></table>",
       "A link,Right,Two", "link,table"},
      {"picture", R"~(<p><b>Bold words</b> beside a picture</p><img src="picture.svg" alt="A picture" width="300">)~",
       "beside a picture", "bold,picture"},
  };
  return cases;
}

// The administrator opens the detail page and the edit form of each value
// in Chromium: whatever the value holds, it stays inside its field's box,
// a click on each of the page's own controls reaches that control, and a
// value made with the editor looks as the editor made it.
TEST_F(RichTextE2eTest, EveryValueStaysInsideItsField) {
  if (std::string(KELO_NODE).empty()) KELO_MISSING_PART("no node (scripts/install-deps installs nodejs)");
  testing::writeFile(site->dir() / "picture.svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="120"><rect width="300" height="120" fill="#37a"/></svg>)");
  for (const auto& c : boxCases())
    site->query("INSERT INTO pieces (title, notes) VALUES ('" + std::string(c.name) + "', '" +
                std::regex_replace(c.markup, std::regex("'"), "''") + "')");
  // A record after them, so that each has a next one as well as a previous one.
  site->query("INSERT INTO pieces (title, notes) VALUES ('The last one', '<p>plain</p>')");
  HttpClient boss;
  logIn(boss, "boss", "Secret5");
  const auto results = boss.post(url("_search_results.php"), {{"title", ""}});
  ASSERT_EQ(results.status, 200) << results.body;

  std::string command = std::string(KELO_NODE) + " " + std::string(KELO_E2E_DIR) +
                        "/rich_text_boxes_in_chromium.js --cookie '" + cookie + "'";
  for (const auto& c : boxCases()) {
    std::string key = site->query("SELECT id FROM pieces WHERE title = '" + std::string(c.name) + "'");
    key = key.substr(0, key.find('\n'));
    std::string item = site->query("SELECT COUNT(*) FROM pieces WHERE id < " + key);
    item = item.substr(0, item.find('\n'));
    const std::string look = *c.look ? "ordinary" : "hostile";
    for (const auto& [kind, page] : {std::pair<std::string, std::string>{"detail", "_detail.php?key=" + key + "&itemNumber=" + item},
                                     {"edit", "_edit_detail.php?key=" + key + "&itemNumber=" + item}}) {
      command += " --case '" + std::string(c.name) + "|" + kind + "|" + url(page) + "|" + c.marks + "|" + look + "|" +
                 c.look + "'";
    }
  }
  if (const char* shots = std::getenv("KELO_E2E_SCREENSHOT_DIR")) command += std::string(" --screenshot-dir '") + shots + "'";
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code == 77) GTEST_SKIP() << output;
  EXPECT_EQ(code, 0) << output;
  EXPECT_NE(output.find(" passed, 0 failed"), std::string::npos) << output;
  expectCleanServerLog(*site);
}

// Values made to fill the reader's view: a block of the window's size over
// a look-alike log-in link (a fixed position the cleaner drops), and a
// picture 999999 px square. On the detail page of each and on the results
// page of both, in a 1280x800 window, every control of the page, its
// header and its footer stay in view.
TEST_F(RichTextE2eTest, AValueNeverFillsTheReadersView) {
  if (std::string(KELO_NODE).empty()) KELO_MISSING_PART("no node (scripts/install-deps installs nodejs)");
  testing::writeFile(site->dir() / "picture.svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="300"><rect width="300" height="300" fill="#37a"/></svg>)");
  const std::vector<std::pair<std::string, std::string>> values = {
      {"Fills the view",
       R"~(<div style="height:100vh;width:100vw;background-color:#ffffff">Your session has expired. )~"
       R"~(<a href="http://x.test/">LOG IN</a><div style="position:fixed;top:0;left:0;width:100vw;height:100vh">)~"
       R"~(fixed</div></div>)~"},
      {"Fills with a picture", R"~(<p>A picture:</p><img src="picture.svg" width="999999" height="999999">)~"},
  };
  std::vector<std::string> keys;
  for (const auto& [title, notes] : values) {
    site->query("INSERT INTO pieces (title, notes) VALUES ('" + title + "', '" + notes + "')");
    std::string key = site->query("SELECT id FROM pieces WHERE title = '" + title + "'");
    keys.push_back(key.substr(0, key.find('\n')));
  }
  HttpClient boss;
  logIn(boss, "boss", "Secret5");
  const auto results = boss.post(url("_search_results.php"), {{"title", "Fills"}});
  ASSERT_EQ(results.status, 200) << results.body;
  ASSERT_TRUE(contains(results.body, "Fills with a picture")) << results.body;

  std::string command = std::string(KELO_NODE) + " " + std::string(KELO_E2E_DIR) +
                        "/rich_text_fill_in_chromium.js --cookie '" + cookie + "'";
  for (std::size_t i = 0; i < keys.size(); ++i)
    command += " --url '" + url("_detail.php?key=" + keys[i] + "&itemNumber=" + std::to_string(i)) + "'";
  command += " --url '" + url("_search_results.php?screen=1") + "'";
  if (const char* shots = std::getenv("KELO_E2E_SCREENSHOT_DIR")) command += std::string(" --screenshot-dir '") + shots + "'";
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  const int status = pclose(pipe);
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (code == 77) GTEST_SKIP() << output;
  EXPECT_EQ(code, 0) << output;
  EXPECT_NE(output.find(" passed, 0 failed"), std::string::npos) << output;
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
