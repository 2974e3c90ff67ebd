#include "writers/record_entry/shown_values.h"

#include "generate/run_context.h"
#include "writers/fields/access_dates.h"
#include "generate/literals.h"

namespace kelo {
namespace {

// The fields the form posts a value for: each input, and the hidden
// "loginID".
bool posts(const EditField& f) { return f.inForm() && (f.input() != FieldInput::None || f.loginId); }

// The quoted list of the posted names, for a loop over them.
std::string postedList(const EditDetailFacts& facts, const char* separator) {
  std::string list;
  for (const auto& f : facts.fields) {
    if (!posts(f)) continue;
    if (!list.empty()) list += separator;
    list += "\"" + f.posted() + "\"";
  }
  return list;
}

std::vector<ShownValue> formValues(const EditDetailFacts& facts, const std::string& sigil) {
  std::vector<ShownValue> values;
  for (const auto& f : facts.fields)
    if (posts(f)) values.push_back({f.posted(), sigil + f.var, f.input()});
  return values;
}

// The PHP form carries a rich text's digest, not the value (the editor's
// box shows the value itself), and a text area's when the value is long.
bool carriesDigest(FieldInput input) { return input == FieldInput::RichTextArea || input == FieldInput::TextArea; }

// A text area's value longer than this is carried once, its digest in
// place of the second copy, so a long record still fits the server's most
// a post may hold.
constexpr const char* kLongTextBytes = "8192";

bool anyDigest(const EditDetailFacts& facts) {
  for (const auto& f : facts.fields)
    if (posts(f) && carriesDigest(f.input())) return true;
  return false;
}

// PHP: the digest of a value as keloUnchanged compares it: MD5 of its
// bytes with each line break as one LF (the browser's JavaScript takes the
// same of the text's UTF-8, as it posts it).
std::string phpShownDigest(const std::string& value) {
  return "md5(preg_replace('/\\r\\n?/', \"\\n\", " + value + "))";
}

}  // namespace

std::string aspShownDateForm(const RunContext& run, bool mysql, const FieldGenerator& field) {
  return mysql ? field.aspDateTimeForm(run.options().dateFormat) : aspAccessDateTimeForm(run.options(), field.facts());
}

std::string shownValueName(const std::string& posted) { return std::string(kShownValuePrefix) + posted; }

std::string shownDigestName(const std::string& posted) { return std::string(kShownDigestPrefix) + posted; }

bool formCarriesDigest(const RunContext& run, const FormField& field) {
  return run.dialect().php() && carriesDigest(field.input());
}

void writePhpShownValueList(Printer& out, const std::vector<ShownValue>& values, std::string_view into) {
  for (const auto& f : values) {
    const auto scope = out.withVars({{"posted", f.posted}, {"v", f.value}, {"into", std::string(into)}});
    if (isCheckBox(f.input)) {
      out.print(R"(
        if («v» !== null)
             «into»['«posted»'] = «v» == 1 ? '1' : '0';)");
    } else if (f.input == FieldInput::TextInput) {
      out.print(R"(«into»['«posted»'] = str_replace(array("\r", "\n"), '', (string)«v»);)");
    } else if (f.input == FieldInput::RichTextArea) {
      out.print(R"(«into»['«posted»'] = kelo_clean_html((string)«v»);)");
    } else {
      out.print(R"(«into»['«posted»'] = (string)«v»;)");
    }
  }
}

void writeAspShownValueList(Printer& out, const std::vector<ShownValue>& values, std::string_view into) {
  for (const auto& f : values) {
    const auto scope = out.withVars({{"posted", f.posted}, {"v", f.value}, {"into", std::string(into)}});
    if (isCheckBox(f.input)) {
      out.print({{"test", aspCheckBoxTicked(f.input, f.value)}}, R"(
        If Not IsNull(«v») Then
             If «test» Then «into»("«posted»") = "0, 1" Else «into»("«posted»") = "0"
        End If)");
    } else if (f.input == FieldInput::TextInput) {
      out.print(R"(«into»("«posted»") = Replace(Replace(«v» & "", vbCr, ""), vbLf, ""))");
    } else if (f.input == FieldInput::RichTextArea) {
      out.print(R"(«into»("«posted»") = KeloCleanHtml(«v» & ""))");
    } else {
      out.print(R"(«into»("«posted»") = «v» & "")");
    }
  }
}

void writePhpShownValues(Printer& out, const EditDetailFacts& facts) {
  out.line("$keloWas = array();");
  if (anyDigest(facts)) out.line("$keloSum = array();");
  for (const auto& value : formValues(facts, "$")) {
    if (value.input == FieldInput::TextArea) {
      out.print({{"posted", value.posted},
                 {"v", value.value},
                 {"most", kLongTextBytes},
                 {"sum", phpShownDigest("(string)" + value.value)},
                 {"was", [&] { writePhpShownValueList(out, {value}, "$keloWas"); }}},
                R"(
        if (strlen((string)«v») > «most»)
             $keloSum['«posted»'] = «sum»;
        else
        {
        «was»
        })");
      continue;
    }
    if (!carriesDigest(value.input)) {
      writePhpShownValueList(out, {value}, "$keloWas");
      continue;
    }
    // The digest of what the box shows: the value cleaned as the box writes
    // it. A value longer than the form edits has no box (long_values.h).
    out.print({{"posted", value.posted}, {"sum", phpShownDigest("kelo_clean_html((string)" + value.value + ")")}},
              R"(
      if (!isset($keloLong['«posted»']))
           $keloSum['«posted»'] = «sum»;)");
  }
}

void writePhpCarriedShownValues(Printer& out, const EditDetailFacts& facts) {
  out.print({{"names", postedList(facts, ", ")}, {"was", std::string(kShownValuePrefix)}}, R"(
    $keloWas = array();
    foreach (array(«names») as $keloWasName)
         if (isset($HTTP_POST_VARS['«was»' . $keloWasName]) && is_string($HTTP_POST_VARS['«was»' . $keloWasName]))
              $keloWas[$keloWasName] = $HTTP_POST_VARS['«was»' . $keloWasName];)");
  if (!anyDigest(facts)) return;
  out.print({{"names", postedList(facts, ", ")}, {"sum", std::string(kShownDigestPrefix)}}, R"(
    $keloSum = array();
    foreach (array(«names») as $keloWasName)
         if (isset($HTTP_POST_VARS['«sum»' . $keloWasName]) && is_string($HTTP_POST_VARS['«sum»' . $keloWasName]) && preg_match('/^[0-9a-f]{32}$/D', $HTTP_POST_VARS['«sum»' . $keloWasName]))
              $keloSum[$keloWasName] = $HTTP_POST_VARS['«sum»' . $keloWasName];)");
}

void writeAspShownValues(Printer& out, const EditDetailFacts& facts) {
  out.line(R"(Set keloWas = Server.CreateObject("Scripting.Dictionary"))");
  writeAspShownValueList(out, formValues(facts, ""), "keloWas");
}

void writeAspCarriedShownValues(Printer& out, const EditDetailFacts& facts) {
  out.print({{"names", postedList(facts, ", ")}, {"was", std::string(kShownValuePrefix)}}, R"(
    keloWas.RemoveAll
    For Each keloWasName In Array(«names»)
         If Request.Form("«was»" & keloWasName).Count = 1 Then keloWas(keloWasName) = Request.Form("«was»" & keloWasName) & ""
    Next)");
}

void writeShownValueInputs(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  const bool php = run.dialect().php();
  for (const auto& f : facts.fields) {
    if (!posts(f)) continue;
    // The posted name is the program's own, plain ASCII.
    out.print({{"posted", f.posted()}, {"name", shownValueName(f.posted())}},
              php ? R"(<?php if (isset($keloWas['«posted»'])) { ?><input type="hidden" name="«name»" value="<?=htmlspecialchars($keloWas['«posted»'], ENT_QUOTES, 'ISO-8859-1')?>"><?php } ?>)"
                  : R"(<% If keloWas.Exists("«posted»") Then %><input type="hidden" name="«name»" value="<%=Server.HTMLEncode(keloWas("«posted»"))%>"><% End If %>)");
    if (formCarriesDigest(run, f))
      out.print({{"posted", f.posted()}, {"name", shownDigestName(f.posted())}},
                R"(<?php if (isset($keloSum['«posted»'])) { ?><input type="hidden" name="«name»" value="<?=htmlspecialchars($keloSum['«posted»'], ENT_QUOTES)?>"><?php } ?>)");
  }
}

void writePhpUnchangedFunction(Printer& out) {
  out.print({{"was", std::string(kShownValuePrefix)},
             {"sumName", std::string(kShownDigestPrefix)},
             {"typedSum", phpShownDigest("$HTTP_POST_VARS[$name]")}},
            R"(
    // The visitor left the field as the form showed it: its column is not
    // written. Line breaks count as one (browsers send them as CR LF); a
    // number or a date is read without the blanks around it, a number in
    // any spelling of it (5 is 5.00). A text the form carried as a digest
    // is compared by its digest. A form that did not carry what it showed
    // is compared with the value stored now, as the form shows it.
    function keloUnchanged($name, $as)
    {
         global $HTTP_POST_VARS, $keloWasStored;
         if (!isset($HTTP_POST_VARS[$name]) || !is_string($HTTP_POST_VARS[$name]))
              return false;
         $was = '«was»' . $name;
         if (isset($HTTP_POST_VARS[$was]))
              return is_string($HTTP_POST_VARS[$was]) && keloAlike($HTTP_POST_VARS[$name], $HTTP_POST_VARS[$was], $as);
         $sum = '«sumName»' . $name;
         if ($as == '' && isset($HTTP_POST_VARS[$sum]))
              return is_string($HTTP_POST_VARS[$sum]) && «typedSum» === $HTTP_POST_VARS[$sum];
         return isset($keloWasStored[$name]) && keloAlike($HTTP_POST_VARS[$name], $keloWasStored[$name], $as);
    }
    function keloAlike($typed, $was, $as)
    {
         $typed = preg_replace('/\r\n?/', "\n", $typed);
         $was = preg_replace('/\r\n?/', "\n", $was);
         if ($as != '')
         {
              $typed = trim($typed, ' ');
              $was = trim($was, ' ');
         }
         return $typed === $was || ($as == 'n' && keloNumberForm($typed) === keloNumberForm($was));
    }
    // A number written one way: no sign for zero, no leading or trailing
    // zeros (digits only, compared as text: no rounding).
    function keloNumberForm($v)
    {
         if (!preg_match('/^([+-]?)([0-9]*)(\.([0-9]*))?$/D', $v, $m) || $m[2] . (isset($m[4]) ? $m[4] : '') === '')
              return $v;
         $whole = ltrim($m[2], '0');
         $part = rtrim(isset($m[4]) ? $m[4] : '', '0');
         $n = ($whole === '' ? '0' : $whole) . ($part === '' ? '' : '.' . $part);
         return $m[1] === '-' && $n !== '0' ? '-' . $n : $n;
    }
  )");
}

void writeAspUnchangedFunction(Printer& out, bool stripIt) {
  out.print({{"typed", stripIt ? R"(Replace(Request.Form(name) & "", "\#", "#"))" : R"(Request.Form(name) & "")"},
             {"was", std::string(kShownValuePrefix)}},
            R"(
    ' The visitor left the field as the form showed it: its column is not
    ' written. Line breaks count as one (browsers send them as CR LF); a
    ' number or a date is read without the blanks around it, a number in
    ' any spelling of it (5 is 5.00). A form that did not carry what it
    ' showed is compared with the value stored now, as the form shows it.
    Function keloUnchanged(name, kind)
         keloUnchanged = False
         If Request.Form(name).Count = 0 Then Exit Function
         If Request.Form("«was»" & name).Count = 1 Then
              keloUnchanged = keloAlike(«typed», Request.Form("«was»" & name) & "", kind)
         ElseIf Request.Form("«was»" & name).Count = 0 And keloWasStored.Exists(name) Then
              keloUnchanged = keloAlike(«typed», keloWasStored(name), kind)
         End If
    End Function
    Function keloLines(v)
         keloLines = Replace(Replace(v, vbCrLf, vbLf), vbCr, vbLf)
    End Function
    Function keloAlike(typed, was, kind)
         Dim a, b, same
         a = keloLines(typed)
         b = keloLines(was)
         If kind <> "" Then
              a = Trim(a)
              b = Trim(b)
         End If
         same = (a = b)
         If Not same And kind = "n" Then same = (keloNumberForm(a) = keloNumberForm(b))
         keloAlike = same
    End Function
    ' A number written one way: no sign for zero, no leading or trailing
    ' zeros (digits only, compared as text: no rounding).
    Function keloNumberForm(v)
         Dim pattern, parts, whole, part
         keloNumberForm = v
         Set pattern = New RegExp
         pattern.Pattern = "^([+-]?)(\d*)(\.(\d*))?$"
         If Not pattern.Test(v) Then Exit Function
         Set parts = pattern.Execute(v)(0).SubMatches
         whole = parts(1) & ""
         part = parts(3) & ""
         If whole & part = "" Then Exit Function
         Do While Left(whole, 1) = "0"
              whole = Mid(whole, 2)
         Loop
         Do While Right(part, 1) = "0"
              part = Left(part, Len(part) - 1)
         Loop
         If whole = "" Then whole = "0"
         If part <> "" Then whole = whole & "." & part
         If parts(0) = "-" And whole <> "0" Then whole = "-" & whole
         keloNumberForm = whole
    End Function
  )");
}

void writeJsUnchangedFunction(Printer& out, bool digests) {
  // A rich text the form carried as a digest (keloSum_): the digest of the
  // box's text as the browser posts it (UTF-8, a lone surrogate as U+FFFD),
  // MD5 as PHP's md5 takes it.
  const auto digestTest = [&] {
    if (!digests) {
      out.line("if (!box || !was) return false;");
      return;
    }
    // A box the form does not show (a value longer than it edits) posts
    // nothing and changes nothing.
    out.print({{"sumName", std::string(kShownDigestPrefix)}}, R"(
      if (!box) return true;
      if (!was) {
        var sum = as == '' && box.form ? box.form.elements['«sumName»' + box.name] : null;
        return !!sum && keloDigest(String(box.value).replace(/\r\n?/g, '\n')) == sum.value;
      })");
  };
  const auto digestFunctions = [&] {
    if (!digests) return;
    out.print(R"(
      function keloDigest(text)
      {
        var bytes = [], i, c, d;
        for (i = 0; i < text.length; i++) {
          c = text.charCodeAt(i);
          if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.length && (d = text.charCodeAt(i + 1)) >= 0xDC00 && d <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00);
            i++;
          } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
          }
          if (c < 0x80) bytes.push(c);
          else if (c < 0x800) bytes.push(0xC0 | c >> 6, 0x80 | c & 63);
          else if (c < 0x10000) bytes.push(0xE0 | c >> 12, 0x80 | c >> 6 & 63, 0x80 | c & 63);
          else bytes.push(0xF0 | c >> 18, 0x80 | c >> 12 & 63, 0x80 | c >> 6 & 63, 0x80 | c & 63);
        }
        return keloMd5(bytes);
      }
      function keloMd5(bytes)
      {
        var k = [0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
                 0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
                 0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
                 0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
                 0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
                 0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
                 0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
                 0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391];
        var r = [7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21];
        var n = bytes.length, blocks = ((n + 8) >> 6) + 1, w = [], i, j;
        for (i = 0; i < blocks * 16; i++) w[i] = 0;
        for (i = 0; i < n; i++) w[i >> 2] |= bytes[i] << (i % 4 * 8);
        w[n >> 2] |= 0x80 << (n % 4 * 8);
        w[blocks * 16 - 2] = (n * 8) | 0;
        w[blocks * 16 - 1] = Math.floor(n / 0x20000000) | 0;
        var h = [0x67452301, 0xefcdab89 | 0, 0x98badcfe | 0, 0x10325476];
        for (j = 0; j < w.length; j += 16) {
          var a = h[0], b = h[1], c = h[2], d = h[3], f, g, t, x, s;
          for (i = 0; i < 64; i++) {
            if (i < 16) { f = (b & c) | (~b & d); g = i; }
            else if (i < 32) { f = (d & b) | (~d & c); g = (5 * i + 1) % 16; }
            else if (i < 48) { f = b ^ c ^ d; g = (3 * i + 5) % 16; }
            else { f = c ^ (b | ~d); g = 7 * i % 16; }
            x = (a + f + (k[i] | 0) + w[j + g]) | 0;
            s = r[(i >> 4) * 4 + i % 4];
            t = d;
            d = c;
            c = b;
            b = (b + ((x << s) | (x >>> (32 - s)))) | 0;
            a = t;
          }
          h[0] = (h[0] + a) | 0;
          h[1] = (h[1] + b) | 0;
          h[2] = (h[2] + c) | 0;
          h[3] = (h[3] + d) | 0;
        }
        var hex = '';
        for (i = 0; i < 16; i++) hex += ((h[i >> 2] >>> (i % 4 * 8) & 255) + 256).toString(16).substring(1);
        return hex;
      }
    )");
  };
  out.print({{"digestTest", digestTest}, {"digestFunctions", digestFunctions}}, R"(
    // The visitor left the box as the form showed it (the update's own
    // test): a value the record already holds is not the visitor's to mend.
    function keloUnchanged(box, was, as)
    {
      «digestTest»
      var typed = String(box.value).replace(/\r\n?/g, '\n');
      var shown = String(was.value).replace(/\r\n?/g, '\n');
      if (as != '') {
        typed = typed.replace(/^ +| +$/g, '');
        shown = shown.replace(/^ +| +$/g, '');
      }
      return typed == shown || (as == 'n' && keloNumberForm(typed) == keloNumberForm(shown));
    }
    function keloNumberForm(v)
    {
      var m = /^([+-]?)([0-9]*)(\.([0-9]*))?$/.exec(v);
      if (!m || m[2] + (m[4] || '') == '') return v;
      var whole = m[2].replace(/^0+/, ''), part = (m[4] || '').replace(/0+$/, '');
      var n = (whole == '' ? '0' : whole) + (part == '' ? '' : '.' + part);
      return m[1] == '-' && n != '0' ? '-' + n : n;
    }
    «digestFunctions»
  )");
}

}  // namespace kelo
