#include "writers/login_admin/account_checks.h"

#include <utility>
#include <vector>

#include "generate/literals.h"

namespace kelo {

namespace {

// A sentence's text as a string literal of the page's language.
std::string literal(Script script, std::string_view text) {
  if (script == Script::Php) return "'" + phpSingleQuotedText(text) + "'";
  return "\"" + vbStringText(text) + "\"";
}

}  // namespace

std::string fieldRefusalText(Script script, const FieldRefusal& refusal, const std::string& label,
                             const std::string& limit, const std::string& typed) {
  const std::string join = script == Script::Php ? " . " : " & ";
  std::string text = label;
  std::string_view rest = refusal.reason;
  std::string pending = ": ";
  const std::vector<std::pair<std::string_view, std::string>> marks = {{"«limit»", limit}, {"«typed»", typed}};
  while (!rest.empty()) {
    std::size_t at = std::string_view::npos;
    const std::pair<std::string_view, std::string>* mark = nullptr;
    for (const auto& m : marks)
      if (const auto found = rest.find(m.first); found < at) at = found, mark = &m;
    pending += std::string(rest.substr(0, at));
    if (!mark) break;
    text += join + literal(script, pending) + join + mark->second;
    pending.clear();
    rest.remove_prefix(at + mark->first.size());
  }
  if (!pending.empty()) text += join + literal(script, pending);
  return text;
}

}  // namespace kelo
