// A question the record pages ask about a field name, an exact,
// case-sensitive comparison with every item of a run options' list.
#pragma once

#include <string_view>

#include "generate/name_escapes.h"

namespace kelo {

struct RunOptions;

// One of the page fields: the fields the detail and edit pages show and the
// edit form posts (the Fields page's detail list).
bool isDetailField(const RunOptions& options, const DbName& name);

}  // namespace kelo
