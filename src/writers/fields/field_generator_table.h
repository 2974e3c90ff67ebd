#pragma once

// A page's field generators, one per field, built once from the page's own
// names (PageNames) after the page has made its own: every name a
// generator writes is the one the page's naming authority handed out, so
// a page and its fields' scripts cannot disagree on a variable.
//
// A FieldGenerator is the one way into a field's kind: before every call
// that prints, it installs the field's names the kind declares
// (FieldKindWriter::variables(), listed in field_kind_writer.h), the same
// for every call, so no kind reads a name some callers set and others do
// not.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generate/page_names.h"
#include "writers/fields/field_kind_writer.h"

namespace kelo {

class FieldGenerator {
 public:
  FieldGenerator(const FieldFacts& facts, const FieldNames& names);
  ~FieldGenerator();
  FieldGenerator(const FieldGenerator&) = delete;
  FieldGenerator& operator=(const FieldGenerator&) = delete;

  const FieldFacts& facts() const { return rules_->facts(); }
  // The kind's rules, which need none of the field's names.
  const FieldKindRules& rules() const { return *rules_; }
  const FieldNames& names() const { return names_; }
  // The variables installed before each call into the kind: those it
  // declares.
  const Printer::VarList& variables() const { return vars_; }

  // The kind's rules and FieldKindWriter's members, each printing one
  // under the field's names.
  void declareAsp(VbDeclarations& dims, const SearchRules& rules) const { kind_->declareAsp(dims, rules); }
  void writeAspRead(Printer& out, const SearchRules& rules) const {
    printing(out, &FieldKindWriter::writeAspRead, rules);
  }
  void writePhpRead(Printer& out, const SearchRules& rules, const PhpSource& from) const {
    printing(out, &FieldKindWriter::writePhpRead, rules, from);
  }
  void writeAspCondition(Printer& out, const SearchRules& rules) const {
    printing(out, &FieldKindWriter::writeAspCondition, rules);
  }
  void writePhpCondition(Printer& out, const PhpSource& from) const {
    printing(out, &FieldKindWriter::writePhpCondition, from);
  }
  void writeSearchInput(Printer& out, const Dialect& dialect, std::string_view datePattern) const {
    printing(out, &FieldKindWriter::writeSearchInput, dialect, datePattern);
  }
  std::vector<std::string> searchKeys(const Dialect& dialect) const { return kind_->searchKeys(dialect); }
  bool yesNoSearch(const Dialect& dialect) const { return rules_->yesNoSearch(dialect); }
  bool searchChecksNumber(const Dialect& dialect, const SearchRules& rules) const {
    return rules_->searchChecksNumber(dialect, rules);
  }
  bool searchChecksText(const Dialect& dialect, const SearchRules& rules) const {
    return rules_->searchChecksText(dialect, rules);
  }
  bool searchChecksFraction(const Dialect& dialect, const SearchRules& rules) const {
    return rules_->searchChecksFraction(dialect, rules);
  }
  AspRelatedValue aspRelatedValue(const SearchRules& rules) const { return rules_->aspRelatedValue(rules); }
  RelatedValue phpRelatedValue(const std::string& datePattern) const { return rules_->phpRelatedValue(datePattern); }
  bool aspChecksMoment() const { return rules_->aspChecksMoment(); }

