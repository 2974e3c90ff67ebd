// The one place a generated page's names are handed out: a column's script
// variable, the names made from it (a range's upper bound, the picture's
// address, a total's sum, query and recordset), one more variable the page
// asks for (a look-up's display text, ASP's copy of a posted date) and the
// names the forms post a column under. Each page builds one from its own
// names, and its writers ask it; its field generators get their names from
// it too (fieldNames), once the page has made its own.
//
// What it guarantees: no two names it hands out are the same, none is one
// of the page's own names or starts with one of its prefixes (letter case
// aside in VBScript, which tells none apart), and no made name is a name a
// column of the page has as its variable.
//
// How: a column keeps its name when the rule of page_variable_names.h lets
// it (keepsItsName, not "kf_...", not spelled like a derived name) and the
// page does not use it itself; any name it cannot keep is written as its
// kfEncodedName, the one encoding of every page. Where that meets a name
// handed out before (two names that differ in letter case alone under
// VBScript, an encoding cut to VBScript's length) it is numbered "_2",
// "_3"... Posted names follow the same encoding and never depend on the
// page: the form that posts and the page that reads are written apart.
#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generate/declared_name.h"
#include "generate/name_escapes.h"
#include "generate/page_variable_names.h"

namespace kelo {

// The variables of a totalled column on the results page: «stem»Total
// holds the sum (and names it in the SQL), «stem»Query and
// «stem»Recordset the query that makes it.
struct TotalNames {
  std::string stem;
  std::string total;
  std::string query;
  std::string recordset;
};

// The pages whose request a column's posted or address name could meet:
// each reads parameters of its own beside the columns' values.
enum class ParameterPage { SearchForm, SearchResults, Detail, RecordForms, RecordChanges };

// The parameters the pages read for themselves, each declared once here:
// the templates print these names, and no column posts its value under one
// (PageNames::posted gives such a column its encoded name).
struct PageParameters {
  // The results page shown: PHP's and ASP's.
  static constexpr std::string_view kScreen = KELO_DECLARED("screen");
  static constexpr std::string_view kPageNumber = KELO_DECLARED("pageNumber");
  // The record a detail, edit, update or delete page is asked for, and its
  // place in the search.
  static constexpr std::string_view kKey = KELO_DECLARED("key");
  static constexpr std::string_view kItemNumber = KELO_DECLARED("itemNumber");
  // The detail page asked for its edit form.
  static constexpr std::string_view kEdit = KELO_DECLARED("edit");
  // The results page's sort and its direction.
  static constexpr std::string_view kOrder = KELO_DECLARED("keloOrder");
  static constexpr std::string_view kDescending = KELO_DECLARED("keloDesc");
  // The page shown inside a detail page's frame.
  static constexpr std::string_view kFrame = KELO_DECLARED("keloIfr");
  // A related table's frame or link: the column (its posted name) and the
  // shown record's value it is asked for.
  static constexpr std::string_view kRelated = KELO_DECLARED("keloRelated");
  static constexpr std::string_view kRelatedValue = KELO_DECLARED("keloValue");
  // The forms' own: a new search; the submit button of the entry forms and
  // of the administration's forms, posted under one name no page reads (no
  // column may post under it); the submit.
  static constexpr std::string_view kBeginSearch = KELO_DECLARED("begin_search");
  static constexpr std::string_view kButton = KELO_DECLARED("add");
  static constexpr std::string_view kSubmit = KELO_DECLARED("submit");
  // The entry forms' names, by which their scripts reach the boxes.
  static constexpr std::string_view kEditForm = KELO_DECLARED("edit");
  static constexpr std::string_view kAddForm = KELO_DECLARED("add");
  // The hidden fields of a form that changes data: its change token, the
  // mark of a form sent back from a refusal, and the record's fingerprint
  // as the edit and delete forms showed it.
  static constexpr std::string_view kToken = KELO_DECLARED("keloToken");
  static constexpr std::string_view kRetry = KELO_DECLARED("keloRetry");
  static constexpr std::string_view kShown = KELO_DECLARED("keloShown");
  // The prefixes of the hidden fields that carry, for each posted field,
  // the value the edit form showed and a long text's digest in its place
  // (record_entry/shown_values.h).
  static constexpr std::string_view kShownValuePrefix = KELO_DECLARED("keloWas_");
  static constexpr std::string_view kShownDigestPrefix = KELO_DECLARED("keloSum_");
  // The page an edit form's save goes to, told that nothing was stored.
  static constexpr std::string_view kSavedNothing = KELO_DECLARED("keloSame");
  // The rest of a key of several columns (RowKey): one parameter for each
  // part beside the key field, numbered from 1 ("keloKey1").
  static constexpr std::string_view kRowKeyPrefix = KELO_DECLARED("keloKey");
  // The log-in and log-out forms' token.
  static constexpr std::string_view kLoginToken = KELO_DECLARED("keloLogin");
  // The log-in and administration forms' fields. Each is also a column of
  // the login table, which the pages read from a stored row by the same
  // name ($Row['username'], recordset("ID")): a "...Field" is a posted
  // name where a form posts it or a page reads the request, and a column
  // elsewhere.
  static constexpr std::string_view kUsernameField = KELO_DECLARED("username");
  static constexpr std::string_view kPasswordField = KELO_DECLARED("password");
  static constexpr std::string_view kPrivilegeField = KELO_DECLARED("privilege");
  static constexpr std::string_view kIdField = KELO_DECLARED("ID");
  // Their forms' buttons (the log-in form is named after its button), and
  // the forms a page's script or a button reaches by name: the refusal's
  // way back, the hidden delete form, the log-out control, the search.
  static constexpr std::string_view kLogin = KELO_DECLARED("login");
  static constexpr std::string_view kUpdate = KELO_DECLARED("update");
  static constexpr std::string_view kBackForm = KELO_DECLARED("keloBack");
  static constexpr std::string_view kDeleteForm = KELO_DECLARED("keloDelete");
  static constexpr std::string_view kLogoutForm = KELO_DECLARED("keloLogout");
  static constexpr std::string_view kSearchForm = KELO_DECLARED("search");
  // The administration's edit form.
  static constexpr std::string_view kAdminEditForm = KELO_DECLARED("main");
  // The log-in check's failure page, told how many seconds the visitor
  // waits before trying again; the log-out page, told which project's menu
  // it returns to.
  static constexpr std::string_view kWait = KELO_DECLARED("wait");
  static constexpr std::string_view kRoot = KELO_DECLARED("root");

