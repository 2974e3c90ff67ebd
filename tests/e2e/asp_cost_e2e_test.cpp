// The ASP pages where their cost once made them fail, served by the ASP
// server (Wine's VBScript as IIS runs it) on a database of Sakila's shape
// (tests/fixtures/asp_cost): every page of the payment, rental and staff
// projects answers without a page error, each waited for as long as the
// server's own limit allows (what they cost against a plain page is
// measured by build/tests/e2e/kelo_asp_cost_bench, docs/benchmarks.md).
// - A form whose drop-down lists 16,044 rows (the search form, the add form
//   and the edit form) lists every one of them, and a value sent back
//   chosen; a list whose stored values hold the characters it is read with
//   shows each option encoded as its own.
// - The detail page, the results page and the edit form of a record
//   holding a 36,365-byte picture answer, with its size.
// - Two rich texts of 16,000 characters alike where the cache samples them,
//   viewed in turn, each show their own cleaned markup; a rich text of
//   64,000 characters saves.
// - A rich text whose markup costs more to clean than the page can pay is
//   refused before any of it is cleaned, naming its field, and sent back
//   to its form as typed; a long value viewed after seventeen others is
//   shown from the markup the site kept, as is a value just saved.
// - A record of 150,000 characters of rich text opens for edit and saves
//   unchanged within a few times a plain detail page, writing nothing; one
//   whose stored markup costs more than the pages can pay shows it
//   read-only with why, and the record's other fields still save.
// - Beside it, a number of 66 characters, which the database gives no
//   digest of, kept in the visitor's session by the edit form: the record
//   saves unchanged writing nothing, a change to the number's last digit
//   since the form opened is refused, and so is a form whose kept values
//   the session has let go.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

// Longer than the ASP server lets a page run: a page that fails answers
// 500 before it.
constexpr long kCeilingSeconds = 600;

