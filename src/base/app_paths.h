#pragma once

#include <filesystem>

namespace kelo {

// Where the program keeps what it writes for the user (error log, FTP log,
// palette): $XDG_DATA_HOME/kelo, by default ~/.local/share/kelo.
std::filesystem::path userDataDir();

// Where the program keeps what it can fetch again (the published version
// file): $XDG_CACHE_HOME/kelo, by default ~/.cache/kelo.
std::filesystem::path userCacheDir();

// The program's installed, read-only files (welcome and help pages, page
// images, editor toolbar images, examples): $KELO_DATA_DIR when set, else
// share/kelo beside the program's bin folder, else the source tree's media
// folder when the program runs from its build folder.
std::filesystem::path installedDataDir();

}  // namespace kelo
