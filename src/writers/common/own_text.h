#pragma once

#include <string_view>

namespace kelo {

// A text of the program's own (a refusal's reason), written as it is into
// a PHP, VBScript or JavaScript string and into HTML: the compiler checks
// that it holds no quote, backslash, markup or control character, the only
// characters one of those places would escape.
consteval std::string_view ownText(const char* text) {
  const std::string_view t(text);
  for (const char c : t)
    if (c == '\'' || c == '"' || c == '\\' || c == '<' || c == '>' || c == '&' || static_cast<unsigned char>(c) < 0x20)
      throw "a text of the program's own holds a character some page escapes";
  return t;
}

}  // namespace kelo
