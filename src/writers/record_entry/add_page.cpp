// The add action page: inserts the record the add form posts and shows the
// outcome.
//
// Why the guarded lines (script openers, checked request values, change
// tokens) read as they do: tests/writers/record_entry/expected/CHANGES.md.

#include "writers/record_entry/add_page.h"

#include "generate/clean_include.h"
#include "writers/common/asp_error_trap.h"
#include "generate/login_keys.h"
#include "generate/page_fragments.h"
#include "generate/page_frame.h"
#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/common/page_member.h"
#include "generate/vbscript_names.h"
#include "writers/record_entry/add_plan.h"
#include "writers/record_entry/entry_guard.h"
#include "generate/page_names.h"
#include "writers/fields/field_generator_table.h"
#include "writers/record_entry/column_facts.h"
#include "writers/scripts/include_files.h"
#include "writers/record_entry/record_refusals.h"
#include "writers/record_entry/record_scripts.h"
#include "writers/record_entry/record_values.h"
#include "writers/record_entry/refusal_texts.h"
#include "writers/common/own_text.h"
#include "generate/literals.h"

namespace kelo {

PageScriptNames addPageScriptNames(const RunContext& run) {
  PageScriptNames names;
  names.php({"fieldname", "insertfield", "date_input", "year", "month", "day", "fieldnamestr", "newfieldname",
             "fieldnames", "insertfieldstr", "newinsertfield", "insertfields", "Host", "User", "Password", "DBName",
             "Link", "query1", "query2", "Query", "Result", "redirect", "SSS_page", "keloValid", "keloColumns",
             "keloFacts", "keloFact", "keloWhy", "keloClock", "keloDay", "keloBefore", "keloHeld", "keloOffered"});
  names.php({returnPageKey(run.options())});
  names.php(kPhpRecordPieceNames);
  // The refusals' own: the database's refusal read, the rich text as typed.
  names.php({"keloError", "keloLabels", "keloParent", "keloAt", "keloList", "keloTaken", "keloIndexes", "keloIndex",
             "keloEnd", "keloTyped"});
  names.aspDim({"connect", "query1", "query2", "query", "recordset", "key", "fieldname", "insertfield"})
      .aspDim({"keloControl", "keloValid", "keloRefused", "keloNative", "keloColumns", "keloHeld", "keloOffered"})
      .aspDim({"keloError", "keloTaken", "keloCount", "keloIndexes", "keloLabel", "keloParent"})
      .aspDim({"keloChoices", "keloLists", "keloTyped", "keloCostly", "keloErr", "keloErrText", "keloState", "keloWhenAt", "keloWhenDay", "keloReferAt"})
      .aspShared({"adOpenDynamic", "adLockOptimistic", "keloBefore"})
      .aspShared(kAspRecordPieceNames);
  return names;
}

namespace {

// The posted values checked into the insert's column and value lists,
// after the guard and the connection.
void writePhpAddValues(Printer& out, const RunContext& run, const RecordFacts& r, const AddPlan& plan) {
  const auto guard = [&] { writeEntryGuard(out, run, GuardedPage::Add); };
  const auto fields = [&] {
    for (const auto& step : plan.entries) {
      if (step.step == AddStep::Refused) {
        out.print({{"reason", step.reason}}, R"(
          $keloValid = false;
          $keloRefused[] = '«reason:php»';)");
        continue;
      }
      const RecordField& field = *step.field;
      if (step.step == AddStep::Written) {
        out.print({{"column", field.name()}}, R"($fieldname = $fieldname . "«column:sqlid,phpq»,";)");
        writePhpFieldValue(out, r, field, "$insertfield", "");
        continue;
      }
      // Named only when it has a value.
      out.print({{"column", field.name()}, {"value", [&] { writePhpFieldValue(out, r, field, "$insertfield", ""); }}},
                R"(
        $keloBefore = $insertfield;
        «value»
        if ($insertfield !== $keloBefore)
             $fieldname = $fieldname . "«column:sqlid,phpq»,";)");
    }
  };
  out.print({{"guard", guard},
             {"connect", [&] { writePhpRecordConnect(out, run); }},
             {"tokenOk", phpChangeTokenMatches(out, run, "$HTTP_POST_VARS")},
             {"fields", fields},
             {"columnFacts", [&] { writePhpColumnFacts(out, r); }}},
            R"X(
    <?php

    session_start();
    «guard»
    «connect»
    // Nothing is added without the session's change token.
    $keloValid = «tokenOk»;
    // constants //
    $fieldname = "";
    $insertfield = "";

    $keloRefused = array();
    $keloTexts = array();
    «columnFacts»

    // update fields below: // 
    «fields»
    $fieldnamestr = $fieldname;

    $newfieldname = rtrim($fieldnamestr); 

    $fieldnames = substr($newfieldname,0,strlen($newfieldname)-1);   //  strip off ',' 
    $insertfieldstr = $insertfield;

    $newinsertfield = rtrim($insertfieldstr); 

    $insertfields = substr($newinsertfield,0,strlen($newinsertfield)-1); 
  )X");
}

// The page in the order it runs: the values checked, then the insert, or
// why the record was refused.
void writePhpScript(Printer& out, const RunContext& run, const RecordFacts& r, const AddPlan& plan,
                    const PageScriptNames&) {
  writePhpAddValues(out, run, r, plan);
  // Every column left to the database names none: MySQL takes "()".
  out.print({{"table", r.table},
             {"named", plan.emptyInsert == EmptyInsert::Refused ? " && $fieldnames != \"\"" : ""},
             {"refusals", [&] { writePhpRefusalReasons(out, run, r, "$Query != \"\""); }}},
            R"X(

    $Query = "";
    if ($keloValid«named»)
    {
    $query1 = "INSERT INTO «table:sqlid,phpq» (" . $fieldnames . ")";
    $query2 = " VALUES (" . $insertfields . ")";
    $Query = $query1 . $query2;
    }
    $Result = false;
    if ($Query != "")
         $Result = mysql_query($Query, $Link);
    if (!$Result)
    {
    «refusals»
    }
    ?>)X");
}

// The page's opening: its declarations, the posted key, the connection and
// the tests the values are read with.
void writeAspAddOpening(Printer& out, const RunContext& run, const RecordFacts& r, const AddPlan& plan,
                        const PageScriptNames& names) {
  const auto declarations = [&] {
    VbDeclarations dims = names.declarations(out);
    for (const auto& f : r.fields) {
      if (f.autoKey) continue;
      dims.dim(f.var());
      if (!f.postedVar().empty()) dims.dim(f.postedVar());
    }
    if (plan.anyWrittenIfGiven) out.print("Dim keloBefore");
  };
  const std::vector<std::string> checkBoxes = postedCheckBoxes(r);
  out.print({{"head",
              [&] {
                writeAspPageOpen(out, {.mysqlDates = r.database == Database::MySql, .adoConstants = true, .postedCheckBoxes = &checkBoxes});
              }},
             {"cleaner", [&] { writeAspCleanInclude(out, run); }},
             {"ownDims", [&] { names.writeAspDims(out); }},
             {"declarations", declarations},
             {"controlTest", [&] { writeAspControlTest(out); }}},
            R"X(
    «head»
    «ownDims»
    «declarations»
    %>
    <!--#include file="«pageBaseName»_connect.asp" -->
    «cleaner»
    <%
    «controlTest»
  )X");
}

// A post that gives no column: MySQL's insert of empty lists is the one
// built already; SQL Server's names DEFAULT VALUES; where none may be
// left out nothing is inserted, and the database that has no such insert
// says why in the visitor's words.
void writeAspEmptyInsert(Printer& out, const RecordFacts& r, const AddPlan& plan) {
  if (plan.emptyInsert == EmptyInsert::DefaultValues)
    out.print({{"table", r.table}}, R"(If fieldname = "" Then query = "INSERT INTO «table:sqlid,vb» DEFAULT VALUES")");
  if (plan.emptyInsert == EmptyInsert::Refused && plan.anyWrittenIfGiven)
    out.print({{"nothing", std::string(ownText(kNothingGivenReason))}},
              R"(If keloValid And fieldname = "" Then keloRefused = "«nothing»")");
}

// Each entry's value checked into the insert's lists, in the form's order:
// a refusal decided already, a column always written, or one named only
// when it has a value.
void writeAspAddValues(Printer& out, const RecordFacts& r, const AddPlan& plan) {
  for (const auto& step : plan.entries) {
    if (step.step == AddStep::Refused) {
      out.print({{"reason", step.reason}}, R"(
        keloValid = False
        keloRefused = keloRefused & "«reason:vb»" & vbCrLf)");
      continue;
    }
    const RecordField& field = *step.field;
    if (step.step == AddStep::Written) {
      out.print({{"column", field.name()}}, R"(fieldname = fieldname + "«column:sqlid,vb»,")");
      writeAspFieldValue(out, r, field, "insertfield", "");
      continue;
    }
    // Named only when it has a value.
    out.print({{"column", field.name()}, {"value", [&] { writeAspFieldValue(out, r, field, "insertfield", ""); }}},
              R"(
      keloBefore = insertfield
      «value»
      If insertfield <> keloBefore Then fieldname = fieldname + "«column:sqlid,vb»,")");
  }
}

// The page in the order it runs: the opening, the guard, the values
// checked into the insert's lists (none read before the log-in is), then
// the insert, or why the record was refused.
void writeAspScript(Printer& out, const RunContext& run, const RecordFacts& r, const AddPlan& plan,
                    const PageScriptNames& names) {
  // After the connection: the guard reads the visitor's level over it.
  const auto guard = [&] { writeEntryGuard(out, run, GuardedPage::Add); };
  const auto key = [&] {
    if (!r.autoNumber) out.print({{"key", PageNames::posted(r.uniqueKey)}}, R"(key = Request.Form("«key»"))");
  };
  writeAspAddOpening(out, run, r, plan, names);
  out.print({{"tokenOk", aspChangeTokenMatches(out, run)},
             {"fields", [&] { writeAspAddValues(out, r, plan); }},
             {"guard", guard},
             // After the guard: an anonymous visitor reads no column.
             {"columnFacts", [&] { writeAspColumnFacts(out, r); }},
             {"key", key},
             {"table", r.table},
             {"refusals", [&] { writeAspRefusalReasons(out, run, r, ""); }},
             {"insert", [&] { writeAspTrapped(out, "connect.execute query", kAspDatabaseTrap); }},
             {"emptyInsert", [&] { writeAspEmptyInsert(out, r, plan); }},
             {"named", plan.emptyInsert == EmptyInsert::Refused ? " And fieldname <> \"\"" : ""}},
            R"X(
    «guard»
    «columnFacts»
    «key»
    ' Nothing is added without the session's change token.
    keloValid = «tokenOk»
    fieldname = ""
    insertfield = ""
    keloRefused = ""
    keloNative = 0
    keloError = ""
    «fields»
    If Len(fieldname) > 0 Then
    fieldname = Left(fieldname, Len(fieldname) -1)  'strip off ','
    End If
    ' (A value refused names its column, yet gives no value.)
    If Len(insertfield) > 0 Then
    insertfield = Left(insertfield, Len(insertfield) -1)  'strip off ','
    End If
    query1 = "INSERT INTO «table:sqlid,vb» (" & fieldname & ")"
    query2 = "VALUES (" & insertfield & ")"
    query = query1 + query2
    «emptyInsert»
    keloErr = 0
    keloErrText = ""
    If keloValid«named» Then
         «insert»
    Else
         keloErr = vbObjectError + 513
         keloErrText = "The record was not added: the request is not valid."
    End If
    If keloErr <> 0 Then
    «refusals»
    End If
    %>)X");
}

void writeResult(Printer& out, const RunContext& run) {
  const Dialect d = run.dialect();
  const auto refusalView = [&] {
    if (d.php()) {
      // The reasons, and the form again with what the visitor typed.
      writePhpRefusalView(out, run, out.filled({{"base", OutsideText{run.pageBaseName()}}}, R"("«base:phpq»_add_form.php")"));
    } else {
      writeAspRefusalView(out, run, out.filled({{"base", OutsideText{run.pageBaseName()}}}, R"("«base:vb»_add_form.asp")"));
    }
  };
  // No error text of the database is shown: an empty line stands in its
  // place.
  out.print({{"header", [&] { writeBodyHeaderBlock(out, run, HeaderForm::Plain, AspHeaderSpacing::TrailingBlank); }},
             {"ifAdded", [&] { out.lines(d.ifBlock(d.pick("$Result", "keloErr = 0"))); }},
             {"else", [&] { out.lines(d.elseBlock()); }},
             {"refusalView", refusalView},
             {"next", run.options().pages.menu ? "_menu" : "_add_form"},
             {"endIf", [&] { out.lines(d.endIfBlock()); }},
             {"banner", [&] { writeGeneratedBanner(out, run); }}},
            R"(
    «header»
    «ifAdded»
    <p><div class='pagetext' align="center"><b>Record successfully added!</b></div>
    «else»

    <p><div class='pagetext' align='center'>ERROR:  Record was not successfully added!</div><p>
    «refusalView»
    <p><div align='center'><a class='links' href='«pageBaseName»«next»«pageExt»'>Continue</a></div>
    «endIf»
    «banner»)");
}

}  // namespace

void writeAddPage(RunContext& run) {
  const PageScriptNames names = addPageScriptNames(run);
  PageNames variables = names.variables(run.dialect());
  const RecordFacts facts = recordFacts(run, variables, EntryForm::Add);
  const AddPlan plan = addPlan(run, facts);
  PageMember member = resultPageMember(run, "_add", " Add", "Add Page already exists.  Do you wish to overwrite it.");
  member.cleansRichText = true;
  member.aspCloses = std::string(kAspColumnsRecordset);
  member.phpIncludes = {PhpInclude::ColumnChecks};
  member.aspIncludes = {AspInclude::ColumnChecks};
  member.preamble = [&](Printer& out) { run.dialect().pick(writePhpScript, writeAspScript)(out, run, facts, plan, names); };
  member.body = [&](Printer& out) { writeResult(out, run); };
  writePageFrame(run, member);
  writeIncludedFiles(run, member);
}

}  // namespace kelo
