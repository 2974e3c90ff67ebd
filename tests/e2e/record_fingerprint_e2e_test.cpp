// The fingerprint an edit form carries of its record, on a real stack
// (MariaDB, PHP 8.2's server): a save or a delete from the form goes
// through only while the record holds exactly what the form was opened on.
// Each change another visitor may make meanwhile is one the fingerprint
// must see: any column, a byte of a long rich text past what the form shows
// of it, NULL made '' and '' made NULL, and text moved from one column to
// the next ("ab","c" made "a","bc"). A record left alone saves and deletes,
// and the rich text the form showed only the beginning of is not cut. The
// form carries that rich text as a digest of what its box shows: the
// update writes it only when the posted text is another, and the form's
// script takes the same digest as PHP does.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"
#include "support/required_part.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

// body is longer than the form shows of a rich text (262,144 bytes).
constexpr const char* kLetters = R"(
CREATE TABLE letters (id INT NOT NULL PRIMARY KEY, title VARCHAR(40) NOT NULL, a VARCHAR(20) NULL,
  b VARCHAR(20) NULL, note VARCHAR(20) NULL, extra VARCHAR(20) NULL, tag VARCHAR(20) NULL,
  body MEDIUMTEXT NULL) DEFAULT CHARSET=utf8mb4;
)";

constexpr const char* kChanged = "This record was changed by someone else after you opened it.";

class RecordFingerprintE2eTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (missingService()) return;
    SiteOptions options;
    options.table = "letters";
    options.extraSql = kLetters;
    options.adjust = [](ProjectModel& m) {
      m.frmMySQL.memoFieldsList.setItems({"body"});
      m.frmFormatting.chosenHTMLareaList.setItems({"body"});
    };
    site_ = generateSite(options).release();
  }
  static void TearDownTestSuite() {
    delete site_;
    site_ = nullptr;
  }
  void SetUp() override {
    KELO_REQUIRE_E2E();
    ASSERT_NE(site_, nullptr);
  }

  // The records as every case starts from: 1 holds a rich text longer
  // than the form shows (which the form sends back refused as too long
  // when it is edited), 2 one that the form shows whole, but for what the
  // cleaner drops (so a text written back, even unchanged, is seen).
  static void resetRecord() {
    site_->query("DELETE FROM letters");
    site_->query("INSERT INTO letters VALUES (1, 'Letter', 'ab', 'c', '', NULL, NULL, "
                 "CONCAT('<p>Dear\nreader</p>', REPEAT('<p>more words</p>', 20000), '<p>Yours</p>')), "
                 "(2, 'Note', 'ab', 'c', '', NULL, NULL, "
                 "CONCAT('<p onclick=\"alert(1)\">Dear\nreader</p>', REPEAT('<p>more words</p>', 1000)))");
  }
  static std::string record(int id = 1) {
    return site_->query("SELECT title, a, b, note IS NULL, HEX(note), extra IS NULL, HEX(extra), tag, LENGTH(body), "
                        "MD5(body) FROM letters WHERE id = " + std::to_string(id));
  }
  static std::string url(const std::string& page) { return site_->url(site_->pageBaseName() + page); }

  static Site* site_;
};

Site* RecordFingerprintE2eTest::site_ = nullptr;

// Each change made after the form was opened, and whether the form's save
// and its delete must be refused for it.
struct Meanwhile {
  const char* what;
  const char* sql;
  bool refused;
};

const Meanwhile kMeanwhile[] = {
    {"nothing", "", false},
    {"a plain column", "UPDATE letters SET title = 'Letter.'", true},
    {"the last byte of a rich text past what the form shows",
     "UPDATE letters SET body = CONCAT(LEFT(body, LENGTH(body) - 1), '!')", true},
    {"a rich text's first byte", "UPDATE letters SET body = CONCAT('<P', SUBSTRING(body, 3))", true},
    {"'' made NULL", "UPDATE letters SET note = NULL", true},
    {"NULL made ''", "UPDATE letters SET extra = ''", true},
    {"text moved across a column boundary", "UPDATE letters SET a = 'a', b = 'bc'", true},
};

