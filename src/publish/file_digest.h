#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace kelo {

// The SHA-256 of a file's bytes in hexadecimal; nothing when it cannot be
// read.
std::optional<std::string> fileDigest(const std::filesystem::path& file);

}  // namespace kelo
