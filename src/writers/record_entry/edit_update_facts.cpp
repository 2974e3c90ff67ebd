#include "writers/record_entry/edit_update_facts.h"

#include "generate/login_keys.h"
#include "generate/run_context.h"
#include "model/project_model.h"
#include "writers/common/field_tests.h"

namespace kelo {
namespace {

PageVariableNames pageNames(const RunContext& run) {
  const std::string sessionPage = returnPageKey(run.options());
  return pageVariables(run.dialect(),
                       {"itemNumber", "key", "whereclause", "fullOrderBy", "total_results", "updatefield", "keloIfr",
                        "redirect", "SSS_page", sessionPage, "Host", "User", "Password", "DBName", "Link",
                        "keloValid", "date_input", "year", "month", "day", "udfield", "newudfield", "updatefields",
                        "keloKeySql", "keloNewKey", "Query", "keloFound", "keloCount", "Row", "Result", "Recordset",
                        "newCount", "total_changed", "keloColumns", "keloFacts", "keloFact", "keloWhy", "keloNamed"},
                       {"connect", "query", "recordset", "key", "itemNumber", "updatefield", "allRecords",
                        "SSS_query", "newTotal", "total_changed", "keloIfr", "keloDigits", "keloNumber", "keloValid",
                        "keloKeySql", "keloNewKey", "keloFound", "updErr", "updDesc", "keloControl",
                        "keloRefused", "keloNative", "keloColumns", "keloUnfit", "keloBlank"});
}

}  // namespace

EditUpdateFacts editUpdateFacts(const RunContext& run) {
  const auto& model = run.project();
  EditUpdateFacts facts;
  PageVariableNames names = pageNames(run);
  facts.record = recordFacts(run, names);
  facts.guard = run.options().login.toModify;
  facts.keyEditable = isDetailField(model, facts.record.uniqueKey) && !facts.record.autoNumber;
  facts.detailPage = run.options().pages.detail;
  return facts;
}

}  // namespace kelo
