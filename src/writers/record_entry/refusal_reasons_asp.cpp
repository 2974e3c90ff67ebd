// ASP's reasons why the database stored nothing.

#include "writers/record_entry/record_refusals.h"

#include "generate/page_sentences.h"
#include "generate/run_context.h"
#include "writers/common/asp_error_trap.h"
#include "writers/common/change_token.h"
#include "writers/common/label_text.h"
#include "writers/common/own_text.h"
#include "writers/common/refused_request.h"
#include "writers/record_entry/refusal_texts.h"

namespace kelo {
namespace {

// The field the database's refusal names, found by the page's own column
// names only and shown by its label.
Printer::Callback aspNamedField(Printer& out, const RecordFacts& facts, std::string_view reason) {
  // The callback captures out and facts by reference, so it must run while both still exist; print
  // runs it when it fills the placeholder, and it writes one VBScript test for each column.
  return [&out, &facts, reason] {
    for (const auto& f : facts.fields) {
      // Auto keys and fields that are not stored are skipped, so a test is written only for a
      // column the page itself writes.
      if (f.autoKey || !f.stored()) continue;
      // The column name may appear quoted either as 'name' or as `name`, followed by " at row",
      // and each form is tested. The tests run in order, so if more than one column matches, the
      // last one sets keloRefused. For example, a column price gives If InStr(keloError, "'price'
      // at row") > 0, and the reason is the label joined to the refusal by refusalNaming.
      out.print({{"name", f.name()}, {"reason", refusalNaming(f.label(), reason)}},
                R"X(
        If InStr(keloError, "'«name:vb»' at row") > 0 Or InStr(keloError, "`«name:vb»` at row") > 0 Then keloRefused = "«reason:vb»")X");
    }
  };
}

// A value a column's own check refused: MariaDB names the check
// `table.column` (a JSON column's json_valid too), MySQL's JSON names the
// column.
Printer::Callback aspCheckedField(Printer& out, const RecordFacts& facts) {
  // Like aspNamedField, but the text is looked for with the table in front of the column, in both
  // of the check's wordings; the table goes in as OutsideText.
  return [&out, &facts] {
    for (const auto& f : facts.fields) {
      if (f.autoKey || !f.stored()) continue;
      out.print({{"name", f.name()}, {"table", OutsideText{facts.table}}, {"reason", refusalNaming(f.label(), kCheckRefusal.named)}},
                R"X(
        If InStr(keloError, "CONSTRAINT `«table:vb».«name:vb»` failed") > 0 Or InStr(keloError, "for column '«table:vb».«name:vb»'") > 0 Then keloRefused = "«reason:vb»")X");
    }
  };
}

// An ENUM's or SET's value the database refused (the page left it to the
// database: its list holds a member the catalogue cannot spell), named
// with the list; the drivers call such a column a text.
Printer::Callback aspNamedMember(Printer& out, const RecordFacts& facts) {
  return [&out, &facts] {
    for (const auto& f : facts.fields) {
      // Only Text-kind columns are tested here, because an ENUM or SET column reaches the page as
      // a text.
      if (f.autoKey || !f.stored() || f.facts().kind != FieldKind::Text) continue;
      // This runs after the tooLong tests in the 1406/1265 branch. keloOutside is given the posted
      // value (f.var()) and True; only a non-empty answer replaces keloRefused with "label:
      // answer". A matched column whose value keloOutside accepts keeps the too-long reason.
      out.print({{"name", f.name()}, {"label", f.label()}, {"value", f.var()}}, R"X(
        If InStr(keloError, "'«name:vb»' at row") > 0 Or InStr(keloError, "`«name:vb»` at row") > 0 Then
             If keloOutside("«name:vb»", «value», True) <> "" Then keloRefused = "«label:vb»: " & keloOutside("«name:vb»", «value», True)
        End If)X");
    }
  };
}

// The labels of the page's columns, by the column's name in keloLabel;
// another column keeps its name.
void writeAspLabelCases(Printer& out, const RecordFacts& facts) {
  // A column name with no Case falls through the Select, so keloLabel keeps the raw name it was
  // given.
  out.line("Select Case keloLabel");
  for (const auto& f : facts.fields) {
    if (f.autoKey || !f.stored()) continue;
    out.print({{"name", f.name()}, {"label", f.label()}}, R"X(
      Case "«name:vb»"
           keloLabel = "«label:vb»")X");
  }
  out.line("End Select");
}

// A value already taken: the columns of the unique index the database
// names, by their labels.
void writeAspTakenReason(Printer& out, const RecordFacts& facts) {
  // A row matches when keloError ends with "for key 'INDEX'" or "for key 'table.INDEX'". Each
  // matching row appends ", label" and raises keloCount, and Mid(…, 3) drops the leading ", ". For
  // example, a unique index on email labelled E-mail gives keloTaken = ", E-mail" and a count of
  // 1, which leads to takenValue("E-mail"). If the trapped query fails, keloIndexes stays Nothing
  // and the plain «taken» text is used.
  out.print({{"table", facts.table},
             {"labelCases", [&] { writeAspLabelCases(out, facts); }},
             {"taken", std::string(ownText(kTakenReason))},
             {"takenValue", sentenceExpression(Script::Asp, kTakenValue.text, {{"columns", "Mid(keloTaken, 3)"}})},
             {"takenValues", sentenceExpression(Script::Asp, kTakenValues.text, {{"columns", "Mid(keloTaken, 3)"}})},
             {"indexes",
              [&] {
                // A list that cannot be read leaves the plain reason.
                writeAspTrapped(out, R"(Set keloIndexes = connect.execute("SELECT INDEX_NAME, COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '«table:sqltext,vb»' AND NON_UNIQUE = 0 ORDER BY INDEX_NAME, SEQ_IN_INDEX"))");
              }}},
            R"X(
    ' The columns of the unique index the database names, from the
    ' catalogue's list of the table's unique indexes (keloError: the
    ' error's text, kept when the statement failed).
    keloTaken = ""
    keloCount = 0
    Set keloIndexes = Nothing
    «indexes»
    If Not keloIndexes Is Nothing Then
         Do Until keloIndexes.EOF
              If Right(keloError, Len("for key '" & keloIndexes(0) & "'")) = "for key '" & keloIndexes(0) & "'" Or Right(keloError, Len("for key '«table:vb»." & keloIndexes(0) & "'")) = "for key '«table:vb»." & keloIndexes(0) & "'" Then
                   keloLabel = keloIndexes(1) & ""
                   «labelCases»
                   keloTaken = keloTaken & ", " & keloLabel
                   keloCount = keloCount + 1
              End If
              keloIndexes.MoveNext
         Loop
         keloIndexes.Close
    End If
    If keloCount = 1 Then
         keloRefused = «takenValue»
    ElseIf keloCount > 1 Then
         keloRefused = «takenValues»
    Else
         keloRefused = "«taken»"
    End If
  )X");
}

// No parent record: the page's columns in the list of the foreign key that
// found none, by their labels.
void writeAspNoParentReason(Printer& out, const RecordFacts& facts) {
  // For each page column, the test looks for the backtick-quoted name in keloTaken, which by then
  // holds only the key's column list, and appends ", label" when it is found.
  const auto parentColumns = [&] {
    for (const auto& f : facts.fields) {
      if (f.autoKey || !f.stored()) continue;
      out.print({{"name", f.name()}, {"label", f.label()}}, R"X(
        If InStr(keloTaken, "`«name:vb»`") > 0 Then keloParent = keloParent & ", «label:vb»")X");
    }
  };
  // 13 is the length of "FOREIGN KEY (", so Mid starts just after the parenthesis, and the text is
  // then cut at the first ")". For example, "FOREIGN KEY (`cat_id`) REFERENCES …" leaves
  // "`cat_id`". After the first ", " is dropped, any further ", " means several columns were
  // found, which chooses noParentValues over noParentValue.
  out.print({{"parentColumns", parentColumns},
             {"noParent", std::string(ownText(kNoParentReason))},
             {"noParentValue", sentenceExpression(Script::Asp, kNoParentValue.text, {{"columns", "Mid(keloParent, 3)"}})},
             {"noParentValues", sentenceExpression(Script::Asp, kNoParentValues.text, {{"columns", "Mid(keloParent, 3)"}})}},
            R"X(
    ' The page's columns in the list of the foreign key that found no parent.
    keloTaken = keloError
    keloParent = ""
    If InStr(keloTaken, "FOREIGN KEY (") > 0 Then
         keloTaken = Mid(keloTaken, InStr(keloTaken, "FOREIGN KEY (") + 13)
         If InStr(keloTaken, ")") > 0 Then keloTaken = Left(keloTaken, InStr(keloTaken, ")") - 1)
         «parentColumns»
    Else
         keloTaken = ""
    End If
    If keloParent = "" Then
         keloRefused = "«noParent»"
    ElseIf InStr(Mid(keloParent, 3), ", ") > 0 Then
         keloRefused = «noParentValues»
    Else
         keloRefused = «noParentValue»
    End If
  )X");
}

// A value the database needs and did not get: the column its text names
// (Field 'x' doesn't have a default value, Column 'x' cannot be null), by
// its label where the form shows it.
void writeAspRequiredFieldReason(Printer& out, const RecordFacts& facts) {
  // keloCount becomes 1 only inside a matching Case, so afterwards it tells whether the named
  // column is one the form shows.
  const auto labelCases = [&] {
    for (const auto& f : facts.fields) {
      if (f.autoKey || !f.stored()) continue;
      out.print({{"name", f.name()}, {"label", f.label()}}, R"X(
        Case "«name:vb»"
             keloLabel = "«label:vb»"
             keloCount = 1)X");
    }
  };
  // Trace for "Field 'code' doesn't have a default value": the first quote after "Field '" starts
  // the cut, so keloTaken becomes "code' doesn't…". InStrRev then finds "' " at position 5, and
  // Left(…, 4) gives "code". A page column gives valueRequired with its label; any other gives
  // noBox with the raw name. If no name is found, leftEmpty stays.
  out.print({{"labelCases", labelCases},
             {"leftEmpty", sentenceLiteral(Script::Asp, kRequiredLeftEmpty)},
             {"valueRequired", sentenceExpression(Script::Asp, kValueRequired.text, {{"label", "keloLabel"}})},
             {"noBox", sentenceExpression(Script::Asp, kNoBoxForValue.text, {{"column", "keloTaken"}})}},
            R"X(
    keloRefused = «leftEmpty»
    keloReferAt = InStr(keloError, "Field '")
    If keloReferAt = 0 Then keloReferAt = InStr(keloError, "Column '")
    If keloReferAt > 0 Then
         keloTaken = Mid(keloError, InStr(keloReferAt, keloError, "'") + 1)
         keloReferAt = InStrRev(keloTaken, "' ")
         If keloReferAt > 1 Then
              keloTaken = Left(keloTaken, keloReferAt - 1)
              keloLabel = keloTaken
              keloCount = 0
              Select Case keloLabel
              «labelCases»
              End Select
              If keloCount = 1 Then
                   keloRefused = «valueRequired»
              Else
                   keloRefused = «noBox»
              End If
         End If
    End If)X");
}

// MySQL's refusals by their error numbers.
void writeAspDatabaseReasons(Printer& out, const RecordFacts& facts) {
  // The written text starts with ElseIf, so it is only valid spliced into the If chain of
  // writeAspRefusalReasons, after the not-found test and before its Else.
  constexpr Script asp = Script::Asp;
  // In each branch the general sentence is set first and the named-column tests may then replace
  // it. In the 1451/1217 branch the code finds "fails (`", then the "`.`" after it; the table name
  // runs from there to the next backtick. keloReferAt > 1 requires that name to be non-empty.
  out.print({{"tooLong", aspNamedField(out, facts, kTooLongRefusal.named)},
             {"tooLongText", sentenceLiteral(asp, kTooLongRefusal.unnamed)},
             {"notMember", aspNamedMember(out, facts)},
             {"notStored", aspNamedField(out, facts, kNotStorableRefusal.named)},
             {"notStoredText", sentenceLiteral(asp, kNotStorableRefusal.unnamed)},
             {"outOfRange", aspNamedField(out, facts, kOutOfRangeRefusal.named)},
             {"outOfRangeText", sentenceLiteral(asp, kOutOfRangeRefusal.unnamed)},
             {"notADate", aspNamedField(out, facts, kNotADateRefusal.named)},
             {"notADateText", sentenceLiteral(asp, kNotADateRefusal.unnamed)},
             {"checkText", sentenceLiteral(asp, kCheckRefusal.unnamed)},
             {"checked", aspCheckedField(out, facts)},
             {"stillReferredIn",
              sentenceExpression(asp, kStillReferredIn.text, {{"table", "Left(keloTaken, keloReferAt - 1)"}})},
             {"stillReferred", std::string(ownText(kStillReferredReason))},
             {"takenReason", [&] { writeAspTakenReason(out, facts); }},
             {"noParentReason", [&] { writeAspNoParentReason(out, facts); }},
             {"viewFixed", std::string(ownText(kViewFixedReason))},
             {"requiredField", [&] { writeAspRequiredFieldReason(out, facts); }}},
            R"X(
    ElseIf keloNative = 1406 Or keloNative = 1265 Then
         keloRefused = «tooLongText»
         «tooLong»
         «notMember»
    ElseIf keloNative = 1062 Or keloNative = 1586 Then
         «takenReason»
    ElseIf keloNative = 1452 Or keloNative = 1216 Then
         «noParentReason»
    ElseIf keloNative = 1288 Or keloNative = 1348 Or keloNative = 1368 Or keloNative = 1393 Or keloNative = 1394 Or keloNative = 1395 Or keloNative = 1443 Or keloNative = 1471 Then
         keloRefused = "«viewFixed»"
    ElseIf keloNative = 1048 Or keloNative = 1364 Then
         «requiredField»
    ElseIf keloNative = 1366 Then
         keloRefused = «notStoredText»
         «notStored»
    ElseIf keloNative = 1264 Then
         keloRefused = «outOfRangeText»
         «outOfRange»
    ElseIf keloNative = 1292 Then
         keloRefused = «notADateText»
         «notADate»
    ElseIf keloNative = 4025 Or keloNative = 3140 Then
         keloRefused = «checkText»
         «checked»
    ElseIf keloNative = 1451 Or keloNative = 1217 Then
         ' Other records refer to it; the database names their table as
         ' `database`.`table`.
         keloRefused = "«stillReferred»"
         keloReferAt = InStr(keloError, "fails (`")
         If keloReferAt > 0 Then keloReferAt = InStr(keloReferAt, keloError, "`.`")
         If keloReferAt > 0 Then
              keloTaken = Mid(keloError, keloReferAt + 3)
              keloReferAt = InStr(keloTaken, "`")
              If keloReferAt > 1 Then keloRefused = «stillReferredIn»
         End If)X");
}

}  // namespace

