#include "writers/common/change_token.h"

#include "generate/run_context.h"

namespace kelo {

std::string changeTokenSessionKey(const RunContext& run) {
  return "keloToken_" + run.options().runToken;
}

void writePhpChangeToken(Printer& out, const RunContext& run) {
  const std::string key = changeTokenSessionKey(run);
  out.raw("if (!isset($HTTP_SESSION_VARS['" + key + "']))");
  out.raw("     $HTTP_SESSION_VARS['" + key +
          "'] = function_exists('random_bytes') ? bin2hex(random_bytes(16)) : md5(uniqid(mt_rand(), true));");
  out.raw("$keloToken = $HTTP_SESSION_VARS['" + key + "'];");
}

void writeAspChangeToken(Printer& out, const RunContext& run) {
  const std::string key = changeTokenSessionKey(run);
  out.raw("If Session(\"" + key + "\") = \"\" Then");
  out.raw("     Randomize");
  out.raw("     Session(\"" + key +
          "\") = CStr(Session.SessionID) & \"x\" & CStr(Int(Rnd * 2147483647)) & \"x\" & CStr(Int(Rnd * 2147483647))");
  out.raw("End If");
  out.raw("keloToken = Session(\"" + key + "\")");
}

std::string changeTokenField(const RunContext& run) {
  const std::string value = run.php() ? "<?=$keloToken?>" : "<%=keloToken%>";
  return "<input type=\"hidden\" name=\"" + std::string(kChangeTokenParam) + "\" value=\"" + value + "\">";
}

std::string phpChangeTokenMatches(const RunContext& run, const std::string& requestArray) {
  const std::string key = changeTokenSessionKey(run);
  const std::string param = kChangeTokenParam;
  return "(isset($HTTP_SESSION_VARS['" + key + "']) && isset(" + requestArray + "['" + param + "']) && (string)" +
         requestArray + "['" + param + "'] === (string)$HTTP_SESSION_VARS['" + key + "'])";
}

std::string aspChangeTokenMatches(const RunContext& run) {
  const std::string key = changeTokenSessionKey(run);
  return "(Session(\"" + key + "\") & \"\" <> \"\" And Request(\"" + std::string(kChangeTokenParam) +
         "\") & \"\" = Session(\"" + key + "\") & \"\")";
}

}  // namespace kelo
