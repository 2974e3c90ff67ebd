#include "base/page_file_name.h"

namespace kelo {

std::optional<char> unsafePageNameCharacter(std::string_view name) {
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    // Bytes of a UTF-8 letter beyond ASCII are kept: the pages' addresses
    // carry them encoded like any browser does.
    if (u >= 0x80) continue;
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || c == '.';
    if (!plain) return c;
  }
  return std::nullopt;
}

namespace {

std::string shownCharacter(char character) {
  const auto u = static_cast<unsigned char>(character);
  std::string shown;
  if (character == ' ') {
    shown = "a blank";
  } else if (u < 0x20 || u == 0x7f) {
    shown = "a control character (code " + std::to_string(u) + ")";
  } else {
    shown = std::string("the character ") + character;
  }
  return shown;
}

}  // namespace

std::string unsafeTableNameMessage(std::string_view table, char character) {
  const std::string shown = shownCharacter(character);
  return "The table name \"" + std::string(table) + "\" holds " + shown +
         ", which cannot be part of the generated pages' file names and addresses.\r\n\r\n"
         "Please rename the table (or make a view of it with a plain name) and choose it again.";
}

std::optional<std::string> tableNameRefusal(std::string_view table) {
  if (const auto c = unsafePageNameCharacter(table)) return unsafeTableNameMessage(table, *c);
  return std::nullopt;
}

std::optional<std::string> pageBaseNameRefusal(std::string_view baseName) {
  const auto c = unsafePageNameCharacter(baseName);
  if (!c) return std::nullopt;
  return "The project name \"" + std::string(baseName) + "\" holds " + shownCharacter(*c) +
         ", which cannot be part of the generated pages' file names and addresses.\r\n\r\n"
         "Please save the project under a plain name (letters, digits, \"_\", \"-\" and \".\").";
}

}  // namespace kelo
