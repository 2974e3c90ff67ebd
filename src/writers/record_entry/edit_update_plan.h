// What the edit-update page does with each field, decided once for both
// languages: the PHP and the ASP script each print this plan and decide
// nothing of their own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "writers/record_entry/record_facts.h"

namespace kelo {

class RunContext;
struct RowKey;

// A field the update's SET list may name: written only when the form sent
// it and it is not the value the form showed. Any other field (the
// auto-numbered key, a type the forms have no input for) keeps its value.
struct UpdatedField {
  // A field of the page's RecordFacts, which the plan lives no longer than.
  const RecordField* field = nullptr;
  // The letter keloUnchanged compares it by (the kind's sameValue).
  std::string sameAs;
  // Part of the table's key: the name it is kept under once written, to
  // find the row again ("key" for the key field); "" for none, and for
  // every field when the key field alone is the table's key.
  std::string rowKeyPart;
};

struct UpdatePlan {
  // In the order the page checks them.
  std::vector<UpdatedField> written;
  // The key field, when the form may change the key: the record is then
  // found again by the new one.
  std::optional<UpdatedField> newKey;
};

// keyEditable: the key is one of the form's fields (EditUpdateFacts).
UpdatePlan updatePlan(const RecordFacts& r, const RowKey& rowKey, bool keyEditable);

}  // namespace kelo
