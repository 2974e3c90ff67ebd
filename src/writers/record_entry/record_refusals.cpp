#include "writers/record_entry/record_refusals.h"

#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/common/sql_names.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

std::string keyTakenReason(const RecordFacts& facts) {
  for (const auto& f : facts.fields)
    if (f.name == facts.uniqueKey && !f.autoKey && f.stored)
      return f.label + ": this value is already taken by another record.";
  return "This record already exists: a value that must be unique is already taken.";
}

}  // namespace

void writePhpColumnFacts(Printer& out, const RecordFacts& facts) {
  out.print({{"table", phpDoubleQuotedText(sqlTextLiteral(facts.table))}}, R"X(
    // What each column takes, from the database's catalogue: a value that
    // does not fit is refused, its field and the reason named, before any
    // SQL runs.
    $keloColumns = array();
    $keloFacts = mysql_query("SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, CHARACTER_OCTET_LENGTH, NUMERIC_SCALE, CHARACTER_SET_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '«table»'", $Link);
    while ($keloFacts && ($keloFact = mysql_fetch_row($keloFacts)))
         $keloColumns[$keloFact[0]] = $keloFact;
    // Why a value does not fit its column, in the visitor's words; "" when it fits.
    function keloUnfit($columns, $name, $value, $number)
    {
         $column = isset($columns[$name]) ? $columns[$name] : array($name, '', null, null, null, null);
         $type = strtolower($column[1]);
         $decimal = in_array($type, array('decimal', 'numeric')) && $column[4] !== null;
         if ($number)
         {
              if (in_array($type, array('tinyint', 'smallint', 'mediumint', 'int', 'integer', 'bigint', 'year')) || ($decimal && (int)$column[4] == 0))
                   return preg_match('/^[-+]?[0-9]+$/D', $value) ? '' : 'not a whole number (digits only, without a point: 12).';
              if (!preg_match('/^[-+]?([0-9]+(\.[0-9]*)?|\.[0-9]+)$/D', $value))
                   return 'not a number (digits, with a point before any decimals: 12.50).';
              $point = strpos($value, '.');
              if ($decimal && $point !== false && strlen($value) - $point - 1 > (int)$column[4])
                   return 'at most ' . $column[4] . ' decimals (' . (strlen($value) - $point - 1) . ' typed).';
              return '';
         }
         if (!preg_match('//u', $value))
              return 'holds bytes that are not text (not UTF-8): type it again, or paste it from another program.';
         if (preg_match('/[\x00-\x08\x0B\x0C\x0E-\x1F\x7F]/', $value))
              return 'holds a control character (a NUL byte, say), which a text may not hold.';
         if ($column[2] !== null)
         {
              $length = preg_match_all('/./su', $value);
              if ($length > (int)$column[2])
                   return 'too long, at most ' . $column[2] . ' characters (' . $length . ' typed).';
              if ($column[3] !== null && strlen($value) > (int)$column[3] && strncmp(strtolower((string)$column[5]), 'utf8', 4) == 0)
                   return 'too long, at most ' . $column[3] . ' bytes (' . strlen($value) . ' typed: accented letters and other signs take two bytes or more).';
         }
         return '';
    })X");
}

void writeAspColumnFacts(Printer& out, const RecordFacts& facts) {
  out.print({{"table", vbSqlName(facts.table, facts.mysql)}}, R"X(
    ' What each column takes, from an empty recordset of the table: a value
    ' that does not fit is refused, its field and the reason named, before
    ' any SQL runs.
    Set keloColumns = Server.CreateObject("ADODB.Recordset")
    On Error Resume Next
    keloColumns.Open "SELECT * FROM «table» WHERE 1 = 0", connect
    If Err.Number <> 0 Then Set keloColumns = Nothing
    Err.Clear
    On Error GoTo 0
    ' Why a value does not fit its column, in the visitor's words; "" when it fits.
    Function keloUnfit(name, value, number)
         Dim column, places, point, bytes, i, c
         keloUnfit = ""
         If keloColumns Is Nothing Then Exit Function
         On Error Resume Next
         Set column = keloColumns.Fields(name)
         If Err.Number <> 0 Then
              Err.Clear
              Exit Function
         End If
         On Error GoTo 0
         If number Then
              Select Case column.Type
              Case 2, 3, 16, 17, 18, 19, 20, 21  ' whole numbers
                   places = 0
              Case 14, 131                       ' decimal, numeric
                   places = column.NumericScale
              Case Else
                   places = -1
              End Select
              point = InStr(value, ".")
              If places = 0 And point > 0 Then
                   keloUnfit = "not a whole number (digits only, without a point: 12)."
              ElseIf places > 0 And point > 0 And Len(value) - point > places Then
                   keloUnfit = "at most " & places & " decimals (" & (Len(value) - point) & " typed)."
              End If
         ElseIf column.DefinedSize > 0 Then
              Select Case column.Type
              Case 129, 130, 200, 202            ' char, varchar: a length in characters
                   If Len(value) > column.DefinedSize Then keloUnfit = "too long, at most " & column.DefinedSize & " characters (" & Len(value) & " typed)."
              Case 201, 203                      ' long texts: a length in bytes, as UTF-8 stores them
                   bytes = 0
                   For i = 1 To Len(value)
                        c = AscW(Mid(value, i, 1)) And &HFFFF&
                        If c < &H80 Then
                             bytes = bytes + 1
                        ElseIf c < &H800 Then
                             bytes = bytes + 2
                        ElseIf c >= &HD800& And c < &HDC00& Then
                             bytes = bytes + 4   ' with the low half that follows, one sign
                        ElseIf c < &HD800& Or c >= &HE000& Then
                             bytes = bytes + 3
                        End If
                   Next
                   If bytes > column.DefinedSize Then keloUnfit = "too long, at most " & column.DefinedSize & " bytes (" & bytes & " typed: accented letters and other signs take two bytes or more)."
              End Select
         End If
    End Function)X");
}

