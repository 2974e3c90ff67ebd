// What a rich text may cost the generated PHP site, served by PHP 8.2 on
// MariaDB: a value longer than the most a rich text holds is refused as
// posted, its field named, on the add and the update page; a post whose
// change token has expired stores nothing, whatever it holds; a value
// stored before the pages refused such a value shows its beginning, its
// elements nested no deeper than a value's may be; a long value is cleaned
// once and shown again from what the site kept. In Chromium, with the
// form's script and editor: a value longer than the form edits is shown
// read-only and left byte for byte as stored while another field is
// saved; a value the visitor left alone in the editor is never rewritten,
// whatever character references it holds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "page_forms.h"
#include "model/project_model.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

constexpr const char* kTables = R"~(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('editor', 'pw2', 3);
CREATE TABLE pieces (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, title VARCHAR(40) NOT NULL,
  notes MEDIUMTEXT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO pieces (title, notes) VALUES ('Saved by the editor', '<p>plain</p>');
CREATE TABLE touches (n INT NOT NULL);
INSERT INTO touches VALUES (0);
CREATE TRIGGER pieces_touched BEFORE UPDATE ON pieces FOR EACH ROW UPDATE touches SET n = n + 1;
)~";

constexpr std::size_t kMost = 262144;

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

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class RichTextLimitsE2eTest : public ::testing::Test {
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
      m.frmOptions.loginSearchModify.setValue(1);
      m.frmOptions.loginAdd.setValue(1);
    };
    site = generateSite(options);
    ASSERT_TRUE(site);
    base = site->pageBaseName();
    const auto in = logInWithForm(editor, site->url("login.php"), "editor", "pw2");
    ASSERT_EQ(in.status, 302) << in.body;
    for (const auto& c : in.setCookies)
      if (c.rfind("kelo_", 0) == 0) cookie = c.substr(0, c.find(';'));
    ASSERT_FALSE(cookie.empty());
  }

  // save_in_chromium.js on the record's edit form, logged in; its JSON
  // line, or nullopt when there is no Chromium to run.
  std::optional<std::string> saveInChromium(const std::vector<std::string>& arguments) {
    const auto quoted = [](const std::string& text) {
      std::string out = "'";
      for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
      return out + "'";
    };
    std::string command = std::string(KELO_NODE) + " " + KELO_E2E_DIR + "/save_in_chromium.js --url " +
                          quoted(url("_edit_detail.php?key=1&itemNumber=0")) + " --cookie " + quoted(cookie);
    for (const auto& argument : arguments) command += " " + quoted(argument);
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    if (!pipe) return output;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77) return std::nullopt;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    return output;
  }

  // The table's checksum, the row's bytes (as digests: a long value) and
  // the number of UPDATEs run on it.
  std::string checksum() const { return site->query("CHECKSUM TABLE pieces"); }
  std::string row() const { return site->query("SELECT title, LENGTH(notes), MD5(notes) FROM pieces WHERE id = 1"); }
  int touches() const { return std::stoi(site->query("SELECT n FROM touches")); }

  std::string url(const std::string& page) const { return site->url(base + page); }

  // The record's edit form posted with the notes; token: the form's own,
  // or the one given.
  Response saveNotes(const std::string& notes, const std::string& token = "") {
    const auto form = editor.get(url("_edit_detail.php?key=1&itemNumber=0"));
    EXPECT_EQ(form.status, 200) << form.body;
    const std::string action = firstMatch(form.body, R"~(action="([^"]*_edit_update\.php[^"]*)")~");
    const std::string shown = firstMatch(form.body, R"~(name="keloShown" value="([0-9a-f]+)")~");
    const std::string formToken = firstMatch(form.body, R"~(name="keloToken" value="([0-9a-f]+)")~");
    EXPECT_FALSE(action.empty() || formToken.empty()) << form.body;
    return editor.post(site->url(std::regex_replace(action, std::regex("&amp;"), "&")),
                       {{"title", "Saved by the editor"},
                        {"notes", notes},
                        {"keloToken", token.empty() ? formToken : token},
                        {"keloShown", shown}});
  }

  // The add form posted with the notes.
  Response addNotes(const std::string& notes, const std::string& token = "") {
    const auto form = editor.get(url("_add_form.php"));
    EXPECT_EQ(form.status, 200) << form.body;
    const std::string formToken = firstMatch(form.body, R"~(name="keloToken" value="([0-9a-f]+)")~");
    EXPECT_FALSE(formToken.empty()) << form.body;
    return editor.post(url("_add.php"), {{"title", "Added"}, {"notes", notes}, {"keloToken", token.empty() ? formToken : token}});
  }

  std::string table() const { return site->query("SELECT id, title, MD5(notes) FROM pieces ORDER BY id"); }

  std::unique_ptr<Site> site;
  std::string base;
  HttpClient editor;
  std::string cookie;
};

