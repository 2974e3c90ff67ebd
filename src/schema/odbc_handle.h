// The ODBC handles and readers the ODBC backend is written with: one owner
// of a handle, and the reads of a result's text and a column's attributes.
// Only the schema readers' own sources include it.
#pragma once

#include <sql.h>
#include <sqlext.h>

#include <optional>
#include <string>
#include <utility>

#include "schema/schema_backend.h"

namespace kelo::schema::odbc {

// Throws SchemaError with what and the driver's diagnostics of the handle.
[[noreturn]] void raise(const std::string& what, SQLSMALLINT type, SQLHANDLE handle);

// Owns one ODBC handle.
class Handle {
 public:
  Handle(SQLSMALLINT type, SQLHANDLE parent) : type_(type) {
    if (!SQL_SUCCEEDED(SQLAllocHandle(type, parent, &handle_))) {
      handle_ = SQL_NULL_HANDLE;
      if (parent != SQL_NULL_HANDLE) {
        raise("cannot allocate an ODBC handle",
             type == SQL_HANDLE_STMT ? SQL_HANDLE_DBC : SQL_HANDLE_ENV, parent);
      }
      throw SchemaError("cannot allocate an ODBC environment (unixODBC missing?)");
    }
  }
  ~Handle() {
    if (handle_ != SQL_NULL_HANDLE) SQLFreeHandle(type_, handle_);
  }
  Handle(Handle&& other) noexcept
      : type_(other.type_), handle_(std::exchange(other.handle_, nullptr)) {}
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  Handle& operator=(Handle&&) = delete;

  SQLHANDLE get() const { return handle_; }
  SQLSMALLINT type() const { return type_; }
  [[noreturn]] void fail(const std::string& what) const { raise(what, type_, handle_); }

 private:
  SQLSMALLINT type_;
  SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

// An environment of ODBC 3.
Handle makeEnvironment();

SQLCHAR* sqlText(const std::string& text);

// Column `col` of the current row as text; nullopt for NULL.
std::optional<std::string> getText(const Handle& stmt, SQLUSMALLINT col);

std::optional<std::string> textAttribute(const Handle& stmt, SQLUSMALLINT col, SQLUSMALLINT field);
std::optional<SQLLEN> numericAttribute(const Handle& stmt, SQLUSMALLINT col, SQLUSMALLINT field);

}  // namespace kelo::schema::odbc