// The visitor changes another column (tag): refused, the record keeps the
// other change and not the visitor's; else saved, and only tag written.
TEST_F(RecordFingerprintE2eTest, ASaveGoesThroughOnlyWhileTheRecordIsAsShown) {
  for (const auto& c : kMeanwhile) {
    SCOPED_TRACE(c.what);
    resetRecord();
    const std::string shown = record();
    HttpClient visitor;
    std::string action;
    Form form = postedFields(visitor.get(url("_edit_detail.php?key=1&itemNumber=0")).body, "edit", action);
    ASSERT_FALSE(action.empty());
    ASSERT_FALSE(posted(form, "keloShown").empty());
    if (*c.sql) site_->query(c.sql);
    const std::string changed = record();
    set(form, "tag", "sent");
    const Response r = visitor.post(site_->url(action), form);
    expectNoFault(r);
    if (c.refused) {
      EXPECT_EQ(r.status, 200);
      EXPECT_TRUE(contains(r.body, kChanged)) << r.body.substr(0, 3000);
      EXPECT_EQ(record(), changed);
    } else {
      EXPECT_EQ(r.status, 302) << r.body.substr(0, 3000);
      // The record as shown, its tag (the eighth column) the visitor's.
      std::string expected = shown;
      std::size_t at = 0;
      for (int column = 0; column < 7; ++column) at = expected.find('\t', at) + 1;
      expected.replace(at, expected.find('\t', at) - at, "sent");
      EXPECT_EQ(record(), expected);
    }
  }
  expectCleanServerLog(*site_);
}

// The same changes made before the form's delete is sent: the record is
// deleted only when nothing changed.
TEST_F(RecordFingerprintE2eTest, ADeleteGoesThroughOnlyWhileTheRecordIsAsShown) {
  for (const auto& c : kMeanwhile) {
    SCOPED_TRACE(c.what);
    resetRecord();
    HttpClient visitor;
    const auto removal = deleteFormOf(visitor.get(url("_edit_detail.php?key=1&itemNumber=0")).body);
    ASSERT_TRUE(removal);
    if (*c.sql) site_->query(c.sql);
    const Response r = visitor.post(site_->url(removal->action), removal->fields);
    expectNoFault(r);
    EXPECT_TRUE(contains(r.body, c.refused ? kChanged : "Record successfully deleted!")) << r.body.substr(0, 3000);
    EXPECT_EQ(site_->query("SELECT COUNT(*) FROM letters WHERE id = 1"), c.refused ? "1\n" : "0\n");
  }
  expectCleanServerLog(*site_);
}

// A form sent twice unchanged, the record left alone: the second save
// finds the record as the form showed it (nothing to write, no conflict),
// and the rich text the form showed cut stays whole.
TEST_F(RecordFingerprintE2eTest, AnUnchangedFormSavesAndKeepsALongRichTextWhole) {
  resetRecord();
  const std::string before = record();
  HttpClient visitor;
  std::string action;
  const Form form = postedFields(visitor.get(url("_edit_detail.php?key=1&itemNumber=0")).body, "edit", action);
  for (int turn = 0; turn < 2; ++turn) {
    SCOPED_TRACE(turn);
    const Response r = visitor.post(site_->url(action), form);
    expectNoFault(r);
    EXPECT_EQ(r.status, 302) << r.body.substr(0, 3000);
    EXPECT_EQ(record(), before);
  }
  expectCleanServerLog(*site_);
}

// What a command prints, and whether it ended with 0.
std::pair<bool, std::string> outputOf(const std::string& command) {
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return {false, ""};
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  return {pclose(pipe) == 0, output};
}

std::string repeated(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
  return text;
}

