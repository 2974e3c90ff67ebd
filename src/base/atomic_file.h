#pragma once

#include <string>
#include <string_view>

namespace kelo {

// Writes text to path through a temporary file in the same folder, synced and
// then renamed over it, so the file on disk is always either the old or the
// new one. The new file is readable by its owner only: project files and
// settings may hold passwords. Returns 0 on success, else the errno of the
// step that failed (the temporary file is removed). Not `durable`: the new
// file is not synced before it takes the name, for a file whose loss costs
// only time (the next run rebuilds what it held).
int writeFileAtomically(const std::string& path, std::string_view text, bool durable = true);

}  // namespace kelo
