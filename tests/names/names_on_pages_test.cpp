// Every request, form, hidden-field, session and cookie name the generated
// pages read or post is one the program declares (PageParameters,
// SessionNames, CookieNames) or a column's posted name: read from what the
// runs write (names/site_runs.h), whatever spelled it in the program. A
// name the check cannot read (built at run time from what it cannot
// follow) fails, as does a request name the site's pages read that none of
// its forms or addresses posts, or one posted that no page reads, unless
// the short lists below name it with the reason.
// Built a second time against a build whose declared names all carry a
// mark (KELO_MARKED_NAMES), the same test finds a declared name spelled
// by hand too: only the declaration's spelling carries the mark.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "generate/declared_name.h"
#include "generate/login_keys.h"
#include "generate/page_names.h"
#include "generate/session_names.h"
#include "names/form_targets.h"
#include "names/page_name_scan.h"
#include "names/parser_reads.h"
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

// A name, a form's action or a link's address the pages give by what the
// check cannot read, and why that is sound: the file (its name; "«base»"
// stands for the site's page base name, "«every».asp" for every ASP page
// of the site), what stands there and the
// expression, each exactly as the check reports them.
struct Unreadable {
  const char* file;
  const char* place;
  const char* expression;
  const char* reason;
};
constexpr const char* kCarriesBack =
    "a refused save's or add's form carries back every posted value under the name it was posted by";
constexpr const char* kStrangerSession =
    "a browser holding a session's ID without the session's token: each ASP session cookie it sent is ended under "
    "the name it sent, which IIS chose";
constexpr const char* kLoginDropsSearches =
    "a log-in drops each key of the session that begins with a table's search's declared prefix";
constexpr const char* kLowerCase =
    "mb_strtolower or strtolower, whichever PHP has, called by the variable that names it on an ENUM or SET column's "
    "members: neither reads the request";
constexpr const char* kHyperlink = "the hyperlink column's stored address: another site's page, sent nothing by the site";
constexpr const char* kKeptValues =
    "a long value an edit form showed is kept under the declared prefix (SessionNames::kKeptValue), the form's id and "
    "its place, and removed so once the form is no longer kept";
const Unreadable kUnreadable[] = {
    {"«base»_add.php", "a form field's name",
     R"('<input type="hidden" name="' . htmlspecialchars($keloName, ENT_QUOTES, 'ISO-885)", kCarriesBack},
    {"«base»_edit_update.php", "a form field's name",
     R"('<input type="hidden" name="' . htmlspecialchars($keloName, ENT_QUOTES, 'ISO-885)", kCarriesBack},
    {"«base»_add.asp", "a form field's name",
     R"("<input type=""hidden"" name=""" & Server.HTMLEncode(keloParam) & """ value=""")", kCarriesBack},
    {"«base»_edit_update.asp", "a form field's name",
     R"("<input type=""hidden"" name=""" & Server.HTMLEncode(keloParam) & """ value=""")", kCarriesBack},
    {"«base»_add.asp", "a request read through keloposted()", "keloParam", kCarriesBack},
    {"«base»_edit_update.asp", "a request read through keloposted()", "keloParam", kCarriesBack},
    {"«every».asp", "a cookie's header", R"(keloOwnName & "=; Max-Age=0; Path=/")", kStrangerSession},
    {"«every».asp", "the cookies split by hand",
     R"(For Each keloOwnCookie In Split(Request.ServerVariables("HTTP_COOKIE") & "", ";"))", kStrangerSession},
    {"«every».asp", "the query string read whole", R"(Request.ServerVariables("QUERY_STRING"))",
     "a page sends the visitor back to the address asked for (itself, once a stranger's session is ended; the page "
     "asked for, after the log-in) with its query as it came: no name is read out of it"},
    {"login.php", "the session used whole", "array_keys($_SESSION)", kLoginDropsSearches},
    {"login.php", "a session key by a variable given what the check cannot follow", "$keloKey", kLoginDropsSearches},
    {"admin_login.php", "the session used whole", "array_keys($_SESSION)", kLoginDropsSearches},
    {"admin_login.php", "a session key by a variable given what the check cannot follow", "$keloKey", kLoginDropsSearches},
    {"admin_add.asp", "a request read", "keloFields(keloFieldAt)",
     "the administration's refusal walks its list of the login table's fields (username, password, privilege), "
     "each spelled by its declared name where the list is printed"},
    {"admin_edit_update.asp", "a request read", "keloFields(keloFieldAt)",
     "the administration's refusal walks its list of the login table's fields (username, password, privilege), "
     "each spelled by its declared name where the list is printed"},
    {"kelo_compat.php", "a session key by a variable given what the check cannot follow", "$name",
     "session_register's stand-in binds the keys its callers name; each call's key is checked there"},
    {"kelo_compat.php", "an array of the request used whole", "$GLOBALS[$name]",
     "the old request arrays' stand-in hands on the array the page names; each use is checked where the page is"},
    {"kelo_compat.php", "the session used whole", "$HTTP_SESSION_VARS = new KeloSessionVars()",
     "the old session array's stand-in hands on the key the page uses; each use is checked where the page is"},
    {"kelo_compat.php", "the session used whole", "ArrayIterator(isset($_SESSION) ? $_SESSION : array())",
     "the old session array's stand-in walks what the session holds for a page that walks it"},
    {"logout.asp", "a session key by a variable given what the check cannot follow", "keloKey",
     "the log-out removes the keys the session holds that end in the site's suffixes, as it walked them"},
    {"kelo_column_checks.php", "a call the check cannot follow", "$lower(rtrim($member, ' '))", kLowerCase},
    {"kelo_column_checks.php", "a call the check cannot follow", "$lower(rtrim($one, ' '))", kLowerCase},
    {"kelo_record_fingerprint.asp", "a session key by a variable given what the check cannot follow", "keloKeptName",
     kKeptValues},
    {"kelo_record_fingerprint.asp", "a session key by a variable given what the check cannot follow",
     "keloOldName & keloOldAt", kKeptValues},
    {"«base»_detail.asp", "a link's address", R"(<%=Server.HTMLEncode(website & "")%>)", kHyperlink},
    {"«base»_detail.php", "a link's address", "<?=htmlspecialchars((string)$website, ENT_QUOTES)?>", kHyperlink},
};