void writePhpRefusalReasons(Printer& out, const RunContext& run, const RecordFacts& facts, const std::string& ran) {
  out.print({{"tokenOk", phpChangeTokenMatches(run, "$HTTP_POST_VARS")},
             {"ran", ran},
             {"keyTaken", phpSingleQuotedText(keyTakenReason(facts))}},
            R"X(
    // Why nothing was stored, in the visitor's words; the database's
    // refusal is read from its error number, never from its text.
    if (count($keloRefused) == 0)
    {
    $keloErrno = «ran» ? mysql_errno($Link) : 0;
    if (!(«tokenOk»))
         $keloRefused[] = 'The form has expired or did not come from this site: open it again and send it once more.';
    elseif ($keloErrno == 1406 || $keloErrno == 1265)
    {
         foreach ($keloTexts as $keloName => $keloText)
              if (($keloWhy = keloUnfit($keloColumns, $keloName, $keloText[1], false)) != "")
                   $keloRefused[] = $keloText[0] . ': ' . $keloWhy;
    }
    elseif ($keloErrno == 1062 || $keloErrno == 1586)
         $keloRefused[] = '«keyTaken»';
    elseif ($keloErrno == 1048 || $keloErrno == 1364)
         $keloRefused[] = 'A required field was left empty.';
    elseif ($keloErrno == 1366)
         $keloRefused[] = 'A text holds characters its field cannot store.';
    elseif ($keloErrno == 1264)
         $keloRefused[] = 'A number is too large or too small for its field.';
    elseif ($keloErrno == 1292)
         $keloRefused[] = 'A date is not one its field takes.';
    if (count($keloRefused) == 0)
         $keloRefused[] = 'The record could not be stored.';
    })X");
}

void writeAspRefusalReasons(Printer& out, const RunContext& run, const RecordFacts& facts,
                            const std::string& notFound) {
  const auto notFoundReason = [&] {
    if (notFound.empty()) return;
    out.print({{"test", notFound}}, R"X(
      ElseIf «test» Then
           keloRefused = "The record was not found: it may have been deleted meanwhile.")X");
  };
  const auto databaseReasons = [&] {
    if (!facts.mysql) return;
    out.print({{"keyTaken", vbStringText(keyTakenReason(facts))}}, R"X(
      ElseIf keloNative = 1406 Or keloNative = 1265 Then
           keloRefused = "A text is too long for its field."
      ElseIf keloNative = 1062 Or keloNative = 1586 Then
           keloRefused = "«keyTaken»"
      ElseIf keloNative = 1048 Or keloNative = 1364 Then
           keloRefused = "A required field was left empty."
      ElseIf keloNative = 1366 Then
           keloRefused = "A text holds characters its field cannot store."
      ElseIf keloNative = 1264 Then
           keloRefused = "A number is too large or too small for its field."
      ElseIf keloNative = 1292 Then
           keloRefused = "A date is not one its field takes.")X");
  };
  out.print({{"tokenOk", aspChangeTokenMatches(run)},
             {"notFoundReason", notFoundReason},
             {"databaseReasons", databaseReasons}},
            R"X(
    ' Why nothing was stored, in the visitor's words; the database's
    ' refusal is read from its error number, never from its text.
    If keloRefused = "" Then
         If Not («tokenOk») Then
              keloRefused = "The form has expired or did not come from this site: open it again and send it once more."
         «notFoundReason»
         «databaseReasons»
         Else
              keloRefused = "The record could not be stored."
         End If
    End If)X");
}

