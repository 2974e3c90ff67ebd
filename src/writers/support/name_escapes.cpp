/*
 * Escapes a text for a place named by a short context word, such as "php", "vb", "html", "js",
 * "url", "sqlid" or "sqltext". escapeInContext scans the kContexts table in order and applies the
 * first routine whose word matches exactly.
 */
#include "writers/support/name_escapes.h"

#include "writers/common/sql_names.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

struct Context {
  std::string_view name;
  // Every routine takes mysqlNames, but only "sqlid" uses it, to choose sqlName's MySQL quoting.
  std::string (*write)(std::string_view text, bool mysqlNames);
};

constexpr Context kContexts[] = {
    {"php", [](std::string_view t, bool) { return phpSingleQuotedText(t); }},
    {"phpq", [](std::string_view t, bool) { return phpDoubleQuotedText(t); }},
    {"vb", [](std::string_view t, bool) { return vbStringText(t); }},
    {"html", [](std::string_view t, bool) { return htmlText(t); }},
    {"js", [](std::string_view t, bool) { return jsSingleQuotedText(t); }},
    {"jsq", [](std::string_view t, bool) { return jsDoubleQuotedText(t); }},
    {"url", [](std::string_view t, bool) { return urlParameter(t); }},
    {"sqlid", [](std::string_view t, bool mysql) { return sqlName(t, mysql); }},
    {"sqltext", [](std::string_view t, bool) { return sqlTextLiteral(t); }},
};

}  // namespace

// An unknown word, an empty one or one differing in case ("PHP") gives nullopt, never the text
// unescaped.
std::optional<std::string> escapeInContext(std::string_view context, std::string_view text, bool mysqlNames) {
  for (const Context& c : kContexts)
    if (c.name == context) return c.write(text, mysqlNames);
  return std::nullopt;
}

}  // namespace kelo
