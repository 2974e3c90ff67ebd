#include "model/relations_lookups.h"

#include "base/text.h"
#include "model/list_entries.h"

namespace kelo {

Relation relationOf(std::string_view entry) {
  return {getListItem(1, entry), getListItem(2, entry), getListItem(3, entry)};
}

LookUp lookUpOf(std::string_view entry) {
  return {getListItem(1, entry), getListItem(2, entry), getListItem(3, entry), getListItem(4, entry)};
}

std::string entryOf(const Relation& r) { return r.localField + "," + r.relatedTable + "," + r.foreignField; }

std::string entryOf(const LookUp& l) {
  return l.field + "," + l.linkedTable + "," + l.valueField + "," + l.displayField;
}

std::vector<Relation> relationsOf(const ListBox& entries) { return entriesOf(entries, &relationOf); }

std::vector<LookUp> lookUpsOf(const ListBox& entries) { return entriesOf(entries, &lookUpOf); }

}  // namespace kelo