// A value past the most a rich text holds is refused as posted, its field
// named, and nothing is stored; one at the most is stored.
TEST_F(RichTextLimitsE2eTest, ALongerRichTextIsRefusedNamingItsField) {
  const std::string before = table();
  const std::string over = repeated("<p>A <b>bold</b> word</p>", kMost / 25 + 1);
  ASSERT_GT(over.size(), kMost);
  const std::string reason = "notes: too long for rich text, at most 262144 bytes (" + std::to_string(over.size()) + " typed).";
  for (const bool update : {true, false}) {
    SCOPED_TRACE(update ? "update" : "add");
    const Response r = update ? saveNotes(over) : addNotes(over);
    EXPECT_EQ(r.status, 200) << r.body.substr(0, 2000);
    EXPECT_TRUE(contains(htmlDecoded(r.body), reason)) << r.body.substr(0, 4000);
    EXPECT_EQ(table(), before);
  }
  // Within the most as typed, past it once cleaned ("<" written as "&lt;"):
  // refused too, as the pages would show only its beginning.
  const std::string grows(100000, '<');
  EXPECT_TRUE(contains(htmlDecoded(saveNotes(grows).body),
                       "notes: too long for rich text, at most 262144 bytes (100000 typed, 400000 after cleaning)."));
  EXPECT_EQ(table(), before);
  // At the most, it is cleaned and stored as it is.
  const std::string most = repeated("<p>A <b>bold</b> word</p>", kMost / 25);
  EXPECT_EQ(saveNotes(most).status, 302);
  EXPECT_EQ(site->query("SELECT LENGTH(notes), LEFT(notes, 25), RIGHT(notes, 25) FROM pieces WHERE id = 1"),
            std::to_string(most.size()) + "\t<p>A <b>bold</b> word</p>\t<p>A <b>bold</b> word</p>\n");
  expectCleanServerLog(*site);
}

// A post whose change token is not the session's stores nothing, whatever
// its rich text holds, on the update and the add page.
TEST_F(RichTextLimitsE2eTest, AnExpiredFormStoresNothing) {
  const std::string before = table();
  const std::string stale(32, 'a');
  for (const std::string& notes : {std::string("<p>new words</p>"), repeated("<b>", 80000), repeated("<table><tr><td>", 20000)}) {
    SCOPED_TRACE(notes.substr(0, 20));
    const Response updated = saveNotes(notes, stale);
    EXPECT_LT(updated.status, 500) << updated.body.substr(0, 2000);
    EXPECT_NE(updated.status, 302);
    const Response added = addNotes(notes, stale);
    EXPECT_LT(added.status, 500) << added.body.substr(0, 2000);
    // The way back says that what was typed is not kept (the form opens
    // as the record stands, or empty).
    for (const Response* r : {&updated, &added}) {
      EXPECT_TRUE(contains(r->body, "value=\"Open the form again (what you typed is not kept)\"")) << r->body.substr(0, 4000);
      EXPECT_FALSE(contains(r->body, "value=\"Back to the form\""));
    }
    EXPECT_EQ(table(), before);
  }
  expectCleanServerLog(*site);
}

