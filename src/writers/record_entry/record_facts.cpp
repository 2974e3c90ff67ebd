#include "writers/record_entry/record_facts.h"

#include "generate/run_context.h"
#include "model/lookups.h"
#include "model/project_model.h"
#include "writers/common/field_facts.h"
#include "writers/record_entry/form_field.h"

namespace kelo {
namespace {

ValueKind kindOf(const FieldFacts& f, bool mysql) {
  // The forms' own order: a field of the MySQL memo list gets a text area
  // even when it is in the check-box list too.
  if (f.inMysqlMemoList()) return ValueKind::Text;
  if (formCheckBox(f) != CheckBoxRule::None || f.checkboxTicked) return ValueKind::CheckBox;
  if (f.isNumeric()) return ValueKind::Number;
  if (f.isDate()) return mysql ? ValueKind::MysqlDate : ValueKind::Text;
  if (f.isText() || f.isMemo()) return ValueKind::Text;
  return ValueKind::Other;
}

}  // namespace

PageVariableNames pageVariables(const Dialect& dialect, std::initializer_list<std::string_view> php,
                                std::initializer_list<std::string_view> asp) {
  if (dialect.php()) return PageVariableNames(ScriptLanguage::Php, php);
  return PageVariableNames(ScriptLanguage::VbScript, asp);
}

RecordFacts recordFacts(const RunContext& run, PageVariableNames& names) {
  const auto& model = run.project();
  const RunOptions& options = run.options();
  RecordFacts facts;
  static_cast<RecordTable&>(facts) = recordTable(options);
  facts.dateFormat = options.dateFormat;
  const bool asp = !options.php();
  for (const auto& f : fieldFactsOf(model, FieldList::Chosen)) {
    RecordField field;
    field.name = f.name;
    field.kind = kindOf(f, facts.mysql);
    const std::string nullability = entryNullability(model, options, f.name);
    field.nullable = nullability != "Required" && field.kind != ValueKind::CheckBox;
    field.defaulted = field.nullable && nullability == "Defaulted";
    field.autoKey = isAutoKey(options, f.name);
    const bool valued = field.kind == ValueKind::Number || field.kind == ValueKind::Text ||
                        field.kind == ValueKind::MysqlDate;
    field.required = valued && !field.autoKey && (!field.nullable || f.name == facts.uniqueKey);
    field.label = f.label.empty() || f.label == "unknown" ? f.name : f.label;
    field.var = names.field(f.name);
    facts.fields.push_back(std::move(field));
  }
  // ASP keeps a posted date in a variable of its own.
  if (asp) {
    for (auto& field : facts.fields)
      if (field.kind == ValueKind::MysqlDate && !field.autoKey) field.postedVar = names.extra(field.var + "old");
  }
  return facts;
}

}  // namespace kelo
