// The same project and data generated as PHP and as ASP, each served as its
// users serve it (PHP 8.2's web server; the ASP server of scripts/asp-start,
// wine64's VBScript run as IIS runs it), asked the same table of requests
// by one visitor each: the answers must say the same (status, the page a
// redirect goes to, the page's text as a reader sees it: the same rows, the
// same values, the same refusals naming the same field) and leave the
// same rows, byte for byte (the tables' checksums). Neither server may log
// a fault (a PHP warning, a VBScript error).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "model/project_model.h"
#include "page_forms.h"

namespace kelo::e2e {
namespace {

// A table keyed by three columns, with a number, a decimal, a text and a
// memo; a login table with an administrator and a reader.
constexpr const char* kKeyedByThree = R"(
CREATE TABLE k3 (a INT NOT NULL, b CHAR(3) NOT NULL, c DATE NOT NULL, name VARCHAR(40) NOT NULL,
  qty INT NULL, price DECIMAL(8,2) NULL, note TEXT NULL, PRIMARY KEY (a, b, c)) DEFAULT CHARSET=utf8mb4;
INSERT INTO k3 VALUES (1, 'abc', '2024-03-05', 'Anchor', 13, 7.75, 'first line'),
  (1, 'abc', '2024-03-06', 'Anchor twin', 14, 12.50, NULL),
  (1, 'xyz', '2024-03-05', 'Crème brûlée', 2, 0.10, 'sweet'),
  (2, 'abc', '2023-12-31', 'Boat', NULL, NULL, 'blue'),
  (3, 'pqr', '2022-01-01', 'Ångström 😀', 7, 99.99, 'far');
CREATE TABLE login (ID INT UNSIGNED NOT NULL AUTO_INCREMENT PRIMARY KEY, username VARCHAR(40) NOT NULL,
  password VARCHAR(15) NOT NULL, privilege INT NOT NULL, indusr INT NULL, indtable VARCHAR(50) NULL,
  indcap INT NULL);
INSERT INTO login (username, password, privilege) VALUES ('boss', 'Secret5', 5), ('reader', 'Secret1', 1);
)";

SiteOptions keyedOptions(bool php) {
  SiteOptions options;
  options.table = "k3";
  options.php = php;
  options.extraSql = kKeyedByThree;
  options.adjust = [](ProjectModel& m) {
    m.frmTables.uniqueKey.setText("a");
    m.frmFormatting.chosenDateFormat.setText("DD/MM/YYYY");
    m.frmDesign.recordsPerPage.setText("2");
    m.frmRelations.relatedTablesFieldsList.setItems({"a,k3,a"});
    m.frmRelations.Iframe.select();
    m.frmOptions.loginGenerateLoginPages.setValue(1);
    m.frmOptions.loginSearchModify.setValue(1);
    m.frmOptions.loginAdd.setValue(1);
    m.frmOptions.loginDelete.setValue(1);
    m.frmGenerate.generateAdminCheck.setValue(1);
  };
  return options;
}

// Character references as the characters they stand for (IIS's
// Server.HTMLEncode writes é as &#233;, PHP as é: a reader sees é).
std::string withCharacters(const std::string& text) {
  static const std::regex reference("&#([0-9]+);");
  std::string out;
  auto at = text.cbegin();
  for (std::sregex_iterator it(text.begin(), text.end(), reference), end; it != end; ++it) {
    out.append(at, (*it)[0].first);
    const unsigned long code = std::stoul((*it)[1].str());
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
    at = (*it)[0].second;
  }
  out.append(at, text.cend());
  return out;
}

// What a reader sees of a page: its text without markup, scripts and
// styles, entities decoded, blanks collapsed, page names without their
// language's ending.
std::string seen(const std::string& body) {
  // The window's title is left out: the ASP administration's results page
  // has always been titled by the table, the PHP one "Admin Search Results".
  static const std::regex hidden(
      R"((<script[\s\S]*?</script>)|(<style[\s\S]*?</style>)|(<!--[\s\S]*?-->)|(<title>[\s\S]*?</title>))",
      std::regex::icase);
  std::string text = std::regex_replace(body, hidden, " ");
  static const std::regex tag("<[^>]*>");
  text = withCharacters(htmlDecoded(std::regex_replace(text, tag, " ")));
  static const std::regex blanks("[ \t\r\n]+");
  text = std::regex_replace(text, blanks, " ");
  static const std::regex ending(R"(\.(php|asp)\b)");
  text = std::regex_replace(text, ending, ".page");
  // A wait counts down while the twins are asked one after the other.
  static const std::regex wait("in [0-9]+ seconds");
  return std::regex_replace(text, wait, "in N seconds");
}

// The page a redirect goes to (its name, no language's ending), or "".
std::string redirectPage(const std::string& location) {
  std::string page = location.substr(0, location.find('?'));
  page = page.substr(page.rfind('/') + 1);
  static const std::regex ending(R"(\.(php|asp)$)");
  return std::regex_replace(page, ending, "");
}

// Faults of the ASP pages that other work mends: a step marked with one
// compares the twins' texts as they are and, only when they differ, again
// with that fault's difference taken out of both; the test says which
// steps needed that. A fault listed here as mended is no longer taken out:
// one line each.
const std::vector<std::string> kMendedFaults = {
    "dates and decimals",
    "a whole number's refusal",
    "the administration's error text",
    "the refused delete's heading",
    "the search a refusal leaves",
};

struct KnownFault {
  const char* name;
  // The page's text with the fault's difference taken out.
  std::function<std::string(const std::string&, bool asp)> without;
};

// The ASP results and detail pages write a MySQL date and a decimal as
// VBScript's text of them (3/5/2024 in the server's locale, 12.5), PHP in
// the project's format (05/03/2024) with the column's places (12.50).
const KnownFault kDatesAndDecimals{"dates and decimals", [](const std::string& text, bool asp) {
  std::string out = text;
  if (asp) {
    static const std::regex usDate(R"(\b([0-9]{1,2})/([0-9]{1,2})/([0-9]{4})\b)");
    std::string swapped;
    auto at = out.cbegin();
    for (std::sregex_iterator it(out.begin(), out.end(), usDate), end; it != end; ++it) {
      swapped.append(at, (*it)[0].first);
      const auto two = [](const std::string& n) { return n.size() == 1 ? "0" + n : n; };
      swapped += two((*it)[2].str()) + "/" + two((*it)[1].str()) + "/" + (*it)[3].str();
      at = (*it)[0].second;
    }
    swapped.append(at, out.cend());
    out = swapped;
  }
  static const std::regex decimal(R"(\b([0-9]+)\.([0-9]*[1-9])?0+\b)");
  out = std::regex_replace(out, decimal, "$1.$2");
  static const std::regex bare(R"(\b([0-9]+)\.(\s))");
  return std::regex_replace(out, bare, "$1$2");
}};

// The ASP add and update pages refuse a text in a whole-number column as
// "not a number (... 12.50)." before the column's own check; PHP says "not a
// whole number (digits only, without a point: 12).".
const KnownFault kWholeNumberRefusal{"a whole number's refusal", [](const std::string& text, bool asp) {
  if (!asp) return kDatesAndDecimals.without(text, false);
  static const std::regex notANumber(R"(not a number \(digits, with a point before any decimals: 12\.50\)\.)");
  return kDatesAndDecimals.without(
      std::regex_replace(text, notANumber, "not a whole number (digits only, without a point: 12)."), true);
}};

// The ASP administration pages print the trapped statement's error
// number and the database's own text after a refusal ("Error # 0 : ").
const KnownFault kAdminErrorText{"the administration's error text", [](const std::string& text, bool asp) {
  static const std::regex driverText(R"( Error # -?[0-9]+ :.*$)");
  return asp ? std::regex_replace(text, driverText, " ") : text;
}};

// The ASP delete page heads its refusal with "ERROR:", PHP's gives the
// reason alone.
const KnownFault kDeleteHeading{"the refused delete's heading", [](const std::string& text, bool asp) {
  static const std::regex heading(R"( ERROR: (This record|The record|This form))");
  return asp ? std::regex_replace(text, heading, " $1") : text;
}};

// After a refused search, PHP's results page keeps the refused search
// (it finds nothing), ASP's the visitor's search before it: the rows are
// not compared (the page's head is).
const KnownFault kRefusedSearchKept{"the search a refusal leaves", [](const std::string& text, bool) {
  const auto rows = text.find(" &nbsp;Records =");
  const auto firstRow = text.find(" > ");
  return text.substr(0, std::min(rows, firstRow));
}};

// One side of the twins: its site, its visitor and what it last answered.
struct Side {
  std::unique_ptr<Site> site;
  HttpClient visitor{};
  Response last{};
  std::map<std::string, Response> kept{};  // answers a later step goes back to
};

struct Step {
  const char* what;
  std::function<Response(Side&)> request;
  const KnownFault* knownFault = nullptr;
};

std::string checksum(const Site& site, const std::string& table) {
  std::string row = site.query("CHECKSUM TABLE `" + table + "`");
  return row.substr(row.find('\t') + 1);
}

bool mended(const KnownFault* fault) {
  return fault == nullptr || std::find(kMendedFaults.begin(), kMendedFaults.end(), fault->name) != kMendedFaults.end();
}

void runTwins(Side& php, Side& asp, const std::vector<Step>& steps, const std::vector<std::string>& tables) {
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    php.last = step.request(php);
    asp.last = step.request(asp);
    // What each answered: its status, the page a redirect goes to and the
    // page's text (a redirect's own text is each server's: IIS writes
    // "Object moved").
    const auto observed = [](const Response& r) {
      const bool redirect = r.status / 100 == 3;
      return std::to_string(r.status) + " " + redirectPage(r.location) + " |" + (redirect ? std::string() : seen(r.body));
    };
    const std::string phpSeen = observed(php.last);
    const std::string aspSeen = observed(asp.last);
    // KELO_TWINS_SHOW=1 prints what each twin answered.
    if (std::getenv("KELO_TWINS_SHOW"))
      std::cout << "[ STEP     ] " << step.what << "\n  PHP " << phpSeen.substr(0, 200) << "\n  ASP " << aspSeen.substr(0, 200) << "\n";
    if (phpSeen == aspSeen || mended(step.knownFault)) {
      EXPECT_EQ(phpSeen, aspSeen);
    } else {
      EXPECT_EQ(step.knownFault->without(phpSeen, false), step.knownFault->without(aspSeen, true));
      std::cout << "[ KNOWN    ] " << step.what << ": differs by \"" << step.knownFault->name << "\" only\n";
    }
    for (const auto& table : tables) EXPECT_EQ(checksum(*php.site, table), checksum(*asp.site, table)) << table;
  }
  expectCleanServerLog(*php.site);
  expectCleanServerLog(*asp.site);
}

