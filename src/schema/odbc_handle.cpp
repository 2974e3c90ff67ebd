#include "schema/odbc_handle.h"

#include <string_view>

namespace kelo::schema::odbc {
namespace {

// Whether a diagnostic says the server did not answer in time: a timeout
// (HYT00, HYT01) or a link that went silent (08S01; the MariaDB driver's
// "lost connection", 2013, when the server never sends its greeting).
bool noAnswer(const SQLCHAR (&state)[6], SQLINTEGER native) {
  const std::string_view s(reinterpret_cast<const char*>(state));
  return s == "HYT00" || s == "HYT01" || s == "08S01" || native == 2013;
}

std::string diagnostics(SQLSMALLINT type, SQLHANDLE handle, bool* silent = nullptr) {
  std::string out;
  for (SQLSMALLINT i = 1;; ++i) {
    SQLCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLCHAR message[1024] = {};
    SQLSMALLINT length = 0;
    const SQLRETURN rc =
        SQLGetDiagRec(type, handle, i, state, &native, message, sizeof message, &length);
    if (!SQL_SUCCEEDED(rc)) break;
    if (silent && noAnswer(state, native)) *silent = true;
    if (!out.empty()) out += "; ";
    out += '[';
    out += reinterpret_cast<const char*>(state);
    out += "] ";
    out += reinterpret_cast<const char*>(message);
  }
  return out.empty() ? std::string("no diagnostic from the driver") : out;
}

}  // namespace

[[noreturn]] void raise(const std::string& what, SQLSMALLINT type, SQLHANDLE handle) {
  bool silent = false;
  const std::string told = diagnostics(type, handle, &silent);
  throw SchemaError(what + ": " + told, silent ? SchemaError::Cause::NoAnswer : SchemaError::Cause::Other);
}

Handle makeEnvironment() {
  Handle env(SQL_HANDLE_ENV, SQL_NULL_HANDLE);
  const SQLRETURN rc = SQLSetEnvAttr(env.get(), SQL_ATTR_ODBC_VERSION,
                                     reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  if (!SQL_SUCCEEDED(rc)) env.fail("cannot select ODBC 3");
  return env;
}

SQLCHAR* sqlText(const std::string& text) {
  return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str()));
}

std::optional<std::string> getText(const Handle& stmt, SQLUSMALLINT col) {
  std::string out;
  char buffer[512];
  for (;;) {
    SQLLEN indicator = 0;
    const SQLRETURN rc =
        SQLGetData(stmt.get(), col, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
    if (rc == SQL_NO_DATA) break;
    if (!SQL_SUCCEEDED(rc)) stmt.fail("cannot read a result value");
    if (indicator == SQL_NULL_DATA) return std::nullopt;
    const std::size_t got =
        (indicator == SQL_NO_TOTAL || indicator >= static_cast<SQLLEN>(sizeof buffer))
            ? sizeof buffer - 1
            : static_cast<std::size_t>(indicator);
    out.append(buffer, got);
    if (rc == SQL_SUCCESS) break;
  }
  return out;
}

std::optional<std::string> textAttribute(const Handle& stmt, SQLUSMALLINT col,
                                         SQLUSMALLINT field) {
  std::string buffer(256, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    SQLSMALLINT length = 0;
    const SQLRETURN rc =
        SQLColAttribute(stmt.get(), col, field, buffer.data(),
                        static_cast<SQLSMALLINT>(buffer.size()), &length, nullptr);
    if (!SQL_SUCCEEDED(rc)) return std::nullopt;
    if (length >= 0 && static_cast<std::size_t>(length) < buffer.size()) {
      buffer.resize(static_cast<std::size_t>(length));
      return buffer;
    }
    buffer.assign(static_cast<std::size_t>(length) + 1, '\0');
  }
  return std::nullopt;
}

std::optional<SQLLEN> numericAttribute(const Handle& stmt, SQLUSMALLINT col, SQLUSMALLINT field) {
  SQLLEN value = 0;
  const SQLRETURN rc = SQLColAttribute(stmt.get(), col, field, nullptr, 0, nullptr, &value);
  if (!SQL_SUCCEEDED(rc)) return std::nullopt;
  return value;
}

}  // namespace kelo::schema::odbc
