// The entry scripts the field kinds share: how a typed value is read,
// tested for empty and quoted on the add and update pages.

#include "writers/fields/field_scripts.h"

#include "generate/page_sentences.h"
#include "generate/site_numbers.h"
#include "writers/common/text_checks.h"

namespace kelo::field_scripts {
namespace {

// Rich text is stored as the cleaner leaves it; what it drops entirely
// (a script alone) leaves the field empty. The cleaner's time grows with
// the text, so it runs only for a post still valid (the log-in and the
// change token checked, no value refused before it) and for a value that
// fits its column and the most a rich text holds as posted: the check
// after it refuses any other as posted.
void writePhpRichTextClean(Printer& out, const EntryRules& rules) {
  if (!*rules.richText) return;
  // Line breaks as one: a browser posts a text area's as CR LF, and the
  // markup means the same either way.
  out.print({{"oneLineEnd", richTextLineEnds(Script::Php, out.written("var"))}}, R"(
    «var» = «oneLineEnd»;
    $keloTyped = «var»;
    if ($keloValid && keloUnfit($keloColumns, '«col:php»', «var», false, «var») == "")
         «var» = kelo_clean_html(«var»);)");
}

}  // namespace

// A text is checked against its column before any SQL, and again when the
// database finds one too long.
void writePhpTextEntry(Printer& out, const FieldNames& names, const EntryRules& rules, const PhpEntryTarget& target) {
  writePhpTypedEntry(out, names, rules, target, true, [&] {
    // A rich text too long once cleaned names both lengths.
    out.print({{"quoted", [&] { writePhpQuotedValue(out, target); }},
               {"refusal", [&] { rules.refuseWith("$keloWhy"); }},
               {"typed", *rules.richText ? ", $keloTyped" : ""}},
              R"(
      if (($keloWhy = keloUnfit($keloColumns, '«col:php»', «var», false«typed»)) == "")
           «quoted»
      else
      {
           «refusal»
      })");
  });
}

void writeAspTextEntry(Printer& out, const FieldNames& names, const EntryRules& rules, const AspEntryTarget& target) {
  const auto read = [&] {
    writeAspPlainRead(out);
    if (*rules.stripIt) out.print(R"(«var» = Replace(«var», "\#", "#"))");
    // Too long as posted, or the post no longer valid: refused below
    // without cleaning (see writePhpRichTextClean).
    if (*rules.richText) {
      out.print({{"oneLineEnd", richTextLineEnds(Script::Asp, out.written("var"))}}, R"(
        «var» = «oneLineEnd»
        keloTyped = «var»
        keloCostly = False
        If keloValid And Len(«var») <= KeloCleanMost Then
             keloCostly = Not KeloCleanAffordable(«var»)
             If Not keloCostly Then
                  If keloUnfit("«col:vb»", «var», False) = "" Then «var» = KeloCleanHtml(«var»): KeloCleanKept «var»
             End If
        End If)");
    }
  };
  const auto given = [&] {
    out.print(appending(target, {{"text", *target.text},
                                 {"refusal", [&] { rules.refuse(std::string(kControlCharacterReason)); }},
               {"unfit",
                [&] {
                  // A rich text too long once cleaned names both lengths.
                  const std::string unfit = "keloUnfit(\"" + out.written("col:vb") + "\", " + names.variable + ", False)";
                  rules.refuseWith(*rules.richText ? "keloAfterCleaning(" + unfit + ", keloTyped, " + names.variable + ")"
                                                  : unfit);
                }},
               {"outside", [&] { rules.refuseWith("keloOutside(\"" + out.written("col:vb") + "\", " + names.variable + ", False)"); }},
               {"overCap",
                [&] {
                  if (!*rules.richText) return;
                  // Longer than the cleaner reads, as posted or once cleaned
                  // (the pages would show only its beginning).
                  out.print({{"capRefusal",
                              [&] {
                                const std::string tooLong =
                                    sentenceExpression(Script::Asp, withRichTextUnit(kTooLongRichText.text, Script::Asp),
                                                       {{"most", "KeloCleanMost"}, {"typed", "Len(" + names.variable + ")"}});
                                rules.refuseWith("keloAfterCleaning(" + tooLong + ", keloTyped, " + names.variable + ")");
                              }}},
                            R"(
                    ElseIf Len(«var») > KeloCleanMost Then
                         «capRefusal»)");
                  // Too costly to clean in the page's time: refused as
                  // typed, before any of it was cleaned.
                  out.print({{"costRefusal",
                              [&] {
                                rules.refuseWith(sentenceExpression(
                                    Script::Asp, kTooCostlyRichText.text,
                                    {{"most", "KeloCleanWorkMost"}, {"typed", "KeloCleanCost(" + names.variable + ")"}}));
                              }}},
                            R"(
                    ElseIf keloCostly Then
                         «costRefusal»)");
                }}}),
              R"(
      If keloControl.Test(«var») Then
           «refusal»
      ElseIf keloOutside("«col:vb»", «var», False) <> "" Then
           «outside»
      ElseIf keloUnfit("«col:vb»", «var», False) <> "" Then
           «unfit»
      «overCap»
      Else
           «list» = «list» + "«prefix»'" + «text» + "',"
      End If)");
  };
  writeAspTypedEntry(out, names, rules, read, given);
}

void writePhpQuotedValue(Printer& out, const PhpEntryTarget& target) {
  out.print(appending(target), R"(«list» = «list» . "«prefix»'" . mysql_real_escape_string(«var», $Link) . "',";)");
}

void writePhpTypedEntry(Printer& out, const FieldNames& names, const EntryRules& rules, const PhpEntryTarget& target,
                        bool text, const Printer::Callback& given) {
  writePhpPlainRead(out);
  // A number or a date without the blanks around it, as the update
  // compares it (keloUnchanged).
  if (!text) out.print(R"(«var» = trim(«var», ' ');)");
  // Only a text holds markup: a number or a date is checked as one.
  if (text) writePhpRichTextClean(out, rules);
  if (text) out.print({{"label", *target.label}}, R"($keloTexts['«col:php»'] = array('«label»', «var»);)");
  // A field with no empty value of its own is read as it is.
  if (!*rules.empty) {
    given();
    return;
  }
  // A required field of blanks only (any white space, a non-breaking space
  // among them: the site's keloBlank) is empty.
  out.print({{"empty", *rules.empty},
             {"given", given},
             {"isEmpty", *rules.required ? "keloBlank(" + names.variable + ")"
                                        : names.variable + " === \"\""}},
            R"(
    if («isEmpty»)
    {
    «empty»
    }
    else
    {
    «given»
    })");
}

void writeAspTypedEntry(Printer& out, const FieldNames& names, const EntryRules& rules, const Printer::Callback& read,
                        const Printer::Callback& given) {
  read();
  if (!*rules.empty) {
    given();
    return;
  }
  out.print({{"empty", *rules.empty},
             {"given", given},
             {"isEmpty", *rules.required ? "keloBlank(" + names.variable + ")" : names.variable + " = \"\""}},
            R"(
    If «isEmpty» Then
         «empty»
    Else
         «given»
    End If)");
}

void writePhpPlainRead(Printer& out) {
  out.print(R"(«var» = (isset($HTTP_POST_VARS['«key»']) && is_string($HTTP_POST_VARS['«key»'])) ? (get_magic_quotes_gpc() ? stripslashes($HTTP_POST_VARS['«key»']) : $HTTP_POST_VARS['«key»']) : "";)");
}

void writeAspPlainRead(Printer& out) { out.print(R"(«var» = Request.Form("«key»") & "")"); }

void writeAspTrimmedRead(Printer& out) { out.print(R"(«var» = Trim(Request.Form("«key»") & ""))"); }

}  // namespace kelo::field_scripts
