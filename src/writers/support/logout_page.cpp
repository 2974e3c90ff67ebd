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
// - PHP: "<?php" opens the page, after the site's includes' line.
// - PHP: session_destroy() follows session_unset(), which only empties the
//   session, so the session ends as Session.Abandon ends it in ASP.
// - Both: the return web address is written as a string literal with its
//   quotes (and in PHP "\" and "$") escaped, so an address holding them
//   cannot break the page.
// - Both: the log-out ends the session only when the request posts the
//   session's login token (the pages' log-out buttons carry it), so a link
//   or form of another site logs nobody out and no GET ends a session.
//   A logged-in visitor who arrives without it (an old plain link to
//   logout«ext», a bookmark, the author's own header) gets a page with one
//   button that posts the token, so every such link still logs out with one
//   more click; another site may not frame that page (PHP: the headers
//   every page sends; ASP: X-Frame-Options), so it cannot lay it under its
//   own button. A visitor who is not logged in goes on at once.
// - PHP: the session is the one of the application's login table (its
//   cookie is named after it), so applications on other login tables stay
//   logged in.
// - ASP: one ASP session serves every application of the web application,
//   so instead of Session.Abandon the page removes the keys of this login
//   table (they end in its suffix) and this run's own keys; the other
//   applications' log-ins stay.

#include "writers/support/logout_page.h"

#include "base/page_file_name.h"
#include "writers/common/cookie_flags.h"
#include "generate/login_keys.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "generate/literals.h"
#include "writers/common/request_source.h"
#include "writers/common/value_patterns.h"

