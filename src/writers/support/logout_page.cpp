// The logout page of the generated application.
//
// How the page is written, and why:
// - Both: the request's "root" value leads the redirect only when it is a
//   bare page-name prefix (letters, digits, "_" and "-"), so that
//   logout.asp?root=https://elsewhere/x cannot send the visitor off the
//   site; anything else, an empty value included, goes to this project's
//   menu page, or its search form when no menu page is generated (ASP: a
//   RegExp test in an If block, with its variable declared; PHP: isset and
//   is_string, then a preg_match test in an if/else).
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
  return options.pageBaseName + (options.pages.menu ? "_menu" : "_search_form") + options.pageExt;
}

void writeAspLogout(Printer& out, const std::string& address, const std::string& fallback) {
  const auto redirect = [&] {
    out.line(address.empty() ? "Response.Redirect(rooturl)" : "Response.Redirect(«q»«address»«q»)");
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
    Dim root, rooturl, rootPattern
    root = Request(«q»root«q»)
    Set rootPattern = New RegExp
    rootPattern.Pattern = «q»^[A-Za-z0-9_-]+$«q»
    If rootPattern.Test(root) Then
         rooturl = root + «q»_menu.asp«q»
    Else
         rooturl = «q»«fallback»«q»
    End If
    Session.Abandon
    «redirect»
    %>
  )");
}

void writePhpLogout(Printer& out, const std::string& address, const std::string& fallback) {
  const auto redirect = [&] {
    out.line(address.empty() ? "header(«q»Location:$rooturl«q»);"
                             : "header(«q»Location:$redirect«q»);  // Send him/her to the login page!");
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
    $redirect = «q»«address»«q»;
    $root = isset($HTTP_GET_VARS['root']) ? $HTTP_GET_VARS['root'] : «q»«q»;
    if (is_string($root) && preg_match('/\A[A-Za-z0-9_-]+\z/', $root))
         $rooturl = $root . «q»_menu.php«q»;
    else
         $rooturl = «q»«fallback»«q»;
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
