#include "writers/fields/field_generator_table.h"

#include <set>
#include <stdexcept>

#include "writers/fields/field_kinds.h"

namespace kelo {

FieldGenerator::FieldGenerator(const FieldFacts& facts, const FieldNames& names)
    : rules_(fieldKindRules(facts)),
      names_(names),
      kind_(fieldKindWriter(*rules_, names_)),
      vars_(kind_->variables()) {}

FieldGenerator::~FieldGenerator() = default;

FieldGeneratorTable::FieldGeneratorTable(PageNames& names, const std::vector<FieldFacts>& fields) {
  for (const auto& field : fields) add(names, field);
}

void FieldGeneratorTable::add(PageNames& names, const FieldFacts& field) {
  if (generators_.count(field.name) != 0) throw std::logic_error("a page gave its field generator table one name twice");
  generators_.emplace(field.name, std::make_unique<const FieldGenerator>(field, names.fieldNames(field.name)));
}

const FieldGenerator& FieldGeneratorTable::operator[](const DbName& column) const {
  const auto found = generators_.find(column);
  if (found == generators_.end()) throw std::logic_error("the page gave no field generator for one of its fields");
  return *found->second;
}

std::vector<FieldFacts> eachNameOnce(const std::vector<FieldFacts>& fields) {
  std::vector<FieldFacts> once;
  std::set<DbName> seen;
  for (const auto& field : fields)
    if (seen.insert(field.name).second) once.push_back(field);
  return once;
}

}  // namespace kelo
