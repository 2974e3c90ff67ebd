#include "writers/common/blank_characters.h"

#include <array>
#include <cstdio>

namespace kelo {
namespace {

struct CodeRange {
  char32_t first;
  char32_t last;
};

// Unicode's white space (the tab to the carriage return, the space, the
// next line, the separators of every width) and the Mongolian vowel
// separator, which PHP's PCRE still reads as a space.
constexpr std::array<CodeRange, 11> kBlanks{{
    {0x09, 0x0D},
    {0x20, 0x20},
    {0x85, 0x85},
    {0xA0, 0xA0},
    {0x1680, 0x1680},
    {0x180E, 0x180E},
    {0x2000, 0x200A},
    {0x2028, 0x2029},
    {0x202F, 0x202F},
    {0x205F, 0x205F},
    {0x3000, 0x3000},
}};

std::string escaped(char32_t code, Script language) {
  char text[16];
  std::snprintf(text, sizeof text, language == Script::Php ? "\\x{%04X}" : "\\u%04X", static_cast<unsigned>(code));
  return text;
}

}  // namespace

std::string blankCharacters(Script language) {
  std::string members;
  for (const auto& [first, last] : kBlanks) {
    members += escaped(first, language);
    if (last != first) members += "-" + escaped(last, language);
  }
  return members;
}

std::string jsBlankCharacters() { return blankCharacters(Script::Asp); }

std::string blankPatternBody(Script language) { return "[" + blankCharacters(language) + "]*"; }

}  // namespace kelo
