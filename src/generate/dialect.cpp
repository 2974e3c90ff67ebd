#include "generate/dialect.h"

#include <algorithm>

#include "generate/literals.h"
#include "generate/name_escapes.h"

namespace kelo {

std::string Dialect::inContexts(const OutsideText& text, std::string_view contexts) const {
  return EscapingContexts::written(text, contexts, sqlNames_);
}

std::string Dialect::requestValue(std::string_view name, From from) const {
  const std::string key(name);
  if (php()) return (from == From::Url ? "$HTTP_GET_VARS['" : "$HTTP_POST_VARS['") + key + "']";
  return (from == From::Url ? "Request(\"" : "Request.Form(\"") + key + "\")";
}

std::string Dialect::sessionValue(std::string_view name) const {
  const std::string key(name);
  if (php()) return "$HTTP_SESSION_VARS['" + key + "']";
  return "Session(\"" + key + "\")";
}

std::string Dialect::pageVariable(std::string_view name) const {
  return (php() ? "$" : "") + std::string(name);
}

std::string Dialect::echo(std::string_view expression) const {
  return (php() ? "<?=" : "<%=") + std::string(expression) + std::string(exprClose());
}

std::string Dialect::urlEncode(std::string_view expression) const {
  const std::string value(expression);
  if (php()) return "urlencode(" + value + ")";
  return "Server.URLEncode(" + value + " & \"\")";
}

std::string Dialect::htmlEncode(std::string_view expression) const {
  const std::string value(expression);
  if (php()) return "htmlspecialchars((string)" + value + ", ENT_QUOTES, 'ISO-8859-1')";
  return "Server.HTMLEncode(" + value + " & \"\")";
}

std::string Dialect::cleanRichText(std::string_view expression) const {
  const std::string value(expression);
  if (php()) return "kelo_clean_html(" + value + ")";
  return "KeloCleanHtml(" + value + ")";
}

std::string Dialect::ifBlock(std::string_view condition) const {
  const std::string test(condition);
  if (php()) return "<?php\nif (" + test + ")\n{\n?>";
  return "<%\nIf " + test + " Then\n%>";
}

std::string Dialect::elseBlock() const { return php() ? "<?php\n}\nelse\n{\n?>" : "<%\nElse\n%>"; }

std::string Dialect::endIfBlock() const { return php() ? "<?php\n}\n?>" : "<%\nEnd If\n%>"; }

void Dialect::writeLoginGuard(Printer& out, LoginGuard guard) const {
  if (guard.keys.privilege.empty()) guard.keys = loginKeys_;
  if (php()) {
    writePhpLoginGuard(out, pageExt_, guard);
  } else {
    writeAspLoginGuard(out, guard);
  }
}

}  // namespace kelo
