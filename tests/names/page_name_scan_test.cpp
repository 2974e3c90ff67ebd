#include "names/page_name_scan.h"
#include "names/parser_reads.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

namespace kelo::testing {
namespace {

// A name found: its kind ('r'equest, 's'ession, 'c'ookie), its literal and
// "..." when the page joins more to it; or '?' and the expression the
// check cannot read.
using Found = std::set<std::pair<char, std::string>>;

Found namesIn(const std::map<std::string, std::string>& files, const Readings& readings) {
  Found found;
  for (const NameUse& use : namesUsedIn(files, readings)) {
    const char kind = use.unread ? '?' : use.kind == NameKind::Request ? 'r' : use.kind == NameKind::Session ? 's' : 'c';
    found.emplace(kind, use.name + (use.open ? "..." : ""));
  }
  return found;
}

Found namesIn(const std::map<std::string, std::string>& files) { return namesIn(files, readFiles(files)); }

struct Case {
  const char* file;
  const char* text;
  Found names;
};

// Each place a page spells a name in, in PHP, VBScript, HTML and
// JavaScript; and places that hold no name.
const Case kCases[] = {
    // Query parts, in HTML, in a PHP and a VBScript string.
    {"a.php", R"(<a href="x.php?key=1&amp;itemNumber=2">)", {{'r', "key"}, {'r', "itemNumber"}}},
    {"a.php", R"(<?php header("Location:x.php?wait=" . $w);)", {{'r', "wait"}}},
    {"a.asp", R"(Response.Redirect("x.asp?root=" & r & "&keloKey1=" & k))", {{'r', "root"}, {'r', "keloKey1"}}},
    {"a.php", R"(<?=$x?> if ($a && $b) $c = $d ? $e : 1; $f &= 2;)", {}},
    {"a.php", R"(<?php $q = http_build_query(array('key' => $k, "screen" => 2));)", {{'r', "key"}, {'r', "screen"}}},
    // PHP's request, session and cookie arrays.
    {"a.php",
     R"(<?php $a = $HTTP_GET_VARS['key']; $b = $_POST["keloToken"]; $c = $_REQUEST['x'];)",
     {{'r', "key"}, {'r', "keloToken"}, {'r', "x"}}},
    {"a.php",
     R"(<?php $HTTP_SESSION_VARS['whereclause_t'] = 1; $_SESSION['k'] = 2; $c = $_COOKIE['kelo_1'];)",
     {{'s', "whereclause_t"}, {'s', "k"}, {'c', "kelo_1"}}},
    {"a.php",
     R"(<?php $w = $HTTP_POST_VARS['keloWas_' . $n]; $s = $HTTP_POST_VARS["keloSum_$n"];)",
     {{'r', "keloWas_..."}, {'r', "keloSum_..."}}},
    {"a.php",
     R"(<?php unset($GLOBALS[$keloSource]['keloToken']); $GLOBALS['_GET']['key'] = '';)",
     {{'r', "keloToken"}, {'r', "key"}}},
    // ... reached otherwise: filter_input, parse_str, a copy of the array.
    {"a.php", R"(<?php $k = filter_input(INPUT_GET,'key'); $h = filter_input(INPUT_SERVER, 'HTTP_HOST');)", {{'r', "key"}}},
    {"a.php", "<?php parse_str($_SERVER['QUERY_STRING'], $a);\n$k = $a['key'];\n", {{'r', "key"}}},
    {"a.php", "<?php $r = $HTTP_POST_VARS;\nif ($r['keloToken'] == 1) {}\n", {{'r', "keloToken"}}},
    // The tokenizer's reading: PHP's function names in any case, a comment
    // not code.
    {"a.php", "<?php $k = Filter_Input(INPUT_GET, 'key'); SetCookie('kelo_1', 1); // $_GET['old']\n",
     {{'r', "key"}, {'c', "kelo_1"}}},
    // ... through a variable given the name, a loop over names, a function.
    {"a.php", "<?php $n = 'key';\n$x = $HTTP_GET_VARS[$n];\n", {{'r', "key"}}},
    {"a.php", "<?php $n = 'key';\n$x = $HTTP_GET_VARS[$n . '_' . $i];\n", {{'r', "key_..."}}},
    // ... a switch over the posted names.
    {"a.php",
     "<?php foreach ($HTTP_POST_VARS as $n => $v)\n  switch ($n) { case 'keloRetry': case \"keloShown\": break; }\n",
     {{'r', "keloRetry"}, {'r', "keloShown"}}},
    // A cookie's name built at run time: the literal a caller gives a
    // function, which joins the rest.
    {"a.php",
     "<?php function keep($site, $cookie, $row) {\n  $name = $cookie . '_' . (int)$row['ID'];\n"
     "  $v = $_COOKIE[$name];\n  setcookie($cookie . '_' . $row['ID'], 1);\n}\nkeep(1, 'keloDevice_1', $r);\n",
     {{'c', "keloDevice_1_..."}}},
    // What the check cannot read: a call, a variable given no literal.
    {"a.php", "<?php setcookie(keloName() . '_', 1);\n$x = $_SESSION[$k];\n$y = $_GET[$a[1]];\n",
     {{'?', "keloName() . '_'"}, {'?', "$k"}, {'?', "$a[1]"}}},
    {"a.php", "<?php function f($k) { return $_GET[$k]; }\n$x = f(g());\n", {{'?', "g()"}}},
    {"a.php",
     "<?php foreach (array('keloKey1', 'keloKey2') as $p)\n  if (isset($HTTP_GET_VARS[$p])) {}\n",
     {{'r', "keloKey1"}, {'r', "keloKey2"}}},
    {"a.php",
     "<?php foreach ($HTTP_POST_VARS as $n => $v)\n  if ($n === 'keloRetry' || in_array($n, array('keloShown'))) {}\n",
     {{'r', "keloRetry"}, {'r', "keloShown"}}},
    {"a.php",
     "<?php function keloName($n) { session_name($n); }\nkeloName('kelo_12');\nsetcookie('keloDevice_1_' . $id, 1);\n",
     {{'c', "kelo_12"}, {'c', "keloDevice_1_..."}}},
    {"a.php",
     "<?php function f($a, $k) { return $HTTP_GET_VARS[$k]; }\nfunction g($k) { return f(1, $k); }\n$x = g('wait');\n",
     {{'r', "wait"}}},
    // A request array used whole reads what the check cannot follow, but
    // for array_key_exists's key and what reads no name (isset, empty,
    // count, global, a copy); a name changed after its literal.
    {"a.php",
     "<?php if (array_key_exists('key', $_GET) && !empty($_POST) && count($_SESSION)) extract($_POST);\n"
     "function f() { global $_COOKIE; }\n$HTTP_GET_VARS = $_GET;\n",
     {{'r', "key"}, {'?', "extract($_POST)"}}},
    {"a.php", "<?php $n = 'key';\n$n .= '2';\n$x = $_GET[$n];\n$m = 'wait';\n$y = $_GET[$m];\n$m = f();\n",
     {{'?', "$n"}, {'r', "wait"}}},
    {"a.php", "<?php function f($k) { $k = strtolower($k); return $_GET[$k]; }\n$x = f('key');\n", {{'?', "$k"}}},
    // VBScript read by its tokenizer: not in a comment or a string; a call
    // without parentheses; the request held or used by With.
    {"a.asp",
     "<% ' x = Request.Form(\"a\")\nResponse.Write \"Request.Form(\"\"b\"\")\"\nSession.Contents.Remove \"c_\" & id %>",
     {{'s', "c_..."}}},
    {"a.asp", "<% Set f = Request.Form\nWith Request.QueryString\nEnd With\nn = Request.Form.Count %>",
     {{'?', "Set f = Request.Form"}, {'?', "With Request.QueryString"}}},
    {"a.asp", "<% k = \"key\" : k = k & \"2\" : x = Request.QueryString(k) %>", {{'?', "k"}}},
    // A field of the form its form="id" names, or of none the page holds.
    {"a.php",
     R"(<input name="x" form="f"><form id="f"><button formaction="b.php" name="go"></button></form><input name="y" form="g">)",
     {{'r', "x"}, {'r', "go"}, {'?', R"(form="g")"}}},
    // VBScript's Request, Session and cookies, any case.
    {"a.asp",
     R"(x = Request.Form.Item("keloToken") & Request("key") & request.querystring("wait"))",
     {{'r', "keloToken"}, {'r', "key"}, {'r', "wait"}}},
    {"a.asp",
     "Session(\"keloToken_x\") = 1\nSession.Contents.Remove(\"a_\")\nSession.Abandon\n",
     {{'s', "keloToken_x"}, {'s', "a_"}}},
    {"a.asp",
     "c = Request.Cookies(\"keloSession_1\")\nResponse.Cookies(\"keloDevice_1_\" & id) = v\n",
     {{'c', "keloSession_1"}, {'c', "keloDevice_1_..."}}},
    {"a.asp", "w = Request.Form(\"keloWas_\" & name)\n", {{'r', "keloWas_..."}}},
    {"a.asp", "k = \"key\"\nx = Request.QueryString(k)\nIf k = \"other\" Then y = 1\n", {{'r', "key"}}},
    {"a.asp",
     "For Each p In Array(\"keloKey1\", \"keloKey2\")\n  x = Request.QueryString(p)\nNext\n",
     {{'r', "keloKey1"}, {'r', "keloKey2"}}},
    {"a.asp", "For Each n In Request.Form\n  If n <> \"keloRetry\" Then x = 1\nNext\n", {{'r', "keloRetry"}}},
    {"a.asp",
     "<% For Each n In Request.Form\n  Select Case N\n  Case \"keloRetry\", \"keloShown\" ' \"not\"\n"
     "    Select Case x\n    Case \"other\"\n    End Select\n  Case Else\n  End Select\nNext %>",
     {{'r', "keloRetry"}, {'r', "keloShown"}}},
    {"a.asp",
     "Response.AddHeader \"Set-Cookie\", \"keloSession_1=\" & v\nResponse.AddHeader \"Set-Cookie\", \"keloDevice_1_\" & "
     "id & \"=\" & v\n",
     {{'c', "keloSession_1"}, {'c', "keloDevice_1_..."}}},
    {"a.asp", "x = Request.Cookies(\"keloDevice_1_\" & CLng(id))\ny = Session(keloKey(1))\nz = Request.Form(k)\n",
     {{'c', "keloDevice_1_..."}, {'?', "keloKey(1)"}, {'?', "k"}}},
    {"a.asp",
     "Function keloPosted(name)\n  keloPosted = Request.Form(name) & \"\"\nEnd Function\nx = "
     "keloPosted(\"keloShown\")\n",
     {{'r', "keloShown"}}},
    // A form's and its fields' names, however quoted.
    {"a.php",
     R"(<form name='edit' method=post><input type="hidden" name="keloToken" value="1"><select name=owner_id>)",
     {{'r', "edit"}, {'r', "keloToken"}, {'r', "owner_id"}}},
    {"a.php",
     R"(<input value="<?php echo $a > 1 ?>" name="x"><input name="keloWas_<?php echo $n ?>">)",
     {{'r', "x"}, {'r', "keloWas_..."}}},
    {"a.php",
     R"(<?php echo "<input type=\"hidden\" name=\"keloSum_" . $n . "\"><textarea name=\"notes\">";)",
     {{'r', "keloSum_..."}, {'r', "notes"}}},
    // A field whose whole name the page writes at run time: not read.
    {"a.asp",
     R"(<% Response.Write "<input name=""keloRetry"" value=1><input name=""" & n & """>" %>)",
     {{'r', "keloRetry"}, {'?', R"x("<input name=""keloRetry"" value=1><input name=""" & n & """>" %>)x"}}},
    {"a.php", R"(<meta name="robots" content="noindex"><a name="top"><iframe name="related">)", {}},
    {"a.js", R"(box.setAttribute('name', 'keloSum_' + n);)", {{'r', "keloSum_..."}}},
    // A script's reach into a form.
    {"a.js",
     "document.forms[0].key.value = 1;\ndocument.edit.keloShown.value = 2;\n",
     {{'r', "key"}, {'r', "edit"}, {'r', "keloShown"}}},
    {"a.js",
     "document.forms.keloDelete.submit();\nx = document.forms['keloBack'];\n",
     {{'r', "keloDelete"}, {'r', "keloBack"}}},
    {"a.js",
     "a = f.elements['keloToken'];\nb = document.getElementsByName('itemNumber');\nc = box.form.elements['keloSum_' + "
     "box.name];\n",
     {{'r', "keloToken"}, {'r', "itemNumber"}, {'r', "keloSum_..."}}},
    {"a.js", "var f = document.forms[0];\nf['keloToken'].value = t;\nf.submit();\n", {{'r', "keloToken"}}},
    {"a.js", "document.write('x'); document.getElementById('y').value = 1; document.body.style.x = 1;\n", {}},
};

TEST(PageNameScan, FindsEachPlaceAPageSpellsAName) {
  // The parsers read every case's file at once, each under its number.
  std::map<std::string, std::string> all;
  for (std::size_t i = 0; i < std::size(kCases); ++i)
    all[std::to_string(i) + "/" + kCases[i].file] = kCases[i].text;
  const Readings read = readFiles(all);
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const std::string prefix = std::to_string(i) + "/";
    Readings readings;
    addReadings(readings, read, [&](const std::string& file) {
      return file.starts_with(prefix) ? file.substr(prefix.size()) : std::string();
    });
    EXPECT_EQ(namesIn({{kCases[i].file, kCases[i].text}}, readings), kCases[i].names) << kCases[i].text;
  }
}

// A function that reads by a parameter, defined in one file (the site's
// include) and called in another (a page).
TEST(PageNameScan, FollowsAFunctionAcrossTheSitesFiles) {
  const Found found =
      namesIn({{"kelo_session.php", "<?php\nfunction keloSessionName($name)\n{\n  session_name($name);\n}\n"},
               {"a.php", "<?php keloSessionName('kelo_0123456789abcdef'); ?>"}});
  EXPECT_EQ(found, (Found{{'c', "kelo_0123456789abcdef"}}));
}

}  // namespace
}  // namespace kelo::testing
