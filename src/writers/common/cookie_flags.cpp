#include "writers/common/cookie_flags.h"

#include <string>

#include "generate/printer.h"
#include "writers/common/value_patterns.h"

namespace kelo {
namespace {

// PHP and VBScript: whether the request came over HTTPS.
constexpr std::string_view kPhpOverHttps =
    "!empty($_SERVER['HTTPS']) && strtolower((string)$_SERVER['HTTPS']) !== 'off'";
constexpr std::string_view kAspOverHttps =
    R"(Request.ServerVariables("HTTPS") & "" <> "" And LCase(Request.ServerVariables("HTTPS") & "") <> "off")";

std::string phpBool(bool value) { return value ? "true" : "false"; }

}  // namespace

void writePhpCookieFlags(Printer& out) {
  const CookieFlags& flags = kLoginCookieFlags;
  out.print({{"overHttps", kPhpOverHttps},
             {"folder", textPattern(TextPattern::CookieFolder)},
             {"httpOnly", phpBool(flags.httpOnly)},
             {"httpOnlyIni", flags.httpOnly ? "1" : "0"},
             {"sameSite", flags.sameSite},
             {"secure", flags.secureOverHttps ? "keloCookieSecure()" : "false"}},
            R"(
    if (!function_exists('keloCookieSecure')) {
        function keloCookieSecure()
        {
            return «overHttps»;
        }
    }
    if (!function_exists('keloCookiePath')) {
        function keloCookiePath()
        {
            $folder = isset($_SERVER['SCRIPT_NAME']) ? (string)$_SERVER['SCRIPT_NAME'] : '';
            $at = strrpos($folder, '/');
            $folder = $at === false ? '' : substr($folder, 0, $at + 1);
            return preg_match('#«folder»#', $folder) ? $folder : '';
        }
    }
    if (!function_exists('keloCookieOptions')) {
        function keloCookieOptions($expires)
        {
            return array('expires' => $expires, 'path' => keloCookiePath(), 'httponly' => «httpOnly», 'secure' => «secure», 'samesite' => '«sameSite»');
        }
    }
    if (PHP_VERSION_ID >= 70300 && session_status() === PHP_SESSION_NONE) {
        ini_set('session.cookie_httponly', '«httpOnlyIni»');
        ini_set('session.cookie_samesite', '«sameSite»');
        if («secure») {
            ini_set('session.cookie_secure', '1');
        }
    }
  )");
}

void writeAspCookieFlags(Printer& out) {
  const CookieFlags& flags = kLoginCookieFlags;
  const std::string always = out.filled({{"httpOnly", flags.httpOnly ? "; HttpOnly" : ""}, {"sameSite", flags.sameSite}},
                                        "«httpOnly»; SameSite=«sameSite»");
  out.print({{"overHttps", kAspOverHttps},
             {"always", always},
             {"secure", flags.secureOverHttps ? "; Secure" : ""},
             {"folder", textPattern(TextPattern::CookieFolder)}},
            R"(
    ' The flags every cookie of the log-in ends with: out of reach of the
    ' page's scripts, not sent with a form another site posts, and over
    ' HTTPS never sent in clear.
    Function keloCookieFlags()
         keloCookieFlags = "«always»"
         If «overHttps» Then keloCookieFlags = keloCookieFlags & "«secure»"
    End Function

    ' A device token's Path: the folder of this page.
    Function keloCookiePath()
         Dim keloFolder, keloFolderPattern
         keloFolder = Request.ServerVariables("SCRIPT_NAME") & ""
         keloFolder = Left(keloFolder, InStrRev(keloFolder, "/"))
         Set keloFolderPattern = New RegExp
         keloFolderPattern.Pattern = "«folder»"
         keloCookiePath = ""
         If keloFolderPattern.Test(keloFolder) Then keloCookiePath = "; Path=" & keloFolder
    End Function
  )");
}

}  // namespace kelo
