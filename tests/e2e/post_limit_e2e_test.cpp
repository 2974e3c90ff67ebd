// post_max_size as PHP itself reads it, on a real stack (PHP 8.2, MariaDB):
// the edit form's note of a record it cannot post and the page that names
// a post refused for its size read one limit, the one PHP holds a post to,
// however the setting is spelled ("1.5M" is 1 MiB to PHP, "0.5G" no limit).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

// A record whose form posts about 1.2 MiB: its text area and the digest
// carried beside a text past 8 KB.
constexpr const char* kNotesSql = R"(
CREATE TABLE notes (id INT NOT NULL PRIMARY KEY, title VARCHAR(20) NULL, body MEDIUMTEXT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO notes VALUES (1, 'Long', REPEAT('a', 1250000));
)";

TEST(PostLimitE2eTest, TheNoteAndTheRefusalReadPostMaxSizeAsPhpDoes) {
  KELO_REQUIRE_E2E();
  struct Case {
    std::string setting;
    // The limit PHP holds a post to; 0: none.
    long limit;
  };
  const std::vector<Case> cases = {{"1.5M", 1048576}, {"0.5G", 0}, {"8M", 8388608}, {"1200K", 1228800}};
  for (const auto& c : cases) {
    SCOPED_TRACE("post_max_size=" + c.setting);
    SiteOptions options;
    options.table = "notes";
    options.extraSql = kNotesSql;
    options.serverEnv = {{"KELO_PHP_INI", "post_max_size=" + c.setting}};
    options.adjust = [](ProjectModel& m) { m.frmMySQL.memoFieldsList.setItems({"body"}); };
    const auto site = generateSite(options);
    ASSERT_TRUE(site);
    HttpClient visitor;
    const auto shown = visitor.get(site->url(site->pageBaseName() + "_edit_detail.php?key=1&itemNumber=0"));
    ASSERT_EQ(shown.status, 200) << shown.body.substr(0, 2000);
    std::string action;
    Form form = postedFields(shown.body, "edit", action);
    set(form, "title", "Changed");
    const std::size_t size = HttpClient::encode(form).size();
    ASSERT_GT(size, 1250000u);
    ASSERT_LT(size, 1300000u);
    const bool tooLarge = c.limit > 0 && static_cast<long>(size) > c.limit;
    // The note names the limit PHP holds the post to.
    const auto note = shown.body.find("This record cannot be saved from this form: it would post ");
    EXPECT_EQ(note != std::string::npos, tooLarge) << shown.body.substr(0, 3000);
    if (tooLarge && note != std::string::npos) {
      EXPECT_NE(shown.body.find("and the server takes at most " + std::to_string(c.limit) + " (post_max_size)", note),
                std::string::npos)
          << shown.body.substr(note, 300);
    }
    // PHP holds the post to it; the page says so with the same number.
    const auto saved = visitor.post(site->url(action), form);
    EXPECT_EQ(saved.status, tooLarge ? 413 : 302) << saved.body.substr(0, 2000);
    if (tooLarge) {
      const std::string megabytes = c.limit == 1048576 ? "1" : "1.2";
      EXPECT_TRUE(contains(saved.body, "(" + megabytes + " MB at most)")) << saved.body.substr(0, 2000);
    }
    EXPECT_EQ(site->query("SELECT title FROM notes"), std::string(tooLarge ? "Long" : "Changed") + "\n");
    // PHP logs a setting it cut when it starts and a post past its limit;
    // the pages add nothing to its log.
    if (c.setting.find('.') == std::string::npos && !tooLarge) expectCleanServerLog(*site);
  }
}

}  // namespace
}  // namespace kelo::e2e