// --- What a visitor does, on either side --------------------------------

std::string neutral(const Side& side, std::string address) {
  static const std::regex ending(R"(\.page\b)");
  return std::regex_replace(address, ending, side.site->ext());
}

Response get(Side& side, const std::string& page, const std::string& query = "") {
  return side.visitor.get(side.site->pageUrl(page, query));
}

Response getFile(Side& side, const std::string& file) {
  return side.visitor.get(side.site->url(neutral(side, file)));
}

// The n-th link (from 0) of the last page whose address matches the pattern
// (".page" for the language's ending), followed.
Response follow(Side& side, const std::string& pattern, std::size_t n = 0) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  const std::string literal = std::regex_replace(neutral(side, pattern), special, "\\$&");
  const std::regex link("(?:href|src)=['\"]([^'\"]*" + literal + "[^'\"]*)['\"]");
  std::vector<std::string> found;
  for (std::sregex_iterator it(side.last.body.begin(), side.last.body.end(), link), end; it != end; ++it)
    found.push_back(htmlDecoded((*it)[1].str()));
  if (found.size() <= n) {
    ADD_FAILURE() << "no link " << pattern << " #" << n << " on the page:\n" << side.last.body;
    return {};
  }
  return side.visitor.get(side.site->url(found[n]));
}

