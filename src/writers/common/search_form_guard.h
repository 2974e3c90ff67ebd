// The view guard of the pages a search runs through: a visitor sent to log
// in comes back to the search form.
#pragma once

#include "generate/page_fragments.h"

namespace kelo {

struct RunOptions;

// The guard with the search form as its return page, kept under the run's
// own session key; each page adds its own spacing.
LoginGuard searchFormGuard(const RunOptions& options);

}  // namespace kelo
