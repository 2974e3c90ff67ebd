/*
 * Reads an Access file's schema through libmdb, read-only, behind the SchemaBackend interface. The
 * constructor opens the file and keeps the handle for the backend's lifetime. tables lists the
 * catalog, while columns, catalog and keys each re-read one table through read. read copies
 * libmdb's column properties and indexes into an AccessTable before the table definition is freed.
 * Nullability, key membership and defaults are then worked out from that copy; statements are
 * refused, and names are quoted in Jet's bracket form.
 */
#include "schema/access_backend.h"

// mdbtools.h pulls in glib inside extern "C"; glib's C++ templates must be
// seen first, outside it.
#include <glib.h>
#include <mdbtools.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <set>

#include "base/text.h"
#include "schema/column_defaults.h"
#include "schema/type_mapping.h"

namespace kelo::schema {

namespace {

// Deleters that close the handle and free the table definition on every exit, throws included.
struct MdbCloser {
  void operator()(MdbHandle* handle) const { mdb_close(handle); }
};
struct TableDefFree {
  void operator()(MdbTableDef* table) const { mdb_free_tabledef(table); }
};
using MdbPtr = std::unique_ptr<MdbHandle, MdbCloser>;
using TableDefPtr = std::unique_ptr<MdbTableDef, TableDefFree>;

// Compares byte by byte after lowerAscii, as unsigned values, so "abc" sorts before "ABD", and
// neither of "Abc" and "abc" is less than the other.
bool lessIgnoringCase(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) {
                                        return static_cast<unsigned char>(lowerAscii(x)) <
                                               static_cast<unsigned char>(lowerAscii(y));
                                      });
}

// The columns and indexes of one table, copied out of libmdb's structures.
struct AccessTable {
  struct Column {
    std::string name;
    int number;  // libmdb col_num, which index keys refer to
    int colType;
    // libmdb's is_fixed flag; together with colType it chooses the ADO type.
    bool fixed;
    // From is_long_auto; it makes the column auto-increment and never nullable.
    bool autoNumber;
    // True only when the Required property reads exactly "yes".
    bool required;
    bool hasDefault;  // a Default Value in the table's design
    std::string defaultValue;  // the Default Value as the design holds it
  };
  std::vector<Column> columns;
  std::vector<std::string> primaryKey;  // index order
  std::vector<std::vector<std::string>> uniqueIndexes;  // other unique indexes, each in index order
};

class AccessBackend final : public SchemaBackend {
 public:
  explicit AccessBackend(const std::string& path) {
    // errno is cleared first, so a failed open that sets no errno reports "not an Access database"
    // rather than a stale error.
    errno = 0;
    mdb_.reset(mdb_open(path.c_str(), MDB_NOFLAGS));
    if (!mdb_) {
      const int err = errno;
      throw SchemaError(std::string("cannot open the Access file: ") +
                        (err != 0 ? std::strerror(err) : "not an Access database"));
    }
  }