std::string fixtureSql() {
  std::ifstream in(std::string(KELO_TEST_FIXTURES) + "/asp_cost/sakila_shape.sql");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

std::string repeated(const std::string& piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// How many long values the site has cleaned anew: the pages name each on
// their line of the server's log.
std::size_t cleanings(const Site& site) { return countOf(site.serverLog(), "kelo-cleaned-"); }

std::unique_ptr<Site> sakilaSite(const std::string& table, const std::function<void(ProjectModel&)>& adjust = {},
                                 const std::string& extraSql = "") {
  SiteOptions options;
  options.table = table;
  options.php = false;
  options.extraSql = fixtureSql() + extraSql;
  options.adjust = adjust;
  return generateSite(options);
}

// A page asked and held to an answer without a page error; its answer.
Response asked(HttpClient& visitor, const Site& site, const std::string& page) {
  auto r = visitor.get(site.url(page));
  EXPECT_EQ(r.status, 200) << page << ": " << r.body.substr(0, 2000);
  return r;
}

// Each page family of a project, for the record of key (its place in the
// search being itemNumber): the search form, the results page, the detail
// page, the add form and the edit form.
void everyPageAnswers(HttpClient& visitor, const Site& site, const std::string& key, const std::string& itemNumber) {
  const std::string base = site.pageBaseName();
  asked(visitor, site, base + "_search_form.asp");
  const auto results = visitor.post(site.url(base + "_search_results.asp?pageNumber=0"), {{"begin_search", "1"}});
  EXPECT_EQ(results.status, 200) << results.body.substr(0, 2000);
  asked(visitor, site, base + "_detail.asp?key=" + key + "&itemNumber=" + itemNumber);
  asked(visitor, site, base + "_add_form.asp");
  asked(visitor, site, base + "_edit_detail.asp?key=" + key + "&itemNumber=" + itemNumber);
}

TEST(AspCostE2eTest, AFormWithADropDownOf16044RowsListsThemAll) {
  KELO_REQUIRE_ASP_E2E();
  const auto site = sakilaSite("payment", [](ProjectModel& m) {
    m.frmDropDown.selectedDropDownList.setItems({"rental_id,rental,rental_id,rental_id"});
  });
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  HttpClient visitor;
  visitor.waitAtMost(kCeilingSeconds);
  everyPageAnswers(visitor, *site, "1", "0");
  for (const std::string& page : std::vector<std::string>{"_search_form.asp", "_add_form.asp", "_edit_detail.asp?key=4&itemNumber=3"}) {
    SCOPED_TRACE(page);
    const auto r = asked(visitor, *site, base + page);
    EXPECT_GE(countOf(r.body, "<option value=\""), 16044u);
    EXPECT_TRUE(contains(r.body, ">16044</option>"));
    EXPECT_TRUE(contains(r.body, "<option value=\"1\">1</option>") || contains(r.body, "<option value=\"1\" selected>"));
  }

  // A refused search and a refused add come back with the rental chosen
  // (only it, besides the list's first choice), 7 not taken for 76.
  const auto refused = visitor.post(site->url(base + "_search_results.asp"),
                                    {{"begin_search", "1"}, {"amount", "abc"}, {"rental_id", "76"}});
  ASSERT_EQ(refused.status, 302) << refused.body.substr(0, 2000);
  const auto again = asked(visitor, *site, base + "_search_form.asp");
  EXPECT_TRUE(contains(again.body, "<option value=\"76\" selected>76</option>"));
  EXPECT_TRUE(contains(again.body, "<option value=\"7\">7</option>"));
  EXPECT_EQ(countOf(again.body, " selected>"), 2u);
  std::string action;
  Form add = postedFields(asked(visitor, *site, base + "_add_form.asp").body, "add", action);
  ASSERT_FALSE(action.empty());
  setColumn(add, "rental_id", "76");
  setColumn(add, "amount", "abc");
  const auto added = visitor.post(site->url(htmlDecoded(action)), add);
  EXPECT_TRUE(contains(added.body, "amount")) << added.body.substr(0, 2000);
  std::string backAction;
  const Form back = postedFields(added.body, "keloBack", backAction);
  ASSERT_FALSE(backAction.empty()) << added.body.substr(0, 2000);
  const auto retried = visitor.post(site->url(htmlDecoded(backAction)), back);
  EXPECT_EQ(retried.status, 200) << retried.body.substr(0, 2000);
  EXPECT_TRUE(contains(retried.body, "<option value=\"76\" selected>76</option>"));
  EXPECT_EQ(countOf(retried.body, " selected>"), 2u);
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM payment"), "4\n");
  expectCleanServerLog(*site);
}

TEST(AspCostE2eTest, EveryPageOfTheRentalsAnswers) {
  KELO_REQUIRE_ASP_E2E();
  const auto site = sakilaSite("rental");
  ASSERT_TRUE(site);
  HttpClient visitor;
  visitor.waitAtMost(kCeilingSeconds);
  everyPageAnswers(visitor, *site, "1", "0");
  expectCleanServerLog(*site);
}

TEST(AspCostE2eTest, TheRecordOfA36KilobytePictureOpens) {
  KELO_REQUIRE_ASP_E2E();
  const auto site = sakilaSite("staff");
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  HttpClient visitor;
  visitor.waitAtMost(kCeilingSeconds);
  everyPageAnswers(visitor, *site, "2", "1");
  EXPECT_TRUE(contains(asked(visitor, *site, base + "_detail.asp?key=1&itemNumber=0").body, "36365 bytes"));
  EXPECT_TRUE(contains(asked(visitor, *site, base + "_edit_detail.asp?key=1&itemNumber=0").body, "Hillyer"));
  const auto results = visitor.post(site->url(base + "_search_results.asp?pageNumber=0"), {{"begin_search", "1"}});
  EXPECT_EQ(results.status, 200) << results.body.substr(0, 2000);
  EXPECT_TRUE(contains(results.body, "36365 bytes")) << results.body.substr(0, 2000);
  expectCleanServerLog(*site);
}

TEST(AspCostE2eTest, LongRichTextIsShownAsItsOwnAndSaves) {
  KELO_REQUIRE_ASP_E2E();
  const auto site = sakilaSite("pieces", [](ProjectModel& m) {
    m.frmMySQL.memoFieldsList.setItems({"notes"});
    m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  });
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  HttpClient visitor;
  visitor.waitAtMost(kCeilingSeconds);
  // Record 2 is 2,000 italic a's; record 3 the same but for its first tag,
  // an underline left open (the stray end tag goes, the underline is
  // closed at the end): alike wherever the cache samples them.
  for (int turn = 0; turn < 2; ++turn) {
    SCOPED_TRACE(turn);
    const auto italic = asked(visitor, *site, base + "_detail.asp?key=2");
    EXPECT_EQ(countOf(italic.body, "<i>a</i>"), 2000u);
    EXPECT_FALSE(contains(italic.body, "<u>a"));
    const auto underlined = asked(visitor, *site, base + "_detail.asp?key=3");
    EXPECT_TRUE(contains(underlined.body, "<u>a<i>a</i>"));
    EXPECT_EQ(countOf(underlined.body, "<i>a</i>"), 1999u);
    EXPECT_TRUE(contains(underlined.body, "<i>a</i></u>"));
  }

  // A rich text of 64,000 characters saves, through the edit form (the
  // save cleans it); one of as many characters but 16,000 tags costs more
  // than the save may spend, and is refused naming its field.
  const auto form = asked(visitor, *site, base + "_edit_detail.asp?key=1&itemNumber=0");
  std::string action;
  Form fields = postedFields(form.body, "keloToken", action);
  ASSERT_FALSE(action.empty());
  setColumn(fields, "notes", repeated("<u>b</u>", 8000));
  const auto refused = visitor.post(site->url(htmlDecoded(action)), fields);
  EXPECT_EQ(refused.status, 200) << refused.body.substr(0, 2000);
  EXPECT_TRUE(contains(htmlDecoded(refused.body), "notes: too much markup to clean in time")) << refused.body.substr(0, 2000);
  const std::string longer = repeated("<u>" + std::string(25, 'b') + "</u>", 2000);
  ASSERT_EQ(longer.size(), 64000u);
  setColumn(fields, "notes", longer);
  const auto saved = visitor.post(site->url(htmlDecoded(action)), fields);
  EXPECT_EQ(saved.status, 302) << saved.body.substr(0, 2000);
  EXPECT_EQ(site->query("SELECT LENGTH(notes), LEFT(notes, 8), RIGHT(notes, 8) FROM pieces WHERE id = 1"),
            "64000\t<u>bbbbb\tbbbb</u>\n");
  expectCleanServerLog(*site);
}

std::unique_ptr<Site> richTextSite(const std::string& extraSql = "") {
  return sakilaSite("pieces", [](ProjectModel& m) {
    m.frmMySQL.memoFieldsList.setItems({"notes"});
    m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  }, extraSql);
}

// A long rich text's row, and a table the row's every UPDATE leaves a line
// in, so that a save that writes nothing is seen to write nothing (a
// statement that stores the same bytes again included).
constexpr const char* kLongTextSql = R"(
  ALTER TABLE pieces MODIFY notes MEDIUMTEXT NULL;
  CREATE TABLE piece_writes (id INT NOT NULL) DEFAULT CHARSET=utf8mb4;
  CREATE TRIGGER piece_written AFTER UPDATE ON pieces FOR EACH ROW INSERT INTO piece_writes VALUES (NEW.id);
  INSERT INTO pieces (id, title, notes) VALUES
    (5, 'Plain 150,000', CONCAT(REPEAT(CONCAT('<p>', REPEAT('Plainwords', 57), '..</p>'), 259), REPEAT('x', 39))),
    (6, 'Italic 70,000', REPEAT('<i>y</i>', 8750));
)";

double secondsOf(const std::function<void()>& request) {
  const auto start = std::chrono::steady_clock::now();
  request();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// 150,000 characters of plain text in paragraphs (about 5,000 tags' worth
// of cleaning; no blanks, which the test's client posts as "%20", three
// bytes, where a browser posts "+": so the post stays within IIS's 200,000
// bytes as a browser's post of prose would): the edit form holds the value whole in its editor and an
// unchanged save writes nothing, where the record's fingerprint once hashed
// the value a character at a time (past the page's 120 s, a 500). Their
// time against a plain detail page is printed; its goal (3x) is the
// benchmark's (scripts/bench, 11), as a busy machine weighs on the long
// pages more than on a plain one.
TEST(AspCostE2eTest, A150000CharacterRichTextOpensForEditAndSavesUnchanged) {
  KELO_REQUIRE_ASP_E2E();
  const auto site = richTextSite(kLongTextSql);
  ASSERT_TRUE(site);
  ASSERT_EQ(site->query("SELECT LENGTH(notes) FROM pieces WHERE id = 5"), "150000\n");
  const std::string base = site->pageBaseName();
  HttpClient visitor;
  visitor.waitAtMost(kCeilingSeconds);
  asked(visitor, *site, base + "_detail.asp?key=1");
  std::vector<double> plain;
  for (int i = 0; i < 3; ++i) plain.push_back(secondsOf([&] { asked(visitor, *site, base + "_detail.asp?key=1"); }));
  std::sort(plain.begin(), plain.end());
  const double plainSeconds = plain[1];

  Response form;
  const double formSeconds = secondsOf([&] { form = asked(visitor, *site, base + "_edit_detail.asp?key=5&itemNumber=0"); });
  std::string action;
  const Form fields = postedFields(form.body, "keloToken", action);
  ASSERT_FALSE(action.empty()) << form.body.substr(0, 2000);
  EXPECT_FALSE(contains(form.body, "left as stored"));
  const std::string stored = site->query("SELECT notes FROM pieces WHERE id = 5");
  EXPECT_EQ(posted(fields, "notes") + "\n", stored);

  Response saved;
  const double saveSeconds = secondsOf([&] { saved = visitor.post(site->url(htmlDecoded(action)), fields); });
  ASSERT_EQ(saved.status, 302) << saved.body.substr(0, 2000);
  EXPECT_TRUE(contains(saved.location, "keloSame=1")) << saved.location;
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM piece_writes"), "0\n");
  EXPECT_EQ(site->query("SELECT notes FROM pieces WHERE id = 5"), stored);

  std::printf("long rich text: plain detail page %.2f s, edit form %.2f s (%.2fx), unchanged save %.2f s (%.2fx)\n",
              plainSeconds, formSeconds, formSeconds / plainSeconds, saveSeconds, saveSeconds / plainSeconds);
  expectCleanServerLog(*site);
}

// A value the database works out no digest of (a number's, on MySQL, as
// on an Access file or an ODBC data source every value's) longer than 64
// characters: the edit form keeps it in the visitor's session, its
// fingerprint carrying the form's id ("K...") and not the value, beside
// the 150,000-character rich text's digest. Two numbers of 66 characters
// that differ in their last digit only, so that only the kept value's own
// comparison tells them apart.
const std::string kMeasureOne = "12345678901234567890123456789012345.123456789012345678901234567891";
const std::string kMeasureTwo = "12345678901234567890123456789012345.123456789012345678901234567892";

std::string keptMeasureSql() {
  return std::string(kLongTextSql) + "ALTER TABLE pieces ADD COLUMN measure DECIMAL(65,30) NULL;\nUPDATE pieces SET measure = " +
         kMeasureOne + " WHERE id = 5;\nDELETE FROM piece_writes;\n";
}

// The record's edit form, checked to keep its long value in the session:
// the fingerprint it posts begins with the form's id and is short.
Form keptForm(HttpClient& visitor, const Site& site, std::string& action) {
  const auto form = asked(visitor, site, site.pageBaseName() + "_edit_detail.asp?key=5&itemNumber=0");
  Form fields = postedFields(form.body, "keloToken", action);
  EXPECT_FALSE(action.empty()) << form.body.substr(0, 2000);
  const std::string shown = posted(fields, "keloShown");
  EXPECT_EQ(shown.substr(0, 1), "K") << shown;
  EXPECT_LE(shown.size(), 300u) << shown;
  EXPECT_FALSE(contains(shown, "1234567890123456789")) << shown;
  EXPECT_EQ(posted(fields, "measure"), kMeasureOne);
  return fields;
}

// The long kept value and the long rich text: an unchanged save writes
// nothing (its time and the form's against a plain detail page printed);
// a save after another visitor changed the kept value (by its last digit)
// is refused, as is the form posted from another session; a form whose
// kept values the session has let go (eight forms opened since) is refused
// with its own reason, never taken as unchanged. Nothing of the refused
// saves is written.
TEST(AspCostE2eTest, ALongValueKeptInTheSessionSavesUnchangedAndTellsAChange) {
  KELO_REQUIRE_ASP_E2E();
  const auto site = richTextSite(keptMeasureSql());
  ASSERT_TRUE(site);
  ASSERT_EQ(site->query("SELECT LENGTH(notes), measure FROM pieces WHERE id = 5"), "150000\t" + kMeasureOne + "\n");
  const std::string base = site->pageBaseName();
  HttpClient visitor;
  visitor.waitAtMost(kCeilingSeconds);
  asked(visitor, *site, base + "_detail.asp?key=1");
  std::vector<double> plain;
  for (int i = 0; i < 3; ++i) plain.push_back(secondsOf([&] { asked(visitor, *site, base + "_detail.asp?key=1"); }));
  std::sort(plain.begin(), plain.end());
  const double plainSeconds = plain[1];
  const std::string stored = site->query("SELECT MD5(notes), measure FROM pieces WHERE id = 5");

  std::string action;
  Form fields;
  const double formSeconds = secondsOf([&] { fields = keptForm(visitor, *site, action); });
  ASSERT_FALSE(action.empty());
  Response saved;
  const double saveSeconds = secondsOf([&] { saved = visitor.post(site->url(htmlDecoded(action)), fields); });
  ASSERT_EQ(saved.status, 302) << saved.body.substr(0, 2000);
  EXPECT_TRUE(contains(saved.location, "keloSame=1")) << saved.location;
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM piece_writes"), "0\n");
  std::printf("kept long value: plain detail page %.2f s, edit form %.2f s (%.2fx), unchanged save %.2f s (%.2fx)\n",
              plainSeconds, formSeconds, formSeconds / plainSeconds, saveSeconds, saveSeconds / plainSeconds);

  // Another visitor sets the other number meanwhile: the title typed is
  // not written.
  fields = keptForm(visitor, *site, action);
  site->query("UPDATE pieces SET measure = " + kMeasureTwo + " WHERE id = 5; DELETE FROM piece_writes");
  setColumn(fields, "title", "Plain, renamed");
  const auto changed = visitor.post(site->url(htmlDecoded(action)), fields);
  EXPECT_EQ(changed.status, 200) << changed.body.substr(0, 2000);
  EXPECT_TRUE(contains(htmlDecoded(changed.body), "This record was changed by someone else after you opened it."))
      << changed.body.substr(0, 3000);
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM piece_writes"), "0\n");
  site->query("UPDATE pieces SET measure = " + kMeasureOne + " WHERE id = 5; DELETE FROM piece_writes");

  // Another visitor (another session) posting this visitor's form is
  // refused before any kept value is looked for: the session's token is
  // not theirs.
  fields = keptForm(visitor, *site, action);
  setColumn(fields, "title", "Plain, renamed");
  HttpClient other;
  other.waitAtMost(kCeilingSeconds);
  const auto stranger = other.post(site->url(htmlDecoded(action)), fields);
  EXPECT_EQ(stranger.status, 200) << stranger.body.substr(0, 2000);
  EXPECT_TRUE(contains(htmlDecoded(stranger.body),
                       "The form has expired or did not come from this site: open it again and send it once more."))
      << stranger.body.substr(0, 3000);
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM piece_writes"), "0\n");

  // A form opened before eight others: its kept value is gone.
  Form older = keptForm(visitor, *site, action);
  std::string laterAction;
  for (int i = 0; i < 8; ++i) keptForm(visitor, *site, laterAction);
  setColumn(older, "title", "Plain, renamed");
  const auto gone = visitor.post(site->url(htmlDecoded(action)), older);
  EXPECT_EQ(gone.status, 200) << gone.body.substr(0, 2000);
  EXPECT_TRUE(contains(htmlDecoded(gone.body),
                       "The form was open too long to tell whether the record changed since: open the record again and "
                       "send it once more."))
      << gone.body.substr(0, 3000);
  EXPECT_EQ(site->query("SELECT COUNT(*) FROM piece_writes"), "0\n");
  EXPECT_EQ(site->query("SELECT MD5(notes), measure FROM pieces WHERE id = 5"), stored);
  expectCleanServerLog(*site);
}

// 70,000 characters of italics stored by SQL (17,500 tags): more markup
// than the pages can clean in time. The edit form shows it read-only,
// saying why, and posts nothing for it (escaped into the editor it once
// made the post pass IIS's 200,000 bytes, and would have stored the markup
// as text); the record's title still saves, the italics left byte for byte.
TEST(AspCostE2eTest, ARichTextTooCostlyToCleanShowsReadOnlyAndTheRecordStillSaves) {
  KELO_REQUIRE_ASP_E2E();
  const auto site = richTextSite(kLongTextSql);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  HttpClient visitor;
  visitor.waitAtMost(kCeilingSeconds);
  const std::string stored = site->query("SELECT MD5(notes) FROM pieces WHERE id = 6");
  const auto form = asked(visitor, *site, base + "_edit_detail.asp?key=6&itemNumber=0");
  // 17,500 "<", 8,750 "/" inside tags and 70,000 characters:
  // (17,500 * 100 + 8,750 * 34 + 70,000 * 3) / 100.
  EXPECT_TRUE(contains(form.body, "too much markup to clean in time (as much work as 22575 tags, at most 10000), left as stored"))
      << form.body.substr(0, 4000);
  std::string action;
  Form fields = postedFields(form.body, "keloToken", action);
  ASSERT_FALSE(action.empty());
  EXPECT_TRUE(std::none_of(fields.begin(), fields.end(), [](const auto& f) { return f.first == "notes"; }));
  setColumn(fields, "title", "Italic, renamed");
  const auto saved = visitor.post(site->url(htmlDecoded(action)), fields);
  ASSERT_EQ(saved.status, 302) << saved.body.substr(0, 2000);
  EXPECT_EQ(site->query("SELECT title FROM pieces WHERE id = 6"), "Italic, renamed\n");
  EXPECT_EQ(site->query("SELECT MD5(notes) FROM pieces WHERE id = 6"), stored);
  expectCleanServerLog(*site);
}

// 64,000 characters of underlined letters (16,000 tags) cost more to
// clean than the save may spend: refused while a second client loads
// pages, its field named, before any of it is cleaned; nothing is stored,
// and the way back brings the form again with the text as typed, shown as
// its text (the form cannot clean it either).
TEST(AspCostE2eTest, ARichTextCostingMoreThanThePageCanPayIsRefusedAsTyped) {
  KELO_REQUIRE_ASP_E2E();
  const auto site = richTextSite();
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  HttpClient visitor;
  visitor.waitAtMost(kCeilingSeconds);
  const std::string stored = site->query("SELECT MD5(notes) FROM pieces WHERE id = 1");
  const std::string costly = repeated("<u>b</u>", 8000);
  const auto form = asked(visitor, *site, base + "_edit_detail.asp?key=1&itemNumber=0");
  std::string action;
  Form fields = postedFields(form.body, "keloToken", action);
  ASSERT_FALSE(action.empty());
  setColumn(fields, "notes", costly);
  const std::size_t before = cleanings(*site);
  // A second client loads pages until the save has answered.
  std::atomic<bool> answered{false};
  std::atomic<int> otherFailures{0};
  std::thread other([&] {
    HttpClient second;
    second.waitAtMost(kCeilingSeconds);
    while (!answered) {
      if (second.get(site->url(base + "_detail.asp?key=2")).status != 200) ++otherFailures;
    }
  });
  const auto refused = visitor.post(site->url(htmlDecoded(action)), fields);
  answered = true;
  other.join();
  EXPECT_EQ(otherFailures, 0);
  ASSERT_EQ(refused.status, 200) << refused.body.substr(0, 2000);
  // 16,000 "<", 8,000 "/" and 64,000 characters:
  // (16,000 * 100 + 8,000 * 34 + 64,000 * 3) / 100.
  EXPECT_TRUE(contains(htmlDecoded(refused.body),
                       "notes: too much markup to clean in time (as much work as 20640 tags, at most 10000)."))
      << refused.body.substr(0, 4000);
  EXPECT_EQ(site->query("SELECT MD5(notes) FROM pieces WHERE id = 1"), stored);

  std::string backAction;
  const Form back = postedFields(refused.body, "keloBack", backAction);
  ASSERT_FALSE(backAction.empty()) << refused.body.substr(0, 4000);
  EXPECT_EQ(posted(back, "notes"), costly);
  const auto again = visitor.post(site->url(htmlDecoded(backAction)), back);
  ASSERT_EQ(again.status, 200) << again.body.substr(0, 2000);
  // In the text area as its text: each "<" written "&lt;" there, encoded
  // once more for the text area.
  EXPECT_TRUE(contains(again.body, repeated("&amp;lt;u&amp;gt;b&amp;lt;/u&amp;gt;", 8000))) << again.body.substr(0, 4000);
  // Never cleaned: the only value cleaned anew is record 2's, which the
  // second client loaded, on its first view.
  EXPECT_EQ(countOf(site->serverLog(), "kelo-cleaned-64000-"), 0u);
  EXPECT_EQ(cleanings(*site), before + 1);
  expectCleanServerLog(*site);
}

// A long value viewed, then seventeen other long values, then the first
// again: the first is shown from the markup the site kept (no cleaning on
// the server's log), as the others are when viewed once more; a value
// saved through the form is shown from the markup its save kept.
TEST(AspCostE2eTest, ALongValueViewedAfterSeventeenOthersIsShownAsKept) {
  KELO_REQUIRE_ASP_E2E();
  std::string rows;
  for (int id = 10; id < 28; ++id) {
    rows += std::string(rows.empty() ? "" : ", ") + "(" + std::to_string(id) + ", 'Long " + std::to_string(id) +
            "', CONCAT('<p>Value " + std::to_string(id) + "</p>', REPEAT('<b>ab</b> cd ', 300)))";
  }
  const auto site = richTextSite("INSERT INTO pieces (id, title, notes) VALUES " + rows + ";");
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  HttpClient visitor;
  visitor.waitAtMost(kCeilingSeconds);
  const auto view = [&](int id) {
    const auto r = asked(visitor, *site, base + "_detail.asp?key=" + std::to_string(id));
    EXPECT_TRUE(contains(r.body, "<p>Value " + std::to_string(id) + "</p>" + repeated("<b>ab</b> cd ", 300)));
  };
  const std::size_t before = cleanings(*site);
  for (int id = 10; id < 28; ++id) view(id);
  EXPECT_EQ(cleanings(*site), before + 18);
  view(10);
  for (int id = 27; id >= 10; --id) view(id);
  EXPECT_EQ(cleanings(*site), before + 18);

  const auto form = asked(visitor, *site, base + "_edit_detail.asp?key=1&itemNumber=0");
  std::string action;
  Form fields = postedFields(form.body, "keloToken", action);
  ASSERT_FALSE(action.empty());
  const std::string saved = "<p>Saved</p>" + repeated("<i>ef</i> gh ", 300);
  setColumn(fields, "notes", saved);
  const auto r = visitor.post(site->url(htmlDecoded(action)), fields);
  ASSERT_EQ(r.status, 302) << r.body.substr(0, 2000);
  EXPECT_EQ(cleanings(*site), before + 19);
  EXPECT_TRUE(contains(asked(visitor, *site, base + "_detail.asp?key=1").body, saved));
  EXPECT_EQ(cleanings(*site), before + 19);
  expectCleanServerLog(*site);
}

// A drop-down whose values and texts another program stored with the
// characters the list is read with (Chr(1) between a row's value and text,
// Chr(2) after each row): each option is its own still, encoded, where
// taken as read they would end an option and start markup of their own.
// And the edit form leaves an option of no value out where the record has
// none (its first choice is that one), and only there.
TEST(AspCostE2eTest, AListWhoseValuesHoldItsDelimitersShowsEachOptionEncoded) {
  KELO_REQUIRE_ASP_E2E();
  SiteOptions options;
  options.table = "note";
  options.php = false;
  options.extraSql = R"(
    CREATE TABLE tag (code VARCHAR(100) NOT NULL PRIMARY KEY, label VARCHAR(100) NULL) DEFAULT CHARSET=utf8mb4;
    INSERT INTO tag VALUES ('p', 'plain'), (CONCAT('a', CHAR(2), ' onmouseover=alert(1) x='), 'two'),
      (CONCAT('b', CHAR(1), '<script>alert(2)</script>'), 'one'), ('n', NULL),
      ('z', CONCAT('Zo', CONVERT(X'C3AB' USING utf8mb4), ' & Ann'));
    CREATE TABLE kind (name VARCHAR(20) NOT NULL PRIMARY KEY) DEFAULT CHARSET=utf8mb4;
    INSERT INTO kind VALUES (''), ('x'), ('y'), (CONVERT(X'C3BFC3A9C3BF' USING utf8mb4));
    CREATE TABLE note (note_id INT NOT NULL AUTO_INCREMENT PRIMARY KEY, tag VARCHAR(100) NULL, kind VARCHAR(20) NULL,
      body VARCHAR(40) NOT NULL) DEFAULT CHARSET=utf8mb4;
    INSERT INTO note (tag, kind, body) VALUES ('p', 'x', 'first'), (NULL, NULL, 'second');
  )";
  options.adjust = [](ProjectModel& m) {
    m.frmDropDown.selectedDropDownList.setItems({"tag,tag,code,label", "kind,kind,name,name"});
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();
  HttpClient visitor;
  visitor.waitAtMost(kCeilingSeconds);
  // In the display column's order, a NULL text as none.
  const std::string tags = std::string("                <option value=\"n\"></option>\r\n") +
                           "                <option value=\"b\x01&lt;script&gt;alert(2)&lt;/script&gt;\">one</option>\r\n" +
                           "                <option value=\"p\">plain</option>\r\n" +
                           "                <option value=\"a\x02 onmouseover=alert(1) x=\">two</option>\r\n" +
                           "                <option value=\"z\">Zo&#235; &amp; Ann</option>\r\n";
  const std::string kinds = "<option value=\"x\">x</option>\r\n                <option value=\"y\">y</option>\r\n";
  const std::string noKind = "                <option value=\"\"></option>\r\n";
  for (const std::string& page : std::vector<std::string>{"_search_form.asp", "_add_form.asp", "_edit_detail.asp?key=1&itemNumber=0",
                                                          "_edit_detail.asp?key=2&itemNumber=1"}) {
    SCOPED_TRACE(page);
    const auto r = asked(visitor, *site, base + page);
    EXPECT_TRUE(contains(r.body, tags)) << r.body.substr(0, 20000);
    // (Taken as a row's end, the planted Chr(2) would end the option's
    // value before an event handler of its own.)
    EXPECT_FALSE(contains(r.body, "<script>alert(2)"));
    EXPECT_FALSE(contains(r.body, "value=\" onmouseover"));
    EXPECT_TRUE(contains(r.body, kinds)) << r.body.substr(0, 20000);
    // A list read whole encodes each of its characters from 160 to 255
    // wherever it stands.
    EXPECT_TRUE(contains(r.body, "<option value=\"&#255;&#233;&#255;\">&#255;&#233;&#255;</option>"))
        << r.body.substr(0, 20000);
    // (The add form shows the empty kind chosen, as PHP's does.)
    if (page != "_add_form.asp") {
      EXPECT_EQ(contains(r.body, noKind + "                " + kinds), !contains(page, "key=2"));
    }
  }
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
