#pragma once

// A field kind's printing half: one generator per field kind (text, memo,
// numeric, date, bytes, and the yes/no and unknown types, which have no
// rules of their own), chosen once per field by the page's
// FieldGeneratorTable and built with the kind's rules (field_kind_rules.h)
// and the field's names. Each kind's rules and printing live in its own
// file; the modifiers every kind shares (a yes/no field searched as
// Any/Yes/No, the range's upper bound, the check box, the currency cell,
// the look-up lists) are applied here before the kind's own. The scripts
// the kinds share sit in field_scripts.h, which no page includes.
//
// A kind is called only through its FieldGenerator
// (field_generator_table.h), which installs the names the kind declares
// (variables()) before every call: what the shared modifiers name, «col»
// (the column's name as outside text), «var» and «var2» (the variable and
// the range's upper bound's, as script expressions), «key» and «key2» (the
// names the form posts them under), and what a kind names besides (the
// date's «varOld», ASP's copy as typed). The kind reads no other name of
// the field. What a page fills in (a cell's value, a look-up's linked
// names, where an entry's value goes, a check's input) is a typed argument
// of the member (field_kind_inputs.h), which the member installs itself or
// hands to the templates that name it; «table» and the script's open and
// close marks are the page frame's.
//
// Search rules: a yes/no field finds every row for no value, the rows
// whose value is not 0 for "1", those whose value is 0 for "0", none for
// any other value. A number matches equal values; the form's typed text
// and memo criteria match anywhere, the visitor's % and _ taken literally;
// a drop-down's choice and the address's (a related-table frame's link)
// match exactly. A range's bound given alone is that bound.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generate/dialect.h"
#include "generate/page_names.h"
#include "generate/printer.h"
#include "writers/common/field_facts.h"
#include "writers/fields/entry_input.h"
#include "writers/fields/field_kind_inputs.h"
#include "writers/fields/field_kind_rules.h"
#include "writers/fields/field_rules.h"

namespace kelo {

class VbDeclarations;

class FieldKindWriter {
 public:
  virtual ~FieldKindWriter() = default;
  FieldKindWriter(const FieldKindWriter&) = delete;
  FieldKindWriter& operator=(const FieldKindWriter&) = delete;

  const FieldKindRules& rules() const { return rules_; }
  // The field's names the kind's templates and the shared modifiers'
  // name, which its generator installs before each call: «col», «var»,
  // «key», «var2», «key2»; a kind that names more declares them too.
  virtual Printer::VarList variables() const;

  // --- The search form and the results page's criteria.

  // ASP: the Dim of the criterion's variable and of the names a range
  // derives from it.
  void declareAsp(VbDeclarations& dims, const SearchRules& rules) const;
  // The criterion read from the request (ASP into «var»; PHP from one
  // source, escaped for SQL), refusing what the field cannot hold.
  void writeAspRead(Printer& out, const SearchRules& rules) const;
  void writePhpRead(Printer& out, const SearchRules& rules, const PhpSource& from) const;
  // The criterion's part of the WHERE clause, when one was given.
  void writeAspCondition(Printer& out, const SearchRules& rules) const;
  void writePhpCondition(Printer& out, const PhpSource& from) const;
  // The search form's control: an Any/Yes/No list, the first look-up list,
  // a lower and upper box for a range, else a text box; SQL names quoted
  // as the page's printer says.
  // datePattern: the project's date format as MySQL writes it.
  void writeSearchInput(Printer& out, const Dialect& dialect, std::string_view datePattern) const;
  // The request keys the search form sends: the posted name, and the upper
  // box's for a range.
  std::vector<std::string> searchKeys(const Dialect& dialect) const;

  // --- Results and detail cells.