  // The parameters the page reads for itself.
  static std::vector<std::string_view> of(ParameterPage page);
  // Every page's, once each: the names no column posts under.
  static std::vector<std::string_view> all();
  // Every name above, once each, and whether it starts names (a prefix):
  // what the names check (tests/names) finds a page's names among.
  struct Declared {
    std::string_view name;
    bool prefix = false;
  };
  static std::vector<Declared> declared();
  // The templates' names for those they print, one each (the rest the C++
  // writes from the constants): «screenParam», «pageNumberParam»,
  // «keyParam», «itemNumberParam», «editParam», «orderParam», «descParam»,
  // «frameParam», «relatedParam», «relatedValueParam», «beginSearchParam»,
  // «buttonName», «editFormName», «addFormName», «tokenParam», «retryParam»,
  // «shownParam», «savedNothingParam», «loginTokenParam».
  static std::vector<std::pair<std::string, std::string>> templateNames();
  // The log-in and administration forms' names, which no column of a
  // record page meets: «usernameField», «passwordField», «privilegeField»,
  // «idField», «loginName», «updateName», «backFormName», «logoutFormName»,
  // «searchFormName», «adminEditFormName», «waitParam», «rootParam».
  static std::vector<std::pair<std::string, std::string>> formTemplateNames();
  // The site files' names for them ("[kelo:tokenParam]" in a file of
  // media/site), the templates' names: both lists.
  static std::vector<std::pair<std::string, std::string>> allTemplateNames();
};

// Every name a page writes for one field, handed out together
// (PageNames::fieldNames): its variable as a script expression (PHP's with
// "$"), its range's upper bound's, ASP's copies of both as the visitor
// typed them (a MySQL date is rewritten in place), and the names the forms
// post the value and the upper bound under; the variable's own name too
// ("$" left off), for a declaration or a template that writes the "$".
struct FieldNames {
  std::string variable;
  std::string variableName;
  std::string upper;
  std::string typedCopy;
  std::string upperTypedCopy;
  std::string posted;
  std::string postedUpper;
};

class PageNames {
 public:
  // pageNames: the variables, functions and constants the page's script
  // uses itself ("$" left off).
  PageNames(ScriptLanguage language, std::initializer_list<std::string_view> pageNames);
  PageNames(ScriptLanguage language, const std::vector<std::string>& pageNames);

