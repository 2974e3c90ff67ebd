#include "writers/fields/search_controls.h"

#include "writers/fields/field_kind_writer.h"

namespace kelo {
namespace {

// What a field's controls leave out of its choices.
struct LeftOut {
  bool lookups = false;
  bool extraLookups = false;
  bool range = false;
};

LeftOut leftOutOf(const FieldFacts& field, const Dialect& dialect) {
  LeftOut out;
  if (FieldKindRules::searchesYesNo(field, dialect.script())) {
    // The form never gave a yes/no field bounds; only its look-ups are news.
    out.lookups = field.hasLookup();
    return out;
  }
  out.extraLookups = field.lookups.size() > 1;
  out.range = field.hasLookup() && field.isRange();
  return out;
}

}  // namespace

std::vector<FieldFacts> searchFieldFacts(const RunOptions& options, const Dialect& dialect) {
  auto fields = fieldFactsOf(options, FieldList::Search);
  // Bytes are never searched: a box for them would be a dead one.
  std::erase_if(fields, [](const FieldFacts& field) { return field.isBinary(); });
  for (auto& field : fields) {
    if (FieldKindRules::searchesYesNo(field, dialect.script())) {
      field.lookups.clear();
      field.rangeCount = 0;
      continue;
    }
    if (field.lookups.size() > 1) field.lookups.resize(1);
    if (field.hasLookup()) {
      field.rangeCount = 0;
    } else if (field.rangeCount > 1) {
      field.rangeCount = 1;
    }
  }
  return fields;
}

std::vector<RunMessage> searchControlNotices(const RunOptions& options, const Dialect& dialect) {
  std::vector<RunMessage> notices;
  for (const auto& field : fieldFactsOf(options, FieldList::Search)) {
    const LeftOut left = leftOutOf(field, dialect);
    // A message of the run, not page text: the name stands as it is.
    const RunMessage name = RunMessage("The search field \"") + field.name + "\"";
    if (field.isBinary()) {
      notices.push_back(name + " holds bytes, which no search reads; the search form gives it no box.");
      continue;
    }
    if (left.lookups) {
      notices.push_back(name + " is searched as Any, Yes or No; its drop-down list is left out of the search form.");
      continue;
    }
    if (left.extraLookups) {
      notices.push_back(name + " has " + std::to_string(field.lookups.size()) +
                        " drop-down lists; the search form shows the first (" + field.lookups.front().linkedTable +
                        ") and leaves out the others.");
    }
    if (left.range)
      notices.push_back(name + " has a drop-down list and a range; the search form shows the drop-down list, "
                        "whose choice is matched exactly, and leaves out the range.");
  }
  return notices;
}

}  // namespace kelo
