#include "writers/common/stored_columns.h"

#include "generate/printer.h"
#include "generate/run_options.h"
#include "writers/common/field_facts.h"

namespace kelo {

std::string phpStoredColumns(const Printer& out, const RunOptions& options, bool showsRichText) {
  const auto& columns = options.fieldLists.columns;
  if (columns.empty()) return "*";
  // Qualified, as the search's own conditions and order may join tables.
  const std::string table = out.inContexts(options.table.name, "sqlid,phpq");
  std::vector<DbName> names;
  for (const Column& column : columns) names.push_back(column.name);
  std::string text;
  for (const FieldFacts& column : fieldFactsOf(options, names)) {
    const std::string name = out.inContexts(column.name, "sqlid,phpq");
    if (!text.empty()) text += ", ";
    text += showsRichText && column.richText
                ? "LEFT(" + table + "." + name + ", \" . (KELO_CLEAN_MOST + 1) . \") AS " + name
                : table + "." + name;
  }
  return text;
}

std::string phpNamedColumns(const Printer& out, const DbName& table, const std::vector<DbName>& columns) {
  if (columns.empty()) return "*";
  const std::string qualifier = out.inContexts(table, "sqlid,phpq") + ".";
  std::string text;
  for (const DbName& name : columns) text += (text.empty() ? "" : ", ") + qualifier + out.inContexts(name, "sqlid,phpq");
  return text;
}

}  // namespace kelo
