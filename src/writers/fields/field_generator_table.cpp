#include "writers/fields/field_generator_table.h"

#include <stdexcept>

#include "writers/fields/field_kinds.h"

namespace kelo {
namespace {

// Every name of the field, for every kind alike. The posted names are the
// program's own, plain ASCII (PageNames::posted).
Printer::VarList fieldVariables(const FieldFacts& facts, const FieldNames& names) {
  return {{"col", OutsideText{facts.name}},     {"var", names.variable},
          {"var2", names.upper},                {"varOld", names.typedCopy},
          {"var2Old", names.upperTypedCopy},    {"key", names.posted},
          {"key2", names.postedUpper}};
}

// No names: a kind asked a question of its facts alone.
const FieldNames kNoNames{};

std::unique_ptr<FieldKindWriter> namelessKind(const FieldFacts& facts) { return fieldKindWriter(facts, kNoNames); }

}  // namespace

FieldInput entryInputOf(const FieldFacts& facts, bool htmlArea) { return namelessKind(facts)->entryInput(htmlArea); }

bool entryStoredOf(const FieldFacts& facts) { return namelessKind(facts)->entryStored(); }

bool formRowOf(const FieldFacts& facts) { return namelessKind(facts)->formRow(); }

std::string inputHintOf(const FieldFacts& facts, const std::string& dateFormat) {
  return namelessKind(facts)->inputHint(dateFormat);
}

void writeEntryCheckOf(Printer& out, const FieldFacts& facts, bool required) {
  namelessKind(facts)->writeEntryCheck(out, required);
}

FieldGenerator::FieldGenerator(const FieldFacts& facts, const FieldNames& names)
    : facts_(facts), names_(names), vars_(fieldVariables(facts_, names_)), kind_(fieldKindWriter(facts_, names_)) {}

FieldGenerator::~FieldGenerator() = default;

void FieldGenerator::writeAspRead(Printer& out, const SearchRules& rules) const {
  const auto scope = frame(out);
  kind_->writeAspRead(out, rules);
}

void FieldGenerator::writePhpRead(Printer& out, const SearchRules& rules, const PhpSource& from) const {
  const auto scope = frame(out);
  kind_->writePhpRead(out, rules, from);
}

void FieldGenerator::writeAspCondition(Printer& out, const SearchRules& rules) const {
  const auto scope = frame(out);
  kind_->writeAspCondition(out, rules);
}

void FieldGenerator::writePhpCondition(Printer& out, const PhpSource& from) const {
  const auto scope = frame(out);
  kind_->writePhpCondition(out, from);
}

void FieldGenerator::writeSearchInput(Printer& out, const Dialect& dialect) const {
  const auto scope = frame(out);
  kind_->writeSearchInput(out, dialect);
}

void FieldGenerator::writePhpResultSelect(Printer& out, const std::string& datePattern) const {
  const auto scope = frame(out);
  kind_->writePhpResultSelect(out, datePattern);
}

void FieldGenerator::writeResultCell(Printer& out, const Dialect& dialect, ResultLayout layout) const {
  const auto scope = frame(out);
  kind_->writeResultCell(out, dialect, layout);
}

void FieldGenerator::writeEntryCheck(Printer& out, bool required) const {
  const auto scope = frame(out);
  kind_->writeEntryCheck(out, required);
}

void FieldGenerator::writeAspLookupBranch(Printer& out, const Printer::Callback& found,
                                          const Printer::Callback& missing) const {
  const auto scope = frame(out);
  kind_->writeAspLookupBranch(out, found, missing);
}

void FieldGenerator::writePhpEntryValue(Printer& out, const EntryRules& rules) const {
  const auto scope = frame(out);
  kind_->writePhpEntryValue(out, rules);
}

void FieldGenerator::writeAspEntryValue(Printer& out, const EntryRules& rules) const {
  const auto scope = frame(out);
  kind_->writeAspEntryValue(out, rules);
}

FieldGeneratorTable::FieldGeneratorTable(PageNames& names, const std::vector<FieldFacts>& fields) {
  for (const auto& field : fields) add(names, field);
}

void FieldGeneratorTable::add(PageNames& names, const FieldFacts& field) {
  if (generators_.count(field.name) != 0) return;
  generators_.emplace(field.name, std::make_unique<const FieldGenerator>(field, names.fieldNames(field.name)));
}

const FieldGenerator& FieldGeneratorTable::operator[](const DbName& column) const {
  const auto found = generators_.find(column);
  if (found == generators_.end()) throw std::logic_error("the page gave no field generator for one of its fields");
  return *found->second;
}

}  // namespace kelo
