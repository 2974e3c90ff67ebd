#pragma once

// The limits of failed log-ins, in one table both languages' log-in stores
// are written from: PHP's keloLoginLimits and keloDeviceAge in
// kelo_compat.php (their places marked in media/site, written from here),
// ASP's keys and limits in its log-in check (its store include,
// kelo_login_store.asp, counts the keys it is given), the device token's
// age in both, and the connection includes' tries and window. A limit
// changed here changes both languages' pages.

#include <array>
#include <string>
#include <string_view>

#include "generate/printer.h"

namespace kelo {

// The failed log-ins a user name may have within the window (seconds)
// before a log-in is refused until the window passes. The connection
// includes carry them, one value a line.
inline constexpr int kLoginTries = 5;
inline constexpr int kLoginWindowSeconds = 60;

// The days a browser's device token stays sound after its issue.
inline constexpr int kDeviceAgeDays = 90;
inline constexpr int kDeviceAgeSeconds = kDeviceAgeDays * 86400;

// What a failure is counted against. A key is its prefix and what it
// names: an account is its ID, a name the typed name lower-cased.
enum class LoginCount {
  Address,             // "a" and the address
  AccountFromAddress,  // "p", the account, "@" and the address
  Account,             // "c" and the account, from anywhere
  NameFromAddress,     // "n", a name no account has, "@" and the address
  Name,                // "u" and that name, from anywhere
  Device,              // "d", the account, "." and the browser's device token
  AccountDevices,      // "v" and the account: its device tokens together
};

struct LoginCountRule {
  LoginCount count;
  // Its name in templates: «addressPrefix» is the prefix, «addressLimit» the
  // limit (loginCountVars).
  std::string_view name;
  std::string_view prefix;
  // The limit, in multiples of the tries: an address may be a whole
  // office's, and an account or a name is guessed at from many addresses.
  int timesTries;
  // Its key names an account (its ID right after the prefix): PHP keeps it
  // in that account's own part of the store, out of reach of made-up keys.
  bool ofAccount;
};

inline constexpr std::array<LoginCountRule, 7> kLoginCounts{{
    {LoginCount::Address, "address", "a", 4, false},
    {LoginCount::AccountFromAddress, "accountFromAddress", "p", 1, true},
    {LoginCount::Account, "account", "c", 4, true},
    {LoginCount::NameFromAddress, "nameFromAddress", "n", 1, false},
    {LoginCount::Name, "name", "u", 4, false},
    {LoginCount::Device, "device", "d", 1, true},
    {LoginCount::AccountDevices, "accountDevices", "v", 4, true},
}};

// Each prefix one letter of its own: two counts under one prefix would
// share their failures, and ASP tells a name's keys from an account's by
// the letter after the line break before them.
constexpr bool loginPrefixesApart() {
  for (std::size_t i = 0; i < kLoginCounts.size(); ++i) {
    const auto prefix = kLoginCounts[i].prefix;
    if (prefix.size() != 1 || prefix[0] < 'a' || prefix[0] > 'z') return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (kLoginCounts[j].prefix == prefix) return false;
    }
  }
  return true;
}
static_assert(loginPrefixesApart());

constexpr const LoginCountRule& loginCountRule(LoginCount count) {
  for (const auto& rule : kLoginCounts) {
    if (rule.count == count) return rule;
  }
  return kLoginCounts.front();  // every count has its row (a test holds it)
}

// The key's prefix.
constexpr std::string_view loginKeyPrefix(LoginCount count) { return loginCountRule(count).prefix; }

// The limit as a script expression over the expression of the tries:
// "tries" or "4 * tries".
std::string loginLimitExpression(LoginCount count, std::string_view tries);

// Every count's «<name>Prefix» and «<name>Limit» (over the tries' expression),
// and «accountPrefixes» (the prefixes of the counts of an account, one after
// another), for the templates that build the keys.
Printer::VarList loginCountVars(std::string_view tries);

}  // namespace kelo
