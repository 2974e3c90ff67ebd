#pragma once

// ASP's files of functions the run carries (media/site), each named for what
// it holds and included by the pages that call them, after their own script
// (VBScript's functions serve the whole page wherever they stand, and a
// page's Option Explicit must come before any code, an include's too):
// written once per site instead of into every page.

#include <array>
#include <string_view>

namespace kelo {

enum class AspInclude {
  // The store of failed log-ins the log-in checks (login.asp,
  // admin_login.asp) count on. PHP's is kelo_login_store.php. Both take
  // their keys and limits from one table (generate/login_limits.h).
  LoginStore,
  Hmac,       // SHA-256 and HMAC-SHA-256, with which the log-in checks sign
  Device,     // keloDeviceOf, keloDeviceMac: a browser's device tokens, PHP's kelo_device.php's twins
  Ipv6,       // keloIpv6Groups: an IPv6 address read as inet_pton reads it
  Order,      // the search's order as terms, and the neighbours' helpers
  StoredKey,  // keloStoredKey: a key as the database knows it
  // What every page that connects calls, included by the connection
  // include after its script (kAspConnectionIncludes).
  AdoTypes,      // ADO's data types the pages compare a field's Type with, as constants
  RequestValue,  // keloRequestValue: a search's value, posted or in the address
  CountQuery,    // keloCountQuery: the stored search, counted
  Blank,         // keloBlank: a value of blanks only
  Utf8Length,    // keloUtf8Length: a text's length in UTF-8 bytes
  Close,         // keloClose: the page's recordsets and connection closed
  Read,          // keloRead, keloReadCommand: a read the database refused ends the page as a failure
  Trim,          // keloTrim: PHP's trim
  ShownNumbers,  // keloShownNumber, keloShownDouble: a number as the database writes it
  ValueRules,    // keloDate, keloMoment, keloTime: the rules a typed value is read by, the PHP pages' twins
  // The checks of a value against its column (keloUnfit, keloOutside,
  // keloTextUnfit, keloAfterCleaning, keloUnsearchable), for the pages that
  // read the table's columns (writers/record_entry/column_facts.h).
  ColumnChecks,
  // keloStarted: a box's default or what was typed, for the add forms
  // whose boxes have defaults (they print keloRetry and keloTyped).
  Started,
  // keloShownSum, keloShownPart, keloLongPart, keloKeptFrom, keloExactNumber: the parts of a record's
  // fingerprint, for the pages that print keloShownOf (the edit, update and
  // delete pages).
  RecordFingerprint,
};

constexpr std::string_view aspIncludeFile(AspInclude include) {
  switch (include) {
    case AspInclude::LoginStore:
      return "kelo_login_store.asp";
    case AspInclude::Hmac:
      return "kelo_hmac.asp";
    case AspInclude::Device:
      return "kelo_device.asp";
    case AspInclude::Ipv6:
      return "kelo_ipv6.asp";
    case AspInclude::Order:
      return "kelo_order.asp";
    case AspInclude::StoredKey:
      return "kelo_stored_key.asp";
    case AspInclude::AdoTypes:
      return "kelo_ado_types.asp";
    case AspInclude::RequestValue:
      return "kelo_request_value.asp";
    case AspInclude::CountQuery:
      return "kelo_count_query.asp";
    case AspInclude::Blank:
      return "kelo_blank.asp";
    case AspInclude::Utf8Length:
      return "kelo_utf8_length.asp";
    case AspInclude::Close:
      return "kelo_close.asp";
    case AspInclude::Read:
      return "kelo_read.asp";
    case AspInclude::Trim:
      return "kelo_trim.asp";
    case AspInclude::ShownNumbers:
      return "kelo_shown_numbers.asp";
    case AspInclude::ValueRules:
      return "kelo_value_rules.asp";
    case AspInclude::ColumnChecks:
      return "kelo_column_checks.asp";
    case AspInclude::Started:
      return "kelo_started.asp";
    case AspInclude::RecordFingerprint:
      return "kelo_record_fingerprint.asp";
  }
  return "";
}

inline constexpr std::array<AspInclude, 19> kAspIncludes{
    AspInclude::LoginStore, AspInclude::Hmac,         AspInclude::Device,       AspInclude::Ipv6,         AspInclude::Order,
    AspInclude::StoredKey,  AspInclude::AdoTypes,     AspInclude::RequestValue, AspInclude::CountQuery,
    AspInclude::Blank,      AspInclude::Utf8Length,   AspInclude::Close,        AspInclude::Read,
    AspInclude::Trim,       AspInclude::ShownNumbers, AspInclude::ValueRules,   AspInclude::ColumnChecks,
    AspInclude::Started,    AspInclude::RecordFingerprint};

inline constexpr std::string_view kLoginStoreInclude = aspIncludeFile(AspInclude::LoginStore);

// Whether a file of the site is one of these.
constexpr bool isAspSiteInclude(std::string_view name) {
  for (const AspInclude include : kAspIncludes)
    if (aspIncludeFile(include) == name) return true;
  return false;
}

// The connection include's files, which every page that connects loads
// through it: the ADO types' constants first, defined before any code that
// reads them runs.
inline constexpr std::array<AspInclude, 10> kAspConnectionIncludes{
    AspInclude::AdoTypes,     AspInclude::Close,        AspInclude::Read,       AspInclude::Trim,
    AspInclude::ShownNumbers, AspInclude::RequestValue, AspInclude::CountQuery, AspInclude::Blank,
    AspInclude::Utf8Length,   AspInclude::ValueRules};

// The log-in checks' files, in the order they include them.
inline constexpr std::array<AspInclude, 4> kAspLoginCheckIncludes{AspInclude::Hmac, AspInclude::Ipv6,
                                                                  AspInclude::LoginStore, AspInclude::Device};

}  // namespace kelo
