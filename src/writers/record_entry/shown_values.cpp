/*
 * Generates the PHP, ASP and browser code by which the edit form carries, for each field it posts,
 * the value it showed or an MD5 digest of it. The update page and the form's check use this code
 * to tell whether the visitor changed that field. The form's script fills $keloWas and $keloSum
 * (or the keloWas dictionary) from the record's variables, or from a form sent back, and
 * writeShownValueInputs then writes them as hidden keloWas_ and keloSum_ inputs. The keloUnchanged
 * functions compare a posted value with those inputs, or else with keloWasStored. posts() picks
 * the fields for each of these lists, so they all name the same fields.
 */
#include "writers/record_entry/shown_values.h"

#include "generate/run_context.h"
#include "writers/fields/entry_input.h"
#include "writers/fields/access_dates.h"
#include "generate/literals.h"
#include "generate/site_numbers.h"
#include "writers/common/value_patterns.h"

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
    // Names are joined as quoted literals: fields a and b give "a", "b", which both PHP's
    // array(...) and VBScript's Array(...) accept.
    list += "\"" + f.posted() + "\"";
  }
  return list;
}

// The sigil turns a field's variable into a script expression: for a field whose var() is title,
// "$" gives $title on PHP and "" gives title on ASP.
std::vector<ShownValue> formValues(const EditDetailFacts& facts, const std::string& sigil) {
  std::vector<ShownValue> values;
  for (const auto& f : facts.fields)
    if (posts(f)) values.push_back({f.posted(), sigil + f.var(), f.input()});
  return values;
}

// The PHP form carries a rich text's digest, not the value (the editor's
// box shows the value itself), and a text area's when the value is long.
bool carriesDigest(FieldInput input) { return input == FieldInput::RichTextArea || input == FieldInput::TextArea; }

// Decides whether the PHP script declares $keloSum and reads keloSum_ inputs back.
bool anyDigest(const EditDetailFacts& facts) {
  for (const auto& f : facts.fields)
    if (posts(f) && carriesDigest(f.input())) return true;
  return false;
}

// PHP: the digest of a value as keloUnchanged compares it: MD5 of its
// bytes with each line break as one LF (the browser's JavaScript takes the
// same of the text's UTF-8, as it posts it).
std::string phpShownDigest(const std::string& value) {
  // Both CR LF and a lone CR become LF before MD5, so "a\r\nb", "a\rb" and "a\nb" share one
  // digest.
  return "md5(preg_replace('/\\r\\n?/', \"\\n\", " + value + "))";
}

}  // namespace

// On MySQL this is the field's own date-time form in the project's date format; any other database
// takes the Access form from the field's rules.
std::string aspShownDateForm(const RunContext& run, Database database, const FieldGenerator& field) {
  return database == Database::MySql ? field.aspDateTimeForm(run.options().dateFormat) : aspAccessDateTimeForm(run.options(), field.rules());
}

// For MySQL, form F and stored rs("d") this gives keloShownDate("F", rs("d")); other databases
// call mysql_date with the same arguments.
std::string aspShownDateCall(Database database, const std::string& form, const std::string& stored) {
  return std::string(database == Database::MySql ? "keloShownDate" : "mysql_date") + "(\"" + form + "\", " + stored + ")";
}

// The prefix joined to the posted name. The carried-value readers and keloUnchanged rebuild the
// same name by concatenating the prefix, so both spellings must stay alike.
std::string shownValueName(const std::string& posted) { return std::string(kShownValuePrefix) + posted; }

std::string shownDigestName(const std::string& posted) { return std::string(kShownDigestPrefix) + posted; }

// Only PHP forms carry digests; on ASP this is always false, which keeps keloSum_ inputs out of
// ASP pages.
bool formCarriesDigest(const RunContext& run, const FormField& field) {
  return run.dialect().php() && carriesDigest(field.input());
}

bool editFormCarriesDigest(const RunContext& run, const EditDetailFacts& facts) {
  for (const auto& f : facts.fields)
    if (posts(f) && formCarriesDigest(run, f)) return true;
  return false;
}

// Writes, for each value, the text the form posts when left alone. A check box gives its on or off
// text, and nothing when the stored value is null, as an unset box posts nothing. A text box gives
// its value without CR or LF, a rich text what kelo_clean_html returns, and any other input its
// value as a string.
void writePhpShownValueList(Printer& out, const std::vector<ShownValue>& values, std::string_view into) {
  for (const auto& f : values) {
    const auto scope = out.withVars({{"posted", f.posted}, {"v", f.value}, {"into", std::string(into)}});
    if (isCheckBox(f.input)) {
      // PHP's loose == makes both 1 and "1" tick the box; any other non-null value gives the off
      // text.
      out.print({{"on", kCheckBoxOn}, {"off", kCheckBoxOff}}, R"(
        if («v» !== null)
             «into»['«posted»'] = «v» == 1 ? '«on»' : '«off»';)");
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
      out.print({{"test", aspCheckBoxTicked(f.input, f.value)}, {"ticked", kCheckBoxOn}, {"off", kCheckBoxOff}},
                R"(
        If Not IsNull(«v») Then
             If «test» Then «into»("«posted»") = "«ticked»" Else «into»("«posted»") = "«off»"
        End If)");
    } else if (f.input == FieldInput::TextInput) {
      // Appending "" turns a Null into an empty text before Replace; each CR and LF is then
      // removed, as a single-line box shows the value.
      out.print(R"(«into»("«posted»") = Replace(Replace(«v» & "", vbCr, ""), vbLf, ""))");
    } else if (f.input == FieldInput::RichTextArea) {
      out.print(R"(«into»("«posted»") = KeloCleanHtml(«v» & ""))");
    } else {
      out.print(R"(«into»("«posted»") = «v» & "")");
    }
  }
}

