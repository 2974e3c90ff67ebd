// What the database gives a column that an insert leaves out, as the field
// reader found it and the Fields page keeps it beside each column's type and
// nullability (one list item per column, never written to the project file).
#pragma once

#include <string>
#include <string_view>

namespace kelo {

struct ColumnDefault {
  enum class Kind {
    None,        // no default: left out, the column is NULL (or refused when NOT NULL)
    Literal,     // a value as the column holds it ("0.0000", "abc", "2000-01-31")
    Expression,  // worked out on each insert (CURRENT_TIMESTAMP, UUID(), (1 + 2))
    Numbered,    // the database numbers the column (AUTO_INCREMENT, an AutoNumber)
  };
  Kind kind = Kind::None;
  // The literal's value, or the expression as the database wrote it.
  std::string text;

  // Any default: an insert may leave the column to the database.
  bool any() const { return kind != Kind::None; }
  bool operator==(const ColumnDefault&) const = default;
};

// The list item that keeps it ("" for none) and the default read back from
// one; an item this version does not know reads as none.
std::string columnDefaultItem(const ColumnDefault& value);
ColumnDefault columnDefaultOfItem(std::string_view item);

}  // namespace kelo