// A request name one side uses and the other never does, and why: read
// though no form or address of the site posts it, or posted though no
// page reads it. Each as its declaration spells it (marked in the marked
// build).
struct Unmatched {
  const char* name;
  NameRole role;
  const char* reason;
};
const Unmatched kUnmatched[] = {
    {KELO_DECLARED("keloRelated"), NameRole::Read, "another project's detail page links to this results page with it"},
    {KELO_DECLARED("keloValue"), NameRole::Read, "another project's detail page links to this results page with it"},
    {KELO_DECLARED("keloSame"), NameRole::Read, "the edit page's return to the detail page; a site without edit pages never sends it"},
    {KELO_DECLARED("edit"), NameRole::Read, "the edit link's parameter; a site without edit pages never sends it"},
    {KELO_DECLARED("keloToken"), NameRole::Read, "kelo_request.php serves every page family; a site without record forms never posts it"},
    {KELO_DECLARED("key"), NameRole::Read, "kelo_request.php serves every page family; a report without links never sends it"},
    {KELO_DECLARED("add"), NameRole::Posted, "a submit button's name: the page reads its form's fields, not which button sent them"},
    {KELO_DECLARED("submit"), NameRole::Posted, "a submit button's name: the page reads its form's fields, not which button sent them"},
    {KELO_DECLARED("update"), NameRole::Posted, "a submit button's name: the page reads its form's fields, not which button sent them"},
    {KELO_DECLARED("login"), NameRole::Posted, "a submit button's name: the page reads its form's fields, not which button sent them"},
};

bool unreadableListed(const NameUse& use, const std::string& base) {
  const std::string file = std::filesystem::path(use.file).filename().string();
  return std::any_of(std::begin(kUnreadable), std::end(kUnreadable), [&](const Unreadable& listed) {
    std::string named = listed.file;
    if (named.starts_with("«base»")) named.replace(0, std::string_view("«base»").size(), base);
    // "«every».asp": the one expression, where it stands, on every ASP page.
    const bool every = named == "«every».asp" && file.ends_with(".asp");
    return (every || file == named) && use.place == listed.place && use.name == listed.expression;
  });
}

