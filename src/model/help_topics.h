#pragma once

#include "model/page_id.h"

namespace kelo {

// The help topic each wizard page's Help button shows: the number of its
// page in the help folder.
int helpTopic(PageId page);

}  // namespace kelo