namespace kelo {
namespace {

// The page a refused or missing "root" leads to.
std::string ownStartPage(const RunContext& run) {
  const RunOptions& options = run.options();
  if (options.pages.menu) return options.pageBaseName + "_menu" + options.pageExt;
  if (options.pages.searchForm) return options.pageBaseName + "_search_form" + options.pageExt;
  return "login_form" + options.pageExt;
}

// The page a logged-in visitor gets without the session's token: one button
// that posts it, and a link that leaves the session as it is. The three
// values are already written for their HTML attribute.
void writeButtonPage(Printer& out, const std::string& action, const std::string& token, const std::string& stay) {
  out.print({{"action", action}, {"token", token}, {"stay", stay}}, R"(
    <html>
    <head>
    <title>Log out</title>
    <meta name="robots" content="noindex">
    </head>
    <body style="font-family: Arial, Helvetica, sans-serif; font-size: 12px; text-align: center">
    <form name="«logoutFormName»" method="post" action="«action»" style="margin-top: 40px">
    <input type="hidden" name="«loginTokenParam»" value="«token»">
    <input type="submit" value="Log out">
    </form>
    <p><a href="«stay»">Stay logged in</a></p>
    </body>
    </html>
  )");
}

// ASP: the page to go to, the root's menu when the request names a bare
// page prefix whose menu the folder holds, else the page this run wrote.
void writeAspRootPage(Printer& out, const std::string& fallback) {
  out.print({{"fallback", OutsideText{fallback}},
             {"singleValueCheck", [&] { writeAspSingleValueCheck(out); }},
             {"query", requestCollection(Script::Asp, RequestSource::Query)},
             {"rootPattern", valuePattern(ValueForm::RootName)}},
            R"(
    <%@ LANGUAGE=VBScript CODEPAGE=65001 %>
    <% 
    Option Explicit
    Response.Buffer = True 
    «singleValueCheck»
    Dim root, rooturl, rootPattern, rootFiles, keloKey, keloGone, keloAction
    root = «query»("«rootParam»")
    rooturl = "«fallback:vb»"
    Set rootPattern = New RegExp
    rootPattern.Pattern = "«rootPattern»"
    If rootPattern.Test(root) Then
         Set rootFiles = Server.CreateObject("Scripting.FileSystemObject")
         If rootFiles.FileExists(Server.MapPath(root + "_menu.asp")) Then rooturl = root + "_menu.asp"
         Set rootFiles = Nothing
    End If
  )");
}

// ASP: with the session's token, this login table's and this run's keys
// removed; logged in without it, the one-button page; then the redirect.
void writeAspLogOut(Printer& out, const RunContext& run, const std::string& address) {
  const LoginKeys keys = loginKeys(run.options());
  const auto redirect = [&] {
    if (address.empty()) {
      out.line("Response.Redirect(rooturl)");
    } else {
      out.print({{"address", OutsideText{address}}}, R"x(Response.Redirect("«address:vb»"))x");
    }
  };
  out.print({{"loginToken", keys.loginToken},
             {"sessionCookie", keys.sessionCookie},
             {"loginSuffix", "_" + keys.suffix},
             {"runSuffix", "_" + run.options().runToken},
             {"redirect", redirect},
             {"cookieFlags", [&] { writeAspCookieFlags(out); }},
             {"buttonPage",
              [&] {
                writeButtonPage(out, "<%=Server.HTMLEncode(keloAction)%>",
                                out.filled({{"key", keys.loginToken}}, R"(<%=Server.HTMLEncode(Session("«key»") & "")%>)"),
                                address.empty() ? "<%=Server.HTMLEncode(rooturl)%>" : out.inContexts(OutsideText{address}, "html"));
              }}},
            R"(
    ' A request without the session's own token (a session ID planted or
    ' guessed) is not the browser that logged in: it neither logs out nor
    ' sees the button's token.
    If Session("«sessionCookie»") & "" <> "" And Request.Cookies("«sessionCookie»") & "" <> Session("«sessionCookie»") & "" Then
         keloGone = ""
    ElseIf Not keloBadRequest And Session("«loginToken»") & "" <> "" And Request.Form("«loginTokenParam»") & "" = Session("«loginToken»") & "" Then
         keloGone = ""
         For Each keloKey In Session.Contents  ' this login table's keys and this application's
              If Right(keloKey, Len("«loginSuffix»")) = "«loginSuffix»" Or Right(keloKey, Len("«runSuffix»")) = "«runSuffix»" Then keloGone = keloGone & keloKey & vbTab
         Next
         For Each keloKey In Split(keloGone, vbTab)
              If keloKey <> "" Then Session.Contents.Remove(keloKey)
         Next
         ' The session's own token is gone with the keys; its cookie too.
         Response.AddHeader "Set-Cookie", "«sessionCookie»=; Max-Age=0" & keloCookieFlags()
    ElseIf Session("«loginToken»") & "" <> "" Then
         ' Not this session's log-out button: one button that posts it.
         keloAction = "logout.asp"
         If rootPattern.Test(root) Then keloAction = keloAction & "?«rootParam»=" & root
         Response.AddHeader "X-Frame-Options", "SAMEORIGIN"
    %>
    «buttonPage»
    <%
         Response.End
    End If
    «redirect»

    «cookieFlags»
    %>
  )");
}

void writeAspLogout(Printer& out, const RunContext& run, const std::string& address, const std::string& fallback) {
  writeAspRootPage(out, fallback);
  writeAspLogOut(out, run, address);
}

// PHP: with the session's token the session ends; without it nothing
// changes.
void writePhpSessionEnd(Printer& out, const RunContext& run) {
  out.print({{"compatInclude", [&] { writePageInclude(out, run); }},
             {"loginToken", loginKeys(run.options()).loginToken},
             {"postedToken", out.filled({}, "$HTTP_POST_VARS['«loginTokenParam»']")}},
            R"(
    «compatInclude»
    «scriptOpen»

    session_start();
    $keloLoggedIn = isset($HTTP_SESSION_VARS['«loginToken»']) && is_string($HTTP_SESSION_VARS['«loginToken»']) && $HTTP_SESSION_VARS['«loginToken»'] !== '';
    if ($keloLoggedIn && isset(«postedToken») && (string)«postedToken» === (string)$HTTP_SESSION_VARS['«loginToken»'])
    {
         session_unset();
         session_destroy();
         $keloLoggedIn = false;
    }
    else
         session_write_close();  // not this session's log-out button: nothing changes
  )");
}

// PHP: the page to go to (the root's menu when the request names a bare
// page prefix whose menu the folder holds, else the page this run wrote);
// still logged in, the one-button page instead.
void writePhpGoingOn(Printer& out, const RunContext& run, const std::string& address, const std::string& fallback) {
  const std::string loginToken = loginKeys(run.options()).loginToken;
  const auto redirect = [&] {
    if (address.empty()) {
      out.line(R"x(header("Location:$rooturl");)x");
    } else {
      writePhpToLoginPage(out);
    }
  };
  out.print({{"address", OutsideText{address}},
             {"fallback", OutsideText{fallback}},
             {"redirect", redirect},
             {"buttonPage",
              [&] {
                writeButtonPage(out, "<?php echo htmlspecialchars($keloAction, ENT_QUOTES); ?>",
                                out.filled({{"loginToken", loginToken}},
                                           "<?php echo htmlspecialchars($HTTP_SESSION_VARS['«loginToken»'], ENT_QUOTES); ?>"),
                                address.empty() ? "<?php echo htmlspecialchars($rooturl, ENT_QUOTES); ?>"
                                                : out.inContexts(OutsideText{address}, "html"));
              }},
             {"rootPattern", valuePattern(ValueForm::RootName)}},
            R"(
    $redirect = "«address:phpq»";
    $root = isset($HTTP_GET_VARS['«rootParam»']) ? $HTTP_GET_VARS['«rootParam»'] : "";
    $keloRootOk = is_string($root) && preg_match('/«rootPattern»/D', $root);
    if ($keloRootOk && is_file(__DIR__ . '/' . $root . '_menu.php'))
         $rooturl = $root . "_menu.php";
    else
         $rooturl = "«fallback:phpq»";
    if ($keloLoggedIn)
    {
         // Not this session's log-out button: one button that posts it.
         $keloAction = "logout.php" . ($keloRootOk ? "?«rootParam»=" . $root : "");
    «scriptClose»
    «buttonPage»
    «scriptOpen»
    }
    else
    «redirect»
    «scriptClose»
  )");
}

void writePhpLogout(Printer& out, const RunContext& run, const std::string& address, const std::string& fallback) {
  writePhpSessionEnd(out, run);
  writePhpGoingOn(out, run, address, fallback);
}

}  // namespace

void writeLogoutPage(RunContext& run) {
  const std::string& address = run.options().layout.returnWebAddress;
  auto sink = run.create(std::string(fixed_pages::kLogout) + run.options().pageExt);
  Printer out(*sink, run.vars());
  if (run.options().php()) {
    writePhpLogout(out, run, address, ownStartPage(run));
  } else {
    writeAspLogout(out, run, address, ownStartPage(run));
  }
  sink->close();
}

}  // namespace kelo
