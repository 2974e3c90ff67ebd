#include "writers/fields/lookup_option_list.h"

#include "generate/printer.h"

namespace kelo {
namespace {

using Chosen = AspOptionList::Chosen;

// The chosen value, HTML-encoded, before the rows.
void writeChosenValue(Printer& out, const AspOptionList& list) {
  if (list.chosen == Chosen::Searched) {
    out.print(R"(
      keloChosen_«name» = ""
      If keloTyped("«name»") <> "" Then keloChosen_«name» = Server.HTMLEncode(keloTyped("«name»"))
    )");
  } else if (list.chosen == Chosen::SentBack) {
    out.print({{"sentBack", list.sentBack}}, "keloChosen_«name» = «sentBack»");
  }
}

// The whole list's chosen options marked: the exact opening tag of the
// chosen value (values are encoded, so no other text of the list reads
// as one), every option of that value, as the rows one at a time mark
// them.
void writeChosenMark(Printer& out, const AspOptionList& list) {
  if (list.chosen == Chosen::None) return;
  out.print({{"when", list.chosen == Chosen::Searched ? out.filled({}, R"(If keloChosen_«name» <> "" Then )") : ""}},
            R"(«when»keloList_«name» = Replace(keloList_«name», "<option value=""" & keloChosen_«name» & """>", "<option value=""" & keloChosen_«name» & """ selected>", 1, -1, vbBinaryCompare))");
}

// One option of the rows read one at a time (keloOption_NAME its encoded
// value), marked chosen as the whole list marks it.
void writeOneOption(Printer& out, const AspOptionList& list) {
  const auto scope = out.withVars(
      {{"option",
        out.filled({}, R"(Response.Write "                <option value=""" & keloOption_«name» & """>" & «text» & "</option>" & vbCrLf)")},
       {"chosenOption",
        out.filled({}, R"(Response.Write "                <option value=""" & keloOption_«name» & """ selected>" & «text» & "</option>" & vbCrLf)")}});
  switch (list.chosen) {
    case Chosen::None:
      out.print({{"recordValue", list.recordValue}}, R"(If keloOption_«name» <> "" Or «recordValue» & "" <> "" Then «option»)");
      return;
    case Chosen::Searched:
    case Chosen::SentBack:
      out.print({{"test", list.chosen == Chosen::Searched
                              ? out.filled({}, R"(keloChosen_«name» = keloOption_«name» And keloChosen_«name» <> "")")
                              : out.filled({}, "keloOption_«name» = keloChosen_«name»")}},
                R"(
        If «test» Then
             «chosenOption»
        Else
             «option»
        End If
      )");
      return;
  }
}

}  // namespace

// The whole list read in one call (GetString: each row its value, Chr(1),
// its text and Chr(2); a NULL as no text), encoded at once and marked up by
// Replace: the list costs what its text costs, with no VBScript statement
// an option. A value or text that holds a Chr(1) or Chr(2) itself (stored
// by another program) would break that markup, so the delimiters are
// counted against the rows, and such a list, or an edit form's that must
// leave an option of no value out, is read again and written an option at
// a time as before (each value encoded once, GetRows: no field read per
// row).
void writeAspOptionList(Printer& out, const AspOptionList& list) {
  const bool edit = list.chosen == Chosen::None;
  const auto scope = out.withVars(
      {{"name", list.name},
       {"recordset", list.recordset},
       {"text", list.textIsValue ? out.filled({{"name", list.name}}, "keloOption_«name»")
                                 : out.filled({{"name", list.name}},
                                              R"(Server.HTMLEncode(keloRows_«name»(1, keloRow_«name») & ""))")}});
  out.print(
      {{"chosenName", edit ? "" : out.filled({}, "keloChosen_«name», ")},
       {"chosenValue", [&] { writeChosenValue(out, list); }},
       {"notes",
        [&] {
          if (list.notesRows) out.line("NoResults = False");
        }},
       {"whole", edit ? out.filled({{"recordValue", list.recordValue}},
                                   R"( And («recordValue» & "" <> "" Or (Left(keloList_«name», 1) <> Chr(1) And InStr(keloList_«name», Chr(2) & Chr(1)) = 0)))")
                      : ""},
       {"mark", [&] { writeChosenMark(out, list); }},
       {"one", [&] { writeOneOption(out, list); }}},
      R"(
    Dim «chosenName»keloList_«name», keloOption_«name», keloRows_«name», keloRow_«name»
    «chosenValue»
    If Not «recordset».EOF Then
         «notes»
         keloList_«name» = «recordset».GetString(2, -1, Chr(1), Chr(2), "")
         If Len(keloList_«name») - Len(Replace(keloList_«name», Chr(1), "")) = «recordset».RecordCount And Len(keloList_«name») - Len(Replace(keloList_«name», Chr(2), "")) = «recordset».RecordCount«whole» Then
              keloList_«name» = Server.HTMLEncode(keloList_«name»)
              keloList_«name» = "                <option value=""" & Replace(Replace(Left(keloList_«name», Len(keloList_«name») - 1), Chr(1), """>"), Chr(2), "</option>" & vbCrLf & "                <option value=""") & "</option>" & vbCrLf
              «mark»
              Response.Write keloList_«name»
         Else
              «recordset».MoveFirst
              keloRows_«name» = «recordset».GetRows()
              For keloRow_«name» = 0 To UBound(keloRows_«name», 2)
                   keloOption_«name» = Server.HTMLEncode(keloRows_«name»(0, keloRow_«name») & "")
                   «one»
              Next
         End If
    End If
    «recordset».Close
  )");
}

}  // namespace kelo
