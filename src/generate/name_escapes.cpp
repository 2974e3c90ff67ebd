/*
 * Maps each escaping-context name to the routine that writes text for that place, and applies a
 * comma-separated chain of them to outside text. escapeInContext looks up one name in the table.
 * EscapingContexts::written walks the chain left to right, feeding each result to the next
 * context.
 */
#include "generate/name_escapes.h"

#include <stdexcept>

#include "generate/literals.h"
#include "generate/sql_names.h"

namespace kelo {
namespace {

struct Context {
  std::string_view name;
  std::string (*write)(std::string_view text, SqlNames sqlNames);
};

// Only the sqlid entry reads SqlNames, quoting the MySQL way when it is MySql; the other entries
// ignore it.
constexpr Context kContexts[] = {
    {"php", [](std::string_view t, SqlNames) { return phpSingleQuotedText(t); }},
    {"phpq", [](std::string_view t, SqlNames) { return phpDoubleQuotedText(t); }},
    {"vb", [](std::string_view t, SqlNames) { return vbStringText(t); }},
    {"html", [](std::string_view t, SqlNames) { return htmlText(t); }},
    {"js", [](std::string_view t, SqlNames) { return jsSingleQuotedText(t); }},
    {"jsq", [](std::string_view t, SqlNames) { return jsDoubleQuotedText(t); }},
    {"url", [](std::string_view t, SqlNames) { return urlParameter(t); }},
    {"sqlid", [](std::string_view t, SqlNames names) { return sqlName(t, names == SqlNames::MySql); }},
    {"sqltext", [](std::string_view t, SqlNames) { return sqlTextLiteral(t); }},
};

}  // namespace

// A linear scan of the table; an unknown or empty name gives nullopt.
std::optional<std::string> escapeInContext(std::string_view context, std::string_view text, SqlNames sqlNames) {
  for (const Context& c : kContexts)
    if (c.name == context) return c.write(text, sqlNames);
  return std::nullopt;
}

std::string EscapingContexts::written(const OutsideText& text, std::string_view contexts,
                                      std::optional<SqlNames> sqlNames) {
  std::string written(text.spelling({}));
  while (true) {
    // Example: "sqlid,phpq" quotes the name first, then escapes that result for a PHP
    // double-quoted string; an empty entry, as after a trailing comma, is no context and throws
    // below.
    const auto comma = contexts.find(',');
    const auto context = contexts.substr(0, comma);
    if (context == "sqlid" && !sqlNames)
      throw std::logic_error("the page's database, which says how an SQL name is quoted, is not set");
    // The MySql default only reaches contexts that ignore it, because sqlid without a database has
    // already thrown above.
    auto escaped = escapeInContext(context, written, sqlNames.value_or(SqlNames::MySql));
    if (!escaped) throw std::logic_error("no escaping context \"" + std::string(context) + "\"");
    written = std::move(*escaped);
    if (comma == std::string_view::npos) return written;
    contexts.remove_prefix(comma + 1);
  }
}

}  // namespace kelo
