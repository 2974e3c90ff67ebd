// A rich-text memo that also has a drop-down, on PHP 8.2 and MariaDB: the
// forms give it the drop-down, and the pages show it through the site's
// cleaner as markup; its save is cleaned and capped as the editor's is, on
// the add and the update page, whatever a client posts in place of an
// item of the list. A plain item of the list is stored as it stands.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

constexpr const char* kTables = R"~(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('editor', 'pw2', 3);
CREATE TABLE snippets (code MEDIUMTEXT NOT NULL, said VARCHAR(40) NOT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO snippets VALUES ('<b>Bold</b> choice', 'bold'), ('Plain choice', 'plain');
CREATE TABLE pieces (id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, title VARCHAR(40) NOT NULL,
  notes MEDIUMTEXT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO pieces (title, notes) VALUES ('Saved by the editor', 'Plain choice');
)~";

constexpr std::size_t kMost = 262144;
constexpr const char* kHostile =
    R"~(<b onclick="keloRan=1">Bold</b><script>keloRan=1</script><a href="javascript:keloRan=1">link</a>)~";

std::string firstMatch(const std::string& text, const std::string& pattern) {
  std::smatch m;
  return std::regex_search(text, m, std::regex(pattern)) ? m[1].str() : std::string();
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class RichTextDropDownE2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KELO_REQUIRE_E2E();
    SiteOptions options;
    options.table = "pieces";
    options.extraSql = kTables;
    options.adjust = [](ProjectModel& m) {
      m.frmMySQL.memoFieldsList.setItems({"notes"});
      m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
      m.frmDropDown.selectedDropDownList.setItems({"notes,snippets,code,said"});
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

  // The record's edit form posted with the notes.
  Response saveNotes(const std::string& notes) {
    const auto form = editor.get(url("_edit_detail.php?key=1&itemNumber=0"));
    EXPECT_EQ(form.status, 200) << form.body;
    // The forms give the field its drop-down, not the editor.
    EXPECT_TRUE(contains(form.body, "<select")) << form.body;
    EXPECT_FALSE(contains(form.body, "editor_generate('notes')")) << form.body;
    const std::string action = firstMatch(form.body, R"~(action="([^"]*_edit_update\.php[^"]*)")~");
    const std::string shown = firstMatch(form.body, R"~(name="keloShown" value="([0-9a-f]+)")~");
    const std::string token = firstMatch(form.body, R"~(name="keloToken" value="([0-9a-f]+)")~");
    EXPECT_FALSE(action.empty() || token.empty()) << form.body;
    return editor.post(site->url(std::regex_replace(action, std::regex("&amp;"), "&")),
                       {{"title", "Saved by the editor"}, {"notes", notes}, {"keloToken", token}, {"keloShown", shown}});
  }

  // The add form posted with the notes.
  Response addNotes(const std::string& notes) {
    const auto form = editor.get(url("_add_form.php"));
    EXPECT_EQ(form.status, 200) << form.body;
    const std::string token = firstMatch(form.body, R"~(name="keloToken" value="([0-9a-f]+)")~");
    EXPECT_FALSE(token.empty()) << form.body;
    return editor.post(url("_add.php"), {{"title", "Added"}, {"notes", notes}, {"keloToken", token}});
  }

  // The notes of the record saved (update) or of the last one added.
  std::string storedNotes(bool update) const {
    return site->query(update ? "SELECT notes FROM pieces WHERE id = 1"
                              : "SELECT notes FROM pieces ORDER BY id DESC LIMIT 1");
  }

  std::unique_ptr<Site> site;
  std::string base;
  HttpClient editor;
};

// Markup posted in place of an item of the list is refused, its field
// named, and nothing is stored: the field keeps only what its list offers;
// an item of the list, markup or plain, is stored as it stands.
TEST_F(RichTextDropDownE2eTest, OnlyAnItemOfTheListIsStoredAsItStands) {
  for (const bool update : {true, false}) {
    SCOPED_TRACE(update ? "update" : "add");
    const std::string table = "SELECT id, title, MD5(notes) FROM pieces ORDER BY id";
    const std::string before = site->query(table);
    const Response refused = update ? saveNotes(kHostile) : addNotes(kHostile);
    EXPECT_EQ(refused.status, 200) << refused.body.substr(0, 2000);
    EXPECT_TRUE(contains(htmlDecoded(refused.body), "notes: not one of the values its list offers."))
        << refused.body.substr(0, 4000);
    EXPECT_EQ(site->query(table), before);
    // The update goes back to the record, the add page says so.
    const auto save = [&](const std::string& notes) {
      const Response r = update ? saveNotes(notes) : addNotes(notes);
      return update ? r.status == 302 : r.status == 200 && contains(r.body, "Record successfully added!");
    };
    for (const std::string item : {"<b>Bold</b> choice", "Plain choice"}) {
      ASSERT_TRUE(save(item));
      EXPECT_EQ(storedNotes(update), item + "\n");
    }
  }
  expectCleanServerLog(*site);
}

// A value past the most a rich text holds is refused as posted, its field
// named, and nothing is stored.
TEST_F(RichTextDropDownE2eTest, ALongerValueIsRefusedNamingItsField) {
  const std::string table = "SELECT id, title, MD5(notes) FROM pieces ORDER BY id";
  const std::string before = site->query(table);
  std::string over;
  while (over.size() <= kMost) over += "<p>A <b>bold</b> word</p>";
  const std::string reason = "notes: too long for rich text, at most 262144 bytes (" + std::to_string(over.size()) + " typed).";
  for (const bool update : {true, false}) {
    SCOPED_TRACE(update ? "update" : "add");
    const Response r = update ? saveNotes(over) : addNotes(over);
    EXPECT_EQ(r.status, 200) << r.body.substr(0, 2000);
    EXPECT_TRUE(contains(htmlDecoded(r.body), reason)) << r.body.substr(0, 4000);
    EXPECT_EQ(site->query(table), before);
  }
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
