#include "generate/name_escapes.h"

#include <stdexcept>

#include "generate/literals.h"
#include "generate/sql_names.h"

namespace kelo {
namespace {

struct Context {
  std::string_view name;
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

std::optional<std::string> escapeInContext(std::string_view context, std::string_view text, bool mysqlNames) {
  for (const Context& c : kContexts)
    if (c.name == context) return c.write(text, mysqlNames);
  return std::nullopt;
}

std::string writtenInContexts(const OutsideText& text, std::string_view contexts, bool mysqlNames) {
  std::string written = text.text;
  while (true) {
    const auto comma = contexts.find(',');
    const auto context = contexts.substr(0, comma);
    auto escaped = escapeInContext(context, written, mysqlNames);
    if (!escaped) throw std::logic_error("no escaping context \"" + std::string(context) + "\"");
    written = std::move(*escaped);
    if (comma == std::string_view::npos) return written;
    contexts.remove_prefix(comma + 1);
  }
}

}  // namespace kelo
