// The twins on a table keyed by BINARY(16): keys holding a NUL, a quote, a
// per cent sign, 0xFF and the like travel in links and forms and name
// their record on both sides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "twins.h"

namespace kelo::e2e {
namespace {

using namespace twins;

constexpr const char* kTokens = R"(
CREATE TABLE tokens (k BINARY(16) PRIMARY KEY, label VARCHAR(20) NOT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO tokens VALUES (UNHEX('00000000000000000000000000000000'), 'row 1'),
  (UNHEX('0A0D2526273F2F5C00FF7E23262B2000'), 'row 2'), (UNHEX('7F000000000000000000000000000027'), 'row 3'),
  (UNHEX('FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF'), 'row 4');
)";

SiteOptions tokenOptions(bool php) {
  SiteOptions options;
  options.table = "tokens";
  options.php = php;
  options.extraSql = kTokens;
  options.adjust = [](ProjectModel& m) { m.frmDesign.recordsPerPage.setText("2"); };
  return options;
}

TEST(AspTwinsE2eTest, ABinaryKeyedSiteAnswersAsItsPhpTwin) {
  KELO_REQUIRE_ASP_E2E();
  Side php{generateSite(tokenOptions(true))};
  Side asp{generateSite(tokenOptions(false))};
  ASSERT_TRUE(php.site && asp.site);
  const std::vector<Step> steps = {
      {"every record, two a page", [](Side& s) { return get(s, "_search_results"); }},
      {"the detail of the second", [](Side& s) { return follow(s, "_detail.page", 1); }},
      {"NEXT", [](Side& s) { return followText(s, "NEXT"); }},
      {"NEXT again", [](Side& s) { return followText(s, "NEXT"); }},
      {"PREVIOUS", [](Side& s) { return followText(s, "PREVIOUS"); }},
      {"PREVIOUS again", [](Side& s) { return followText(s, "PREVIOUS"); }},
      {"the detail by its place", [](Side& s) { return get(s, "_detail", "?itemNumber=3"); }},
      {"PREVIOUS from it", [](Side& s) { return followText(s, "PREVIOUS"); }},
      {"a key not of its form", [](Side& s) { return get(s, "_detail", "?key=zz&itemNumber=0"); }},
      {"the edit form by its place", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=1")); }},
      {"NEXT on it", [](Side& s) { return followText(s, "NEXT"); }},
      {"a saved change", [](Side& s) { return postForm(s, "edit", {{"label", "changed"}}, "edit"); }},
      {"where it leads", [](Side& s) { return followRedirect(s); }},
      {"the edit form of a record to delete", [](Side& s) { return keep(s, "doomed", get(s, "_edit_detail", "?itemNumber=3")); }},
      {"the delete", [](Side& s) { return postDelete(s, "doomed"); }},
      {"every record after", [](Side& s) { return get(s, "_search_results"); }},
  };
  runTwins(php, asp, steps, {"tokens"});
}

}  // namespace
}  // namespace kelo::e2e