// A name a form or a link sends to a page that the page does not read
// from where it is sent (Sent), or that a page reads from a post though no
// form posting to it carries it (Read), and why: the page (its path's
// end), the name.
struct Unsent {
  const char* page;
  const char* name;
  NameRole role;
  const char* reason;
};
const Unsent kUnsent[] = {
    {"_search_results.php", KELO_DECLARED("begin_search"), NameRole::Posted,
     "the PHP results page tells a posted search by its fields and reads begin_search from an address only (ASP "
     "reads it from either)"},
    {"_edit_detail.asp", KELO_DECLARED("edit"), NameRole::Posted,
     "the edit page's previous and next links carry the detail page's edit=0, which the edit page has no use for"},
};

bool unsentListed(const std::string& page, const std::string& name, NameRole role) {
  return std::any_of(std::begin(kUnsent), std::end(kUnsent), [&](const Unsent& listed) {
    return page.ends_with(listed.page) && name == listed.name && role == listed.role;
  });
}

bool unmatchedListed(const std::string& name, NameRole role) {
  return std::any_of(std::begin(kUnmatched), std::end(kUnmatched), [&](const Unmatched& listed) {
    return name == listed.name && role == listed.role;
  });
}

// Whether the name one page uses is met by one another uses: the same, or
// one an open name starts (the page joins the rest).
bool meets(const NameUse& a, const NameUse& b) {
  if (a.open && b.open) return a.name.starts_with(b.name) || b.name.starts_with(a.name);
  if (a.open) return b.name.starts_with(a.name);
  if (b.open) return a.name.starts_with(b.name);
  return a.name == b.name;
}

// What the check finds on the sites: each fault with the places the
// pages hold it (and the first site that does).
using Faults = std::map<std::string, std::map<std::string, std::string>>;

std::string where(const NameUse& use) {
  return use.file + ":" + std::to_string(use.line) + " (" + use.place + ")";
}

void checkSite(const GeneratedSite& site, const std::map<std::string, std::string>& files, const Readings& readings,
               const Declared& d, Faults& faults, std::size_t& checked) {
  const SiteNames names = siteNames(site.options);
  const std::vector<NameUse> uses = namesUsedIn(files, readings);
  std::vector<const NameUse*> read, posted;
  for (const NameUse& use : uses) {
    ++checked;
    if (use.unread) {
      if (!unreadableListed(use, site.options.pageBaseName))
        faults["the " + std::string(kindName(use.kind)) + " given by `" + use.name +
               "` cannot be read: name it by a declared name, or list it with the reason"]
            .emplace(where(use), site.name);
      continue;
    }
    if (!isDeclared(use, d, names))
      faults["the " + std::string(kindName(use.kind)) + " '" + use.name + (use.open ? "..." : "") +
             "' is declared nowhere"]
          .emplace(where(use), site.name);
    if (use.kind == NameKind::Request && use.role == NameRole::Read) read.push_back(&use);
    if (use.kind == NameKind::Request && use.role == NameRole::Posted) posted.push_back(&use);
  }
  auto unmatched = [&](const std::vector<const NameUse*>& these, const std::vector<const NameUse*>& others,
                       NameRole role, const char* fault) {
    for (const NameUse* use : these) {
      if (unmatchedListed(use->name, role)) continue;
      if (std::none_of(others.begin(), others.end(), [&](const NameUse* other) { return meets(*use, *other); }))
        faults["the request name '" + use->name + (use->open ? "..." : "") + "' is " + fault]
            .emplace(where(*use), site.name);
    }
  };
  // A column of a type the run does not know (the examples' runs read no
  // database) has no input in the forms (its label says "unknown"); the
  // pages still take its value from a refused save's form, which never
  // carries it.
  std::set<std::string> typed;
  for (const Column& column : site.options.fieldLists.columns)
    if (!column.type.empty() && column.type != "unknown") typed.insert(PageNames::posted(column.name));
  std::vector<const NameUse*> readTyped = read;
  std::erase_if(readTyped,
                [&](const NameUse* use) { return names.posted.contains(use->name) && !typed.contains(use->name); });
  unmatched(readTyped, posted, NameRole::Read, "read, but no form or address of its site posts it");
  unmatched(posted, read, NameRole::Posted, "posted, but no page of its site reads it");
  const TargetRules rules{
      [&](const std::string& page, const std::string& name) {
        return unmatchedListed(name, NameRole::Posted) || unsentListed(page, name, NameRole::Posted) ||
               (names.posted.contains(name) && !typed.contains(name));
      },
      [&](const std::string& page, const std::string& name) {
        return unsentListed(page, name, NameRole::Read) || (names.posted.contains(name) && !typed.contains(name));
      },
      [&](const std::string& file, const std::string& what, const std::string& written) {
        return unreadableListed(NameUse{file, 0, NameKind::Request, written, false, what},
                                site.options.pageBaseName);
      },
      [&](const std::string& name) { return name.starts_with(site.options.pageBaseName + "_"); }};
  for (const TargetFault& fault : formTargetFaults(files, uses, readings, rules))
    faults[fault.fault].emplace(fault.place, site.name);
}