// The link of the last page whose text is `text` ("NEXT"), followed.
Response followText(Side& side, const std::string& text) {
  const std::regex link("<a [^>]*href=['\"]([^'\"]*)['\"][^>]*>\\s*" + text + "\\s*</a>");
  std::smatch m;
  if (!std::regex_search(side.last.body, m, link)) {
    ADD_FAILURE() << "no link " << text << " on the page:\n" << side.last.body;
    return {};
  }
  return side.visitor.get(side.site->url(htmlDecoded(m[1].str())));
}

// The form of the page `from` (the last one when empty) posted with the
// columns changed as a visitor types them.
Response postForm(Side& side, const std::string& formName, const std::vector<std::pair<std::string, std::string>>& columns,
                  const std::string& from = "") {
  const Response& page = from.empty() ? side.last : side.kept[from];
  std::string action;
  Form form = postedFields(page.body, formName, action);
  for (const auto& [column, value] : columns) setColumn(form, column, value);
  return side.visitor.post(side.site->url(action), form);
}

// A form posted with fields set by their posted names.
Response postFields(Side& side, const std::string& formName, const Form& fields) {
  std::string action;
  Form form = postedFields(side.last.body, formName, action);
  for (const auto& [name, value] : fields) set(form, name, value);
  return side.visitor.post(side.site->url(action), form);
}

