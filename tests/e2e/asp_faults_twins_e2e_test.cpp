// The twins where the ASP pages once failed a visitor, or let another one
// in: a record whose drop-down field is NULL, a key with a DATE part linked
// from one language to the other, a cookie named as a search field, a
// session ID planted before the log-in, and the device token's folder.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"
#include "twins.h"

namespace kelo::e2e {
namespace {

using namespace twins;

// Salaries keyed by employee and start date (the project's key is the
// employee, the date the rest of the table's key), each in a department
// looked up by its number, two of them in none.
constexpr const char* kSalaries = R"(
CREATE TABLE dept (id INT NOT NULL PRIMARY KEY, name VARCHAR(40) NOT NULL) DEFAULT CHARSET=utf8mb4;
INSERT INTO dept VALUES (1, 'Sales'), (2, 'Research');
CREATE TABLE salaries (emp_no INT NOT NULL, from_date DATE NOT NULL, salary INT NOT NULL, dept INT NULL,
  PRIMARY KEY (emp_no, from_date)) DEFAULT CHARSET=utf8mb4;
INSERT INTO salaries VALUES (10001, '1995-01-03', 60117, NULL), (10001, '1996-01-03', 62102, 1),
  (10002, '1995-01-03', 65828, 2), (10003, '1995-12-03', 40006, NULL);
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('boss', 'Secret5', 5), ('reader', 'Secret1', 1);
)";

SiteOptions salariesOptions(bool php) {
  SiteOptions options;
  options.table = "salaries";
  options.php = php;
  options.extraSql = kSalaries;
  options.adjust = [](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("emp_no");
    m.frmTables.keyNumeric.setValue(1);
    m.frmTables.orderby.setText("emp_no");
    m.frmDropDown.selectedDropDownList.setItems({"dept,dept,id,name"});
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchModify.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmOptions.loginDelete.setValue(1);
    m.frmGenerate.generateAdminCheck.setValue(1);
  };
  return options;
}

// A cookie the visitor's browser holds for the site, whatever set it.
std::string cookieLine(const std::string& name, const std::string& value) {
  return "127.0.0.1\tFALSE\t/\tFALSE\t0\t" + name + "\t" + value;
}

// The links of a page to its table's detail page, decoded, each once.
std::set<std::string> detailLinks(const std::string& body) {
  static const std::regex link(R"re(href="([^"]*_detail\.(?:php|asp)\?[^"]*)")re");
  std::set<std::string> links;
  for (auto it = std::sregex_iterator(body.begin(), body.end(), link); it != std::sregex_iterator(); ++it)
    links.insert(htmlDecoded((*it)[1].str()));
  return links;
}

// The same address on the other language's site.
std::string inOtherLanguage(std::string address, const Site& other) {
  static const std::regex ending(R"(\.(php|asp)\b)");
  return std::regex_replace(address, ending, other.ext());
}

TEST(AspFaultsTwinsE2eTest, AspPagesAnswerAsPhpWhereTheyOnceFailedOrLetAnotherIn) {
  KELO_REQUIRE_ASP_E2E();
  Side php{generateSite(salariesOptions(true))};
  Side asp{generateSite(salariesOptions(false))};
  ASSERT_TRUE(php.site && asp.site);
  // Each side's planter: a browser of its own.
  std::map<const Side*, std::unique_ptr<HttpClient>> planters;
  const auto planter = [&planters](Side& s) -> HttpClient& {
    auto& client = planters[&s];
    if (!client) client = std::make_unique<HttpClient>();
    return *client;
  };
  const std::string edit = "?key=10001&keloKey1=1995-01-03&itemNumber=1";
  const std::vector<Step> steps = {
      // A session ID the planter had before the log-in: the victim logs in
      // with it, and the planter's requests neither let the planter in nor
      // log the victim out.
      {"the planter's session, from the log-in form", [&](Side& s) { return planter(s).get(s.site->url(neutral(s, "login_form.page"))); }},
      {"the victim logs in with the planted session", [&](Side& s) {
         for (const std::string& line : planter(s).cookies()) s.visitor.setCookieLine(line);
         return keep(s, "login", logIn(s, "login.page", "boss", "Secret5"));
       }},
      {"where it leads", [](Side& s) { return followRedirect(s); }},
      {"the planter asks an edit form: the log-in", [&](Side& s) {
         // ASP ends a stranger's session (IIS gives no new ID at a log-in)
         // and sends it back to the same address, under a session of its own.
         const std::string url = s.site->pageUrl("_edit_detail", edit);
         Response answer = planter(s).get(url);
         if (s.site->ext() == ".asp" && answer.status == 302 && answer.location.find("_edit_detail") != std::string::npos)
           answer = planter(s).get(url);
         return answer;
       }},
      {"the planter asks the log-out", [&](Side& s) {
         return keep(s, "planter's log-out", planter(s).get(s.site->url(neutral(s, "logout.page"))));
       }},
      {"the planter posts the log-out with what it was shown", [&](Side& s) {
         return planter(s).post(s.site->url(neutral(s, "logout.page")), {{"keloLogin", loginTokenOf(s.kept["planter's log-out"].body)}});
       }},
      // A record whose drop-down field is NULL, named by PHP's spelling of
      // its date: edited and saved.
      {"the victim's edit form of a record in no department", [&](Side& s) { return keep(s, "edit", get(s, "_edit_detail", edit)); }},
      {"a changed salary saved", [](Side& s) { return postForm(s, "edit", {{"salary", "60118"}}); }},
      {"where the save leads", [](Side& s) { return followRedirect(s); }},
      {"its edit form again", [&](Side& s) { return keep(s, "edit", get(s, "_edit_detail", edit)); }},
      {"a department chosen", [](Side& s) { return postForm(s, "edit", {{"dept", "2"}}); }},
      {"where that leads", [](Side& s) { return followRedirect(s); }},
      {"another record in none: its detail page", [](Side& s) { return get(s, "_detail", "?key=10003&keloKey1=1995-12-03"); }},
      {"its edit form", [](Side& s) { return get(s, "_edit_detail", "?key=10003&keloKey1=1995-12-03&itemNumber=4"); }},
      {"every record", [](Side& s) { return keep(s, "results", get(s, "_search_results", "?begin_search=1")); }},
      // The same record by each language's own links: its edit form.
      {"the record in none from the results", [](Side& s) { return follow(s, "_detail.page?key=10003"); }},
      {"its edit link", [](Side& s) { return follow(s, "_edit_detail.page"); }},
      // A cookie of a search field's name is no criterion.
      {"a search with a cookie named as a field", [](Side& s) {
         HttpClient visitor;
         visitor.setCookieLine(cookieLine("salary", "62102"));
         return visitor.get(s.site->pageUrl("_search_results", "?begin_search=1"));
       }},
      {"the search form after it", [](Side& s) {
         HttpClient visitor;
         visitor.setCookieLine(cookieLine("salary", "62102"));
         visitor.setCookieLine(cookieLine("emp_no", "x"));
         return visitor.get(s.site->pageUrl("_search_form"));
       }},
      {"the administration's users with a cookie named as its field", [](Side& s) {
         HttpClient visitor;
         logInWithForm(visitor, s.site->url(neutral(s, "admin_login.page")), "boss", "Secret5");
         visitor.setCookieLine(cookieLine("username", "reader"));
         return visitor.get(s.site->url(neutral(s, "admin_edit_search_results.page")));
       }},
  };
  runTwins(php, asp, steps, {"salaries", "login"});

  // The department was stored; nothing else changed.
  EXPECT_TRUE(asp.site->query("SELECT salary, dept FROM salaries WHERE emp_no = 10001 AND from_date = '1995-01-03'")
                  .starts_with("60118\t2"));
  // A date part of a key travels as the date alone: each language's links
  // name their record on the other's pages.
  for (Side* from : {&php, &asp}) {
    Side& to = from == &php ? asp : php;
    const auto links = detailLinks(from->kept["results"].body);
    ASSERT_EQ(links.size(), 4u) << from->kept["results"].body;
    for (const std::string& link : links) {
      SCOPED_TRACE(from->site->ext() + " link " + link);
      // (IIS's Server.URLEncode writes "-" as %2D.)
      EXPECT_TRUE(std::regex_search(link, std::regex("keloKey1=[0-9]{4}(-|%2D)[0-9]{2}(-|%2D)[0-9]{2}(&|$)")));
      const Response theirs = to.visitor.get(to.site->url(inOtherLanguage(link, *to.site)));
      const Response ours = from->visitor.get(from->site->url(link));
      EXPECT_EQ(theirs.status, 200);
      EXPECT_EQ(seen(theirs.body), seen(ours.body));
    }
  }
  // The device token is the folder's, in both languages.
  for (Side* side : {&php, &asp}) {
    SCOPED_TRACE(side->site->ext());
    std::vector<std::string> tokens;
    for (const std::string& cookie : side->kept["login"].setCookies)
      if (cookie.starts_with("keloDevice_")) tokens.push_back(cookie);
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_TRUE(std::regex_search(tokens[0], std::regex("; ?[Pp]ath=/(;|$)"))) << tokens[0];
  }
}

// An add that gives no column's value (its page asked bare, as a reload or
// a crawler asks it, or its form posted empty) on a table keyed by two
// typed columns, neither of which may be left out: refused as PHP refuses
// it, never a page error.
TEST(AspFaultsTwinsE2eTest, AnAddThatGivesNoValueIsRefusedAsOnPhp) {
  KELO_REQUIRE_ASP_E2E();
  const auto options = [](bool php) {
    SiteOptions o;
    o.table = "langs";
    o.php = php;
    o.extraSql = R"(CREATE TABLE langs (code CHAR(3) NOT NULL, lang VARCHAR(30) NOT NULL, PRIMARY KEY (code, lang))
                      DEFAULT CHARSET=utf8mb4;
                    INSERT INTO langs VALUES ('NOR', 'Norsk');)";
    o.adjust = [](ProjectModel& m) { m.frmTables.uniqueKey.setText("code"); };
    return o;
  };
  Side php{generateSite(options(true))};
  Side asp{generateSite(options(false))};
  ASSERT_TRUE(php.site && asp.site);
  runTwins(php, asp,
           {{"the add page asked bare", [](Side& s) { return get(s, "_add"); }},
            {"the add form", [](Side& s) { return get(s, "_add_form"); }},
            {"posted with no value", [](Side& s) { return postForm(s, "add", {{"code", ""}, {"lang", ""}}); }}},
           {"langs"});
}

