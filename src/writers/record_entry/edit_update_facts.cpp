/*
 * Works out, once per page, what the edit-update page's scripts build on: the script names the
 * page keeps for itself in PHP and in ASP, and an EditUpdateFacts that bundles those names with
 * the record's facts, the login guard, the key rule and the update plan. editUpdateFacts runs in a
 * fixed order: names first, then the record facts read with the names' variables, then
 * keyEditable, and the plan last, because it is built from record and keyEditable.
 */
#include "writers/record_entry/edit_update_facts.h"

#include "generate/login_keys.h"
#include "generate/run_context.h"
#include "writers/common/row_key.h"
#include "writers/common/field_tests.h"

namespace kelo {

// PHP names are added over several calls, while the ASP names chain, since each aspDim or
// aspShared call returns the list it was called on.
PageScriptNames editUpdateScriptNames(const RunContext& run) {
  PageScriptNames names;
  names.php({"itemNumber", "key", "whereclause", "fullOrderBy", "keloOrderTerms", "total_results", "updatefield", "keloIfr",
             "redirect", "SSS_page", "Host", "User", "Password", "DBName", "Link", "keloValid", "date_input",
             "year", "month", "day", "udfield", "newudfield", "updatefields", "keloKeySql", "keloNewKey", "Query",
             "keloFound", "keloCount", "Row", "Result", "Recordset", "newCount", "total_changed", "keloColumns",
             "keloFacts", "keloFact", "keloWhy", "keloShown", "keloSaved", "keloChanged", "keloBoth", "keloNow",
             "keloStored", "keloClock", "keloDay", "keloNothing", "keloSame", "keloReread", "keloUpdate", "keloRowSet", "keloBefore", "keloAfter",
             "keloWasStored", "keloMissing", "keloWasName", "keloHeld", "keloOffered"});
  names.php({"keloAsStored", "keloNowShown", "keloMoved", "keloMovesRead", "keloMoveRow", "keloHow", "keloAlikeNow"});
  // The return page's key comes from the run's options, so this one name can differ from run to
  // run.
  names.php({returnPageKey(run.options())});
  names.php(kPhpRecordPieceNames);
  // The refusals' own: the database's refusal read, the rich text as typed.
  names.php({"keloError", "keloLabels", "keloParent", "keloAt", "keloList", "keloTaken", "keloIndexes", "keloIndex",
             "keloEnd", "keloTyped"});
  // ASP names fall into two kinds, those declared with aspDim and those passed to aspShared.
  names.aspDim({"connect", "query", "recordset", "key", "itemNumber", "updatefield"})
      .aspDim({"allRecords", "SSS_query", "newTotal", "total_changed", "keloIfr"})
      .aspDim({"keloDigits", "keloControl", "keloValid", "keloKeySql", "keloNewKey", "keloFound",
               "updErr", "updDesc"})
      .aspDim({"keloRefused", "keloNative", "keloColumns", "keloChanged", "keloBoth", "keloSame"})
      .aspDim({"keloError", "keloTaken", "keloCount", "keloIndexes", "keloLabel", "keloParent"})
      .aspDim({"keloChoices", "keloLists", "keloTyped", "keloCostly"})
      .aspDim({"keloRowSet", "keloBefore", "keloAfter", "keloRowLink"})
      .aspDim({"keloWasStored", "keloMissing", "keloWasName", "keloLookErr", "keloLookDesc"})
      .aspDim({"keloAsStored", "keloHeld", "keloOffered"})
      .aspDim({"keloErr", "keloErrText", "keloState", "keloWhenAt", "keloWhenDay", "keloReferAt"})
      .aspShared({"adOpenDynamic", "adLockOptimistic", "keloUnchanged", "keloLines", "keloAlike", "keloNumberForm",
                  "keloSavedRowSql"})
      .aspShared({"keloPostedAsStored"})
      .aspShared(kAspRecordPieceNames);
  return names;
}

EditUpdateFacts editUpdateFacts(const RunContext& run) {
  EditUpdateFacts facts;
  facts.names = editUpdateScriptNames(run);
  // Passing the dialect's page variables to recordFacts lets the fields' variables stay clear of
  // the page's own names.
  PageNames variables = facts.names.variables(run.dialect());
  facts.record = recordFacts(run, variables);
  facts.guard = run.options().login.toModify;
  // Editable only when the key is a detail field and not auto-numbered; an auto-numbered key shown
  // on the detail page still stays fixed.
  facts.keyEditable = isDetailField(run.options(), facts.record.uniqueKey) && !facts.record.autoNumber;
  facts.detailPage = run.options().pages.detail;
  facts.plan = updatePlan(facts.record, rowKeyOf(run), facts.keyEditable);
  return facts;
}

}  // namespace kelo