  // The search, results and detail pages: their own names are the shared
  // lists keepsItsName holds.
  static PageNames sharedPages(ScriptLanguage language) { return PageNames(language, {}); }

  ScriptLanguage language() const { return language_; }

  // No column's variable starts with prefix (letter case aside): the names
  // the page's shared pieces and included files keep for themselves.
  void reservePrefix(std::string_view prefix);

  // The page's columns, before any made name is handed out: each gets its
  // variable, so no made name can be a column's.
  void columns(const std::vector<DbName>& names);

  // A column's variable, without PHP's "$"; the same for every call.
  const std::string& variable(const DbName& column);
  // A column's variable whose derived names (fieldNames) are the variable
  // and a tail each ("_range2", "old", "_range2old"), each of them free as
  // well, or the variable is encoded: ASP's results page, which declares
  // them all. Asked before the column's plain variable.
  const std::string& variableWithDerived(const DbName& column);
  // The same, once the page's names are made: the variable of a column
  // given before (a writer's slip throws).
  const std::string& variable(const DbName& column) const;
  // The variable as a script expression: with PHP's "$".
  std::string expression(const DbName& column) const;
  // A ranged column's upper bound: its variable and "_range2".
  std::string rangeUpperVariable(const DbName& column);
  // The picture's address on the detail page: "img_" and its variable.
  std::string pictureVariable(const DbName& column);
  // The names a totalled column's sum is kept under: the column's own name
  // as the stem when the three names it makes are free, else its
  // kfEncodedName.
  const TotalNames& totals(const DbName& column);
  // One more variable of the page: the wanted name when it is free and the
  // language takes it, else its kfEncodedName.
  std::string extra(const std::string& wanted);
  // The same for a name made of a database name between two of the
  // page's own parts ("prefix", name, "_selected").
  std::string extra(std::string_view prefix, const DbName& name, std::string_view suffix);
  // All of a column's names, made once, the same for every call: its
  // variable (made now unless given before), the upper bound
  // (rangeUpperVariable), and the typed copies ("old" after the name they
  // copy, each an extra()); a variable made with its derived names
  // (variableWithDerived) gets those.
  const FieldNames& fieldNames(const DbName& column);

  // The name the forms post the column's value under, and its range's
  // upper box (form_names.h).
  static std::string posted(const DbName& column);
  static std::string postedUpper(const DbName& column);
  // The slug a table's pages are named by (page_file_name.h); it keeps
  // letters beyond ASCII, so it is written through a context too.
  static OutsideText pageSlug(const DbName& table);
  // VBScript takes the name as a variable as it is: a plain name it does
  // not reserve and none of ownNames (lower case), letter case aside.
  static bool plainVbScriptVariable(const DbName& name, std::span<const std::string_view> ownNames);
  // The name with its ASCII letters in lower case: VBScript tells no
  // other names apart.
  static DbName lowerCased(const DbName& name);

 private:
  std::string key(std::string_view name) const;
  bool free(const std::string& name) const;
  // name, or (when that is not free) name and "_2", "_3"...: the one case
  // the encoding cannot part is two names that differ in letter case alone
  // under VBScript.
  std::string claim(const std::string& name);
  bool freeWith(const std::string& name) const;

  ScriptLanguage language_;
  std::set<std::string> taken_;
  std::vector<std::string> reservedPrefixes_;
  std::map<std::string, std::string> variables_;
  std::map<std::string, std::string> uppers_;
  std::map<std::string, std::string> pictures_;
  std::map<std::string, TotalNames> totals_;
  std::set<std::string> withDerived_;
  std::map<std::string, FieldNames> fieldNames_;
};

}  // namespace kelo
