#pragma once

// A fault planted in a site function by its name, not by a line of its
// text: the function's definition given instead as one that answers the
// same whatever it is asked, so a check of the function fails on it
// however its body is spelt.

#include <string>
#include <string_view>

namespace kelo::testing {

// The site's file text with the definition of the function `name` (as
// its language spells it: "Function name(" to "End Function", or PHP's
// "function name(" to its closing brace) given instead as one that
// answers `answer` (an expression of the language, which may name the
// function's arguments) whatever it is asked; the file unchanged when it
// does not define it.
inline std::string withFunctionAnswering(std::string text, std::string_view name, std::string_view answer, bool php) {
  const std::string header = std::string(php ? "function " : "Function ") + std::string(name) + "(";
  const auto at = text.find(header);
  if (at == std::string::npos) return text;
  const auto parameters = text.substr(at, text.find(')', at) + 1 - at);
  std::size_t end = 0;
  if (php) {
    int depth = 0;
    for (end = text.find('{', at); end < text.size(); ++end) {
      if (text[end] == '{') ++depth;
      if (text[end] == '}' && --depth == 0) break;
    }
    text.replace(at, end + 1 - at, parameters + " { return " + std::string(answer) + "; }");
  } else {
    end = text.find("End Function", at) + std::string_view("End Function").size();
    text.replace(at, end - at,
                 parameters + "\r\n     " + std::string(name) + " = " + std::string(answer) + "\r\nEnd Function");
  }
  return text;
}

}  // namespace kelo::testing