void writeAspRefusalView(Printer& out, const std::string& formPage, bool staleForm) {
  const auto staleView = [&] {
    if (!staleForm) return;
    out.print({{"formPage", formPage}}, R"X(
      <% If keloChanged Then %>
      <table class="report" align="center" cellpadding="4" cellspacing="0">
      <tr><td class="strip">&nbsp;</td><td class="strip">Your value</td><td class="strip">Stored now</td></tr>
      <%=keloBoth%>
      </table>
      <p><div align='center'><a class="links" href="<%=Server.HTMLEncode(«formPage»)%>">Open the record as it is now</a></div>
      <% Else %>)X");
  };
  const auto staleEnd = [&] {
    if (staleForm) out.line("<% End If %>");
  };
  out.print({{"formPage", formPage}, {"staleView", staleView}, {"staleEnd", staleEnd}}, R"X(
    <div class='pagetext' align='center'><%=Replace(Server.HTMLEncode(keloRefused & ""), vbCrLf, "<br>")%></div>
    «staleView»
    <form method="post" action="<%=Server.HTMLEncode(«formPage»)%>" name="keloBack">
    <%
    ' What the visitor typed goes back to the form, which shows it again.
    For Each keloParam In Request.Form
         If keloParam <> "keloRetry" And Request.Form(keloParam).Count = 1 Then
              Response.Write "<input type=""hidden"" name=""" & Server.HTMLEncode(keloParam) & """ value=""" & Server.HTMLEncode(Request.Form(keloParam) & "") & """>" & vbCrLf
         End If
    Next
    %>
    <input type="hidden" name="keloRetry" value="1">
    <p><div align='center'><input type="submit" value="Back to the form"></div>
    </form>
    «staleEnd»)X");
}

std::string aspRetryCondition(const RunContext& run) {
  return "Request.Form(\"keloRetry\") = \"1\" And " + aspChangeTokenMatches(run);
}

void writePhpRefusalView(Printer& out, const std::string& formPage, bool staleForm) {
  const auto staleView = [&] {
    if (!staleForm) return;
    out.print({{"formPage", formPage}}, R"X(
      <?php
      if ($keloChanged)
      {
      ?>
      <table class="report" align="center" cellpadding="4" cellspacing="0">
      <tr><td class="strip">&nbsp;</td><td class="strip">Your value</td><td class="strip">Stored now</td></tr>
      <?=$keloBoth?>
      </table>
      <p><div align='center'><a class="links" href="<?=htmlspecialchars(«formPage», ENT_QUOTES, 'ISO-8859-1')?>">Open the record as it is now</a></div>
      <?php
      }
      else
      {
      ?>)X");
  };
  const auto staleEnd = [&] {
    if (!staleForm) return;
    out.print(R"X(
      <?php
      }
      ?>)X");
  };
  out.print({{"formPage", formPage}, {"staleView", staleView}, {"staleEnd", staleEnd}}, R"X(
    <?php
    foreach ($keloRefused as $keloReason)
    {
    ?>
    <div class='pagetext' align='center'><?=htmlspecialchars($keloReason, ENT_QUOTES, 'ISO-8859-1')?></div>
    <?php
    }
    ?>
    «staleView»
    <form method="post" action="<?=htmlspecialchars(«formPage», ENT_QUOTES, 'ISO-8859-1')?>" name="keloBack">
    <?php
    // What the visitor typed goes back to the form, which shows it again.
    foreach ($HTTP_POST_VARS as $keloName => $keloValue)
    {
         if (is_string($keloName) && is_string($keloValue) && $keloName !== 'keloRetry')
              echo '<input type="hidden" name="' . htmlspecialchars($keloName, ENT_QUOTES, 'ISO-8859-1') . '" value="' . htmlspecialchars($keloValue, ENT_QUOTES, 'ISO-8859-1') . '">' . "\n";
    }
    ?>
    <input type="hidden" name="keloRetry" value="1">
    <p><div align='center'><input type="submit" value="Back to the form"></div>
    </form>
    «staleEnd»)X");
}

std::string phpRetryCondition(const RunContext& run) {
  return "isset($HTTP_POST_VARS['keloRetry']) && " + phpChangeTokenMatches(run, "$HTTP_POST_VARS");
}

}  // namespace kelo
