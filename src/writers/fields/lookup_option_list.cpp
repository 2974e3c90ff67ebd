#include "writers/fields/lookup_option_list.h"

#include "generate/printer.h"

namespace kelo {

// The rows taken in one call (GetRows: no field read per row), each option
// written in one piece as it is taken, its value encoded once and compared
// encoded with the chosen value, encoded once before the rows (a list of
// thousands of rows costs what it shows); a list whose text is its value
// reads it once.
void writeAspOptionList(Printer& out, const AspOptionList& list) {
  const bool searched = list.chosen == AspOptionList::Chosen::Searched;
  const auto scope = out.withVars({{"name", list.name}, {"recordset", list.recordset}});
  out.print({{"chosen",
              [&] {
                if (searched) out.line(R"(If keloTyped("«name»") <> "" Then keloChosen_«name» = Server.HTMLEncode(keloTyped("«name»")))");
              }},
             {"start", searched ? std::string("\"\"") : list.sentBack},
             {"test", searched ? out.filled({}, R"(keloChosen_«name» = keloOption_«name» And keloChosen_«name» <> "")")
                               : out.filled({}, "keloOption_«name» = keloChosen_«name»")},
             {"notes",
              [&] {
                if (list.notesRows) out.line("NoResults = False");
              }},
             {"text", list.textIsValue ? out.filled({}, "keloOption_«name»")
                                       : out.filled({}, R"(Server.HTMLEncode(keloRows_«name»(1, keloRow_«name») & ""))")}},
            R"(
    Dim keloChosen_«name», keloOption_«name», keloRows_«name», keloRow_«name»
    keloChosen_«name» = «start»
    «chosen»
    If Not «recordset».EOF Then
         «notes»
         keloRows_«name» = «recordset».GetRows()
         For keloRow_«name» = 0 To UBound(keloRows_«name», 2)
              keloOption_«name» = Server.HTMLEncode(keloRows_«name»(0, keloRow_«name») & "")
              If «test» Then
                   Response.Write "                <option value=""" & keloOption_«name» & """ selected>" & «text» & "</option>" & vbCrLf
              Else
                   Response.Write "                <option value=""" & keloOption_«name» & """>" & «text» & "</option>" & vbCrLf
              End If
         Next
    End If
    «recordset».Close
  )");
}

}  // namespace kelo