// The delete form of a page kept earlier, posted as its button posts it.
Response postDelete(Side& side, const std::string& kept) {
  const auto form = deleteFormOf(side.kept[kept].body);
  if (!form) {
    ADD_FAILURE() << "no delete form on " << kept;
    return {};
  }
  return side.visitor.post(side.site->url(form->action), form->fields);
}

Response keep(Side& side, const std::string& name, Response response) {
  side.kept[name] = response;
  return response;
}

TEST(AspTwinsE2eTest, AThreeColumnKeyDdMmSiteAnswersAsItsPhpTwin) {
  KELO_REQUIRE_ASP_E2E();
  Side php{generateSite(keyedOptions(true))};
  Side asp{generateSite(keyedOptions(false))};
  ASSERT_TRUE(php.site && asp.site);
  const KnownFault* dates = &kDatesAndDecimals;
  const std::vector<Step> steps = {
      // A log-in gives back the failure it was counted as: the next one
      // from the same address is let in too.
      {"a log-in", [](Side& s) { return logInWithForm(s.visitor, s.site->url(neutral(s, "login.page")), "boss", "Secret5"); }},
      {"the search form", [](Side& s) { return get(s, "_search_form"); }},
      {"the log-out", [](Side& s) { return postFields(s, "keloLogout", {}); }},
      {"a second log-in from the same address", [](Side& s) { return logInWithForm(s.visitor, s.site->url(neutral(s, "login.page")), "boss", "Secret5"); }},
      {"where it leads", [](Side& s) { return s.visitor.get(s.site->url(s.last.location)); }},
      {"the log-out after it", [](Side& s) { return postFields(s, "keloLogout", {}); }},
      {"the administration's log-in then", [](Side& s) { return logInWithForm(s.visitor, s.site->url(neutral(s, "admin_login.page")), "boss", "Secret5"); }},
      {"its menu", [](Side& s) { return getFile(s, "admin_menu.page"); }},
      {"its log-out", [](Side& s) { return getFile(s, "logout.page?root=admin"); }},
      {"the log-out's form posted", [](Side& s) { return postFields(s, "keloLogout", {}); }},
      {"the search form", [](Side& s) { return get(s, "_search_form"); }},
      {"a search by name", [](Side& s) { return postForm(s, "search", {{"name", "Anchor"}}); }, dates},
      {"the search form again", [](Side& s) { return get(s, "_search_form"); }},
      {"every record, two a page", [](Side& s) { return keep(s, "results", postForm(s, "search", {})); }, dates},
      {"the next page of results", [](Side& s) { return followText(s, "NEXT"); }, dates},
      {"sorted by name, down", [](Side& s) { return get(s, "_search_results", "?keloOrder=name&keloDesc=1"); }, dates},
      {"the detail of a record the results link", [](Side& s) { return follow(s, "_detail.page", 1); }, dates},
      {"its related records, in their frame", [](Side& s) { return follow(s, "_search_results.page?"); }, dates},
      {"the detail again", [](Side& s) { return get(s, "_detail", "?itemNumber=2"); }, dates},
      {"NEXT", [](Side& s) { return followText(s, "NEXT"); }, dates},
      {"PREVIOUS", [](Side& s) { return followText(s, "PREVIOUS"); }, dates},
      {"its edit link, anonymous: the log-in", [](Side& s) { return keep(s, "guarded", get(s, "_edit_detail", "?itemNumber=2")); }},
      {"the log-in form", [](Side& s) { return getFile(s, "login_form.page"); }},
      {"a wrong password", [](Side& s) { return postForm(s, "login", {{"username", "boss"}, {"password", "wrong"}}); }},
      {"where it leads", [](Side& s) { return s.visitor.get(s.site->url(s.last.location)); }},
      {"the log-in form again", [](Side& s) { return getFile(s, "login_form.page"); }},
      {"the log-in, back to the edit form", [](Side& s) { return postForm(s, "login", {{"username", "boss"}, {"password", "Secret5"}}); }},
      {"the edit form it returns to", [](Side& s) { return keep(s, "edit", s.visitor.get(s.site->url(s.last.location))); }, dates},
      {"a saved change", [](Side& s) { return postForm(s, "edit", {{"qty", "15"}}); }, dates},
      {"the stale form saved again", [](Side& s) { return postForm(s, "edit", {{"qty", "16"}}, "edit"); }, dates},
      {"the edit form anew", [](Side& s) { return keep(s, "edit", get(s, "_edit_detail", "?itemNumber=2")); }, dates},
      {"a number refused", [](Side& s) { return postForm(s, "edit", {{"qty", "abc"}}, "edit"); }, &kWholeNumberRefusal},
      {"a decimal too large", [](Side& s) { return postForm(s, "edit", {{"price", "1234567.5"}}, "edit"); }, dates},
      {"a date refused", [](Side& s) { return postForm(s, "edit", {{"note", "x"}, {"c", "30/02/2024"}}, "edit"); }, dates},
      {"accents and a sign outside the BMP saved", [](Side& s) { return postForm(s, "edit", {{"name", "Zoë 🎻 Ünal"}}, "edit"); }, dates},
      {"the add form", [](Side& s) { return keep(s, "add form", get(s, "_add_form")); }},
      {"a record added", [](Side& s) { return postForm(s, "add", {{"a", "4"}, {"b", "new"}, {"c", "02/04/2024"}, {"name", "Added"}, {"price", "3.5"}}); }, dates},
      {"the add form again", [](Side& s) { return get(s, "_add_form"); }},
      {"the same key refused", [](Side& s) { return postForm(s, "add", {{"a", "4"}, {"b", "new"}, {"c", "02/04/2024"}, {"name", "Again"}}); }, dates},
      {"the edit form of a record to delete", [](Side& s) { return keep(s, "doomed", get(s, "_edit_detail", "?itemNumber=3")); }},
      {"the record changed meanwhile", [](Side& s) { return postForm(s, "edit", {{"note", "changed"}}); }, dates},
      {"the stale delete refused", [](Side& s) { return postDelete(s, "doomed"); }, &kDeleteHeading},
      {"its edit form anew", [](Side& s) { return keep(s, "doomed", get(s, "_edit_detail", "?itemNumber=3")); }},
      {"the delete", [](Side& s) { return postDelete(s, "doomed"); }},
      {"every record after", [](Side& s) { return get(s, "_search_results"); }, dates},
      {"the log-out", [](Side& s) { return postFields(s, "keloLogout", {}); }},
      {"a guarded page after it", [](Side& s) { return get(s, "_add_form"); }},
      {"six wrong passwords: the last one held back", [](Side& s) {
         Response r;
         for (int i = 0; i < 6; ++i) r = logInWithForm(s.visitor, s.site->url(neutral(s, "login.page")), "reader", "wrong");
         return r;
       }},
      {"where it leads", [](Side& s) { return s.visitor.get(s.site->url(s.last.location)); }},
      {"an add posted anonymously: the log-in", [](Side& s) { return postForm(s, "add", {{"a", "5"}, {"b", "anon"}, {"c", "01/01/2020"}, {"name", "Anonymous"}}, "add form"); }},
      {"the log-in form for it", [](Side& s) { return getFile(s, "login_form.page"); }},
      {"logged in: back to the add form", [](Side& s) { return postForm(s, "login", {{"username", "boss"}, {"password", "Secret5"}}); }},
      {"where it leads", [](Side& s) { return s.visitor.get(s.site->url(s.last.location)); }},
      {"the log-out again", [](Side& s) { return postFields(s, "keloLogout", {}); }},
      {"the search form at last", [](Side& s) { return get(s, "_search_form"); }},
      {"a search by name, then", [](Side& s) { return postForm(s, "search", {{"name", "Anchor"}}); }, dates},
      // The search form shown leaves the search as it was.
      {"the search form after it", [](Side& s) { return get(s, "_search_form"); }},
      {"the results page: the search kept", [](Side& s) { return get(s, "_search_results"); }, dates},
      {"the search form once more", [](Side& s) { return get(s, "_search_form"); }},
      // A refused search stores nothing: the search by name stays.
      {"a search refused: no such date", [](Side& s) { return postForm(s, "search", {{"c", "31/02/2024"}}); }},
      {"where it leads", [](Side& s) { return s.visitor.get(s.site->url(s.last.location)); }, dates},
      {"the results page after it", [](Side& s) { return get(s, "_search_results"); }, &kRefusedSearchKept},
      // The administration of the login table.
      {"the administration's log-in", [](Side& s) { return getFile(s, "admin_login_form.page"); }},
      {"a wrong password for it", [](Side& s) { return postFields(s, "login", {{"username", "boss"}, {"password", "wrong"}}); }},
      {"where it leads", [](Side& s) { return s.visitor.get(s.site->url(s.last.location)); }},
      {"the administration's log-in again", [](Side& s) { return getFile(s, "admin_login_form.page"); }},
      {"logged in as the administrator", [](Side& s) { return postFields(s, "login", {{"username", "boss"}, {"password", "Secret5"}}); }},
      {"its search form", [](Side& s) { return getFile(s, "admin_edit_search_form.page"); }},
      {"its menu", [](Side& s) { return getFile(s, "admin_menu.page"); }},
      {"every user", [](Side& s) {
         return s.visitor.post(s.site->url(neutral(s, "admin_edit_search_results.page")), {{"username", ""}, {"password", ""}, {"begin_search", "1"}});
       }},
      {"the add form", [](Side& s) { return getFile(s, "admin_add_form.page"); }},
      {"a user added", [](Side& s) { return postFields(s, "add", {{"username", "newbie"}, {"password", "Pw9"}, {"privilege", "2"}}); }},
      {"the add form again", [](Side& s) { return getFile(s, "admin_add_form.page"); }},
      {"a level refused", [](Side& s) { return postFields(s, "add", {{"username", "other"}, {"password", "Pw9"}, {"privilege", "9"}}); }, &kAdminErrorText},
      {"the add form once more", [](Side& s) { return getFile(s, "admin_add_form.page"); }},
      {"a name taken refused", [](Side& s) { return postFields(s, "add", {{"username", "newbie"}, {"password", "Pw8"}, {"privilege", "2"}}); }, &kAdminErrorText},
      {"the new user's edit form", [](Side& s) {
         const std::string id = s.site->query("SELECT ID FROM login WHERE username = 'newbie'");
         return keep(s, "user", getFile(s, "admin_edit_detail.page?ID=" + id.substr(0, id.find('\n')) + "&itemNumber=2"));
       }},
      {"its level changed", [](Side& s) { return postFields(s, "main", {{"privilege", "3"}}); }},
      {"the user deleted", [](Side& s) { return postDelete(s, "user"); }},
  };
  runTwins(php, asp, steps, {"k3", "login"});
}

}  // namespace
}  // namespace kelo::e2e
