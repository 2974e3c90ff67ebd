#pragma once

#include <span>
#include <string>
#include <vector>

#include "generate/asp_site_includes.h"
#include "generate/login_keys.h"
#include "generate/php_site_includes.h"
#include "generate/privilege.h"
#include "generate/printer.h"

namespace kelo {

class RunContext;

// The first line of every PHP page: the site's files every page loads
// (kelo_page.php), those the page needs besides, and the name of the
// application's session cookie (see sessionName()), set before any session
// starts (generate/php_site_includes.h).
void writePageInclude(Printer& out, const RunContext& run, std::span<const PhpInclude> besides = {});

// ASP: the lines that include the site's files of functions the page calls
// (generate/asp_site_includes.h), after the page's own script.
void writeAspIncludes(Printer& out, std::span<const AspInclude> includes);

// The first lines of an ASP page's script: the language, the block opened,
// Option Explicit, the buffered response and the single-value check. The
// block stays open.
struct AspPageOpen {
  // The include of the MySQL date functions, before the block opens.
  bool mysqlDates = false;
  bool optionExplicit = true;
  // The ADO cursor and lock constants of a page that changes records.
  bool adoConstants = false;
  // A page that stores a posted form (the add and update pages): the names
  // its check boxes post under, which come twice when ticked (the form's
  // hidden 0, the box's 1), and keloPosted, which reads any posted value.
  const std::vector<std::string>* postedCheckBoxes = nullptr;
};
void writeAspPageOpen(Printer& out, const AspPageOpen& open = {});

// ASP: the page's code page and character set, UTF-8 (the page's
// directive names the same code page, in which its text is written). Then
// a request value sent more than once (in the address or the posted
// form) is not a single string. keloBadRequest says so, and the answer's
// status is 400; the page then gives its normal view without the values
// that name a record or carry the change token. Last, in a run with log-in
// pages, a request on a session a log-in holds that does not send that
// log-in's own token (keloSession_) is sent, without the session's cookie,
// to the same address, where a new session begins for it. Written right after
// "Response.Buffer = True" on every ASP page.
// checkBoxes (posted names): each may come twice, as a ticked box's form
// sends it, and then is one value, its last, as PHP takes it; the page gets
// keloPosted(name), a posted value so read.
void writeAspSingleValueCheck(Printer& out, const std::vector<std::string>* checkBoxes = nullptr);

// The stylesheet link of a page head: none for raw pages, else the shared or
// the project's stylesheet.
void writeStyleLink(Printer& out, const RunContext& run);

// How a page body includes the personal and default headers.
enum class HeaderForm {
  Plain,
  // Left out when the page is shown in an iframe.
  IframeAware,
  // As IframeAware, and in an iframe the detail links open a new window.
  IframeAwareWithLinkPrefix,
};

// The header includes at the start of a page body. The search results page
// writes its ASP default header without the blank before "-->"; the add
// result page with a blank after it.
enum class AspHeaderSpacing { Standard, NoBlank, TrailingBlank };
void writeBodyHeaderBlock(Printer& out, const RunContext& run, HeaderForm form,
                          AspHeaderSpacing spacing = AspHeaderSpacing::Standard);

// The outer table's width: the number, with "%" when the unit is percent.
std::string reportWidth(const RunContext& run);
std::string resultsWidth(const RunContext& run);

// The closing comment naming the company, the generator and its version.
void writeGeneratedBanner(Printer& out, const RunContext& run);

// The privilege check of a page's server script. The level is read afresh
// from the login table first (ASP: over the page's connection, so the
// connection include comes before the guard). A visitor whose privilege is
// below the threshold (or who has none) is sent to the login form, and the
// page stops there.
struct LoginGuard {
  Privilege threshold = Privilege::View;
  // "viewing", "edit", "delete", "admin".
  std::string word = "viewing";
  // The page to come back to after login, as a script expression's text.
  std::string returnPage;
  // The session key of the return page: "SSS_page_" + run token on the
  // project's pages, "SSS_page" on the administration pages.
  std::string sessionKey;
  // Pages send a visitor to "login_form" or "admin_login_form".
  std::string loginForm = "login_form";
  // ASP: leave out the line that stores the return page.
  bool storeReturnPage = true;
  // PHP: each branch between "{" and "}" (search form, add pages) or
  // indented by five blanks (the others).
  bool phpBraces = false;
  // PHP: blanks before "// sets unique SSS_page".
  int phpCommentBlanks = 2;
  // PHP: an empty line between that line and the session registration (the
  // search form).
  bool phpBlankBeforeRegistration = false;
  // PHP: an empty line between the registration and the privilege check
  // (the detail page).
  bool phpBlankBeforePrivilegeCheck = false;
  // PHP: the comment word of the privilege test line.
  std::string phpWord = "view";
  // PHP: the first store assigns the session value directly (the PHP 2.1
  // form) instead of registering the global of the same name.
  bool phpDirectStore = false;
  // PHP: the privilege test indented by five blanks, its redirect by nine
  // and the else branch by five (the results page); else by one, five and
  // none.
  bool phpDeepIndent = false;
  // PHP: the statement that ends the page after a redirect.
  std::string phpStop = "exit;";
  // The login side's session keys. The writers that take the run (and the
  // dialect's) fill them when they are empty.
  LoginKeys keys;
  // PHP: the connection include the visitor's level is read through; empty:
  // the project's own.
  std::string connectFile;
};

// The guard with the run's login keys when it names none.
LoginGuard withLoginKeys(LoginGuard guard, const RunOptions& options);

void writeAspLoginGuard(Printer& out, const LoginGuard& guard);
void writePhpLoginGuard(Printer& out, std::string_view pageExt, const LoginGuard& guard);
// PHP: the line that sends the visitor to the page in $redirect (the
// login form, where a guard set it).
void writePhpToLoginPage(Printer& out);
void writePhpLoginGuard(Printer& out, const RunContext& run, const LoginGuard& guard);

}  // namespace kelo
