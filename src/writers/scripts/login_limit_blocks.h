#pragma once

// The functions of kelo_compat.php that carry the log-in limits, written
// from their one table (generate/login_limits.h) where the carried file
// marks their place ("// kelo:device-age", "// kelo:login-limits").

#include <optional>
#include <string_view>

namespace kelo {

class Printer;

enum class LoginLimitBlock { DeviceAge, LoginLimits };

// The block a carried file's line marks (its text without the indent), or
// nothing for any other line.
std::optional<LoginLimitBlock> loginLimitBlockMarkedBy(std::string_view line);

void writeLoginLimitBlock(Printer& out, LoginLimitBlock block);

}  // namespace kelo
