#include "writers/record_entry/record_table.h"

#include "generate/run_options.h"
#include "writers/common/stored_key.h"
#include "writers/record_entry/form_field.h"

namespace kelo {

RecordTable recordTable(const RunOptions& options) {
  const TableOptions& t = options.table;
  return {t.name,          t.uniqueKey,          t.keyNumeric, storedKeyOf(options).form, t.autoNumberKey,
          options.sqlDialect(), stripsHashes(options)};
}

}  // namespace kelo
