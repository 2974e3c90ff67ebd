#pragma once

#include <filesystem>

namespace kelo {

// Where the program keeps what it writes for the user (error log, FTP log,
// palette): $XDG_DATA_HOME/kelo, by default ~/.local/share/kelo.
std::filesystem::path userDataDir();

}  // namespace kelo
