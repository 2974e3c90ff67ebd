#pragma once

// The Relations page's related tables and the Drop-down page's look-ups as
// typed values. The project file and the pages' lists keep each one as a
// comma-joined line; these are the only routines that join or split those
// lines, so every reader names the part it wants.

#include <string>
#include <string_view>
#include <vector>

namespace kelo {

class ListBox;

// A related table shown from the detail page: the local field whose value
// asks for the related records, the related table (or project) whose
// results page lists them, and that table's field the value is matched on.
// Stored as "local field,related table,foreign field".
// Name: how the names are held (the page writers hold them as names of
// the database, which no page gets unescaped).
template <class Name>
struct RelationOf {
  Name localField;
  Name relatedTable;
  Name foreignField;

  bool operator==(const RelationOf&) const = default;
};
using Relation = RelationOf<std::string>;

// A drop-down (look-up) field: the pages offer the linked table's rows for
// it, storing the value field and showing the display field. Stored as
// "field,linked table,value field,display field".
template <class Name>
struct LookUpOf {
  Name field;
  Name linkedTable;
  Name valueField;
  Name displayField;

  bool operator==(const LookUpOf&) const = default;
};
using LookUp = LookUpOf<std::string>;

// An entry read back from its line. A short line repeats its last part for
// the missing ones (as every comma list of the project file is read).
Relation relationOf(std::string_view entry);
LookUp lookUpOf(std::string_view entry);

// The line an entry is stored as.
std::string entryOf(const Relation& relation);
std::string entryOf(const LookUp& lookUp);

// Every entry of a list, in list order.
std::vector<Relation> relationsOf(const ListBox& entries);
std::vector<LookUp> lookUpsOf(const ListBox& entries);

}  // namespace kelo
