#include "writers/common/header_bar.h"

#include <string>

#include "generate/login_keys.h"
#include "generate/run_context.h"

namespace kelo {

void writeHeaderBar(Printer& out, std::string_view table, const Printer::Callback& links) {
  out.print({{"table", table}, {"links", links}}, R"(
    «table»
      <tr>
         <td>
    «links»
         </td>
      </tr>
    </table>
    <br>
  )");
}

std::string aspLogoutTokenScript(Printer& out, const RunContext& run) {
  const LoginKeys keys = loginKeys(run.options());
  return out.filled(
      {{"key", keys.loginToken}, {"cookie", keys.sessionCookie}},
      R"(<%If Session("«cookie»") & "" <> "" And Request.Cookies("«cookie»") & "" = Session("«cookie»") & "" Then Response.Write Server.HTMLEncode(Session("«key»") & "")%>)");
}

void writeLogoutLink(Printer& out, const RunContext& run, std::string_view root, std::string_view caption) {
  const LoginKeys keys = loginKeys(run.options());
  // ASP: only to the browser that logged in (it sends the session's own
  // token), never to another holding the session's ID.
  const std::string token =
      run.options().php()
          ? out.filled({{"key", keys.loginToken}},
                       "<?php if (isset($HTTP_SESSION_VARS['«key»'])) echo htmlspecialchars($HTTP_SESSION_VARS['«key»'], ENT_QUOTES); ?>")
          : aspLogoutTokenScript(out, run);
  out.print({{"root", root}, {"token", token}}, R"(
    <form name="«logoutFormName»" method="post" action="logout«pageExt»?«rootParam»=«root»" style="display:inline; margin:0"><input type="hidden" name="«loginTokenParam»" value="«token»">
    <button type="submit" class="headerlink" style="cursor:pointer; margin:0; padding-top:0; padding-bottom:0">
  )");
  out.line(std::string(caption));
}

}  // namespace kelo
