#include "writers/common/stored_columns.h"

#include "generate/printer.h"
#include "generate/run_options.h"
#include "writers/common/field_facts.h"

namespace kelo {

std::string phpStoredColumns(const Printer& out, const RunOptions& options, bool showsRichText) {
  const auto& columns = options.fieldLists.columns;
  if (!showsRichText || columns.empty()) return "*";
  // Qualified, as the search's own conditions and order may join tables.
  const std::string table = out.inContexts(options.table.name, "sqlid,phpq");
  std::vector<DbName> names;
  for (const Column& column : columns) names.push_back(column.name);
  std::string text;
  for (const FieldFacts& column : fieldFactsOf(options, names)) {
    const std::string name = out.inContexts(column.name, "sqlid,phpq");
    if (!text.empty()) text += ", ";
    text += column.richText
                ? "LEFT(" + table + "." + name + ", \" . (KELO_CLEAN_MOST + 1) . \") AS " + name
                : table + "." + name;
  }
  return text;
}

}  // namespace kelo