// A value stored before the pages refused a longer one (2 MB of nested
// markup here) shows its beginning and "...", its elements 100 deep at
// most, on the detail page and in the edit form; a table past that depth
// goes with its rows and cells, so the page carries only the kept levels.
TEST_F(RichTextLimitsE2eTest, AValueStoredLongerShowsItsBeginning) {
  struct Stored {
    const char* piece;
    int times;
    std::string shown;
  };
  const std::vector<Stored> values = {
      {"<b>", 700000, repeated("<b>", 100) + repeated("</b>", 100)},
      {"<table><tr><td>", 140000, repeated("<table><tbody><tr><td>", 25) + repeated("</td></tr></tbody></table>", 25)},
  };
  for (const auto& value : values) {
    SCOPED_TRACE(value.piece);
    site->query("UPDATE pieces SET notes = CONCAT('<p>First words</p>', REPEAT('" + std::string(value.piece) + "', " +
                std::to_string(value.times) + ")) WHERE id = 1");
    const Response detail = editor.get(url("_detail.php?key=1"));
    ASSERT_EQ(detail.status, 200);
    EXPECT_TRUE(contains(detail.body, "<p>First words</p>" + value.shown + "&#8230;"));
    // The page around the value, and the value's kept levels.
    EXPECT_LT(detail.body.size(), 32768u);
    const Response form = editor.get(url("_edit_detail.php?key=1&itemNumber=0"));
    ASSERT_EQ(form.status, 200);
    EXPECT_TRUE(contains(form.body, "First words"));
    EXPECT_LT(form.body.size(), 2 * kMost);
  }
  expectCleanServerLog(*site);
}

// A long stored value is cleaned once: the detail page and the edit form
// show it again from the entry the first view kept (never written again),
// exactly as a fresh cleaning shows it; a changed value is cleaned anew.
TEST_F(RichTextLimitsE2eTest, AValueShownAgainIsShownAsKeptAndAnewOnceChanged) {
  namespace fs = std::filesystem;
  const fs::path kept = site->dir().parent_path() / "php" / "clean-cache";
  const auto entries = [&] {
    std::vector<fs::path> found;
    if (fs::is_directory(kept))
      for (const auto& entry : fs::directory_iterator(kept)) found.push_back(entry.path());
    return found;
  };
  const auto inodeOf = [](const fs::path& file) {
    struct stat info {};
    return ::lstat(file.c_str(), &info) == 0 ? info.st_ino : 0;
  };
  // The stored value as the site's cleaner cleans it afresh, from the
  // command line (which keeps nothing).
  const auto freshlyCleaned = [&] {
    const testing::TempDir scratch;
    testing::writeFile(scratch / "value", site->query("SELECT notes FROM pieces WHERE id = 1"));
    const std::string command = "cd '" + scratch.path().string() + "' && KELO_CLEAN_CACHE=off php -r \"require '" +
                                (site->dir() / "kelo_clean.php").string() +
                                "'; echo kelo_clean_html(rtrim(file_get_contents('value'), \\\"\\\\n\\\"));\" >cleaned 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return testing::readFile(scratch / "cleaned");
  };

  site->query("UPDATE pieces SET notes = CONCAT('<p>First words</p>', REPEAT('<table><tr><td>', 30000)) WHERE id = 1");
  const std::string first = freshlyCleaned();
  ASSERT_TRUE(contains(first, "<p>First words</p><table>")) << first.substr(0, 200);
  ASSERT_TRUE(entries().empty());
  const Response detail = editor.get(url("_detail.php?key=1"));
  ASSERT_EQ(detail.status, 200);
  EXPECT_TRUE(contains(detail.body, first));
  ASSERT_EQ(entries().size(), 1u);
  const fs::path entry = entries().front();
  const auto inode = inodeOf(entry);
  const Response again = editor.get(url("_detail.php?key=1"));
  EXPECT_TRUE(contains(again.body, first));
  const Response form = editor.get(url("_edit_detail.php?key=1&itemNumber=0"));
  ASSERT_EQ(form.status, 200);
  // Longer than the form edits: shown read-only, as the detail page shows it.
  EXPECT_TRUE(contains(form.body, first));
  EXPECT_TRUE(contains(form.body, "longer than this form edits: 450018 bytes, left as stored"));
  EXPECT_EQ(entries().size(), 1u);
  EXPECT_EQ(inodeOf(entry), inode) << "the kept entry was written again";

  site->query("UPDATE pieces SET notes = CONCAT('<p>Second words</p>', REPEAT('<b>', 300000)) WHERE id = 1");
  const std::string second = freshlyCleaned();
  const Response changed = editor.get(url("_detail.php?key=1"));
  EXPECT_TRUE(contains(changed.body, second));
  EXPECT_FALSE(contains(changed.body, "First words"));
  EXPECT_EQ(entries().size(), 2u);
  expectCleanServerLog(*site);
}

