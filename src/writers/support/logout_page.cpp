// The logout page of the generated application.
//
// How the page is written, and why:
// - Both: the request's "root" value leads the redirect only when it is a
//   bare page-name prefix (letters, digits, "_" and "-"), so that
//   logout.asp?root=https://elsewhere/x cannot send the visitor off the
//   site, and only when the folder holds that root's menu page, so a
//   project generated without a menu (whose header still links
//   logout?root=<its name>) does not end on a missing page; anything else,
//   an empty value included, goes to a page this run wrote: the menu page,
//   else the search form, else the login form (ASP: a RegExp test and a
//   FileSystemObject look-up in an If block, its variables declared; PHP:
//   isset and is_string, then preg_match and is_file in an if/else).
// - PHP: "<?php" opens the page, after the compatibility include line.
// - PHP: session_destroy() follows session_unset(), which only empties the
//   session, so the session ends as Session.Abandon ends it in ASP.
// - Both: the return web address is written as a string literal with its
//   quotes (and in PHP "\" and "$") escaped, so an address holding them
//   cannot break the page.

#include "writers/support/logout_page.h"

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

// The page a refused or missing "root" leads to.
std::string ownStartPage(const RunContext& run) {
  const RunOptions& options = run.options();
  if (options.pages.menu) return options.pageBaseName + "_menu" + options.pageExt;
  if (options.pages.searchForm) return options.pageBaseName + "_search_form" + options.pageExt;
  return "login_form" + options.pageExt;
}

void writeAspLogout(Printer& out, const std::string& address, const std::string& fallback) {
  const auto redirect = [&] {
    out.line(address.empty() ? "Response.Redirect(rooturl)" : R"x(Response.Redirect("«address»"))x");
  };
  out.print({{"address", vbStringText(address)},
             {"fallback", vbStringText(fallback)},
             {"singleValueCheck", [&] { writeAspSingleValueCheck(out); }},
             {"redirect", redirect}},
            R"(
    <%@ LANGUAGE=VBScript %>
    <% 
    Option Explicit
    Response.Buffer = True 
    «singleValueCheck»
    Dim root, rooturl, rootPattern, rootFiles
    root = Request("root")
    rooturl = "«fallback»"
    Set rootPattern = New RegExp
    rootPattern.Pattern = "^[A-Za-z0-9_-]+$"
    If rootPattern.Test(root) Then
         Set rootFiles = Server.CreateObject("Scripting.FileSystemObject")
         If rootFiles.FileExists(Server.MapPath(root + "_menu.asp")) Then rooturl = root + "_menu.asp"
         Set rootFiles = Nothing
    End If
    Session.Abandon
    «redirect»
    %>
  )");
}

void writePhpLogout(Printer& out, const std::string& address, const std::string& fallback) {
  const auto redirect = [&] {
    out.line(address.empty() ? R"x(header("Location:$rooturl");)x"
                             : R"x(header("Location:$redirect");  // Send him/her to the login page!)x");
  };
  out.print({{"compatInclude", [&] { writeCompatInclude(out); }},
             {"address", phpDoubleQuotedText(address)},
             {"fallback", phpDoubleQuotedText(fallback)},
             {"redirect", redirect}},
            R"(
    «compatInclude»
    «scriptOpen»

    session_start();
    session_unset();
    session_destroy();
    $redirect = "«address»";
    $root = isset($HTTP_GET_VARS['root']) ? $HTTP_GET_VARS['root'] : "";
    if (is_string($root) && preg_match('/\A[A-Za-z0-9_-]+\z/', $root) && is_file(__DIR__ . '/' . $root . '_menu.php'))
         $rooturl = $root . "_menu.php";
    else
         $rooturl = "«fallback»";
    «redirect»
    «scriptClose»
  )");
}

}  // namespace

void writeLogoutPage(RunContext& run) {
  const std::string& address = run.options().layout.returnWebAddress;
  auto sink = run.create("logout" + run.options().pageExt);
  Printer out(*sink, run.vars());
  if (run.options().php()) {
    writePhpLogout(out, address, ownStartPage(run));
  } else {
    writeAspLogout(out, address, ownStartPage(run));
  }
  sink->close();
}

}  // namespace kelo
