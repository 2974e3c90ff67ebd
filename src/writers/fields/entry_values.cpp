// How the add and update pages take a posted field to SQL: what every kind
// shares (the check box, the MySQL memo list's text, the empty value) around
// the kind's own rules.

#include "writers/fields/field_kind_writer.h"

namespace kelo {
namespace {

constexpr std::string_view kNotYesNo = "not a yes/no value (tick the box, or leave it unticked).";
// The words of the PHP pages' keloUnfit.
constexpr std::string_view kControlCharacter = "holds a control character (a NUL byte, say), which a text may not hold.";

}  // namespace

// The forms' own order: a field of the MySQL memo list is text even when it
// is in the check-box list too. (A ticked item of the check-box list is an
// item of the list: formCheckBox finds it.)
bool FieldKindWriter::entryCheckBox() const {
  return !field_.isBinary() && !field_.inMysqlMemoList() && formCheckBox(field_) != CheckBoxRule::None;
}

// Bytes are never written: the stored value stays as it is.
bool FieldKindWriter::entryStored() const {
  if (field_.isBinary()) return false;
  return field_.inMysqlMemoList() || entryCheckBox() || kindEntryInput(false) != FieldInput::None;
}

bool FieldKindWriter::keepsPostedValue(bool mysql) const {
  return !field_.inMysqlMemoList() && !entryCheckBox() && kindKeepsPosted(mysql);
}

void FieldKindWriter::writePhpEntryValue(Printer& out, const EntryRules& rules) const {
  if (field_.isBinary()) {
    writePhpKindEntry(out, rules);
  } else if (field_.inMysqlMemoList()) {
    writePhpTextEntry(out, rules);
  } else if (entryCheckBox()) {
    // Only the box's own values: "1" ticked, "0" the hidden input before it.
    writePhpPlainRead(out);
    out.print({{"refusal", [&] { rules.refuse(std::string(kNotYesNo)); }}}, R"(
      if (!isset(«posted»))
           «v» = "0";
      if («v» === "0" || «v» === "1")
           «list» = «list» . "«prefix»" . «v» . ",";
      else
      {
           «refusal»
      })");
  } else {
    writePhpKindEntry(out, rules);
  }
}

void FieldKindWriter::writeAspEntryValue(Printer& out, const EntryRules& rules) const {
  if (field_.isBinary()) {
    writeAspKindEntry(out, rules);
  } else if (field_.inMysqlMemoList()) {
    writeAspTextEntry(out, rules);
  } else if (entryCheckBox()) {
    // Only the box's own values: "1" ticked, "0" the hidden input before it
    // (sent with a ticked box, both come as "0, 1").
    writeAspPlainRead(out);
    out.print({{"refusal", [&] { rules.refuse(std::string(kNotYesNo)); }}}, R"(
      If «v» = "" Or «v» = "0" Then
           «list» = «list» + "«prefix»0,"
      ElseIf «v» = "1" Or «v» = "0, 1" Then
           «list» = «list» + "«prefix»1,"
      Else
           «refusal»
      End If)");
  } else {
    writeAspKindEntry(out, rules);
  }
}

// The forms give such a field no input: an insert leaves it NULL.
void FieldKindWriter::writePhpKindEntry(Printer& out, const EntryRules&) const {
  out.print(R"(«list» = «list» . "«prefix»NULL,";)");
}

void FieldKindWriter::writeAspKindEntry(Printer& out, const EntryRules&) const {
  out.print(R"(«list» = «list» + "«prefix»NULL,")");
}

bool FieldKindWriter::kindKeepsPosted(bool) const { return false; }

// A text is checked against its column before any SQL, and again when the
// database finds one too long.
void FieldKindWriter::writePhpTextEntry(Printer& out, const EntryRules& rules) {
  writePhpTypedEntry(out, rules, true, [&] {
    // A rich text too long once cleaned names both lengths.
    out.print({{"quoted", [&] { writePhpQuotedValue(out); }},
               {"refusal", [&] { rules.refuseWith("$keloWhy"); }},
               {"typed", rules.richText ? ", $keloTyped" : ""}},
              R"(
      if (($keloWhy = keloUnfit($keloColumns, '«name»', «v», false«typed»)) == "")
           «quoted»
      else
      {
           «refusal»
      })");
  });
}

// Rich text is stored as the cleaner leaves it; what it drops entirely
// (a script alone) leaves the field empty. A value that does not fit its
// column as posted (too long, or not text) never reaches the cleaner, whose
// time grows with the text: the check after it refuses the value as posted.
void FieldKindWriter::writePhpRichTextClean(Printer& out, const EntryRules& rules) {
  if (!rules.richText) return;
  out.print(R"(
    $keloTyped = «v»;
    if (keloUnfit($keloColumns, '«name»', «v», false) == "")
         «v» = kelo_clean_html(«v»);)");
}

void FieldKindWriter::writeAspTextEntry(Printer& out, const EntryRules& rules) {
  const auto read = [&] {
    writeAspPlainRead(out);
    if (rules.stripIt) out.print(R"(«v» = Replace(«v», "\#", "#"))");
    // Too long as posted: refused below without cleaning (see writePhpRichTextClean).
    if (rules.richText) {
      out.print(R"(
        keloTyped = «v»
        If keloUnfit("«name»", «v», False) = "" Then «v» = KeloCleanHtml(«v»))");
    }
  };
  const auto given = [&] {
    out.print({{"refusal", [&] { rules.refuse(std::string(kControlCharacter)); }},
               {"unfit",
                [&] {
                  // A rich text too long once cleaned names both lengths.
                  const std::string unfit = "keloUnfit(\"" + out.get("name") + "\", " + out.get("v") + ", False)";
                  rules.refuseWith(rules.richText ? "keloAfterCleaning(" + unfit + ", keloTyped, " + out.get("v") + ")"
                                                  : unfit);
                }},
               {"outside", [&] { rules.refuseWith("keloOutside(\"" + out.get("name") + "\", " + out.get("v") + ")"); }}},
              R"(
      If keloControl.Test(«v») Then
           «refusal»
      ElseIf keloOutside("«name»", «v») <> "" Then
           «outside»
      ElseIf keloUnfit("«name»", «v», False) <> "" Then
           «unfit»
      Else
           «list» = «list» + "«prefix»'" + «text» + "',"
      End If)");
  };
  writeAspTypedEntry(out, rules, read, given);
}

void FieldKindWriter::writePhpQuotedValue(Printer& out) {
  out.print(R"(«list» = «list» . "«prefix»'" . mysql_real_escape_string(«v», $Link) . "',";)");
}

void FieldKindWriter::writePhpTypedEntry(Printer& out, const EntryRules& rules, bool text,
                                         const Printer::Callback& given) {
  writePhpPlainRead(out);
  writePhpRichTextClean(out, rules);
  if (text) out.print(R"($keloTexts['«name»'] = array('«label»', «v»);)");
  // A required field of blanks only (any white space, a non-breaking space
  // among them) is empty.
  out.print({{"empty", rules.empty},
             {"given", given},
             {"isEmpty", rules.required ? "preg_match('/^[\\s\\p{Z}]*$/Du', " + out.get("v") + ")"
                                        : out.get("v") + " === \"\""}},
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

void FieldKindWriter::writeAspTypedEntry(Printer& out, const EntryRules& rules, const Printer::Callback& read,
                                         const Printer::Callback& given) {
  read();
  if (!rules.empty) {
    given();
    return;
  }
  out.print({{"empty", rules.empty},
             {"given", given},
             {"isEmpty", rules.required ? "keloBlank(" + out.get("v") + ")" : out.get("v") + " = \"\""}},
            R"(
    If «isEmpty» Then
         «empty»
    Else
         «given»
    End If)");
}

void FieldKindWriter::writePhpPlainRead(Printer& out) {
  out.print(R"(«v» = (isset(«posted») && is_string(«posted»)) ? (get_magic_quotes_gpc() ? stripslashes(«posted») : «posted») : "";)");
}

void FieldKindWriter::writeAspPlainRead(Printer& out) { out.print(R"(«v» = «request» & "")"); }

}  // namespace kelo