// A value longer than the form edits (300 KB and 2 MB of it stored before
// the pages refused one) is shown read-only with its size, with no editor
// and no input of its own: another field changed in Chromium is stored and
// the long value stays byte for byte; the form over HTTP posts nothing for
// it either.
TEST_F(RichTextLimitsE2eTest, AValueLongerThanTheFormEditsIsLeftAsStored) {
  if (std::string(KELO_NODE).empty()) GTEST_SKIP() << "no node";
  for (const int times : {12000, 84000}) {
    SCOPED_TRACE(times);
    site->query("UPDATE pieces SET notes = CONCAT('<p>First paragraph</p>', REPEAT('<p>A <b>bold</b> word</p>', " +
                std::to_string(times) + ")) WHERE id = 1");
    const std::size_t length = 22 + 25 * static_cast<std::size_t>(times);
    const std::string note = "longer than this form edits: " + std::to_string(length) + " bytes, left as stored";
    const std::string before = row();
    ASSERT_TRUE(contains(before, "\t" + std::to_string(length) + "\t")) << before;
    const std::string sumBefore = checksum();
    const int touched = touches();

    // Over HTTP: the note, the beginning, and nothing the form posts for it.
    const Response form = editor.get(url("_edit_detail.php?key=1&itemNumber=0"));
    ASSERT_EQ(form.status, 200);
    EXPECT_TRUE(contains(form.body, note)) << form.body.substr(0, 4000);
    EXPECT_TRUE(contains(form.body, "<p>First paragraph</p>"));
    std::string action;
    const Form fields = postedFields(form.body, "edit", action);
    for (const auto& field : fields) EXPECT_EQ(field.first.find("notes"), std::string::npos) << field.first;

    const auto output = saveInChromium(
        {"--set", "title=Renamed " + std::to_string(times),
         "--probe", "[document.forms.edit.elements.notes == null, document.getElementById('_notes_editor') == null, "
                    "document.body.innerText.indexOf('" + note + "') >= 0].join()"});
    if (!output) GTEST_SKIP() << "no Chromium";
    EXPECT_TRUE(contains(*output, "\"probe\":\"true,true,true\"")) << *output;
    EXPECT_TRUE(contains(*output, "\"dialogs\":[]")) << *output;
    EXPECT_TRUE(contains(*output, "key=1")) << *output;
    EXPECT_FALSE(contains(*output, "too long")) << *output;
    const std::string after = row();
    EXPECT_EQ(after, "Renamed " + std::to_string(times) + before.substr(before.find('\t')));
    EXPECT_NE(checksum(), sumBefore);
    EXPECT_EQ(touches(), touched + 1);
  }
  expectCleanServerLog(*site);
}