  // PHP: what the query selects beyond the stored value (a date in the
  // visitor's order, datePattern; a note in place of bytes); the kind's
  // rules say whether it selects anything so (selectsBeyondStored).
  virtual void writePhpResultSelect(Printer& /*out*/, const std::string& /*datePattern*/) const {}
  // The value in a results row: a currency amount, a PHP check box's
  // yes/no word, or the value as it is.
  void writeResultCell(Printer& out, const Dialect& dialect, ResultLayout layout, const ResultCell& cell) const;
  // The detail page's look-up of the linked row's text (PHP reads the
  // stored value from $keloLookupKey): `found` once the statement has run,
  // when the stored value can name a row at all (a number for a number,
  // else not empty).
  void writeAspDetailLookup(Printer& out, Database database, const AspDetailLookup& lookup,
                            const Printer::Callback& found) const;
  void writePhpDetailLookup(Printer& out, const LinkedColumns& lookup, const Printer::Callback& found) const;

  // --- The add and edit forms.

  // ASP: the edit form's look-up of the record's value «var»: `found`
  // after query2 is set, else `missing`.
  void writeAspLookupBranch(Printer& out, const AspLookupBranch& lookup, const Printer::Callback& found,
                            const Printer::Callback& missing) const;

  // --- The add and update pages' SQL values.

  // The posted value read into «var» and its SQL value appended, with ",",
  // to the target's list after its prefix; what is refused goes through
  // rules.refuse, an empty value through rules.empty (which the page
  // writes).
  void writePhpEntryValue(Printer& out, const EntryRules& rules, const PhpEntryTarget& target) const;
  void writeAspEntryValue(Printer& out, const EntryRules& rules, const AspEntryTarget& target) const;
  // Which of the entry's ways a posted field takes (entry_values.cpp).
  enum class EntryRoute { Kind, Text, CheckBox };
  EntryRoute entryRoute() const;

 protected:
  FieldKindWriter(const FieldKindRules& rules, const FieldNames& names) : rules_(rules), names_(names) {}

  const FieldFacts& facts() const { return rules_.facts(); }
  // The field's names, the same the generator installed.
  const FieldNames& names() const { return names_; }

  // The kind's own printing, under the shared modifiers: its stored value
  // (NULL by default) appended to the target's list (its templates take
  // «list», «prefix» and PHP's «label» or ASP's «text» from the target), the
  // look-ups (their inputs in scope), the criterion's read and its
  // condition.
  virtual void writePhpKindEntry(Printer& out, const EntryRules& rules, const PhpEntryTarget& target) const;
  virtual void writeAspKindEntry(Printer& out, const EntryRules& rules, const AspEntryTarget& target) const;
  virtual void writeAspKindDetailLookup(Printer& out, Database database, const Printer::Callback& found) const;
  virtual void writePhpKindDetailLookup(Printer& out, const Printer::Callback& found) const;
  virtual void writeAspKindLookupBranch(Printer& out, const Printer::Callback& found,
                                        const Printer::Callback& missing) const;
  virtual void writeAspKindRead(Printer& /*out*/, const SearchRules& /*rules*/) const {}
  virtual void writePhpKindRead(Printer& /*out*/, const SearchRules& /*rules*/, const PhpSource& /*from*/) const {}
  virtual void writeAspKindCondition(Printer& /*out*/, const SearchRules& /*rules*/) const {}
  virtual void writePhpKindCondition(Printer& /*out*/, const PhpSource& /*from*/) const {}

  // The range's upper bound read as the lower one is: «var» and «key» are
  // the upper bound's until the scope ends.
  Printer::Scope upperFrame(Printer& out) const {
    return out.withVars({{"var", names_.upper}, {"key", names_.postedUpper}});
  }

 private:
  // yesNoSearch on each language's pages; PHP pages speak to MySQL.
  bool phpYesNoSearch() const { return FieldKindRules::searchesYesNo(facts(), Script::Php); }
  bool aspYesNoSearch() const { return FieldKindRules::searchesYesNo(facts(), Script::Asp); }

  const FieldKindRules& rules_;
  const FieldNames& names_;
};

}  // namespace kelo
