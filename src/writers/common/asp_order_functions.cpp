/*
 * Writes two VBScript functions into an ASP page: one turns an order's terms into ORDER BY text,
 * and the other accepts stored terms only when they rebuild the stored order text exactly.
 */
#include "writers/common/asp_order_functions.h"

namespace kelo {

void writeAspOrderFunctions(Printer& out) {
  // keloStoredOrder rejects an empty array and any term that is not a four-element array; order &
  // "" makes a Null session value compare as text; e.g. name ascending then id descending rebuilds
  // " ORDER BY name, id DESC".
  out.print(R"X(

    ' The ORDER BY text of an order's terms, each Array(column, descending,
    ' how it compares, name); "" without terms.
    Function keloOrderBy(terms)
         Dim keloByTerm
         keloOrderBy = ""
         If Not IsArray(terms) Then Exit Function
         For Each keloByTerm In terms
              keloOrderBy = keloOrderBy & ", " & keloByTerm(0)
              If keloByTerm(1) Then keloOrderBy = keloOrderBy & " DESC"
         Next
         If keloOrderBy <> "" Then keloOrderBy = " ORDER BY " & Mid(keloOrderBy, 3)
    End Function

    ' The terms kept beside an order's text, when they made that text (a
    ' session from before names none); else False.
    Function keloStoredOrder(terms, order)
         Dim keloStoredTerm
         keloStoredOrder = False
         If Not IsArray(terms) Then Exit Function
         If UBound(terms) < 0 Then Exit Function
         For Each keloStoredTerm In terms
              If Not IsArray(keloStoredTerm) Then Exit Function
              If UBound(keloStoredTerm) <> 3 Then Exit Function
         Next
         If keloOrderBy(terms) = order & "" Then keloStoredOrder = terms
    End Function
  )X");
}

}  // namespace kelo
