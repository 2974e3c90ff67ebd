// Each input a field kind's printing member declares must be given, from
// its own type's sources: one left out, narrowed or converted per
// KELO_MISUSE value fails to build, with the compiler's message
// (tests/CMakeLists.txt). KELO_MISUSE 0 gives every input, as the pages
// do, and must build.

#include <string_view>

#include "writers/fields/field_kind_inputs.h"
#include "writers/fields/field_rules.h"

namespace kelo {

void takes(const ResultCell& cell, const EntryCheck& check, const AspDetailLookup& lookup);
void takes(const SearchRules& search, const EntryRules& entry);

void fill(const DbName& column, [[maybe_unused]] std::string_view typed) {
  const LinkedColumns linked{.display = column, .linked = column, .linkedKey = column};
#if KELO_MISUSE == 1
  // A results cell without its row's class.
  const ResultCell cell{.value = "v"};
#elif KELO_MISUSE == 5
  // Page code made a string only where it is asked for.
  const ResultCell cell{.value = typed, .rowClass = "odd"};
#else
  const ResultCell cell{.value = "v", .rowClass = "odd"};
#endif
#if KELO_MISUSE == 2
  // A browser check without the input it reads.
  const EntryCheck check{.name = column, .required = true};
#elif KELO_MISUSE == 4
  // A flag narrowed from a number.
  const EntryCheck check{.input = "i", .name = column, .required = 2.5};
#elif KELO_MISUSE == 6
  // A flag converted from a number that fits it.
  const EntryCheck check{.input = "i", .name = column, .required = 1};
#else
  const EntryCheck check{.input = "i", .name = column, .required = true};
#endif
#if KELO_MISUSE == 3
  // The detail look-up without the stored value it asks for.
  const AspDetailLookup lookup{.columns = linked};
#else
  const AspDetailLookup lookup{.value = "v", .columns = linked};
#endif
  takes(cell, check, lookup);
#if KELO_MISUSE == 7
  // The search's rules without the date format a refusal names.
  const SearchRules search{.database = Database::MySql, .dateOrder = ""};
#else
  const SearchRules search{.database = Database::MySql, .dateOrder = "", .dateFormat = ""};
#endif
  const auto refuse = [](const std::string&) {};
#if KELO_MISUSE == 8
  // The value rules without the refusal a kind writes.
  const EntryRules entry{.database = Database::MySql, .accessDates = false, .dateFormat = "", .stripIt = false, .richText = false,
                         .refuseWith = refuse, .required = true, .empty = [] {}};
#else
  const EntryRules entry{.database = Database::MySql, .accessDates = false, .dateFormat = "", .stripIt = false, .richText = false,
                         .refuse = refuse, .refuseWith = refuse, .required = true, .empty = [] {}};
#endif
  takes(search, entry);
}

}  // namespace kelo