// Two projects on one login table generated into one folder, the second
// writing the shared log-in and administration pages: the log-in form is
// titled for the project whose page asked for it and shows that project's
// header (its menu), the administration's users' list as the
// administration's, in both languages, and both show the same.
TEST(AspFaultsTwinsE2eTest, TheSharedLoginFormIsTitledForTheProjectThatAsked) {
  KELO_REQUIRE_ASP_E2E();
  std::map<bool, std::vector<std::string>> forms;  // what a reader sees of each, by language
  for (const bool php : {true, false}) {
    SCOPED_TRACE(php ? "PHP" : "ASP");
    SiteOptions first = salariesOptions(php);
    first.adjust = [adjust = first.adjust](ProjectModel& m) {
      adjust(m);
      m.frmDesign.companyName.setText("SALARIES 'Co'");
    };
    const auto salaries = generateSite(first);
    ASSERT_TRUE(salaries);
    SiteOptions second;
    second.table = "dept";
    second.php = php;
    second.database = salaries->database();
    second.outputDir = salaries->dir();
    second.adjust = [](ProjectModel& m) {
      m.frmTables.uniqueKey.setText("id");
      m.frmOptions.loginGenerateLoginPages.setValue(1);
      m.frmOptions.loginAdd.setValue(1);
      m.frmGenerate.generateAdminCheck.setValue(1);
      m.frmDesign.companyName.setText("DEPARTMENTS & Co");
    };
    const auto depts = generateSite(second);
    ASSERT_TRUE(depts);
    const std::string ext = salaries->ext();
    struct Case {
      std::string asking;  // the guarded page the visitor opened
      std::string title;
    };
    const Case cases[] = {{salaries->pageBaseName() + "_add_form" + ext, "<title>SALARIES 'Co' Login</title>"},
                          {depts->pageBaseName() + "_add_form" + ext, "<title>DEPARTMENTS & Co Login</title>"}};
    for (const Case& c : cases) {
      SCOPED_TRACE(c.asking);
      HttpClient visitor;
      const Response away = visitor.get(salaries->url(c.asking));
      ASSERT_EQ(away.status, 302) << away.body;
      const Response form = visitor.get(salaries->url(away.location));
      ASSERT_EQ(form.status, 200) << form.body;
      EXPECT_TRUE(contains(form.body, c.title)) << form.body.substr(0, 1500);
      const std::string base = c.asking.substr(0, c.asking.find("_add_form"));
      EXPECT_TRUE(contains(form.body, "href=\"" + base + "_search_form" + ext + "\"")) << form.body;
      forms[php].push_back(seen(form.body));
    }
    HttpClient admin;
    logInWithForm(admin, salaries->url("admin_login" + ext), "boss", "Secret5");
    const Response users = admin.get(salaries->url("admin_edit_search_results" + ext));
    ASSERT_EQ(users.status, 200) << users.body;
    EXPECT_TRUE(contains(users.body, "<title>Admin Search Results</title>")) << users.body.substr(0, 1500);
    expectCleanServerLog(*salaries);
  }
  EXPECT_EQ(forms[true], forms[false]);
}

}  // namespace
}  // namespace kelo::e2e