  std::vector<TableRow> tables() override {
    // The catalog is re-read on each call, with MDB_ANY covering every object type; a failed read
    // throws.
    if (!mdb_read_catalog(mdb_.get(), MDB_ANY)) throw SchemaError("cannot read the Access catalog");
    std::vector<TableRow> rows;
    for (unsigned i = 0; i < mdb_->num_catalog; ++i) {
      auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb_->catalog, i));
      std::string type;
      switch (entry->object_type) {
        case MDB_TABLE: type = mdb_is_user_table(entry) ? "TABLE" : "SYSTEM TABLE"; break;
        case MDB_QUERY: type = "VIEW"; break;
        case MDB_LINKED_TABLE: type = "LINK"; break;
        // Object types other than tables, queries and linked tables are left out of the list.
        default: continue;
      }
      rows.push_back({entry->object_name, std::move(type)});
    }
    // Jet lists tables by type and name, not in catalog order.
    std::stable_sort(rows.begin(), rows.end(), [](const TableRow& a, const TableRow& b) {
      // Types sort as plain strings: LINK, SYSTEM TABLE, TABLE, VIEW. Being a stable sort, names
      // equal apart from case keep their catalog order.
      if (a.type != b.type) return a.type < b.type;
      return lessIgnoringCase(a.name, b.name);
    });
    return rows;
  }

  std::vector<ColumnInfo> columns(const std::string& table) override {
    const auto t = read(table);
    // A missing table throws here, while catalog and keys return nullopt for it.
    if (!t) throw SchemaError("there is no table named \"" + table + "\"");
    const std::set<std::string> key(t->primaryKey.begin(), t->primaryKey.end());
    std::vector<ColumnInfo> out;
    for (const auto& col : t->columns) {
      ColumnInfo c;
      c.name = col.name;
      c.adoType = adoTypeFromAccess(col.colType, col.fixed);
      c.typeName = accessTypeName(col.colType);
      // A column gets both nullable flags or neither.
      c.attributes = nullable(col) ? (kAdoIsNullable | kAdoMayBeNull) : 0;
      c.baseName = col.name;
      c.autoIncrement = col.autoNumber;
      c.keyColumn = key.count(col.name) > 0;
      c.hasDefault = col.hasDefault;
      // Only set when the design holds a non-empty Default Value; the Access spelling drops a
      // leading "=" and reads double-quoted text.
      if (col.hasDefault) c.columnDefault = columnDefaultOf(col.defaultValue, DefaultSpelling::Access);
      out.push_back(std::move(c));
    }
    return out;
  }

  std::optional<CatalogInfo> catalog(const std::string& table) override {
    const auto t = read(table);
    if (!t) return std::nullopt;
    CatalogInfo info;
    info.pkColumns = t->primaryKey;
    // One nullability pair per column, in the table's column order.
    for (const auto& col : t->columns) info.nullable.emplace_back(col.name, nullable(col));
    return info;
  }

  std::optional<TableKeys> keys(const std::string& table) override {
    const auto t = read(table);
    if (!t) return std::nullopt;
    return TableKeys{t->primaryKey, t->uniqueIndexes};
  }

  void execute(const std::string&) override {
    throw SchemaError("Access files are opened read-only; statements cannot be run on them");
  }

  std::string quoteIdentifier(const std::string& name) const override {
    // Empty names and names holding NUL are refused before quoting.
    if (name.empty() || name.find('\0') != std::string::npos) {
      throw SchemaError("not a usable identifier");
    }
    std::string out = "[";
    for (char c : name) {
      out += c;
      // Doubles each closing bracket, so a]b becomes [a]]b].
      if (c == ']') out += ']';
    }
    out += ']';
    return out;
  }

 private:
  // AutoNumber columns cannot hold NULL even though Access marks them as
  // not required.
  static bool nullable(const AccessTable::Column& col) { return !col.required && !col.autoNumber; }

  // The table of that name (ignoring case, as Jet does); nullopt when absent.
  std::optional<AccessTable> read(const std::string& name) {
    std::string wanted = name;  // libmdb takes a non-const name
    TableDefPtr def(mdb_read_table_by_name(mdb_.get(), wanted.data(), MDB_TABLE));
    if (!def) return std::nullopt;
    // A table found but whose columns cannot be read throws rather than returning an empty table.
    if (!mdb_read_columns(def.get())) throw SchemaError("cannot read the columns of a table");
    AccessTable t;
    for (unsigned i = 0; i < def->columns->len; ++i) {
      const auto* col = static_cast<const MdbColumn*>(g_ptr_array_index(def->columns, i));
      // Either property pointer is null when the design lacks it.
      const char* required = mdb_col_get_prop(col, "Required");
      const char* defaultValue = mdb_col_get_prop(col, "DefaultValue");
      // hasDefault needs non-empty text, so an empty Default Value counts as no default.
      t.columns.push_back({col->name, col->col_num, col->col_type, col->is_fixed != 0, col->is_long_auto != 0,
                           required != nullptr && std::strcmp(required, "yes") == 0,
                           defaultValue != nullptr && defaultValue[0] != '\0',
                           defaultValue != nullptr ? std::string(defaultValue) : std::string()});
    }
    // Older libmdb returns NULL here even on success; the array is what counts.
    mdb_read_indices(def.get());
    // With no index array, the table has neither a primary key nor unique indexes.
    if (def->indices) {
      for (unsigned i = 0; i < def->indices->len; ++i) {
        const auto* idx = static_cast<const MdbIndex*>(g_ptr_array_index(def->indices, i));
        // Type 1 is kept as primary; any other index is kept only if it is type 0 with the unique
        // flag.
        const bool primary = idx->index_type == 1;
        // Index type 2 is a relationship's own index, not one of the table's.
        if (!primary && (idx->index_type != 0 || (idx->flags & MDB_IDX_UNIQUE) == 0)) continue;
        std::vector<std::string> names;
        // Bounded by MDB_MAX_IDX_COLS as well as num_keys, so the key array is never read past its
        // size.
        for (unsigned k = 0; k < idx->num_keys && k < MDB_MAX_IDX_COLS; ++k) {
          // Key column numbers are one above col_num, so key_col_num 3 matches the column whose
          // number is 2.
          const int number = idx->key_col_num[k] - 1;
          const auto col = std::find_if(t.columns.begin(), t.columns.end(),
                                        [number](const auto& c) { return c.number == number; });
          // A key column matching no read column is dropped from the index's names.
          if (col != t.columns.end()) names.push_back(col->name);
        }
        // Only the first primary index is kept; a unique index with no matched names is dropped.
        if (primary && t.primaryKey.empty())
          t.primaryKey = std::move(names);
        else if (!primary && !names.empty())
          t.uniqueIndexes.push_back(std::move(names));
      }
      // Removes any unique index listing exactly the primary key's names in the same order, so
      // keys never reports the primary key twice.
      std::erase(t.uniqueIndexes, t.primaryKey);
    }
    return t;
  }

  MdbPtr mdb_;
};

}  // namespace

// Opens the file at once; failure to open throws SchemaError.
std::unique_ptr<SchemaBackend> openAccessBackend(const std::string& path) {
  return std::make_unique<AccessBackend>(path);
}

}  // namespace kelo::schema