// For a text area longer than the longTextBytes site number (strlen, so bytes), only its digest
// goes into $keloSum; a shorter one keeps its value in $keloWas.
void writePhpShownValues(Printer& out, const EditDetailFacts& facts) {
  out.line("$keloWas = array();");
  // Declared only when some field may carry a digest; writeShownValueInputs tests $keloSum only
  // for such fields, so each of its tests finds the array declared.
  if (anyDigest(facts)) out.line("$keloSum = array();");
  for (const auto& value : formValues(facts, "$")) {
    if (value.input == FieldInput::TextArea) {
      out.print({{"posted", value.posted},
                 {"v", value.value},
                 {"most", siteNumberText("longTextBytes")},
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
    // Other inputs keep their value. What falls through is a rich text: it keeps only the digest
    // of its kelo_clean_html text, the text its box posts, and no digest while $keloLong marks it
    // too long for the box.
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

// Reads back only the names the form posts. A keloWas_ value must be a string; a keloSum_ value
// must also match the whole digest pattern. Both arrays are built anew, so the record's values do
// not mix with carried ones.
void writePhpCarriedShownValues(Printer& out, const EditDetailFacts& facts) {
  out.print({{"names", postedList(facts, ", ")}, {"was", std::string(kShownValuePrefix)}}, R"(
    $keloWas = array();
    foreach (array(«names») as $keloWasName)
         if (isset($HTTP_POST_VARS['«was»' . $keloWasName]) && is_string($HTTP_POST_VARS['«was»' . $keloWasName]))
              $keloWas[$keloWasName] = $HTTP_POST_VARS['«was»' . $keloWasName];)");
  // No field carries a digest, so $keloSum is neither declared nor filled.
  if (!anyDigest(facts)) return;
  out.print({{"names", postedList(facts, ", ")},
             {"sum", std::string(kShownDigestPrefix)},
             {"digestPattern", valuePattern(ValueForm::Digest)}},
            R"(
    $keloSum = array();
    foreach (array(«names») as $keloWasName)
         if (isset($HTTP_POST_VARS['«sum»' . $keloWasName]) && is_string($HTTP_POST_VARS['«sum»' . $keloWasName]) && preg_match('/«digestPattern»/D', $HTTP_POST_VARS['«sum»' . $keloWasName]))
              $keloSum[$keloWasName] = $HTTP_POST_VARS['«sum»' . $keloWasName];)");
}

// A rich text gets no keloWas entry, and a text area gets one only while keloUtf8Length of it
// stays within longTextBytes. Such fields fall back to keloWasStored in keloUnchanged.
void writeAspShownValues(Printer& out, const EditDetailFacts& facts) {
  out.line(R"(Set keloWas = Server.CreateObject("Scripting.Dictionary"))");
  for (const auto& value : formValues(facts, "")) {
    // Carried once, with no second copy: the update compares the posted
    // value with the one stored now, as the form shows it (keloWasStored),
    // which the record's fingerprint holds to be the one the form showed.
    // So is a rich text (VBScript has no digest of its own).
    if (value.input == FieldInput::RichTextArea) continue;
    if (value.input == FieldInput::TextArea) {
      out.print({{"v", value.value},
                 {"most", siteNumberText("longTextBytes")},
                 {"was", [&] { writeAspShownValueList(out, {value}, "keloWas"); }}},
                R"(
        If keloUtf8Length(«v» & "") <= «most» Then
             «was»
        End If)");
      continue;
    }
    writeAspShownValueList(out, {value}, "keloWas");
  }
}

// RemoveAll drops the record's values first. A keloWas_ field posted exactly once is copied. If it
// is posted twice it is left out and keloUnchanged returns False; if it is not posted at all,
// keloUnchanged uses keloWasStored.
void writeAspCarriedShownValues(Printer& out, const EditDetailFacts& facts) {
  out.print({{"names", postedList(facts, ", ")}, {"was", std::string(kShownValuePrefix)}}, R"(
    keloWas.RemoveAll
    For Each keloWasName In Array(«names»)
         If Request.Form("«was»" & keloWasName).Count = 1 Then keloWas(keloWasName) = Request.Form("«was»" & keloWasName) & ""
    Next)");
}

// Writes one hidden keloWas_ input for each posted field whose name the array or dictionary holds,
// escaped for an attribute. PHP forms add a keloSum_ input where the field may carry a digest and
// $keloSum holds one.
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

// keloUnchanged decides in order. A posted value that is absent or not a string counts as changed.
// Otherwise a keloWas_ input decides through keloAlike; failing that, a keloSum_ input decides by
// digest for a plain text ($as empty); failing that, keloWasStored decides, and a field with
// neither counts as changed. keloNumberForm turns sign -, whole 0 and fraction 00 into "0", and
// whole 007 with fraction 50 into "7.5".
void writePhpUnchangedFunction(Printer& out) {
  out.print({{"was", std::string(kShownValuePrefix)},
             {"sumName", std::string(kShownDigestPrefix)},
             {"typedSum", phpShownDigest("$HTTP_POST_VARS[$name]")},
             {"numberParts", valuePattern(ValueForm::NumberParts)}},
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
         if (!preg_match('/«numberParts»/D', $v, $m) || $m[2] . (isset($m[4]) ? $m[4] : '') === '')
              return $v;
         $whole = ltrim($m[2], '0');
         $part = rtrim(isset($m[4]) ? $m[4] : '', '0');
         $n = ($whole === '' ? '0' : $whole) . ($part === '' ? '' : '.' . $part);
         return $m[1] === '-' && $n !== '0' ? '-' . $n : $n;
    }
  )");
}

// Works in the same order as the PHP version, without the digest step. A keloWas_ posted once
// decides; posted twice it gives False; only when it is absent is keloWasStored used. With
// stripIt, only the typed side has "\#" read as "#". SubMatches count from 0, so parts(0),
// parts(1) and parts(3) are PHP's $m[1], $m[2] and $m[4].
void writeAspUnchangedFunction(Printer& out, bool stripIt) {
  out.print({{"typed", stripIt ? R"(Replace(keloPosted(name), "\#", "#"))" : "keloPosted(name)"},
             {"was", std::string(kShownValuePrefix)},
             {"numberParts", valuePattern(ValueForm::NumberParts)}},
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
         pattern.Pattern = "«numberParts»"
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

// True on ASP for a rich text or a text area, the kinds writeAspShownValues may leave without a
// keloWas entry.
bool aspCarriesOnce(const RunContext& run, const FormField& field) {
  return !run.dialect().php() && carriesDigest(field.input());
}

// The flags choose one of three opening tests. carriedOnce without digests compares the box with
// its keloWas_ input, or else with its defaultValue, the text the page gave it. With digests, a
// box with no keloWas_ is compared by keloDigest against its keloSum_. With neither flag, an
// absent box or keloWas_ counts as changed. In the first two cases an absent box counts as
// unchanged.
void writeJsUnchangedFunction(Printer& out, bool digests, bool carriedOnce) {
  // A rich text the form carried as a digest (keloSum_): the digest of the
  // box's text as the browser posts it, by the site's script the form loads
  // (keloDigest, writers/scripts/digest_script.h).
  const auto digestTest = [&] {
    if (!digests && carriedOnce) {
      out.print(R"(
        if (!box) return true;
        var stored = was ? was.value : box.defaultValue;
        if (stored === undefined) return false;)");
      return;
    }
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
  // Only the carriedOnce branch declares stored, so only that branch compares with it; every other
  // branch has already returned unless was is set.
  out.print({{"digestTest", digestTest},
             {"wasValue", !digests && carriedOnce ? "stored" : "was.value"},
             {"numberParts", valuePattern(ValueForm::NumberParts)},
             {"endSpaces", textPattern(TextPattern::JsEndSpaces)},
             {"leadingZeros", textPattern(TextPattern::JsLeadingZeros)},
             {"trailingZeros", textPattern(TextPattern::JsTrailingZeros)}},
            R"(
    // The visitor left the box as the form showed it (the update's own
    // test): a value the record already holds is not the visitor's to mend.
    function keloUnchanged(box, was, as)
    {
      «digestTest»
      var typed = String(box.value).replace(/\r\n?/g, '\n');
      var shown = String(«wasValue»).replace(/\r\n?/g, '\n');
      if (as != '') {
        typed = typed.replace(/«endSpaces»/g, '');
        shown = shown.replace(/«endSpaces»/g, '');
      }
      return typed == shown || (as == 'n' && keloNumberForm(typed) == keloNumberForm(shown));
    }
    function keloNumberForm(v)
    {
      var m = /«numberParts»/.exec(v);
      if (!m || m[2] + (m[4] || '') == '') return v;
      var whole = m[2].replace(/«leadingZeros»/, ''), part = (m[4] || '').replace(/«trailingZeros»/, '');
      var n = (whole == '' ? '0' : whole) + (part == '' ? '' : '.' + part);
      return m[1] == '-' && n != '0' ? '-' + n : n;
    }
  )");
}

}  // namespace kelo
