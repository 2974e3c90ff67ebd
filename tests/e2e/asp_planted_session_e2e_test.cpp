// A session ID planted in a visitor's browser gives its planter nothing on
// the ASP pages (the dogs example with its log-in, served by the ASP server
// of scripts/asp-start). IIS keeps a session's ID across a log-in, so the
// planter still holds the ID the victim logged in on: without the log-in's
// own cookie (keloSession_) it is sent away to a session of its own before
// anything of the victim's is read or changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

std::string dogsData() {
  std::ifstream in(std::filesystem::path(KELO_SOURCE_MEDIA) / "examples" / "dogs" / "dogs.sql", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str() + R"(
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('owner', 'Secret5', 5), ('planter', 'Secret1', 5);
)";
}

// The browser's ASP session cookie, planted into another.
void plantSession(const HttpClient& from, HttpClient& into) {
  for (const std::string& line : from.cookies())
    if (contains(line, "ASPSESSIONID")) into.setCookieLine(line);
}

// A page as the planter's browser ends up with it: redirects to the same
// page followed (at most two).
Response followed(HttpClient& visitor, const Site& site, const std::string& page, Response r) {
  for (int i = 0; i < 2 && r.status == 302 && contains(r.location, page); ++i) r = visitor.get(site.url(page));
  return r;
}

std::string logOutTokenOf(const std::string& body) {
  const std::string field = "name=\"keloLogin\" value=\"";
  const auto at = body.find(field);
  if (at == std::string::npos) return "";
  return body.substr(at + field.size(), body.find('"', at + field.size()) - at - field.size());
}

TEST(AspPlantedSessionE2eTest, APlantedSessionIdGivesItsPlanterNothing) {
  KELO_REQUIRE_ASP_E2E();
  SiteOptions options;
  options.table = "dogs";
  options.php = false;
  options.example = "mysql-dogs";
  options.extraSql = dogsData();
  options.adjust = [](ProjectModel& m) {
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchModify.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmOptions.loginDelete.setValue(1);
  };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  const std::string base = site->pageBaseName();

  // The planter gets a session and plants its ID in the owner's browser,
  // after leaving a search of its own in it.
  HttpClient planter;
  HttpClient owner;
  const auto planted = planter.get(site->url(base + "_search_form.asp"));
  ASSERT_EQ(planted.status, 200);
  plantSession(planter, owner);
  std::string action;
  Form search = postedFields(planted.body, "search", action);
  setColumn(search, "breed", "Pug");
  ASSERT_EQ(planter.post(site->url(action), search).status, 200);

  // The owner logs in on it, and searches.
  const auto in = logInWithForm(owner, site->url("login.asp"), "owner", "Secret5");
  ASSERT_EQ(in.status, 302) << in.body;
  const auto form = owner.get(site->url(base + "_search_form.asp"));
  EXPECT_FALSE(contains(form.body, "value=\"Pug\"")) << "the planter's search outlived the log-in";
  search = postedFields(form.body, "search", action);
  setColumn(search, "breed", "Terrier");
  const auto found = owner.post(site->url(action), search);
  ASSERT_EQ(found.status, 200);
  ASSERT_TRUE(contains(found.body, "Jack Russell Terrier") && !contains(found.body, "Beagle")) << found.body;
  const std::string token = logOutTokenOf(owner.get(site->url(base + "_detail.asp?key=1&itemNumber=0")).body);
  ASSERT_FALSE(token.empty());

  // 1. The owner's search is not the planter's.
  plantSession(owner, planter);
  const std::string results = base + "_search_results.asp";
  const auto seen = followed(planter, *site, results, planter.get(site->url(results)));
  EXPECT_FALSE(contains(seen.body, "Jack Russell Terrier") && !contains(seen.body, "Beagle")) << seen.body;
  // 2. Nor the owner's log-out token.
  plantSession(owner, planter);
  const std::string detail = base + "_detail.asp?key=1&itemNumber=0";
  const auto shown = followed(planter, *site, detail, planter.get(site->url(detail)));
  EXPECT_EQ(shown.status, 200);
  EXPECT_FALSE(contains(shown.body, token)) << shown.body;
  // 3. A log-in of the planter's on the owner's session takes nothing from
  // the owner and gives the planter no log-in there.
  plantSession(owner, planter);
  planter.post(site->url("login.asp"), {{"username", "planter"}, {"password", "Secret1"}, {"login", "Log In"}, {"keloLogin", token}});
  plantSession(owner, planter);
  EXPECT_NE(planter.get(site->url(base + "_edit_detail.asp?key=1&itemNumber=0")).status, 200);
  const auto still = owner.get(site->url(base + "_edit_detail.asp?key=1&itemNumber=0"));
  EXPECT_EQ(still.status, 200) << "the owner was logged out";
  EXPECT_TRUE(contains(owner.get(site->url(results)).body, "Jack Russell Terrier"));
  expectCleanServerLog(*site);
}

}  // namespace
}  // namespace kelo::e2e
