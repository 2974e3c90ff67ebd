#include "writers/record_entry/record_scripts.h"

#include <string>

#include "generate/run_context.h"
#include "writers/common/item_number.h"
#include "writers/common/php_connect.h"
#include "writers/common/request_source.h"
#include "writers/record_entry/record_values.h"
#include "writers/common/text_checks.h"

namespace kelo {

void writePhpRecordConnect(Printer& out, const RunContext& run) {
  writePhpConnect(out, {run.pageBaseName() + "_connect.php", true, true});
}


void writePhpRecordRequest(Printer& out, bool updatePage) {
  const std::string collection =
      requestCollection(Script::Php, recordRequestSource(updatePage ? RecordPage::Update : RecordPage::EditForm));
  const auto from = out.withVars({{"from", collection}});
  const auto keyRead = [&] {
    if (updatePage) {
      out.print(R"(
        {
        $key = «from»['«keyParam»'];
        }
        )");
    } else {
      const auto indent = out.withIndent(5);
      out.print(R"($key = «from»['«keyParam»'];)");
    }
  };
  const auto storedSearch = [&] {
    const char* where = R"($whereclause = $HTTP_SESSION_VARS['«whereClauseSession»'];)";
    const char* order = R"($fullOrderBy = $HTTP_SESSION_VARS['«fullOrderBySession»'];)";
    out.line(updatePage ? where : order);
    out.line(updatePage ? order : where);
    // The order's terms, when they made the stored text.
    out.line(R"($keloOrderTerms = keloStoredOrder(isset($HTTP_SESSION_VARS['«orderTermsSession»']) ? $HTTP_SESSION_VARS['«orderTermsSession»'] : null, $fullOrderBy);)");
  };
  out.print({{"itemNumber", phpItemNumber(collection)},
             {"keyRead", keyRead},
             {"storedSearch", storedSearch}},
            R"(
    $itemNumber = «itemNumber»;
    $key = "";
    if (isset(«from»['«keyParam»']) && is_string(«from»['«keyParam»']))
    «keyRead»
    «storedSearch»
    $total_results = $HTTP_SESSION_VARS['«totalResultsSession»'];
    )");
}

void writeAspControlTest(Printer& out) {
  writeAspControlPattern(out);
}

}  // namespace kelo
