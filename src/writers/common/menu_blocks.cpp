#include "writers/common/menu_blocks.h"

#include "generate/login_keys.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"

namespace kelo {

void writeMenuSession(Printer& out, const RunContext& run, const MenuSession& session) {
  const std::string privilegeKey = loginKeys(run.options()).privilege;
  out.print(run.options().php() ? Printer::VarList{{"privilegeKey", privilegeKey}, {"phpEnd", session.phpEnd}}
                                : Printer::VarList{{"privilegeKey", privilegeKey},
                                                   {"pageKey", session.pageKey},
                                                   {"page", session.page},
                                                   {"pageOpen", [&] { writeAspPageOpen(out); }}},
            run.dialect().pick(R"(
    «scriptOpen»
    session_start();

    if (!isset($HTTP_SESSION_VARS['«privilegeKey»']))
    {
    $HTTP_SESSION_VARS['«privilegeKey»'] = 0;
    }
    «phpEnd»
    «scriptClose»
  )",
                               R"(
    «pageOpen»
    if session("«privilegeKey»") = "" then
         Session("«privilegeKey»") = 0
    end if
    Session("«pageKey»") = "«page»"
    %>
  )"));
}

void writeWelcomeBox(Printer& out, const WelcomeBox& box) {
  out.print({{"table", box.table},
             {"innerWidth", box.innerWidth},
             {"greetingBlank", box.greetingBlank},
             {"nameCellStart", box.nameCellStart},
             {"greeting", box.greeting},
             {"name", box.userName},
             {"online", box.online}},
            R"(
    «table»
      <tr>
        <td>
          <table width="«innerWidth»" border="0" cellspacing="0" cellpadding="0">
            <tr>
              <td class="strip" height="35" valign="bottom">«greetingBlank»
                «greeting»
              </td>
            </tr>
            <tr>
              <td height="125" valign="top">«nameCellStart»
                «name»
              </td>
            </tr>
            <tr>
              <td class="strip" height="40" valign="top">
          «online»
              </td>
            </tr>
          </table>
        </td>
      </tr>
    </table>
    <br>)");
}

}  // namespace kelo