// The same form posted twice (a double click) beside a rich text longer
// than the form edits, which the form does not post: the second post finds
// every posted value stored and the long value as the form left it, writes
// nothing and says so, never "changed by someone else".
TEST_F(RichTextLimitsE2eTest, AFormPostedTwiceBesideALongValueStoresNothingTheSecondTime) {
  site->query("UPDATE pieces SET notes = CONCAT('<p>First paragraph</p>', REPEAT('<p>A <b>bold</b> word</p>', 12000)) "
              "WHERE id = 1");
  const Response shown = editor.get(url("_edit_detail.php?key=1&itemNumber=0"));
  ASSERT_EQ(shown.status, 200);
  ASSERT_TRUE(contains(shown.body, "longer than this form edits: 300022 bytes, left as stored"));
  std::string action;
  Form fields = postedFields(shown.body, "edit", action);
  setColumn(fields, "title", "Renamed twice");
  const Response first = editor.post(site->url(action), fields);
  ASSERT_EQ(first.status, 302) << first.body.substr(0, 2000);
  EXPECT_FALSE(contains(editor.get(site->url(first.location)).body, "Nothing was stored"));
  const std::string saved = row();
  EXPECT_EQ(saved.substr(0, saved.find('\t')), "Renamed twice");
  const std::string sum = checksum();
  const int touched = touches();
  const Response second = editor.post(site->url(action), fields);
  ASSERT_EQ(second.status, 302) << second.body.substr(0, 2000);
  EXPECT_TRUE(contains(editor.get(site->url(second.location)).body, "Nothing was stored: no field was changed."));
  EXPECT_EQ(row(), saved);
  EXPECT_EQ(checksum(), sum);
  EXPECT_EQ(touches(), touched);
  expectCleanServerLog(*site);
}

// A rich text holding character references the editor spells otherwise
// (stored by SQL, by an import or by another program): saved unchanged in
// Chromium, nothing is written; with another field changed, only that
// field; edited in the editor, the edit is stored.
TEST_F(RichTextLimitsE2eTest, AValueLeftAloneInTheEditorIsNeverRewritten) {
  if (std::string(KELO_NODE).empty()) GTEST_SKIP() << "no node";
  const std::string stored = "<p>na&iuml;ve &#8364;5 &eacute; &quot;q&quot; &#39;s &copy; &amp; &lt;b&gt;</p>";
  const struct {
    const char* what;
    std::vector<std::string> arguments;
    const char* title;   // the title after it
    const char* notes;   // part of the notes after it; none: the stored bytes
    int touched;
  } cases[] = {
      {"saved unchanged", {}, "Saved by the editor", "", 0},
      {"another field changed", {"--set", "title=Renamed"}, "Renamed", "", 1},
      {"the text edited", {"--eval", "document.getElementById('_notes_editarea').firstChild.appendChild(document.createTextNode(' more'))"},
       "Renamed", " more</p>", 1},
  };
  site->query("UPDATE pieces SET notes = '" + stored + "' WHERE id = 1");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string sumBefore = checksum();
    const int touched = touches();
    const auto output = saveInChromium(c.arguments);
    if (!output) GTEST_SKIP() << "no Chromium";
    EXPECT_TRUE(contains(*output, "\"dialogs\":[]")) << *output;
    EXPECT_EQ(contains(*output, "Nothing was stored: no field was changed."), c.touched == 0) << *output;
    EXPECT_EQ(touches(), touched + c.touched);
    EXPECT_EQ(checksum() == sumBefore, c.touched == 0);
    EXPECT_EQ(site->query("SELECT title FROM pieces WHERE id = 1"), std::string(c.title) + "\n");
    const std::string notes = site->query("SELECT notes FROM pieces WHERE id = 1");
    if (*c.notes) {
      EXPECT_TRUE(contains(notes, c.notes)) << notes;
    } else {
      EXPECT_EQ(notes, stored + "\n");
    }
  }
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
