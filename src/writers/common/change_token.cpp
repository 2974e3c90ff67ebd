#include "writers/common/change_token.h"

#include "generate/run_context.h"
#include "generate/session_names.h"

namespace kelo {

std::string changeTokenSessionKey(const RunContext& run) {
  return SessionNames::key(SessionNames::kChangeToken, run.options().runToken);
}

namespace {

// The one spelling of a new token; an assignment takes it bare.
constexpr const char* kPhpNewToken = "function_exists('random_bytes') ? bin2hex(random_bytes(16)) : md5(uniqid(mt_rand(), true))";

}  // namespace

std::string phpNewToken() { return Printer::filledAlone({{"token", kPhpNewToken}}, "(«token»)"); }

std::string aspNewToken() {
  // Two GUIDs of the system's cryptographic source: the session id and Rnd
  // could be guessed.
  return "Mid(Server.CreateObject(\"Scriptlet.TypeLib\").Guid, 2, 36) & Mid(Server.CreateObject(\"Scriptlet.TypeLib\").Guid, 2, 36)";
}

void writePhpChangeToken(Printer& out, const RunContext& run) {
  out.print({{"tokenKey", changeTokenSessionKey(run)}, {"newToken", kPhpNewToken}}, R"(
    if (!isset($HTTP_SESSION_VARS['«tokenKey»']))
         $HTTP_SESSION_VARS['«tokenKey»'] = «newToken»;
    $keloToken = $HTTP_SESSION_VARS['«tokenKey»'];
  )");
}

void writeAspChangeToken(Printer& out, const RunContext& run) {
  out.print({{"tokenKey", changeTokenSessionKey(run)}, {"newToken", aspNewToken()}}, R"(
    If Session("«tokenKey»") = "" Then
         Session("«tokenKey»") = «newToken»
    End If
    keloToken = Session("«tokenKey»")
  )");
}

std::string changeTokenField(Printer& out, const RunContext& run) {
  return out.filled({{"value", run.options().php() ? "<?=$keloToken?>" : "<%=keloToken%>"}},
                    R"(<input type="hidden" name="«tokenParam»" value="«value»">)");
}

std::string deleteLinkScript(Printer& out) {
  return out.filled({{"form", std::string(PageParameters::kDeleteForm)}},
                    "javascript:if (confirm(&quot;Delete this record?&quot;) == true) document.forms.«form».submit()");
}

namespace {

// The delete form's action, hidden fields and token, for its template.
Printer::VarList deleteFormParts(Printer& out, const RunContext& run, const std::string& action,
                                 const std::vector<std::pair<std::string, std::string>>& fields) {
  std::vector<Printer::VarList> inputs;
  for (const auto& [name, value] : fields) inputs.push_back({{"name", name}, {"value", value}});
  return {{"action", action},
          {"formName", std::string(PageParameters::kDeleteForm)},
          {"inputs", out.joined(inputs, R"(<input type="hidden" name="«name»" value="«value»">)", "")},
          {"token", changeTokenField(out, run)}};
}

}  // namespace

std::string deleteForm(Printer& out, const RunContext& run, const std::string& action,
                       const std::vector<std::pair<std::string, std::string>>& fields) {
  return out.filled(deleteFormParts(out, run, action, fields),
                    R"(<form name="«formName»" method="post" action="«action»" style="margin:0">«inputs»«token»</form>)");
}

std::string deleteButtonForm(Printer& out, const RunContext& run, const std::string& action,
                             const std::vector<std::pair<std::string, std::string>>& fields) {
  return out.filled(deleteFormParts(out, run, action, fields),
                    R"(<form name="«formName»" method="post" action="«action»" style="margin:0" )"
                    R"html(onsubmit="return confirm(&quot;Delete this record?&quot;)">«inputs»«token»)html"
                    R"(<p><button type="submit" class="button">Delete This Record</button></p></form>)");
}

std::string phpChangeTokenMatches(Printer& out, const RunContext& run, const std::string& requestArray) {
  return out.filled({{"key", changeTokenSessionKey(run)}, {"array", requestArray}},
                    "(isset($HTTP_SESSION_VARS['«key»']) && isset(«array»['«tokenParam»']) && "
                    "(string)«array»['«tokenParam»'] === (string)$HTTP_SESSION_VARS['«key»'])");
}

std::string aspChangeTokenMatches(Printer& out, const RunContext& run) {
  // A request the single-value check refused carries no token.
  return out.filled({{"key", changeTokenSessionKey(run)}},
                    R"((Not keloBadRequest And Session("«key»") & "" <> "" And )"
                    R"(Request.Form("«tokenParam»") & "" = Session("«key»") & ""))");
}

}  // namespace kelo
