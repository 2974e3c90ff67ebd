#include "twins.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <regex>

#include "page_forms.h"

namespace kelo::e2e::twins {
namespace {

// The page a redirect goes to (its name, no language's ending), or "".
std::string redirectPage(const std::string& location) {
  std::string page = location.substr(0, location.find('?'));
  page = page.substr(page.rfind('/') + 1);
  static const std::regex ending(R"(\.(php|asp)$)");
  return std::regex_replace(page, ending, "");
}

std::string checksum(const Site& site, const std::string& table) {
  std::string row = site.query("CHECKSUM TABLE `" + table + "`");
  return row.substr(row.find('\t') + 1);
}

}  // namespace

std::string seen(const std::string& body) {
  // The window's title counts as the page's first words.
  static const std::regex title(R"(<title>([\s\S]*?)</title>)", std::regex::icase);
  std::string text = std::regex_replace(body, title, " title: $1 | ");
  static const std::regex hidden(R"((<script[\s\S]*?</script>)|(<style[\s\S]*?</style>)|(<!--[\s\S]*?-->))",
                                 std::regex::icase);
  text = std::regex_replace(text, hidden, " ");
  static const std::regex tag("<[^>]*>");
  // (IIS's Server.HTMLEncode writes é as &#233;, PHP as é: a reader sees é.)
  text = htmlDecoded(std::regex_replace(text, tag, " "));
  static const std::regex blanks("[ \t\r\n]+");
  text = std::regex_replace(text, blanks, " ");
  static const std::regex ending(R"(\.(php|asp)\b)");
  text = std::regex_replace(text, ending, ".page");
  // A wait counts down while the twins are asked one after the other.
  static const std::regex wait("in [0-9]+ seconds");
  return std::regex_replace(text, wait, "in N seconds");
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
    if (std::getenv("KELO_TWINS_SHOW"))
      std::cout << "[ STEP     ] " << step.what << "\n  PHP " << phpSeen.substr(0, 300) << "\n  ASP " << aspSeen.substr(0, 300) << "\n";
    EXPECT_EQ(phpSeen, aspSeen);
    for (const auto& table : tables) EXPECT_EQ(checksum(*php.site, table), checksum(*asp.site, table)) << table;
  }
  expectCleanServerLog(*php.site);
  expectCleanServerLog(*asp.site);
}

std::string neutral(const Side& side, std::string address) {
  static const std::regex ending(R"(\.page\b)");
  return std::regex_replace(address, ending, side.site->ext());
}

Response get(Side& side, const std::string& page, const std::string& query) {
  return side.visitor.get(side.site->pageUrl(page, query));
}

Response getFile(Side& side, const std::string& file) {
  return side.visitor.get(side.site->url(neutral(side, file)));
}

namespace {

// The n-th address (from 0) the last page holds in `form` (a pattern whose
// one group is the address, "ADDRESS" where the side's pattern goes),
// followed; `what` names it when there is none.
Response followNth(Side& side, const std::string& form, const std::string& pattern, std::size_t n, const char* what) {
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  const std::string literal = std::regex_replace(neutral(side, pattern), special, "\\$&");
  std::string expression = form;
  expression.replace(expression.find("ADDRESS"), 7, "[^'\"]*" + literal + "[^'\"]*");
  const std::regex address(expression);
  std::vector<std::string> found;
  for (std::sregex_iterator it(side.last.body.begin(), side.last.body.end(), address), end; it != end; ++it)
    found.push_back(htmlDecoded((*it)[1].str()));
  if (found.size() <= n) {
    ADD_FAILURE() << "no " << what << " " << pattern << " #" << n << " on the page:\n" << side.last.body;
    return {};
  }
  return side.visitor.get(side.site->url(found[n]));
}

}  // namespace

Response follow(Side& side, const std::string& pattern, std::size_t n) {
  return followNth(side, "(?:href|src)=['\"](ADDRESS)['\"]", pattern, n, "link");
}

Response followPopup(Side& side, const std::string& pattern, std::size_t n) {
  return followNth(side, "newWindow\\('(ADDRESS)'\\)", pattern, n, "pop-up");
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
                  const std::string& from) {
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

Response followRedirect(Side& side) { return side.visitor.get(side.site->url(side.last.location)); }

Response logIn(Side& side, const std::string& checkPage, const std::string& user, const std::string& password) {
  return logInWithForm(side.visitor, side.site->url(neutral(side, checkPage)), user, password);
}

}  // namespace kelo::e2e::twins
