#include "generate/dialect.h"

#include "writers/support/literals.h"

namespace kelo {

std::string Dialect::stringLiteral(std::string_view text) const {
  if (isPhp()) return "'" + phpSingleQuotedText(text) + "'";
  return "\"" + vbStringText(text) + "\"";
}

std::string Dialect::requestValue(std::string_view name, From from) const {
  const std::string key(name);
  if (isPhp()) return (from == From::Url ? "$HTTP_GET_VARS['" : "$HTTP_POST_VARS['") + key + "']";
  return (from == From::Url ? "Request(\"" : "Request.Form(\"") + key + "\")";
}

std::string Dialect::sessionValue(std::string_view name) const {
  const std::string key(name);
  if (isPhp()) return "$HTTP_SESSION_VARS['" + key + "']";
  return "Session(\"" + key + "\")";
}

std::string Dialect::sqlTextEscape(std::string_view expression) const {
  const std::string value(expression);
  if (isPhp()) return "mysql_real_escape_string(" + value + ", $Link)";
  return "Replace(" + value + ", \"'\", \"''\")";
}

void Dialect::writeLoginGuard(Printer& out, const LoginGuard& guard) const {
  if (isPhp()) {
    writePhpLoginGuard(out, pageExt_, guard);
  } else {
    writeAspLoginGuard(out, guard);
  }
}

}  // namespace kelo
