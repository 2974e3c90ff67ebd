#pragma once

#include <string>
#include <string_view>

namespace kelo {

// Writes text to path through a temporary file in the same folder, synced and
// then renamed over it, so the file on disk is always either the old or the
// new one. The new file is readable by its owner only: project files and
// settings may hold passwords. Returns 0 on success, else the errno of the
// step that failed (the temporary file is removed).
int writeFileAtomically(const std::string& path, std::string_view text);

}  // namespace kelo
