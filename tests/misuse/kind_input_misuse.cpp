// Each input a field kind's printing member declares must be given: one
// left out per KELO_MISUSE value fails to build, with the compiler's
// message (tests/CMakeLists.txt). KELO_MISUSE 0 gives every input, as the
// pages do, and must build.

#include "writers/fields/field_kind_inputs.h"

namespace kelo {

void takes(const ResultCell& cell, const EntryCheck& check, const AspDetailLookup& lookup);

void fill(const DbName& column) {
  const LinkedColumns linked{.display = column, .linked = column, .linkedKey = column};
#if KELO_MISUSE == 1
  // A results cell without its row's class.
  const ResultCell cell{.value = "v"};
#else
  const ResultCell cell{.value = "v", .rowClass = "odd"};
#endif
#if KELO_MISUSE == 2
  // A browser check without the input it reads.
  const EntryCheck check{.name = column, .required = true};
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
}

}  // namespace kelo
