// Every request, form, hidden-field, session and cookie name the generated
// pages read or post is one the program declares (PageParameters,
// SessionNames, CookieNames) or a column's posted name: read from what the
// runs write (names/site_runs.h), whatever spelled it in the program.
// Built a second time against a build whose declared names all carry a
// mark (KELO_MARKED_NAMES), the same test finds a declared name spelled
// by hand too: only the declaration's spelling carries the mark.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "generate/login_keys.h"
#include "generate/page_names.h"
#include "generate/session_names.h"
#include "names/page_name_scan.h"
#include "names/site_runs.h"

namespace kelo::testing {
namespace {

// The names the program declares, as this build spells them.
struct Declared {
  std::set<std::string> requestNames;
  std::set<std::string> requestPrefixes;
  std::set<std::string> sessionPrefixes;
  std::set<std::string> sessionKeys;
  std::set<std::string> sessionTails;
  std::set<std::string> cookiePrefixes;
};

Declared declared() {
  Declared d;
  for (const auto& declared : PageParameters::declared())
    (declared.prefix ? d.requestPrefixes : d.requestNames).emplace(declared.name);
  for (const auto& declared : SessionNames::all()) {
    if (declared.tail)
      d.sessionTails.emplace(declared.name);
    else if (declared.name.ends_with("_"))
      d.sessionPrefixes.emplace(declared.name);
    else
      d.sessionKeys.emplace(declared.name);
  }
  for (std::string_view cookie : CookieNames::all()) d.cookiePrefixes.emplace(cookie);
  return d;
}

// What a site's names may be made of besides the declaration: its columns'
// posted names, its suffixes, its totals' stems.
struct SiteNames {
  std::set<std::string> posted;
  std::set<std::string> suffixes;
  std::set<std::string> totalStems;
};

SiteNames siteNames(const RunOptions& options) {
  SiteNames s;
  std::vector<DbName> columns = options.fields;
  for (const Column& column : options.fieldLists.columns) columns.push_back(column.name);
  for (const auto* list : {&options.searchFields, &options.fieldLists.resultFields, &options.fieldLists.chosenFields})
    columns.insert(columns.end(), list->begin(), list->end());
  for (const DbName& column : columns) {
    s.posted.insert(PageNames::posted(column));
    s.posted.insert(PageNames::postedUpper(column));
  }
  s.suffixes = {options.runToken, loginKeys(options).suffix};
  PageNames names = PageNames::sharedPages(options.php() ? ScriptLanguage::Php : ScriptLanguage::VbScript);
  for (const DbName& total : options.totalledFields) s.totalStems.insert(names.totals(total).stem);
  return s;
}

// The rests of the name after each prefix it starts with.
std::vector<std::string> restsAfter(const std::string& name, const std::set<std::string>& prefixes) {
  std::vector<std::string> rests;
  for (const std::string& prefix : prefixes)
    if (name.starts_with(prefix)) rests.push_back(name.substr(prefix.size()));
  return rests;
}

bool digits(const std::string& text, bool hex) {
  if (text.empty()) return false;
  for (char c : text)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || (hex && c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Whether the page's name is declared (or a column's): a request name, a
// declared prefix and a column's posted name or a number; a session key,
// a declared prefix and one of the site's suffixes (or a total's stem, a
// declared tail and a suffix); a cookie, a declared prefix and a suffix or
// sixteen hex digits. An open name (the page joins more to it) may stop at
// the prefix, or at the suffix and "_".
bool isDeclared(const NameUse& use, const Declared& d, const SiteNames& site) {
  switch (use.kind) {
    case NameKind::Request:
      if (use.open) return d.requestPrefixes.contains(use.name);
      if (d.requestNames.contains(use.name) || site.posted.contains(use.name)) return true;
      for (const std::string& rest : restsAfter(use.name, d.requestPrefixes))
        if (site.posted.contains(rest) || digits(rest, false)) return true;
      return false;
    case NameKind::Session:
      if (d.sessionKeys.contains(use.name) && !use.open) return true;
      for (const std::string& rest : restsAfter(use.name, d.sessionPrefixes))
        if (site.suffixes.contains(rest) || (use.open && rest.empty())) return true;
      for (const std::string& stem : site.totalStems) {
        for (const std::string& rest : restsAfter(use.name, {stem})) {
          for (const std::string& suffix : restsAfter(rest, d.sessionTails))
            if (site.suffixes.contains(suffix) && !use.open) return true;
        }
      }
      return false;
    case NameKind::Cookie:
      for (const std::string& rest : restsAfter(use.name, d.cookiePrefixes)) {
        if (use.open &&
            (rest.empty() || (rest.ends_with("_") && site.suffixes.contains(rest.substr(0, rest.size() - 1)))))
          return true;
        if (!use.open && (site.suffixes.contains(rest) || (rest.size() == 16 && digits(rest, true)))) return true;
      }
      return false;
  }
  return false;
}

const char* kindName(NameKind kind) {
  switch (kind) {
    case NameKind::Request:
      return "request name";
    case NameKind::Session:
      return "session key";
    case NameKind::Cookie:
      return "cookie";
  }
  return "";
}

TEST(NamesOnPages, EveryNameAPageReadsOrPostsIsDeclared) {
  const Declared d = declared();
  // Each name declared nowhere, with the places the pages spell it (and
  // the first site that does).
  std::map<std::tuple<std::string, std::string, bool>, std::map<std::string, std::string>> undeclared;
  std::size_t checked = 0;
  for (const GeneratedSite& site : generatedSites()) {
    const SiteNames names = siteNames(site.options);
    for (const NameUse& use : namesUsedIn(site.files)) {
      ++checked;
      if (isDeclared(use, d, names)) continue;
      undeclared[{kindName(use.kind), use.name, use.open}].emplace(
          use.file + ":" + std::to_string(use.line) + " (" + use.place + ")", site.name);
    }
  }
  std::ostringstream report;
  for (const auto& [name, places] : undeclared) {
    report << "the " << std::get<0>(name) << " '" << std::get<1>(name) << "'" << (std::get<2>(name) ? "..." : "")
           << " is declared nowhere:\n";
    std::size_t shown = 0;
    for (const auto& [place, site] : places) {
      if (++shown > 10) break;
      report << "    " << place << ", " << site << "\n";
    }
  }
  EXPECT_TRUE(undeclared.empty()) << report.str();
  // The runs write pages with names in every place the check reads.
  EXPECT_GT(checked, 1000u);
}

}  // namespace
}  // namespace kelo::testing