// What the parsers read of a site's files, read once for the test program.
const Readings& readingsOf(const GeneratedSite& site) {
  static std::map<const GeneratedSite*, Readings> read;
  const auto found = read.find(&site);
  if (found != read.end()) return found->second;
  return read.emplace(&site, readFiles(site.files)).first->second;
}

std::string reportOf(const Faults& faults) {
  std::ostringstream report;
  for (const auto& [fault, places] : faults) {
    report << fault << ":\n";
    std::size_t shown = 0;
    for (const auto& [place, site] : places) {
      if (++shown > 10) break;
      report << "    " << place << ", " << site << "\n";
    }
  }
  return report.str();
}

TEST(NamesOnPages, EveryNameAPageReadsOrPostsIsDeclaredReadAndPosted) {
  const Declared d = declared();
  Faults faults;
  std::size_t checked = 0;
  for (const GeneratedSite& site : generatedSites()) checkSite(site, site.files, readingsOf(site), d, faults, checked);
  EXPECT_TRUE(faults.empty()) << reportOf(faults);
  // The runs write pages with names in every place the check reads.
  EXPECT_GT(checked, 1000u);
}

// The check run on a site with a fault planted in one of its pages: a
// cookie name spelled by hand (given to the function that joins the
// account's ID to it; set by its header), a literal of a Select Case over
// the posted names, a name built from what the check cannot follow, a
// form field no page reads, a form posting to a page that does not read
// what it posts; and each way a page could read or send a name past the
// check: a request array used whole, a name changed after its literal, a
// choice of actions, a button's action, a field of a form elsewhere, a link
// to a page code names or to a misspelt page, a GET form's action query,
// VBScript's request objects held or used by With, the request read
// through a method, a constructor or a call by what is not a name.
TEST(NamesOnPages, CheckFindsEachPlantedFault) {
  struct Plant {
    bool php;
    const char* page;  // the page's name's end
    const char* text;
    const char* fault;  // what the report says
  };
  const Plant plants[] = {
      {true, "login.php",
       "<?php keloDeviceKeep($KeloSiteKey, 'keloDevise', array('ID' => 1)); ?>",
       "the cookie 'keloDevise_...' is declared nowhere"},
      {false, "login.asp",
       "<% Response.AddHeader \"Set-Cookie\", \"keloSession=\" & v %>",
       "the cookie 'keloSession' is declared nowhere"},
      {false, "_edit_detail.asp",
       "<% For Each keloPosted In Request.Form\r\nSelect Case keloPosted\r\nCase \"keloRetyr\", \"keloToken\"\r\n"
       "End Select\r\nNext %>",
       "the request name 'keloRetyr' is declared nowhere"},
      {true, "_edit_detail.php",
       "<?php switch ($keloPosted) { case 'keloShwn': break; } foreach ($HTTP_POST_VARS as $keloPosted => $v) {} ?>",
       "the request name 'keloShwn' is declared nowhere"},
      {true, "login.php", "<?php setcookie(keloPrefix() . '_1', 'x'); ?>",
       "the cookie given by `keloPrefix() . '_1'` cannot be read"},
      {false, "_detail.asp", "<% x = Session(keloKeyOf(1)) %>",
       "the session key given by `keloKeyOf(1)` cannot be read"},
      {true, "_search_form.php", "<form><input name=\"keloNobodyReads\"></form>",
       "the request name 'keloNobodyReads' is posted, but no page of its site reads it"},
      {false, "_detail.asp", "<% x = Request.QueryString(\"keloKey7\") %>",
       "the request name 'keloKey7' is read, but no form or address of its site posts it"},
      // A form posting a name its action page does not read, though the
      // add pages do; a page reading from a post what no form posting to
      // it carries, though a form elsewhere posts it.
      {true, "_search_form.php",
       "<form method=\"post\" action=\"dogs_search_results.php\"><input type=\"hidden\" name=\"keloRetry\"></form>",
       "sends 'keloRetry' to dogs_search_results.php, which never reads it from a post"},
      {false, "dogs_delete.asp", "<% x = Request.Form(\"keloRetry\") %>",
       "dogs_delete.asp reads 'keloRetry' from a post, but no form posting to it carries it"},
      // PHP's function names are the same in any case.
      {true, "login.php", "<?php SetCookie('keloSesion', 1); ?>", "the cookie 'keloSesion' is declared nowhere"},
      // A request array used otherwise than indexed or walked; a key asked
      // for by array_key_exists is a read.
      {true, "_detail.php", "<?php $x = array_merge($_GET, $_POST)['key']; ?>",
       "the request name given by `array_merge($_GET, $_POST)` cannot be read"},
      {true, "_detail.php", "<?php extract($_POST); ?>", "the request name given by `extract($_POST)` cannot be read"},
      {true, "_detail.php", "<?php if (array_key_exists('keloKye', $_POST)) {} ?>",
       "the request name 'keloKye' is declared nowhere"},
      // A name given a literal and then more, or something else.
      {true, "_detail.php", "<?php $keloN = 'key'; $keloN .= '2'; $x = $_GET[$keloN]; ?>",
       "the request name given by `$keloN` cannot be read"},
      {true, "_detail.php", "<?php $keloN = 'key'; $keloN = keloOther(); $x = $_GET[$keloN]; ?>",
       "the request name given by `$keloN` cannot be read"},
      {false, "_detail.asp", "<% keloN = \"key\" : keloN = keloN & \"2\" : x = Request.QueryString(keloN) %>",
       "the request name given by `keloN` cannot be read"},
      // Each address a form's action chooses between, a button's own
      // action, a field of a form elsewhere on the page (or of none).
      {true, "_search_form.php",
       "<form method=\"post\" action=\"<?php echo $keloA ? 'dogs_search_results.php' : 'dogs_add.php' ?>\">"
       "<input type=\"hidden\" name=\"keloRetry\"></form>",
       "sends 'keloRetry' to dogs_search_results.php, which never reads it from a post"},
      {true, "_search_form.php",
       "<form method=\"post\" action=\"dogs_add.php\"><input type=\"hidden\" name=\"keloRetry\">"
       "<button formaction=\"dogs_search_results.php\">Go</button></form>",
       "sends 'keloRetry' to dogs_search_results.php, which never reads it from a post"},
      {true, "_search_form.php",
       "<form id=\"keloElsewhere\" method=\"post\" action=\"dogs_search_results.php\"></form>"
       "<input type=\"hidden\" name=\"keloRetry\" form=\"keloElsewhere\">",
       "sends 'keloRetry' to dogs_search_results.php, which never reads it from a post"},
      {true, "_search_form.php", "<input type=\"hidden\" name=\"keloRetry\" form=\"keloNowhere\">",
       "the request name given by `form=\"keloNowhere\"` cannot be read"},
      // A link to a page code names; a GET form's action query.
      {true, "_detail.php", "<a href=\"<?php echo $keloPage ?>?key=1\">x</a>",
       "a link's address `<?php echo $keloPage ?>?key=1` names no page of its site"},
      {true, "_search_form.php", "<form method=\"get\" action=\"dogs_detail.php?key=1\"></form>",
       "sends by GET to an address with 'key' in its query, which the browser drops"},
      // VBScript's request objects used otherwise than read by a name;
      // a call without parentheses.
      {false, "_detail.asp", "<% Set keloF = Request.Form : x = keloF(\"keloToken\") %>",
       "the request name given by `Set keloF = Request.Form` cannot be read"},
      {false, "_detail.asp", "<% With Request.Form\r\nx = .Item(\"keloToken\")\r\nEnd With %>",
       "the request name given by `With Request.Form` cannot be read"},
      {false, "_detail.asp", "<% Session.Contents.Remove \"keloSeach_\" & x %>",
       "the session key 'keloSeach_...' is declared nowhere"},
      // The request read through a method, a static call, a call by a
      // function's name, a variable named by an expression, read whole.
      {true, "_detail.php",
       "<?php class KeloR { function get($n) { return $_GET[$n]; } } $keloR = new KeloR(); $x = $keloR->get('keloKeyy'); ?>",
       "the request name 'keloKeyy' is declared nowhere"},
      {true, "_detail.php", "<?php class KeloS { static function get($n) { return $_GET[$n]; } } $x = KeloS::get('keloKeey'); ?>",
       "the request name 'keloKeey' is declared nowhere"},
      {false, "_detail.asp",
       "<% Class KeloR\r\nFunction M(n)\r\nM = Request.QueryString(n)\r\nEnd Function\r\nEnd Class\r\n"
       "Set keloO = New KeloR\r\nx = keloO.M(\"keloKeyy\") %>",
       "the request name 'keloKeyy' is declared nowhere"},
      {true, "_detail.php", "<?php function keloF($n) { return $_GET[$n]; } $x = call_user_func('keloF', 'keloKye2'); ?>",
       "the request name 'keloKye2' is declared nowhere"},
      {true, "_detail.php", "<?php $x = call_user_func($keloF, 'key'); ?>",
       "the request name given by `call_user_func($keloF, 'key')` cannot be read"},
      {true, "_detail.php", "<?php $x = ${'_POST'}['key']; ?>", "the request name given by `${'_POST'}` cannot be read"},
      {true, "_detail.php", "<?php $x = filter_input_array(INPUT_POST); ?>",
       "the request name given by `filter_input_array(INPUT_POST)` cannot be read"},
      // A form's action chosen inside braces or after ":", and a link to
      // a misspelt page of the site.
      {true, "_search_form.php",
       "<?php $keloAct = 'dogs_add.php'; if ($keloA) { $keloAct = 'dogs_search_results.php'; } ?>"
       "<form method=\"post\" action=\"<?php echo $keloAct ?>\"><input type=\"hidden\" name=\"keloRetry\"></form>",
       "sends 'keloRetry' to dogs_search_results.php, which never reads it from a post"},
      {true, "_search_form.php",
       "<?php $keloAct = 'dogs_add.php'; if ($keloA): $keloAct = 'dogs_search_results.php'; endif; ?>"
       "<form method=\"post\" action=\"<?php echo $keloAct ?>\"><input type=\"hidden\" name=\"keloRetry\"></form>",
       "sends 'keloRetry' to dogs_search_results.php, which never reads it from a post"},
      {true, "_detail.php", "<a href=\"dogs_detial.php?key=1\">x</a>",
       "a link's address `dogs_detial.php?key=1` names no page of its site"},
      // A link, a form's action or a redirect naming a misspelt page of
      // the site.
      {true, "_detail.php", "<a href=\"dogs_detial.php\">x</a>", "a link's address `dogs_detial.php` names no page of its site"},
      {false, "_detail.asp", "<a href=\"dogs_detial.asp\">x</a>", "a link's address `dogs_detial.asp` names no page of its site"},
      {true, "_search_form.php", "<form method=\"post\" action=\"dogs_serch.php\"></form>",
       "a form's action `dogs_serch.php` names no page of its site"},
      {true, "_detail.php", "<?php if ($keloA) header('Location: dogs_serch.php'); ?>",
       "a redirect's address `dogs_serch.php` names no page of its site"},
      {false, "_detail.asp", "<% If keloA Then Response.Redirect \"dogs_serch.asp?key=\" & keloKey %>",
       "a redirect's address `dogs_serch.asp?key=` names no page of its site"},
      // A redirect joined from literals; the query string and the cookies'
      // header read whole, whose names a page would split out by hand.
      {false, "_detail.asp", "<% If keloA Then Response.Redirect \"dogs_\" & \"serch.asp\" %>",
       "a redirect's address `dogs_serch.asp` names no page of its site"},
      {true, "_detail.php", "<?php if ($keloA) header('Location: ' . 'dogs_' . 'serch.php'); ?>",
       "a redirect's address `dogs_serch.php` names no page of its site"},
      {false, "_detail.asp", "<% x = Split(Request.ServerVariables(\"QUERY_STRING\"), \"&\") %>",
       "the request name given by `x = Split(Request.ServerVariables(\"QUERY_STRING\"), \"&\")` cannot be read"},
      {false, "_detail.asp", "<% x = Split(Request.ServerVariables(\"HTTP_COOKIE\") & \"\", \";\") %>",
       "the cookie given by `x = Split(Request.ServerVariables(\"HTTP_COOKIE\") & \"\", \";\")` cannot be read"},
      // A form's action given at its block's start, chosen again after.
      {true, "_search_form.php",
       "<?php $keloAct = 'dogs_search_results.php'; if ($keloA) { $keloAct = 'dogs_add.php'; } ?>"
       "<form method=\"post\" action=\"<?php echo $keloAct ?>\"><input type=\"hidden\" name=\"keloRetry\"></form>",
       "sends 'keloRetry' to dogs_search_results.php, which never reads it from a post"},
      {false, "_search_form.asp",
       "<% keloAct = \"dogs_search_results.asp\" : If keloA Then keloAct = \"dogs_add.asp\" %>"
       "<form method=\"post\" action=\"<%=keloAct%>\"><input type=\"hidden\" name=\"keloRetry\"></form>",
       "sends 'keloRetry' to dogs_search_results.asp, which never reads it from a post"},
      // VBScript's method called as a statement, without parentheses or
      // by Call.
      {false, "_detail.asp",
       "<% Class KeloR\r\nFunction M(n)\r\nM = Request.QueryString(n)\r\nEnd Function\r\nEnd Class\r\n"
       "Set keloO = New KeloR\r\nkeloO.M \"keloKeyy\" %>",
       "the request name 'keloKeyy' is declared nowhere"},
      {false, "_detail.asp",
       "<% Class KeloR\r\nSub M(n)\r\nx = Request.QueryString(n)\r\nEnd Sub\r\nEnd Class\r\n"
       "Set keloO = New KeloR\r\nCall keloO.M(\"keloKeyy\") %>",
       "the request name 'keloKeyy' is declared nowhere"},
      // A method called on $this, a constructor's argument, a static
      // method named to call_user_func; a callable array and a function or
      // method called by a variable.
      {true, "_detail.php",
       "<?php class KeloR { function get($n) { return $_GET[$n]; } function all() { return $this->get('keloKyey'); } } ?>",
       "the request name 'keloKyey' is declared nowhere"},
      {true, "_detail.php",
       "<?php class KeloR { public $v; function __construct($n) { $this->v = $_GET[$n]; } } $keloR = new KeloR('keloKeyy'); ?>",
       "the request name 'keloKeyy' is declared nowhere"},
      {true, "_detail.php",
       "<?php class KeloS { static function get($n) { return $_GET[$n]; } } $x = call_user_func('KeloS::get', 'keloKeey'); ?>",
       "the request name 'keloKeey' is declared nowhere"},
      {true, "_detail.php",
       "<?php class KeloR { function get($n) { return $_GET[$n]; } } $keloR = new KeloR(); "
       "$x = call_user_func([$keloR, 'get'], 'key'); ?>",
       "the request name given by `call_user_func([$keloR, 'get'], 'key')` cannot be read"},
      {true, "_detail.php", "<?php function keloF($n) { return $_GET[$n]; } $keloG = 'keloF'; $x = $keloG('key'); ?>",
       "the request name given by `$keloG('key')` cannot be read"},
      {true, "_detail.php",
       "<?php class KeloR { function get($n) { return $_GET[$n]; } } $keloR = new KeloR(); $keloM = 'get'; "
       "$x = $keloR->$keloM('key'); ?>",
       "the request name given by `$keloR->$keloM('key')` cannot be read"},
      // filter_input's name, and VBScript's Request without a collection.
      {true, "_detail.php", "<?php $x = filter_input(INPUT_GET, 'keloKye'); ?>", "the request name 'keloKye' is declared nowhere"},
      {false, "_detail.asp", "<% x = Request(\"keloKye\") %>", "the request name 'keloKye' is declared nowhere"},
  };
  const Declared d = declared();
  for (const Plant& plant : plants) {
    const auto site = std::find_if(generatedSites().begin(), generatedSites().end(), [&](const GeneratedSite& s) {
      return s.options.php() == plant.php && s.name.starts_with("every feature");
    });
    ASSERT_NE(site, generatedSites().end());
    std::map<std::string, std::string> files = site->files;
    const auto page = std::find_if(files.begin(), files.end(), [&](const auto& f) { return f.first.ends_with(plant.page); });
    ASSERT_NE(page, files.end()) << plant.page;
    page->second += plant.text;
    // The site's readings, the planted page read again.
    Readings readings;
    addReadings(readings, readingsOf(*site),
                [&](const std::string& file) { return file == page->first ? std::string() : file; });
    addReadings(readings, readFiles({*page}), [](const std::string& file) { return file; });
    Faults faults;
    std::size_t checked = 0;
    checkSite(*site, files, readings, d, faults, checked);
    EXPECT_NE(reportOf(faults).find(plant.fault), std::string::npos) << plant.text << "\n" << reportOf(faults);
  }
}

}  // namespace
}  // namespace kelo::testing
