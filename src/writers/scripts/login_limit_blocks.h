#pragma once

// The parts of the PHP site files written from the log-in's tables where
// the carried files mark their place: the functions that carry the log-in
// limits (generate/login_limits.h: "// kelo:device-age" in kelo_device.php,
// "// kelo:login-limits" in kelo_login_store.php) and the cookies' flags
// (writers/common/cookie_flags.h: "// kelo:cookie-flags" in kelo_cookies.php).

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
