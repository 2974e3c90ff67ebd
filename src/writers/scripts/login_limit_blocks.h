#pragma once

// The parts of kelo_compat.php written from the log-in's tables where the
// carried file marks their place: the functions that carry the log-in
// limits (generate/login_limits.h: "// kelo:device-age",
// "// kelo:login-limits") and the cookies' flags (generate/cookie_flags.h:
// "// kelo:cookie-flags").

#include <optional>
#include <string_view>

namespace kelo {

class Printer;

enum class LoginLimitBlock { DeviceAge, LoginLimits, CookieFlags };

// The block a carried file's line marks (its text without the indent), or
// nothing for any other line.
std::optional<LoginLimitBlock> loginLimitBlockMarkedBy(std::string_view line);

void writeLoginLimitBlock(Printer& out, LoginLimitBlock block);

}  // namespace kelo
