// The ASP server script of the edit form. Its changed lines are listed at
// the top of edit_detail_page.cpp.

#include <algorithm>
#include <functional>

#include "generate/clean_include.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/common/asp_stored_read.h"
#include "writers/fields/shown_dates.h"
#include "writers/common/asp_record_position.h"
#include "writers/common/default_search.h"
#include "writers/common/change_token.h"
#include "writers/fields/access_dates.h"
#include "writers/common/iframe_flag.h"
#include "writers/common/asp_neighbours.h"
#include "writers/common/value_patterns.h"
#include "writers/common/stored_key.h"
#include "writers/common/row_key.h"
#include "writers/common/search_place.h"
#include "generate/sql_names.h"
#include "generate/vbscript_names.h"
#include "writers/record_entry/edit_detail_parts.h"
#include "writers/record_entry/entry_guard.h"
#include "writers/record_entry/long_values.h"
#include "writers/record_entry/record_refusals.h"
#include "writers/record_entry/record_scripts.h"
#include "writers/record_entry/record_values.h"
#include "writers/record_entry/record_fingerprint.h"
#include "writers/record_entry/shown_values.h"
#include "generate/literals.h"
#include "writers/common/request_source.h"

namespace kelo {
namespace {

// The record a link names by its key (a key of another form names none).
void writeKeyQuery(Printer& out, const EditDetailFacts& facts, const RowKey& rowKey) {
  const auto scope = out.withVars({{"rest", rowKey.empty() ? "" : " & keloRowSql()"},
                                   {"table", facts.table},
                                   {"keyColumn", facts.uniqueKey}});
  if (aspCarriesMoment(facts.keyForm)) {
    // A date key of the one form the links carry.
    out.print({{"keyPattern", valuePattern(ValueForm::DateOrDateTime)}, {"mark", facts.database == Database::Access ? "#" : "'"}}, R"X(
      keloDigits.Pattern = "«keyPattern»"
      If keloDigits.Test(key) Then
           query1 = "SELECT * FROM «table:sqlid,vb» WHERE «table:sqlid,vb».«keyColumn:sqlid,vb» = «mark»" & key & "«mark»"«rest»
      Else
           query1 = "SELECT * FROM «table:sqlid,vb» WHERE 1 = 0"
      End If)X");
  } else if (facts.keyNumeric || aspCarriesHex(facts.keyForm)) {
    out.print({{"keyPattern", aspNumberKeyPattern(facts.keyForm)}, {"keySql", aspCheckedKeySql(facts.keyForm, "key")}}, R"X(
      keloDigits.Pattern = "«keyPattern»"
      If keloDigits.Test(key) Then
           query1 = "SELECT * FROM «table:sqlid,vb» WHERE «table:sqlid,vb».«keyColumn:sqlid,vb» = " & «keySql»«rest»
      Else
           query1 = "SELECT * FROM «table:sqlid,vb» WHERE 1 = 0"
      End If)X");
  } else {
    out.print({{"key", aspSqlText("key", facts.database)}},
              R"X(query1 = "SELECT * FROM «table:sqlid,vb» WHERE «table:sqlid,vb».«keyColumn:sqlid,vb» = '" & «key» & "'"«rest»)X");
  }
}

// The page's opening: its declarations, the request's item number and key,
// the results page to go back to, the change token, the connection and the
// guard.
void writeEditDetailAspOpening(Printer& out, const RunContext& run, const EditDetailFacts& facts, const RowKey& rowKey,
                               bool dateTimes) {
  const auto declarations = [&] {
    VbDeclarations dims = facts.names.declarations(out);
    if (!rowKey.empty()) dims.dim("keloRowLink");
    for (const auto& f : facts.fields) dims.dim(f.var());
    // A look-up's display text, declared here rather than in the form, which
    // stands inside a block.
    for (const auto& f : facts.fields)
      if (f.input() == FieldInput::Lookup) dims.dim(f.lookupVar);
  };
  // After the connection: the guard reads the visitor's level over it.
  const auto guard = [&] {
    if (facts.guard) writeEntryGuard(out, run, GuardedPage::EditForm);
  };
  out.print({{"pageOpen", [&] { writeAspPageOpen(out, {.mysqlDates = dateTimes}); }},
             {"cleaner", [&] { writeAspCleanInclude(out, run); }},
             {"ownDims", [&] { facts.names.writeAspDims(out); }},
             {"declarations", declarations},
             {"itemNumberCheck", [&] { writeAspItemNumber(out, "0"); }},
             {"resultsPage", [&] { writeAspResultsPageNumber(out, facts.perPage); }},
             {"iframeFlag", [&] { writeIframeFlag(out, run.dialect()); }},
             {"changeToken", [&] { writeAspChangeToken(out, run); }},
             {"guard", guard},
             {"from", requestCollection(Script::Asp, recordRequestSource(RecordPage::EditForm))}},
            R"X(
    «pageOpen»
    «ownDims»
    «declarations»
    itemNumber = «from»("«itemNumberParam»")
    «itemNumberCheck»
    key = «from»("«keyParam»") & ""
    If keloBadRequest Then key = ""  ' a refused request names no record
    Session("«itemNumberSession»") = itemNumber
    fullOrderBy = Session("«fullOrderBySession»")
    «resultsPage»

    «iframeFlag»

    backToSearch = "«pageBaseName»_search_results.asp?«pageNumberParam»=" + CStr(pageNumber)
    «changeToken»
    %>
    <!--#include file="«pageBaseName»_connect.asp" -->
    «cleaner»
    <%
    «guard»
  )X");
}

// The record's values into the form's variables, a date and time shown in
// the form's order.
void writeAspRecordValues(Printer& out, const RunOptions& options, const EditDetailFacts& facts,
                          const std::function<std::string(const EditField&)>& shownForm) {
  for (const auto& f : facts.fields) {
    if (const std::string form = shownForm(f); !form.empty()) {
      out.print({{"v", f.var()}, {"shown", aspShownDateCall(facts.database, form, out.filled({{"name", f.name()}}, R"(recordset("«name:vb»"))"))}},
                "«v» = «shown»");
      continue;
    }
    // A date in the project's format, a number as the database writes it,
    // not in the server's locale.
    const std::string stored = "recordset(\"" + out.inContexts(f.name(), "vb") + "\")";
    // Bytes: the note of their kind and size, read without reading them.
    if (const std::string note = f.generator().aspNoteInPlace(stored, f.var()); !note.empty()) {
      out.line(note);
      continue;
    }
    out.print({{"v", f.var()}, {"shown", aspShownValue(options, f.facts(), stored)}}, "«v» = «shown»");
  }
}

// Sent back from a refusal of the update: the form shows what the visitor
// typed.
void writeAspTypedValues(Printer& out, const EditDetailFacts& facts) {
  for (const auto& f : facts.fields) {
    if (!f.inForm()) continue;
    out.print({{"posted", f.posted()}, {"var", f.var()}},
              R"(If Request.Form("«posted»").Count = 1 Then «var» = Request.Form("«posted»"))");
  }
}

// The record read: by the key a link names (the detail page's, PREVIOUS,
// NEXT, a refused update's return), else at the place a link names.
void writeEditDetailAspRecordRead(Printer& out, const RunContext& run, const EditDetailFacts& facts,
                                  const RowKey& rowKey) {
  // Bytes of the key, or a date on MySQL, read as the links carry them.
  const StoredKey key{.table = facts.table,
                      .column = facts.uniqueKey,
                      .form = facts.keyForm,
                      .aspText = aspReadsKeyAsText(facts.keyForm, facts.database)};
  const auto hexRead = [&](const std::string& query) { return aspStoredRead(run, aspStoredKeysQuery(out, key, rowKey, query)); };
  out.print({{"storedSearch",
              [&] {
                writeAspStoredSearch(out, facts.table, facts.search.where,
                                     vbOrderTerms(defaultSearch(run.options(), "sqlid,vb").terms));
              }},
             {"count", [&] { writeAspSearchCount(out, "query"); }},
             // The form reads the record whole: its fingerprint, which the
             // update and the delete compare with the whole stored row, and
             // the size of a rich text longer than it edits, need every byte.
             {"openRecord", [&] { writeAspOpenRecordAt(out, facts.database, hexRead("query")); }},
             {"read1", hexRead("query1")},
             {"keyQuery", [&] { writeKeyQuery(out, facts, rowKey); }}},
            R"X(
    Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
    Set recordset2 = Server.CreateObject("ADODB.Recordset")          ' Create a recordset2
    Set recordset3 = Server.CreateObject("ADODB.Recordset")          ' Create a recordset3
    recordset.CursorType = 3  ' adOpenStatic
    recordset2.CursorType = 3  ' adOpenStatic
    recordset3.CursorType = 3  ' adOpenStatic
    «storedSearch»
    ' A record named by its key is placed by the records beside it: only a
    ' record at a place needs the search counted, which reads every record.
    keloCount = -1
    If key = "" Then
         «count»
    End If
    keloSearch = query
    If key <> "" Then
    «keyQuery»
    keloRead recordset, «read1»
    Else
    «openRecord»
    End If
    keloFound = Not recordset.EOF
    ' A refused request gets the not-found view, never the record at its place.
    If keloBadRequest Then keloFound = False
  )X");
}

// The record found: its key, the records beside it, its values into the
// form's variables, or what the visitor typed when a refused update sent
// the form back.
void writeEditDetailAspFoundRecord(Printer& out, const RunContext& run, const EditDetailFacts& facts,
                                   const RowKey& rowKey,
                                   const std::function<std::string(const EditField&)>& shownForm) {
  const std::string storedKey = "recordset(\"" + out.inContexts(facts.uniqueKey, "vb") + "\")";
  out.print({{"retry", aspRetryCondition(out, run)},
             {"typedValues", [&] { writeAspTypedValues(out, facts); }},
             {"neighbours", [&] { writeAspNeighbours(out, facts.table, facts.uniqueKey, rowKey, "recordset", facts.database, facts.keyForm); }},
             {"count", [&] { writeAspSearchCount(out, "keloSearch", "keloTally"); }},
             {"cap", [&] { writeAspPlaceCap(out, PlaceCap::Always); }},
             {"rowLinkStart", [&] { if (!rowKey.empty()) out.line("keloRowLink = \"\""); }},
             {"rowLink", [&] { if (!rowKey.empty()) out.line("keloRowLink = keloRowArg(recordset)"); }},
             {"keyRead", aspCarriesHex(facts.keyForm)      ? std::string(R"(recordset("keloStoredKey"))")
                         : aspReadsKeyAsText(facts.keyForm, facts.database) ? std::string(R"(recordset("keloStoredKey") & "")")
                         : aspCarriesMoment(facts.keyForm) ? aspStoredKeyText(facts.keyForm, storedKey + ".Value")
                                                           : storedKey},
             {"fieldValues", [&] { writeAspRecordValues(out, run.options(), facts, shownForm); }},
             {"shownValues",
              [&] {
                writeAspLongValues(out, run, facts);
                writeAspShownValues(out, facts);
              }},
             {"carriedValues", [&] { writeAspCarriedShownValues(out, facts); }}},
            R"X(
    key = ""
    «rowLinkStart»
    keloHasPrevious = False
    keloHasNext = False
    keloPreviousArg = ""
    keloNextArg = ""
    If keloFound Then
    key = «keyRead»
    Session("«keySession»") = key
    «rowLink»
    «neighbours»
    If keloCount < 0 And Not keloWalked Then
         ' The records beside this one not found from its sort values (one
         ' longer than the server sorts on): its place in the search counted.
         Set keloTally = Server.CreateObject("ADODB.Recordset")
         «count»
         «cap»
         keloHasPrevious = itemNumber > 0
         keloHasNext = itemNumber < keloCount - 1
    End If
    «fieldValues»
    ' Sent back from a refusal, the form keeps the values it was opened on
    ' (nothing new is kept for it).
    If «retry» And Request.Form("«shownParam»").Count = 1 Then keloKeptFrom Request.Form("«shownParam»") & ""
    keloShown = keloShownOf(recordset)
    «shownValues»
    End If
    If keloFound And «retry» Then
         «typedValues»
         ' Sent back from a refusal: the form still carries the record it was opened on.
         If Request.Form("«shownParam»").Count = 1 Then keloShown = Request.Form("«shownParam»")
         «carriedValues»
    End If
  )X");
}

}  // namespace

// The page in the order it runs: the opening, the record read, then the
// functions the form calls.
void writeEditDetailAspScript(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  const RowKey rowKey = rowKeyOf(run);
  // On MySQL a date and time, and on an Access file a Date/Time, shows in
  // the project's date format with its time after the date, as the update
  // stores it back; any other value as stored (no form).
  const std::function<std::string(const EditField&)> shownForm = [&](const EditField& f) {
    return aspShownDateForm(run, facts.database, f.generator());
  };
  const bool dateTimes = std::any_of(facts.fields.begin(), facts.fields.end(), [&](const EditField& f) {
    return !shownForm(f).empty() || aspShowsThroughDateInclude(run.options(), f.facts());
  });
  writeEditDetailAspOpening(out, run, facts, rowKey, dateTimes);
  writeEditDetailAspRecordRead(out, run, facts, rowKey);
  writeEditDetailAspFoundRecord(out, run, facts, rowKey, shownForm);
  out.print({{"countQueryFunction",
              [&] {
                writeAspStoredReadFunction(out, run, RichTextRead::Fingerprinted);
              }},
             {"fingerprintFunctions",
              [&] {
                writeAspRecordFingerprintFunctions(out, run, fingerprintColumns(run, facts.generators));
              }},
             {"rowKeyFunctions",
              [&] { writeAspRowKeyFunctions(out, rowKey, run.options()); }}},
            R"X(

    «countQueryFunction»
    «fingerprintFunctions»
    «rowKeyFunctions»
    %>)X");
}

}  // namespace kelo
