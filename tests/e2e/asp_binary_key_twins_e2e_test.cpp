// The twins on tables keyed by bytes: a BINARY(16) key field, and a key of
// three columns whose later parts are BINARY and VARBINARY. Keys holding a
// NUL, a quote, a per cent sign, 0xFF, no byte at all and the like travel in
// links and forms and name their record on both sides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "twins.h"

namespace kelo::e2e {
namespace {

using namespace twins;

struct BytesKeyCase {
  const char* name;
  const char* table;
  const char* keyField;  // the project's key field; the rest of the key travels beside it
  const char* sql;
  const char* badKey;  // a link's key of which a part is not of its form
};

const BytesKeyCase kCases[] = {
    {"KeyFieldOfBytes", "tokens", "k", R"(
CREATE TABLE tokens (k BINARY(16) PRIMARY KEY, label VARCHAR(20) NOT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO tokens VALUES (UNHEX('00000000000000000000000000000000'), 'row 1'),
  (UNHEX('0A0D2526273F2F5C00FF7E23262B2000'), 'row 2'), (UNHEX('7F000000000000000000000000000027'), 'row 3'),
  (UNHEX('FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF'), 'row 4');
)",
     "?key=zz&itemNumber=0"},
    // Rows that share the key field differ only in bytes.
    {"LaterPartsOfBytes", "tagged", "n", R"(
CREATE TABLE tagged (n INT NOT NULL, k BINARY(4) NOT NULL, v VARBINARY(6) NOT NULL, label VARCHAR(20) NOT NULL,
  PRIMARY KEY (n, k, v)) DEFAULT CHARSET=utf8mb4;
INSERT INTO tagged VALUES (1, UNHEX('00000000'), UNHEX('41'), 'row 1'), (1, UNHEX('00000000'), UNHEX(''), 'row 2'),
  (1, UNHEX('27252B00'), UNHEX('0A0D00FF'), 'row 3'), (1, UNHEX('FFFFFFFF'), UNHEX('41'), 'row 4'),
  (2, UNHEX('00000000'), UNHEX('41'), 'row 5');
)",
     "?key=1&keloKey1=zz&keloKey2=41&itemNumber=0"},
};

class BytesKeyTwins : public ::testing::TestWithParam<BytesKeyCase> {};

SiteOptions bytesKeyOptions(const BytesKeyCase& c, bool php) {
  SiteOptions options;
  options.table = c.table;
  options.php = php;
  options.extraSql = c.sql;
  options.adjust = [keyField = std::string(c.keyField)](ProjectModel& m) {
    m.frmTables.uniqueKey.setText(keyField);
    m.frmDesign.recordsPerPage.setText("2");
  };
  return options;
}

TEST_P(BytesKeyTwins, SiteAnswersAsItsPhpTwin) {
  KELO_REQUIRE_ASP_E2E();
  Side php{generateSite(bytesKeyOptions(GetParam(), true))};
  Side asp{generateSite(bytesKeyOptions(GetParam(), false))};
  ASSERT_TRUE(php.site && asp.site);
  const std::vector<Step> steps = {
      {"every record, two a page", [](Side& s) { return get(s, "_search_results"); }},
      {"the detail of the second", [](Side& s) { return follow(s, "_detail.page", 1); }},
      {"NEXT", [](Side& s) { return followText(s, "NEXT"); }},
      {"NEXT again", [](Side& s) { return followText(s, "NEXT"); }},
      {"NEXT to the last", [](Side& s) { return followText(s, "NEXT"); }},
      {"PREVIOUS", [](Side& s) { return followText(s, "PREVIOUS"); }},
      {"PREVIOUS again", [](Side& s) { return followText(s, "PREVIOUS"); }},
      {"the detail by its place", [](Side& s) { return get(s, "_detail", "?itemNumber=3"); }},
      {"PREVIOUS from it", [](Side& s) { return followText(s, "PREVIOUS"); }},
      {"a key not of its form", [badKey = std::string(GetParam().badKey)](Side& s) { return get(s, "_detail", badKey); }},
      {"the edit form by its place", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=1")); }},
      {"NEXT on it", [](Side& s) { return followText(s, "NEXT"); }},
      {"a saved change", [](Side& s) { return postForm(s, "edit", {{"label", "changed"}}, "edit"); }},
      {"where it leads", [](Side& s) { return followRedirect(s); }},
      {"the edit form of a record to delete", [](Side& s) { return keep(s, "doomed", get(s, "_edit_detail", "?itemNumber=3")); }},
      {"the delete", [](Side& s) { return postDelete(s, "doomed"); }},
      {"every record after", [](Side& s) { return get(s, "_search_results"); }},
  };
  runTwins(php, asp, steps, {GetParam().table});
}

INSTANTIATE_TEST_SUITE_P(AspTwinsE2eTest, BytesKeyTwins, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kelo::e2e
