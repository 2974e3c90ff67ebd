/*
 * Writes the shared pieces of generated PHP and ASP pages through the printer. These pieces are
 * include lines, the opening of an ASP page with its request checks, the style-sheet link,
 * header-block includes, a generator banner, and the login guards that send visitors without
 * enough privilege to the login form. Each writer prints template text whose «…» placeholders are
 * filled from the variables it passes or, where it passes none, from the printer's own. The PHP
 * login guard is printed in a fixed order: the return-page block sets $redirect, which the
 * privilege check's redirect then uses.
 */
#include "generate/page_fragments.h"

#include "generate/php_site_includes.h"
#include "generate/literals.h"
#include "generate/login_keys.h"
#include "generate/run_context.h"
#include "generate/session_names.h"
#include "services/version.h"
#include "generate/asp_page_close.h"

namespace kelo {
namespace {

// PHP: the include, left out in a related frame, whose links then open a
// window of their own where the form asks for it.
void writePhpHeaderInclude(Printer& out, HeaderForm form, const std::string& file) {
  out.print({{"file", file},
             {"include",
              [&] {
                // The plain form requires the file unconditionally; the other forms require it
                // only when $keloIfr is unset.
                if (form == HeaderForm::Plain) {
                  out.print(R"(require("«file»");)");
                  return;
                }
                out.print(R"(
                  if (!isset($keloIfr))
                       require("«file»");
                )");
                // In the else branch the page sets $prefix and $suffix, so its links are wrapped
                // in newWindow('…').
                if (form == HeaderForm::IframeAwareWithLinkPrefix) {
                  out.print(R"-(
                    else
                    {
                         $prefix = "javascript:newWindow('";
                         $suffix = "')";
                    }
                  )-");
                }
              }}},
            R"(
    «scriptOpen»
    «include»
    «scriptClose»
  )");
}

// ASP: the same, around the include line.
void writeAspHeaderInclude(Printer& out, HeaderForm form, const std::string& aspLine) {
  // The plain form is the include directive alone, with no script block around it.
  if (form == HeaderForm::Plain) {
    out.raw(aspLine);
    return;
  }
  // The include directive sits between the closing and reopening script delimiters, inside the If,
  // because it is not VBScript; for forms without the link prefix the If has no Else.
  out.print({{"include", [&] { out.raw(aspLine); }},
             {"otherwise",
              [&] {
                if (form != HeaderForm::IframeAwareWithLinkPrefix) return;
                out.print(R"-(
                  Else
                       prefix = "javascript:newWindow('"
                       suffix = "')"
                )-");
              }}},
            R"(
    «scriptOpen»
    If keloIfr = "" Then
    «scriptClose»
    «include»
    «scriptOpen»
    «otherwise»
    End If
    «scriptClose»
  )");
}

// One include of the header block in the chosen form.
void writeHeaderInclude(Printer& out, const RunContext& run, HeaderForm form, const std::string& file,
                        const std::string& aspLine) {
  // aspLine and its spacing matter only to ASP; PHP writes its own require from the file name.
  if (run.options().php()) {
    writePhpHeaderInclude(out, form, file);
  } else {
    writeAspHeaderInclude(out, form, aspLine);
  }
}

}  // namespace

void writePageInclude(Printer& out, const RunContext& run, std::span<const PhpInclude> besides) {
  std::vector<Printer::VarList> files;
  // Each extra file adds a require_once that starts with a space, joined with no separator; one
  // extra file yields "<?php require_once('page'); require_once('extra'); keloSessionName('name');
  // ?>", and none yields no require between the two.
  for (const PhpInclude include : besides) files.push_back({{"file", phpIncludeFile(include)}});
  out.print({{"page", kPageInclude},
             {"besides", out.joined(files, " require_once('«file»');", "")},
             {"session", sessionName(run.options())}},
            "<?php require_once('«page»');«besides» keloSessionName('«session»'); ?>");
}

void writeAspIncludes(Printer& out, std::span<const AspInclude> includes) {
  for (const AspInclude include : includes)
    out.print({{"file", aspIncludeFile(include)}}, R"(<!--#include file="«file»" -->)");
}

void writeAspPageOpen(Printer& out, const AspPageOpen& open) {
  // Option Explicit comes before any code, an included function's too
  // (VBScript refuses it after one): the dates' include follows it.
  const bool datesFirst = open.mysqlDates && !open.optionExplicit;
  // Without Option Explicit, the dates include goes before the first script block; with it, Option
  // Explicit is printed first and the include follows.
  const bool datesAfter = open.mysqlDates && open.optionExplicit;
  out.print({{"dates", [&] { if (datesFirst) out.print(R"(<!--#include file="mysql_date.asp" -->)"); }},
             {"optionExplicit",
              [&] {
                if (!open.optionExplicit) return;
                out.print("Option Explicit");
                // Closing the script block, writing the directive and reopening the block keeps
                // the include out of the VBScript code.
                if (datesAfter) out.print("%>\n<!--#include file=\"mysql_date.asp\" -->\n<%");
              }},
             {"singleValueCheck", [&] { writeAspSingleValueCheck(out, open.postedCheckBoxes); }},
             {"constants", [&] { if (open.adoConstants) out.print("Const adOpenDynamic = 2\nConst adLockOptimistic = 3"); }}},
            R"(
    <%@ LANGUAGE=VBScript CODEPAGE=65001 %>
    «dates»
    <%
    «optionExplicit»
    Response.Buffer = True
    «singleValueCheck»
    «constants»)");
}

namespace {

// A posted value as PHP takes it: the last sent under its name.
void writeAspPostedValueReader(Printer& out) {
  // Request.Form items count from 1, so Item(Count) is the last value sent, and appending "" makes
  // the result a string.
  out.print(R"(
      ' A posted value: the last of those sent under the name, "" for none.
      Function keloPosted(name)
           keloPosted = ""
           If Request.Form(name).Count > 0 Then keloPosted = Request.Form(name).Item(Request.Form(name).Count) & ""
      End Function
  )");
}

// A request on a logged-in session from a browser without the session's
// own token is sent on to a session of its own.
void writeAspStrangerCheck(Printer& out) {
  const std::string_view cookie = SessionNames::kSessionCookie;
  // prefixLength is the cookie name's length, so Left matches every session key that begins with
  // that name. A request is foreign when such a key holds a non-empty token and the browser's
  // cookie of that key differs. The foreign request's cookies whose names start with ASPSESSIONID
  // (twelve letters) are expired. The appended "=" in Split keeps index 0 present even for an
  // empty cookie piece. The redirect target is the URL plus any query string.
  out.print({{"sessionCookie", cookie}, {"prefixLength", std::to_string(cookie.size())}}, R"(
      ' A log-in sets a token of its own in the session and in this
      ' browser's cookie of the same name: a request on the session without
      ' it comes from another browser (the session's ID planted, guessed or
      ' stolen). Nothing of the session is read or changed for it: its
      ' session cookie is ended and it is sent to the same address, where
      ' the server begins a new session for it (IIS gives a new ID only to a
      ' browser that sends none).
      Dim keloOwnKey, keloStranger, keloOwnCookie, keloOwnName
      keloStranger = False
      For Each keloOwnKey In Session.Contents
           If Left(keloOwnKey, «prefixLength») = "«sessionCookie»" Then
                If Session(keloOwnKey) & "" <> "" And Request.Cookies(keloOwnKey) & "" <> Session(keloOwnKey) & "" Then keloStranger = True
           End If
      Next
      If keloStranger Then
           For Each keloOwnCookie In Split(Request.ServerVariables("HTTP_COOKIE") & "", ";")
                keloOwnName = Trim(Split(keloOwnCookie & "=", "=")(0))
                If UCase(Left(keloOwnName, 12)) = "ASPSESSIONID" Then Response.AddHeader "Set-Cookie", keloOwnName & "=; Max-Age=0; Path=/"
           Next
           keloOwnName = Request.ServerVariables("URL") & ""
           If Request.ServerVariables("QUERY_STRING") & "" <> "" Then keloOwnName = keloOwnName & "?" & Request.ServerVariables("QUERY_STRING")
           Response.Redirect keloOwnName
      End If
  )");
}

}  // namespace

// A null checkBoxes means the page posts no check boxes: the strict form loop is written and
// keloPosted is not; a non-null list, even an empty one, also writes keloPosted.
void writeAspSingleValueCheck(Printer& out, const std::vector<std::string>* checkBoxes) {
  out.print(R"(
      ' The page is UTF-8, as its text is written and its forms are read.
      Response.CodePage = 65001
      Response.CharSet = "utf-8"
      ' A value sent twice is not a single string: the request is refused.
      Dim keloBadRequest, keloParam
      keloBadRequest = False
      For Each keloParam In Request.QueryString
           If Request.QueryString(keloParam).Count > 1 Then keloBadRequest = True
      Next
  )");
  if (checkBoxes && !checkBoxes->empty()) {
    std::vector<Printer::VarList> names;
    for (const auto& name : *checkBoxes) names.push_back({{"name", name}});
    // Example: a ticked box sends 0 and 1, a count of 2, which passes; a third value, or a second
    // one for any other field, marks the request bad.
    out.print({{"names", out.joined(names, R"("«name»")", ", ")}}, R"(
      ' A ticked check box is posted twice under its name, the form's hidden
      ' 0 and the box's 1: one value, the last (keloPosted), as PHP takes it.
      For Each keloParam In Request.Form
           Select Case keloParam
           Case «names»
                If Request.Form(keloParam).Count > 2 Then keloBadRequest = True
           Case Else
                If Request.Form(keloParam).Count > 1 Then keloBadRequest = True
           End Select
      Next
    )");
  } else {
    out.print(R"(
      For Each keloParam In Request.Form
           If Request.Form(keloParam).Count > 1 Then keloBadRequest = True
      Next
    )");
  }
  // Every check above only sets keloBadRequest, and the status is set once here from it.
  out.line(R"(If keloBadRequest Then Response.Status = "400 Bad Request")");
  // The stranger check is written only when the printer's aspSessionOwner variable fills to "1".
  if (out.filled({}, "«aspSessionOwner»") == "1") writeAspStrangerCheck(out);
  if (checkBoxes) writeAspPostedValueReader(out);
}

void writeStyleLink(Printer& out, const RunContext& run) {
  const auto& options = run.options();
  // Raw or greyed output gets no style link at all.
  if (options.rawOrGreyed) return;
  if (options.layout.useGlobalStyles) {
    out.raw("<link rel=\"stylesheet\" href=\"styles.css\" type=\"text/css\">");
  } else {
    // Otherwise each page links its own style file, named from the printer's pageBaseName.
    out.line("<link rel=\"stylesheet\" href=\"«pageBaseName»_styles.css\" type=\"text/css\">");
  }
}

void writeBodyHeaderBlock(Printer& out, const RunContext& run, HeaderForm form, AspHeaderSpacing spacing) {
  const auto& layout = run.options().layout;
  const std::string base = run.pageBaseName();
  // The personal header is included before the standard one; it is written only when set, and the
  // standard one is written unless omitHeader is set.
  if (!layout.personalHeader.empty()) {
    const std::string file = base + "_personal_header.inc";
    writeHeaderInclude(out, run, form, file, "<!--#include file=\"" + file + "\"-->");
  }
  if (!layout.omitHeader) {
    const std::string file = base + "_header.inc";
    std::string aspLine = "<!--#include file=\"" + file + "\" -->";
    // The default line has a blank before "-->"; NoBlank drops it and TrailingBlank adds a space
    // after the directive. The personal header's line never has the inner blank.
    if (spacing == AspHeaderSpacing::NoBlank) aspLine = "<!--#include file=\"" + file + "\"-->";
    if (spacing == AspHeaderSpacing::TrailingBlank) aspLine += " ";
    writeHeaderInclude(out, run, form, file, aspLine);
  }
}

std::string reportWidth(const RunContext& run) { return run.options().layout.reportWidth; }

std::string resultsWidth(const RunContext& run) { return run.options().layout.resultsWidth; }

void writeGeneratedBanner(Printer& out, const RunContext& run) {
  // The company name is the designer's own text; "--" would end the comment.
  std::string company = run.options().layout.companyName;
  // Each "--" becomes "- " and the search resumes at the same place; "A----B" becomes "A- --B",
  // then "A- - B".
  for (auto at = company.find("--"); at != std::string::npos; at = company.find("--", at)) company.replace(at, 2, "- ");
  out.print({{"company", std::move(company)}, {"version", versionString()}},
            "<!-- «company» web application generated by Kelo! «version» -->");
}

void writeAspLoginGuard(Printer& out, const LoginGuard& guard) {
  if (guard.storeReturnPage) {
    // The return page is written as a VBScript expression, unquoted; the company name is escaped
    // with vbStringText because it sits inside quotes.
    out.print({{"key", guard.sessionKey}, {"page", guard.returnPage}}, R"(Session("«key»") = «page»)");
    // The shared log-in form is titled for the project that asked.
    if (guard.loginForm == "login_form")
      out.print({{"key", guard.keys.returnCompany}, {"company", vbStringText(guard.keys.company)}},
                R"(Session("«key»") = "«company»")");
  }
  // The level reread is printed before the test that reads the privilege from the session.
  writeAspLevelReread(out, guard.keys);
  // A privilege that is not a number (a NULL one taken from the login table
  // by the login page) is none: compared as it stands, Null passed the test.
  out.print({{"privilege", guard.keys.privilege},
             {"test", "< " + levelText(guard.threshold)},
             {"word", guard.word},
             {"denied", guard.keys.denied},
             {"loginForm", guard.loginForm},
             {"close", [&] { writeAspClose(out, ""); }}},
            R"(
    If Not IsNumeric(Session("«privilege»") & "") Or Not keloBrowser Then ' Not logged in at all...
         «close»
         Response.Redirect ("«loginForm».asp") ' Send him/her to the login page!
         Response.End
    ElseIf CDbl(Session("«privilege»")) «test» Then ' If person has not logged in with «word» privileges...
         Session("«denied»") = 1  ' the login form says why
         «close»
         Response.Redirect ("«loginForm».asp") ' Send him/her to the login page!
         Response.End
    end if
  )");
}

namespace {

// An empty line where the guard's page wants one.
void writeEmptyLineIf(Printer& out, bool wanted) {
  if (wanted) out.line("");
}

// The stored return page: the first store (registered, or set directly),
// else an update.
void writePhpReturnPageRegistration(Printer& out, const LoginGuard& guard) {
  const std::string& key = guard.sessionKey;
  // phpDirectStore assigns the session value at once; otherwise the key is registered with
  // session_register.
  const std::string firstStore =
      guard.phpDirectStore ? "$HTTP_SESSION_VARS['" + key + "'] = $SSS_page;" : "session_register(\"" + key + "\");";
  // The caller prints "if (!isset(...))" right before this, so the first statement or braced block
  // is that if's body, and the else updates a value already stored.
  if (guard.phpBraces) {
    out.print({{"firstStore", firstStore}, {"key", key}}, R"(
        {
        «firstStore»
        }
        else
        {
        $HTTP_SESSION_VARS['«key»'] = $SSS_page;
        }
    )");
  } else {
    out.print({{"firstStore", firstStore}, {"key", key}}, R"(
             «firstStore»
        else
             $HTTP_SESSION_VARS['«key»'] = $SSS_page;
    )");
  }
}

// Where the login page sends the visitor back to, kept in the session.
void writePhpReturnPage(Printer& out, std::string_view pageExt, const LoginGuard& guard) {
  const std::string& key = guard.sessionKey;
  out.print({{"loginForm", guard.loginForm},
             {"pageExt", pageExt},
             {"returnPage", guard.returnPage},
             {"key", key},
             {"uniqueCopy",
              [&] {
                // The return page under the project's own key as well.
                if (key == "SSS_page") return;
                // Skipped when the key is SSS_page itself, which would assign the variable to
                // itself; phpCommentBlanks spaces go before the trailing comment, so 2 gives "$key
                // = $SSS_page;  // …".
                out.print({{"key", key}, {"blanks", std::string(static_cast<std::size_t>(guard.phpCommentBlanks), ' ')}},
                          "$«key» = $SSS_page;«blanks»// sets unique SSS_page");
              }},
             {"blankBeforeRegistration", [&] { writeEmptyLineIf(out, guard.phpBlankBeforeRegistration); }},
             {"registration", [&] { writePhpReturnPageRegistration(out, guard); }},
             {"blankBeforePrivilegeCheck", [&] { writeEmptyLineIf(out, guard.phpBlankBeforePrivilegeCheck); }}},
            R"(
    $redirect = "«loginForm»«pageExt»";
    $SSS_page = «returnPage»;
    «uniqueCopy»
    «blankBeforeRegistration»
    if (!isset($HTTP_SESSION_VARS['«key»']))
    «registration»
    «blankBeforePrivilegeCheck»
  )");
}

// To the login page, and the guard's own stop after it.
void writePhpLoginRedirect(Printer& out, const LoginGuard& guard) {
  // phpStop is printed verbatim after the Location header.
  out.print({{"toLogin", [&] { writePhpToLoginPage(out); }}, {"stop", guard.phpStop}}, R"(
      «toLogin»
      «stop»
  )");
}

// The visitor's level, read again over the connection, against the page's
// threshold; a visitor without one goes to the login page.
void writePhpPrivilegeCheck(Printer& out, const LoginGuard& guard) {
  out.print({{"levelReread",
              [&] {
                // The guard's own connect file is used; when it is empty, the login keys' file is
                // used instead.
                writePhpLevelReread(out, guard.keys, guard.connectFile.empty() ? guard.keys.connectFile : guard.connectFile);
              }},
             {"privilege", guard.keys.privilege},
             {"privilegeTest",
              [&] {
                // phpDeepIndent indents the test by 5 instead of 1, and the else branch below by 5
                // instead of 0.
                const auto indent = out.withIndent(guard.phpDeepIndent ? 5 : 1);
                out.print({{"threshold", levelText(guard.threshold)},
                           {"word", guard.phpWord},
                           {"privilege", guard.keys.privilege},
                           {"denied", guard.keys.denied},
                           {"redirect", [&] { writePhpLoginRedirect(out, guard); }}},
                          R"(
                    if ($HTTP_SESSION_VARS['«privilege»'] < «threshold») // If person has not logged in with «word» privileges...
                    {
                        $HTTP_SESSION_VARS['«denied»'] = 1;  // the login form says why
                        «redirect»
                    }
                )");
              }},
             {"otherwise",
              [&] {
                const auto indent = out.withIndent(guard.phpDeepIndent ? 5 : 0);
                writePhpLoginRedirect(out, guard);
              }}},
            R"(
    «levelReread»
    if (isset($HTTP_SESSION_VARS['«privilege»']))
    {
    «privilegeTest»
    }
    else
    {
    «otherwise»
    }
  )");
}

}  // namespace

void writePhpLoginGuard(Printer& out, std::string_view pageExt, const LoginGuard& guard) {
  // The return-page block must come first: it sets $redirect, which the privilege check's Location
  // header uses.
  writePhpReturnPage(out, pageExt, guard);
  writePhpPrivilegeCheck(out, guard);
}

LoginGuard withLoginKeys(LoginGuard guard, const RunOptions& options) {
  // Keys are filled from the run options only when the guard has no privilege key; a guard with
  // its own keys keeps them.
  if (guard.keys.privilege.empty()) guard.keys = loginKeys(options);
  return guard;
}

void writePhpLoginGuard(Printer& out, const RunContext& run, const LoginGuard& guard) {
  // The page extension and any missing login keys come from the run.
  writePhpLoginGuard(out, run.pageExt(), withLoginKeys(guard, run.options()));
}

// Reads $redirect, so the return-page block must be printed earlier in the page.
void writePhpToLoginPage(Printer& out) { out.line(R"x(header("Location:$redirect");  // Send him/her to the login page!)x"); }

}  // namespace kelo