  std::string inputHint(const std::string& dateFormat) const { return rules_->inputHint(dateFormat); }
  void writePhpResultSelect(Printer& out, const std::string& datePattern) const {
    printing(out, &FieldKindWriter::writePhpResultSelect, datePattern);
  }
  bool selectsBeyondStored() const { return rules_->selectsBeyondStored(); }
  void writeResultCell(Printer& out, const Dialect& dialect, ResultLayout layout, const ResultCell& cell) const {
    printing(out, &FieldKindWriter::writeResultCell, dialect, layout, cell);
  }
  std::string bytesKind() const { return rules_->bytesKind(); }
  std::string aspNoteInPlace(const std::string& source, const std::string& target) const {
    return rules_->aspNoteInPlace(source, target);
  }
  std::string aspDateTimeForm(const std::string& dateFormat) const { return rules_->aspDateTimeForm(dateFormat); }
  bool showsLineBreaks() const { return rules_->showsLineBreaks(); }
  void writeAspDetailLookup(Printer& out, Database database, const AspDetailLookup& lookup,
                            const Printer::Callback& found) const {
    printing(out, &FieldKindWriter::writeAspDetailLookup, database, lookup, found);
  }
  void writePhpDetailLookup(Printer& out, const LinkedColumns& lookup, const Printer::Callback& found) const {
    printing(out, &FieldKindWriter::writePhpDetailLookup, lookup, found);
  }

  FieldInput entryInput() const { return rules_->entryInput(); }
  bool formRow() const { return rules_->formRow(); }
  bool checksEntry() const { return rules_->checksEntry(); }
  bool relatable() const { return rules_->relatable(); }
  void writeAspLookupBranch(Printer& out, const AspLookupBranch& lookup, const Printer::Callback& found,
                            const Printer::Callback& missing) const {
    printing(out, &FieldKindWriter::writeAspLookupBranch, lookup, found, missing);
  }
  // The browser's check: it prints none of the field's names.
  void writeEntryCheck(Printer& out, const EntryCheck& check) const { rules_->writeEntryCheck(out, check); }

  bool entryCheckBox() const { return rules_->entryCheckBox(); }
  bool entryStored() const { return rules_->entryStored(); }
  bool keepsPostedValue(Database database) const { return rules_->keepsPostedValue(database); }
  SameValue sameValue() const { return rules_->sameValue(); }
  void writePhpEntryValue(Printer& out, const EntryRules& rules, const PhpEntryTarget& target) const {
    printing(out, &FieldKindWriter::writePhpEntryValue, rules, target);
  }
  void writeAspEntryValue(Printer& out, const EntryRules& rules, const AspEntryTarget& target) const {
    printing(out, &FieldKindWriter::writeAspEntryValue, rules, target);
  }

 private:
  // A member of the kind that prints, called with the field's names
  // installed for as long as it prints.
  template <class... Params, class... Args>
  void printing(Printer& out, void (FieldKindWriter::*member)(Printer&, Params...) const, Args&&... args) const {
    const auto scope = out.withVars(vars_);
    (kind_.get()->*member)(out, std::forward<Args>(args)...);
  }

  const std::unique_ptr<const FieldKindRules> rules_;
  const FieldNames names_;
  const std::unique_ptr<const FieldKindWriter> kind_;
  const Printer::VarList vars_;
};

class FieldGeneratorTable {
 public:
  // An empty table: a page without fields.
  FieldGeneratorTable() = default;
  // One generator for each field, its names from the page's. A name given
  // twice throws (a writer's slip): one name has one set of facts, and a
  // page whose lists share a name says which list's facts it takes
  // (eachNameOnce).
  FieldGeneratorTable(PageNames& names, const std::vector<FieldFacts>& fields);
  FieldGeneratorTable(FieldGeneratorTable&&) noexcept = default;
  FieldGeneratorTable& operator=(FieldGeneratorTable&&) noexcept = default;

  void add(PageNames& names, const FieldFacts& field);

  // The field's generator; a field the page did not give throws (a
  // writer's slip).
  const FieldGenerator& operator[](const DbName& column) const;
  const FieldGenerator& operator[](const FieldFacts& field) const { return (*this)[field.name]; }

 private:
  // Each generator keeps its address for the table's life, moves of the
  // table included: the pages' field structs point at them (FieldRef).
  std::map<DbName, std::unique_ptr<const FieldGenerator>> generators_;
};

// The fields, each name once, in order, with the facts of its first
// place: the table for a page whose lists name a field twice (a column
// both searched and shown, a field listed twice).
std::vector<FieldFacts> eachNameOnce(const std::vector<FieldFacts>& fields);

}  // namespace kelo