// notFound is a VBScript condition that is true when the record to change is gone; an empty string
// leaves that test out of the chain.
void writeAspRefusalReasons(Printer& out, const RunContext& run, const RecordFacts& facts,
                            const std::string& notFound) {
  // Writes an ElseIf branch, so its place among the other branches decides which reason wins.
  const auto notFoundReason = [&] {
    if (notFound.empty()) return;
    out.print({{"test", notFound}, {"gone", std::string(ownText(kRecordGoneReason))}}, R"X(
      ElseIf «test» Then
           keloRefused = "«gone»")X");
  };
  // A reason already in keloRefused (from the field checks) is kept. Otherwise the reasons are
  // tried in this order: bad request, expired change token, record gone, then the MySQL error
  // numbers, and last the generic «notStored». keloWriteRefused receives the number and text only
  // when an error was kept. For a database that is not MySQL nothing is written for the error
  // numbers, and the chain goes straight to Else.
  out.print({{"tokenOk", aspChangeTokenMatches(out, run)},
             {"expired", std::string(ownText(kExpiredFormReason))},
             {"listed", refusedRequestNote(RefusedAction::Stored)},
             {"notFoundReason", notFoundReason},
             {"notStored", sentenceLiteral(Script::Asp, kNotStoredReason)},
             {"databaseReasons", [&] { if (facts.database == Database::MySql) writeAspDatabaseReasons(out, facts); }}},
            R"X(
    ' Why nothing was stored, in the visitor's words; the database's
    ' refusal is read from its error number, never from its text, which
    ' goes to the server's log with the number.
    If keloError <> "" Then keloWriteRefused keloNative, keloError
    If keloRefused = "" Then
         If keloBadRequest Then
              keloRefused = "«listed»"
         ElseIf Not («tokenOk») Then
              keloRefused = "«expired»"
         «notFoundReason»
         «databaseReasons»
         Else
              keloRefused = «notStored»
         End If
    End If)X");
}

}  // namespace kelo
