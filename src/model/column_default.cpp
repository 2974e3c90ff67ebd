/*
 * Turns a column default into the single list item the Fields page keeps, and reads such an item
 * back. An item is a prefix naming the kind followed by the text; for example, a literal "0"
 * becomes "literal:0". A numbered default has no text, and no default is the empty item.
 */
#include "model/column_default.h"

namespace kelo {
namespace {

constexpr std::string_view kLiteral = "literal:";
constexpr std::string_view kExpression = "expression:";
constexpr std::string_view kNumbered = "numbered";

}  // namespace

std::string columnDefaultItem(const ColumnDefault& value) {
  switch (value.kind) {
    case ColumnDefault::Kind::None: return {};
    case ColumnDefault::Kind::Literal: return std::string(kLiteral) + value.text;
    case ColumnDefault::Kind::Expression: return std::string(kExpression) + value.text;
    case ColumnDefault::Kind::Numbered: return std::string(kNumbered);
  }
  // Reached only with a Kind value outside the enumerators; the result is then the empty item.
  return {};
}

ColumnDefault columnDefaultOfItem(std::string_view item) {
  // Everything after the prefix is kept whole, colons included, so "literal:a:b" reads back as a
  // literal with text "a:b".
  if (item.starts_with(kLiteral)) return {ColumnDefault::Kind::Literal, std::string(item.substr(kLiteral.size()))};
  if (item.starts_with(kExpression))
    return {ColumnDefault::Kind::Expression, std::string(item.substr(kExpression.size()))};
  if (item == kNumbered) return {ColumnDefault::Kind::Numbered, {}};
  // Anything else, "" or an unknown prefix included, gives a default-built ColumnDefault: kind
  // None with empty text.
  return {};
}

}  // namespace kelo
