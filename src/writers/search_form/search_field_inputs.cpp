// The input controls of one search field.

#include "generate/run_context.h"
#include "writers/common/date_order.h"
#include "writers/fields/field_generator_table.h"
#include "writers/search_form/search_form_parts.h"

namespace kelo {

void writeSearchFieldInputs(Printer& out, const RunContext& run, const FieldGenerator& field) {
  field.writeSearchInput(out, run.dialect(), mysqlDatePattern(run.options().dateFormat));
}

}  // namespace kelo