// Each post of the form's rich text, the visitor also changing tag: the
// text is written only when it is not the one the box showed.
TEST_F(RecordFingerprintE2eTest, ARichTextCarriedAsADigestIsWrittenOnlyWhenChanged) {
  const struct {
    const char* what;
    // What is posted: the box's text as the form showed it, changed.
    std::string (*body)(const std::string& shown);
    // The digest taken out of the post, or replaced by this.
    const char* digest;
    bool written;
  } cases[] = {
      {"as shown", [](const std::string& shown) { return shown; }, nullptr, false},
      {"as shown, its line breaks sent as CR LF", [](const std::string& shown) { return replaced(shown, "\n", "\r\n"); },
       nullptr, false},
      {"one character added", [](const std::string& shown) { return "<p>P.S.</p>" + shown; }, nullptr, true},
      {"a line break dropped", [](const std::string& shown) { return replaced(shown, "\n", " "); }, nullptr, true},
      {"as shown without the digest: compared with the stored text", [](const std::string& shown) { return shown; }, "",
       false},
      {"as shown with a digest of another text", [](const std::string& shown) { return shown; },
       "0123456789abcdef0123456789abcdef", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    resetRecord();
    const std::string before = site_->query("SELECT MD5(body) FROM letters WHERE id = 2");
    HttpClient visitor;
    std::string action;
    Form form = postedFields(visitor.get(url("_edit_detail.php?key=2&itemNumber=0")).body, "edit", action);
    ASSERT_FALSE(action.empty());
    // The box holds the text; its digest is carried, not the text again.
    const std::string shown = posted(form, "body");
    ASSERT_TRUE(contains(shown, "<p>Dear\nreader</p>")) << shown.substr(0, 200);
    ASSERT_EQ(posted(form, "keloSum_body").size(), 32u);
    for (const auto& field : form) EXPECT_NE(field.first, "keloWas_body");
    set(form, "body", c.body(shown));
    set(form, "tag", "sent");
    if (c.digest) {
      Form without;
      for (const auto& field : form)
        if (field.first != "keloSum_body") without.push_back(field);
      form = without;
      if (*c.digest) set(form, "keloSum_body", c.digest);
    }
    const Response r = visitor.post(site_->url(action), form);
    expectNoFault(r);
    EXPECT_EQ(r.status, 302) << r.body.substr(0, 3000);
    EXPECT_EQ(site_->query("SELECT tag FROM letters WHERE id = 2"), "sent\n");
    EXPECT_EQ(site_->query("SELECT MD5(body) FROM letters WHERE id = 2") != before, c.written);
  }
  expectCleanServerLog(*site_);
}

// A form sent back by a refusal carries the digest it came with: saved
// again with the refusal mended, the rich text it never changed stays.
TEST_F(RecordFingerprintE2eTest, AFormSentBackKeepsItsDigest) {
  resetRecord();
  const std::string before = record(2);
  HttpClient visitor;
  std::string action;
  Form form = postedFields(visitor.get(url("_edit_detail.php?key=2&itemNumber=0")).body, "edit", action);
  const std::string digest = posted(form, "keloSum_body");
  ASSERT_EQ(digest.size(), 32u);
  set(form, "title", "");
  const Response refused = visitor.post(site_->url(action), form);
  ASSERT_EQ(refused.status, 200) << refused.body.substr(0, 3000);
  EXPECT_EQ(record(2), before);
  std::string backAction;
  const Form back = postedFields(refused.body, "keloBack", backAction);
  ASSERT_FALSE(backAction.empty()) << refused.body.substr(0, 3000);
  const Response sentBack = visitor.post(site_->url(backAction), back);
  ASSERT_EQ(sentBack.status, 200);
  std::string again;
  Form shown = postedFields(sentBack.body, "edit", again);
  ASSERT_FALSE(again.empty()) << sentBack.body.substr(0, 3000);
  EXPECT_EQ(posted(shown, "keloSum_body"), digest);
  set(shown, "title", "Note");
  const Response saved = visitor.post(site_->url(again), shown);
  EXPECT_EQ(saved.status, 302) << saved.body.substr(0, 3000);
  EXPECT_EQ(record(2), before);
  expectCleanServerLog(*site_);
}

// The form's script takes the digest of a text as the browser posts it
// (UTF-8, a lone surrogate as U+FFFD), which is PHP's md5 of those bytes:
// across MD5's block and padding lengths, characters of one to four bytes
// and a long text.
TEST_F(RecordFingerprintE2eTest, TheFormsScriptTakesTheDigestPhpTakes) {
  if (std::string(KELO_NODE).empty()) KELO_MISSING_PART("no node (scripts/install-deps installs nodejs)");
  const struct {
    const char* what;
    std::string script;  // the text, as a JavaScript expression
    std::string bytes;   // its bytes as the browser posts them
  } cases[] = {
      {"nothing", "''", ""},
      {"a word", "'abc'", "abc"},
      {"55 bytes (one block)", "'x'.repeat(55)", std::string(55, 'x')},
      {"56 bytes (the length in a second block)", "'x'.repeat(56)", std::string(56, 'x')},
      {"63 bytes", "'x'.repeat(63)", std::string(63, 'x')},
      {"64 bytes", "'x'.repeat(64)", std::string(64, 'x')},
      {"119 bytes", "'y'.repeat(119)", std::string(119, 'y')},
      {"two, three and four bytes", "'\\u00e9\\u20ac\\ud83d\\ude00'", "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
      {"a lone surrogate", "'a\\ud800b'", "a\xEF\xBF\xBD" "b"},
      {"markup and a line break", "'<p>Dear\\nreader</p>'", "<p>Dear\nreader</p>"},
      {"a megabyte", "'<b>'.repeat(349526)", repeated("<b>", 349526)},
  };
  testing::TempDir work;
  testing::writeFile(work / "form.html", HttpClient().get(url("_edit_detail.php?key=1&itemNumber=0")).body);
  // The site's digest script, which the form loads.
  const auto script = HttpClient().get(site_->url("kelo_digest.js"));
  ASSERT_EQ(script.status, 200);
  testing::writeFile(work / "kelo_digest.js", script.body);
  std::string command = std::string(KELO_NODE) + " " + KELO_E2E_DIR + "/digest_in_node.js " + (work / "form.html").string();
  for (const auto& c : cases) command += " \"" + c.script + "\"";
  const auto [ran, output] = outputOf(command);
  ASSERT_TRUE(ran) << output;
  std::vector<std::string> digests;
  for (std::size_t at = 0, end; (end = output.find('\n', at)) != std::string::npos; at = end + 1)
    digests.push_back(output.substr(at, end - at));
  ASSERT_EQ(digests.size(), std::size(cases)) << output;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    testing::writeFile(work / "bytes", cases[i].bytes);
    const auto [phpRan, md5] = outputOf("php -r 'echo md5(file_get_contents($argv[1]));' " + (work / "bytes").string());
    ASSERT_TRUE(phpRan) << md5;
    EXPECT_EQ(digests[i], md5);
  }
}

// The form's own check in Chromium, with the editor running: a NOT NULL
// rich text is checked only when the visitor changed it from what the box
// showed, which the script tells by the digest the form carries.
TEST(RichTextDigestInChromiumE2eTest, TheBrowserChecksARichTextOnlyWhenChanged) {
  KELO_REQUIRE_E2E();
  if (std::string(KELO_NODE).empty()) KELO_MISSING_PART("no node (scripts/install-deps installs nodejs)");
  SiteOptions options;
  options.table = "memos";
  options.extraSql = R"(
    CREATE TABLE memos (id INT NOT NULL PRIMARY KEY, title VARCHAR(40) NOT NULL, body TEXT NOT NULL)
      DEFAULT CHARSET=utf8mb4;
    INSERT INTO memos VALUES (1, 'Empty', ''), (2, 'Full', '<p>Some <b>bold</b> text</p>'),
      (3, 'Full', '<p>Some <b>bold</b> text</p>');
  )";
  options.adjust = [](ProjectModel& m) {
    m.frmMySQL.memoFieldsList.setItems({"body"});
    m.frmFormatting.chosenHTMLareaList.setItems({"body"});
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const struct {
    const char* what;
    int id;
    std::vector<std::string> sets;
    const char* alert;  // none: the form is sent
    const char* row;    // the row after it
  } cases[] = {
      {"'' left alone, the title changed", 1, {"title=Changed"}, "", "Changed\t\n"},
      {"a text left alone", 2, {}, "", "Full\t<p>Some <b>bold</b> text</p>\n"},
      {"a text emptied", 3, {"body="}, "Field body is required.", "Full\t<p>Some <b>bold</b> text</p>\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string url = site->url(site->pageBaseName() + "_edit_detail.php?key=" + std::to_string(c.id) + "&itemNumber=0");
    std::string command = std::string(KELO_NODE) + " " + KELO_E2E_DIR + "/save_in_chromium.js --url '" + url + "'";
    for (const auto& set : c.sets) command += " --set '" + set + "'";
    const auto [ran, output] = outputOf(command);
    ASSERT_TRUE(ran) << output;
    if (*c.alert) {
      EXPECT_TRUE(contains(output, c.alert)) << output;
    } else {
      EXPECT_TRUE(contains(output, "\"dialogs\":[]")) << output;
      EXPECT_TRUE(contains(output, "_detail.php?edit=1&key=" + std::to_string(c.id))) << output;
    }
    EXPECT_EQ(site->query("SELECT title, body FROM memos WHERE id = " + std::to_string(c.id)), c.row);
  }
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
