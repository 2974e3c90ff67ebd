// The ASP server script of the detail page. Its changed lines are listed in
// tests/writers/detail/expected/CHANGES.md.

#include <algorithm>
#include <set>

#include "generate/clean_include.h"
#include "generate/login_keys.h"
#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/detail/detail_parts.h"
#include "writers/common/asp_neighbours.h"
#include "writers/common/asp_sql_text.h"
#include "writers/common/asp_record_position.h"
#include "writers/common/default_search.h"
#include "writers/fields/access_dates.h"
#include "writers/common/iframe_flag.h"
#include "writers/common/item_number.h"
#include "writers/common/row_key.h"
#include "writers/common/search_place.h"
#include "generate/asp_page_close.h"
#include "writers/common/asp_stored_read.h"
#include "writers/common/value_patterns.h"
#include "writers/common/page_guard.h"
#include "writers/common/stored_key.h"
#include "generate/vbscript_names.h"
#include "writers/fields/field_generator_table.h"
#include "writers/fields/shown_dates.h"
#include "writers/common/request_source.h"

namespace kelo {
namespace {

void writeRedirectToResults(Printer& out) {
  writeAspClose(out, kAspDetailRecordsets);
  out.print(R"(
    Response.Redirect backToSearch
    Response.End
  )");
}

// The values of the shown record, read from one of the two recordsets.
void writeValueLines(Printer& out, const RunContext& run, const DetailFacts& facts, const std::string& recordset) {
  const auto read = [&](const std::string& variable, const DbName& column) {
    out.print({{"variable", variable}, {"recordset", recordset}, {"column", OutsideText{column}}},
              R"(«variable» = «recordset»("«column:vb»"))");
  };
  for (const auto& field : facts.fields) {
    // A note of the bytes' kind and size stands for them.
    const std::string stored =
        out.filled({{"recordset", recordset}, {"column", OutsideText{field.name()}}}, R"(«recordset»("«column:vb»"))");
    const std::string note = field.generator().aspNoteInPlace(stored, facts.names.expression(field.name()));
    if (!note.empty()) {
      out.line(note);
      continue;
    }
    // A MySQL check box as yes or no, as the PHP page shows it.
    if (field.facts().checkBoxIn(true) == CheckBoxRule::Listed && run.options().sqlDialect() == Database::MySql) {
      out.print({{"variable", facts.names.expression(field.name())}, {"stored", stored}}, "«variable» = keloYesNo(«stored»)");
      continue;
    }
    // A date in the project's format, a number as the database writes it,
    // not in the server's locale.
    out.print({{"variable", facts.names.expression(field.name())}, {"shown", aspShownValue(run.options(), field.facts(), stored)}},
              "«variable» = «shown»");
  }
  for (const auto& local : facts.relationLocals) read(facts.names.expression(local), local);
  const StoredKey storedKey = storedKeyOf(run.options());
  const KeyForm keyForm = storedKey.form;
  if (aspCarriesHex(keyForm)) {
    out.print({{"recordset", recordset}}, R"(key = «recordset»("keloStoredKey"))");
  } else if (storedKey.aspText) {
    // The date as MySQL spells it, its fraction of a second too.
    out.print({{"recordset", recordset}}, R"(key = «recordset»("keloStoredKey") & "")");
  } else if (aspCarriesMoment(keyForm)) {
    // The links carry the key as the database knows it.
    out.print({{"stored", aspStoredKeyText(keyForm, recordset + "(\"" + out.inContexts(run.options().table.uniqueKey, "vb") + "\").Value")}},
              "key = «stored»");
  } else {
    read("key", run.options().table.uniqueKey);
  }
  if (!facts.pictureField.empty()) read(pictureVariable(facts), facts.pictureField);
}

void writeKeyQuery(Printer& out, const RunContext& run, const std::string& rest) {
  const RunOptions& options = run.options();
  const auto scope = out.withVars({{"rest", rest}});
  const KeyForm keyForm = storedKeyOf(options).form;
  if (aspCarriesMoment(keyForm)) {
    // A date key of the one form the links carry; any other names no record.
    out.print({{"redirect", [&] { writeRedirectToResults(out); }},
               {"keyPattern", valuePattern(ValueForm::DateOrDateTime)},
               {"mark", options.sqlDialect() == Database::Access ? "#" : "'"}},
              R"X(
      keloDigits.Pattern = "«keyPattern»"
      If Not keloDigits.Test(key) Then
           «redirect»
      End If
      query1 = "Select * from «table:sqlid,vb» WHERE «uniqueKey:sqlid,vb» = «mark»" & key & "«mark»"«rest»
    )X");
  } else if (options.table.keyNumeric || aspCarriesHex(keyForm)) {
    out.print({{"redirect", [&] { writeRedirectToResults(out); }},
               {"keyPattern", aspNumberKeyPattern(keyForm)},
               {"keySql", aspCheckedKeySql(keyForm, "key")}},
              R"X(
      keloDigits.Pattern = "«keyPattern»"
      If Not keloDigits.Test(key) Then
           «redirect»
      End If
      query1 = "Select * from «table:sqlid,vb» WHERE «uniqueKey:sqlid,vb» = " & «keySql»«rest»
    )X");
  } else {
    out.print({{"key", aspSqlText("key", options.sqlDialect())}},
              R"(query1 = "Select * from «table:sqlid,vb» WHERE «uniqueKey:sqlid,vb» = '" & «key» & "'"«rest»)");
  }
}

// Each look-up field's text: the display field of the linked row, read
// with the stored value (taken only when it is a number for a numeric
// field, else with its quotes doubled); the stored value when no row is
// linked. Read before the currency formatting changes the value.
void writeLookups(Printer& out, const RunContext& run, const DetailFacts& facts) {
  if (facts.lookups.empty()) return;
  const Database database = run.options().sqlDialect();
  out.print(R"X(
    Set keloLookup = Server.CreateObject("ADODB.Recordset")
  )X");
  for (std::size_t i = 0; i < facts.lookups.size(); ++i) {
    const DetailLookup& lookup = facts.lookups[i];
    const std::string value = facts.names.expression(lookup.name());
    const auto scope = out.withVars({{"lookupText", lookupVariable(run, i)}, {"value", value}});
    out.line("«lookupText» = «value»");
    const AspDetailLookup linked{.value = value,
                                 .columns = {.display = lookup.entry().displayField,
                                             .linked = lookup.entry().linkedTable,
                                             .linkedKey = lookup.entry().valueField}};
    lookup.generator().writeAspDetailLookup(out, database, linked, [&] {
      out.print(R"(
        If Not keloLookup.EOF Then
             If Not IsNull(keloLookup(0)) Then
                  «lookupText» = keloLookup(0)
             End If
        End If
        keloLookup.Close
      )");
    });
  }
}

void writeCurrencies(Printer& out, const DetailFacts& facts) {
  for (const auto& currency : facts.currencyFields) {
    out.print({{"cur", facts.names.expression(currency)}}, R"(
      If «cur» <> "" Then
      «cur» = FormatCurrency(«cur», -1)
      End If
    )");
  }
}

// The picture's file name, left empty when the record has none.
void writePictureName(Printer& out, const DetailFacts& facts) {
  if (facts.pictureField.empty()) return;
  out.print({{"img", pictureVariable(facts)},
             {"withExt",
              [&] {
                if (facts.pictureExt.empty()) return;
                out.print({{"ext", OutsideText{facts.pictureExt}}}, R"(
                  Else
                       «img» = «img» & "«ext:vb»"
                )");
              }}},
            R"(
      If «img» & "" = "" Or «img» & "" = " " Then
           «img» = ""
      «withExt»
      End If
    )");
}

}  // namespace

namespace {

// The opening: the page's variables, the fields' among them, and the
// related frame's flag.
void writeAspDetailOpening(Printer& out, const RunContext& run, const DetailFacts& facts,
                           VbDeclarations& declarations) {
  const bool mysqlDates = std::any_of(facts.fields.begin(), facts.fields.end(), [&](const DetailField& field) {
    return aspShowsThroughDateInclude(run.options(), field.facts());
  });
  out.print({{"pageOpen", [&] { writeAspPageOpen(out, {.mysqlDates = mysqlDates || aspAccessDates(run.options())}); }},
             {"fieldDims",
              [&] {
                for (const auto& field : facts.fields) declarations.dim(facts.names.expression(field.name()));
                for (const auto& local : facts.relationLocals) declarations.dim(facts.names.expression(local));
                if (!facts.lookups.empty()) declarations.dim("keloLookup");
                if (run.options().sqlDialect() == Database::MySql && std::ranges::any_of(facts.lookups, [](const DetailLookup& l) {
                      return l.entry().displayField != l.entry().valueField;
                    }))
                  declarations.dim("keloLookupText");
                for (std::size_t i = 0; i < facts.lookups.size(); ++i) declarations.dim(lookupVariable(run, i));
                // The rest of a key of several columns, after the page's
                // directive and Option Explicit like every other name.
                if (!rowKeyOf(run).empty()) declarations.dim("keloRowLink");
              }},
             {"iframeFlag", [&] { writeIframeFlag(out, run.dialect()); }}},
            R"X(
    «pageOpen»
    Dim connect, query, query1, recordset, recordset1, key, itemNumber, edit
    Dim pageNumber, backToSearch, fullOrderBy, keloIfr
    Dim previousurl, nexturl, longPages, intPages
    Dim keloDigits, keloCount, keloSearch, keloRecord
    Dim keloHasPrevious, keloHasNext, keloPreviousArg, keloNextArg
    Dim keloBefore, keloQuery, keloCommand, keloNeighbours, keloArg
    Dim keloOrderTerms, keloCounted, keloWalked
    «fieldDims»

    «iframeFlag»

  )X");
}

// What the request asks for: an edit's return, the place in the search
// and the record's key, and the results page that holds the place.
void writeAspDetailRequest(Printer& out, const DetailFacts& facts, VbDeclarations& declarations) {
  out.print({{"pictureDim",
              [&] {
                if (!facts.pictureField.empty()) declarations.dim(pictureVariable(facts));
              }},
             {"itemNumberCheck", [&] { writeAspItemNumber(out, "0"); }},
             {"pageNumber", [&] { writeAspResultsPageNumber(out, facts.perPage); }},
             {"query", requestCollection(Script::Asp, RequestSource::Query)},
             {"from", requestCollection(Script::Asp, recordRequestSource(RecordPage::Detail))}},
            R"X(
    edit = «query»("«editParam»")
    fullOrderBy = Session("«fullOrderBySession»")
    «pictureDim»
    itemNumber = «from»("«itemNumberParam»")
    key = «from»("«keyParam»")
    «itemNumberCheck»
    «pageNumber»
    backToSearch = "«pageBaseName»_search_results.asp?«pageNumberParam»=" + CStr(pageNumber)
  )X");
}

// After the connection: the guard reads the visitor's level over it.
void writeAspDetailGuard(Printer& out, const RunContext& run) {
  const std::optional<PageGuard> page = pageGuardOf(run, GuardedPage::Detail);
  if (!page) return;
  LoginGuard guard;
  guard.threshold = page->threshold;
  guard.returnPage = guardReturnPage(run, *page);
  guard.sessionKey = returnPageKey(run.options());
  run.dialect().writeLoginGuard(out, guard);
}

// The connection, the guard over it, and the search counted.
void writeAspDetailSearch(Printer& out, const RunContext& run, const DetailFacts& facts) {
  const RunOptions& options = run.options();
  out.print({{"cleaner", [&] { writeAspCleanInclude(out, run); }},
             {"guard", [&] { writeAspDetailGuard(out, run); }},
             {"storedSearch",
              [&] {
                writeAspStoredSearch(out, options.table.name, facts.search.where,
                                     vbOrderTerms(defaultSearch(options, "sqlid,vb").terms));
              }},
             {"count", [&] { writeAspSearchCount(out, "query"); }},
             {"cap", [&] { writeAspPlaceCap(out, PlaceCap::Always); }},
             {"toResults", [&] { writeRedirectToResults(out); }}},
            R"X(
    %>
    <!--#include file="«pageBaseName»_connect.asp" -->
    «cleaner»
    <%
    «guard»
    If keloBadRequest Then  ' a refused request: back to the results, as for a record not there
         «toResults»
    End If
    Set recordset = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
    recordset.CursorType = 3  ' adOpenStatic
    «storedSearch»
    ' A record named by its key is placed by the records beside it: only a
    ' record at a place needs the search counted, which reads every record.
    keloCount = -1
    If edit <> "1" And key = "" Then
         «count»
         «cap»
    End If
    keloSearch = query
  )X");
}

// The record: by the key a link names (PREVIOUS, NEXT, the results, an
// edit's return), read alone; else, for a link that names only a place, at
// that place in the search. The place a link names is the one shown.
void writeAspDetailRecord(Printer& out, const RunContext& run, const DetailFacts& facts, const RowKey& rowKey) {
  const StoredKey key = storedKeyOf(run.options());
  // Bytes of the key read as the links carry them.
  const auto read = [&](const std::string& query) { return aspStoredRead(run, aspStoredKeysQuery(out, key, rowKey, query), RichTextRead::Capped); };
  out.print({{"keyQuery", [&] { writeKeyQuery(out, run, rowKey.empty() ? "" : " & keloRowSql()"); }},
             {"namedLink", [&] { if (!rowKey.empty()) out.line("keloRowLink = keloRowArg(recordset1)"); }},
             {"placedLink", [&] { if (!rowKey.empty()) out.line("keloRowLink = keloRowArg(recordset)"); }},
             {"redirect", [&] { writeRedirectToResults(out); }},
             {"missing", [&] { writeMissingRecordPage(out, run); }},
             {"close", [&] { writeAspClose(out, kAspDetailRecordsets); }},
             {"openRecord", [&] { writeAspOpenRecordAt(out, run.options().sqlDialect(), read("query")); }},
             {"read1", read("query1")},
             {"namedValues", [&] { writeValueLines(out, run, facts, "recordset1"); }},
             {"placedValues", [&] { writeValueLines(out, run, facts, "recordset"); }}},
            R"X(
    Set recordset1 = Server.CreateObject("ADODB.Recordset")          ' Create a recordset
    recordset1.CursorType = 3  ' adOpenStatic
    If edit = "1" Or key <> "" Then
    «keyQuery»
    keloRead recordset1, «read1»
    If recordset1.EOF And key <> "" Then
    %>
    «missing»
    <%
         «close»
         Response.End
    ElseIf recordset1.EOF Then
         «redirect»
    End If
    «namedValues»
    «namedLink»
    Set keloRecord = recordset1
    Else
    «openRecord»
    If recordset.EOF Then
         «redirect»
    End If
    «placedValues»
    «placedLink»
    Set keloRecord = recordset
    End If
  )X");
}

// The records beside this one, the values shown beside its own, and the
// page's functions.
void writeAspDetailClosing(Printer& out, const RunContext& run, const DetailFacts& facts, const RowKey& rowKey) {
  const RunOptions& options = run.options();
  const KeyForm keyForm = storedKeyOf(options).form;
  out.print({{"neighbours", [&] { writeAspNeighbours(out, options.table.name, options.table.uniqueKey, rowKey, "keloRecord", options.sqlDialect(), keyForm); }},
             {"lookups", [&] { writeLookups(out, run, facts); }},
             {"count", [&] { writeAspSearchCount(out, "keloSearch"); }},
             {"cap", [&] { writeAspPlaceCap(out, PlaceCap::Always); }},
             {"currencies", [&] { writeCurrencies(out, facts); }},
             {"pictureName", [&] { writePictureName(out, facts); }},
             {"countQuery", [&] {
                writeAspStoredReadFunction(out, run, RichTextRead::Capped);
              }},
             {"rowKeyFunctions",
              [&] { writeAspRowKeyFunctions(out, rowKey, options); }}},
            R"X(
    «neighbours»
    If keloCount < 0 And Not keloWalked Then
         ' The records beside this one not found from its sort values (one
         ' longer than the server sorts on): its place in the search counted.
         «count»
         «cap»
         keloHasPrevious = itemNumber > 0
         keloHasNext = itemNumber < keloCount - 1
    End If
    «lookups»
    «currencies»
    «pictureName»

    «countQuery»
    «rowKeyFunctions»
    %>
  )X");
}

}  // namespace

// The page in the order it runs; the table and key the phases share are
// set once for the page.
void writeDetailAspScript(Printer& out, const RunContext& run, const DetailFacts& facts) {
  const RunOptions& options = run.options();
  VbDeclarations declarations(out, {"connect", "query", "query1", "recordset", "recordset1", "key", "itemNumber",
                                    "edit", "pageNumber", "backToSearch", "fullOrderBy", "keloIfr", "previousurl",
                                    "keloOrderTerms", "keloCounted", "keloWalked", "nexturl", "longPages", "intPages", "keloDigits", "keloSqlNumber", "keloCount", "keloSearch", "keloRecord",
                                    "keloHasPrevious", "keloHasNext", "keloPreviousArg", "keloNextArg", "keloBefore",
                                    "keloQuery", "keloCommand", "keloNeighbours", "keloArg", "keloBadRequest",
                                    "keloParam"});
  const RowKey rowKey = rowKeyOf(run);
  const auto shared =
      out.withVars({{"table", options.table.name}, {"uniqueKey", options.table.uniqueKey}});
  writeAspDetailOpening(out, run, facts, declarations);
  writeAspDetailRequest(out, facts, declarations);
  writeAspDetailSearch(out, run, facts);
  writeAspDetailRecord(out, run, facts, rowKey);
  writeAspDetailClosing(out, run, facts, rowKey);
}

}  // namespace kelo
