/*
 * Generates the PHP blocks that take the place of marker lines in a carried login file.
 * loginLimitBlockMarkedBy maps an exact marker comment to its block, and writeLoginLimitBlock
 * prints that block. Each generated function is wrapped in function_exists, so including the file
 * a second time does not declare it twice.
 */
#include "writers/scripts/login_limit_blocks.h"

#include <string>

#include "writers/common/cookie_flags.h"
#include "generate/login_limits.h"
#include "generate/login_nets.h"
#include "generate/printer.h"
#include "writers/common/value_patterns.h"

namespace kelo {
namespace {

// The seconds a device token stays sound; $KeloDeviceAge in the connection
// include sets another.
void writePhpDeviceAge(Printer& out) {
  // A site override is raised to at least 60 seconds (a value of 10 becomes 60). Without one, the
  // age is kDeviceAgeDays times 86400.
  out.print({{"days", std::to_string(kDeviceAgeDays)}}, R"(
    if (!function_exists('keloDeviceAge')) {
        function keloDeviceAge()
        {
            return isset($GLOBALS['KeloDeviceAge']) ? max(60, (int)$GLOBALS['KeloDeviceAge']) : «days» * 86400;
        }
    }
  )");
}

// The keys a log-in is counted on, each with its limit (the comment above
// the marker in kelo_login_store.php tells which and why).
void writePhpLoginLimits(Printer& out) {
  // The whole table, of which the keys name some and the nets others.
  const auto counts = out.withVars(loginCountVars("$tries"));
  // In the generated function, a device token recognized on any row returns only device and
  // account keys. Otherwise the keys come from the nets plus per-account and account-from-address
  // keys, and name keys only when no row matched. Names are lower-cased, so case variants share a
  // count, and $tries is at least 1. keloLoginAccountOf returns the pattern's first capture, or
  // null.
  out.print({{"nets", [&] { writePhpLoginNets(out); }}, {"accountKey", phpStartsWith(valuePatternBody(ValueForm::AccountKey))}}, R"(
    if (!function_exists('keloLoginLimits')) {
        function keloLoginLimits($site, $cookie, $rows, $name, $address, $tries)
        {
            $tries = max(1, (int)$tries);
            foreach ($rows as $row) {
                $device = keloDeviceOf($site, $cookie, $row);
                if ($device !== '') {
                    $id = (int)$row['ID'];
                    return array('«devicePrefix»' . $id . '.' . $device => «deviceLimit», '«accountDevicesPrefix»' . $id => «accountDevicesLimit», '«accountPrefix»' . $id => -«accountLimit»);
                }
            }
            $limits = keloLoginNets($address, $tries);
            foreach ($rows as $row) {
                $limits['«accountFromAddressPrefix»' . (int)$row['ID'] . '@' . $address] = «accountFromAddressLimit»;
                $limits['«accountPrefix»' . (int)$row['ID']] = «accountLimit»;
            }
            if (!$rows) {
                $limits['«nameFromAddressPrefix»' . strtolower((string)$name) . '@' . $address] = «nameFromAddressLimit»;
                $limits['«namePrefix»' . strtolower((string)$name)] = «nameLimit»;
            }
            return $limits;
        }
    }
    «nets»
    if (!function_exists('keloLoginAccountOf')) {
        function keloLoginAccountOf($key)
        {
            return preg_match('/«accountKey»/', (string)$key, $id) ? $id[1] : null;
        }
    }
  )");
}

}  // namespace

std::optional<LoginLimitBlock> loginLimitBlockMarkedBy(std::string_view line) {
  // Only an exact line matches, so surrounding spaces leave the line unmarked.
  if (line == "// kelo:device-age") return LoginLimitBlock::DeviceAge;
  if (line == "// kelo:login-limits") return LoginLimitBlock::LoginLimits;
  if (line == "// kelo:cookie-flags") return LoginLimitBlock::CookieFlags;
  return std::nullopt;
}

void writeLoginLimitBlock(Printer& out, LoginLimitBlock block) {
  // A value outside the three cases prints nothing.
  switch (block) {
    case LoginLimitBlock::DeviceAge:
      writePhpDeviceAge(out);
      return;
    case LoginLimitBlock::LoginLimits:
      writePhpLoginLimits(out);
      return;
    case LoginLimitBlock::CookieFlags:
      writePhpCookieFlags(out);
      return;
  }
}

}  // namespace kelo
