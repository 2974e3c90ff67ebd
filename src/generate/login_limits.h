#pragma once

// The limits of failed log-ins, in one table both languages' log-in stores
// are written from: PHP's keloLoginLimits in kelo_login_store.php and
// keloDeviceAge in kelo_device.php (their places marked in media/site,
// written from here),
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
// names: an account is its ID, a name the typed name lower-cased, an
// address as generate/login_nets.h reads it.
enum class LoginCount {
  Address,             // "a" and the address (an IPv6 address: its /64)
  Block56,             // "b" and an IPv6 address's /56
  Block48,             // "e" and an IPv6 address's /48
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
  // Its key names an account (its ID right after the prefix): both stores
  // keep it in that account's own part, out of reach of made-up keys.
  bool ofAccount;
  // A count of the address's net: an IPv6 address is counted by its first
  // this many bits (a whole number of bytes), any other address whole by
  // the count of 64 alone. 0: the key names no net.
  int ipv6Bits;
};

// An IPv6 holder has a /64 at the least, a home often a /56 and a site a
// /48 (65,536 /64s): each is counted, so a block bought whole makes no
// more failures, nor keys of the store, than its limit.
inline constexpr std::array<LoginCountRule, 9> kLoginCounts{{
    {LoginCount::Address, "address", "a", 4, false, 64},
    {LoginCount::Block56, "block56", "b", 8, false, 56},
    {LoginCount::Block48, "block48", "e", 16, false, 48},
    {LoginCount::AccountFromAddress, "accountFromAddress", "p", 1, true, 0},
    {LoginCount::Account, "account", "c", 4, true, 0},
    {LoginCount::NameFromAddress, "nameFromAddress", "n", 1, false, 0},
    {LoginCount::Name, "name", "u", 4, false, 0},
    {LoginCount::Device, "device", "d", 1, true, 0},
    {LoginCount::AccountDevices, "accountDevices", "v", 4, true, 0},
}};

// The nets: whole bytes, the longest first, the address's own count (the one
// an IPv4 address is counted by) the first of them.
constexpr bool loginNetsInOrder() {
  int bits = 129;
  for (const auto& rule : kLoginCounts) {
    if (rule.ipv6Bits == 0) continue;
    if (rule.ipv6Bits % 8 != 0 || rule.ipv6Bits >= bits || rule.ofAccount) return false;
    if (bits == 129 && rule.count != LoginCount::Address) return false;
    bits = rule.ipv6Bits;
  }
  return bits != 129;
}
static_assert(loginNetsInOrder());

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

// The prefixes of the counts of an account, one after another, as a
// pattern's class takes them (the pattern table's ValueForm::AccountKey).
std::string loginAccountPrefixes();

// Every count's «<name>Prefix» and «<name>Limit» (over the tries' expression),
// and «accountPrefixes» (the prefixes of the counts of an account, one after
// another), for the templates that build the keys.
Printer::VarList loginCountVars(std::string_view tries);

}  // namespace kelo
