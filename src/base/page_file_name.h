#pragma once

// Whether a table's name can be the start of the generated pages' file
// names and addresses. The pages are named after the table
// ("pets_search_results.php"), and that name is written into links,
// redirects, includes and script strings of every page; a character that a
// file system, an address or those strings would read as more than a
// letter is refused rather than written.

#include <optional>
#include <string>
#include <string_view>

namespace kelo {

// The first character of name that cannot be part of a page's file name or
// address: quotes, slashes, brackets, "<>", "?#%&", blanks and control
// characters, among others. Letters (also beyond ASCII), digits, "_", "-"
// and "." are taken. Nothing when every character is.
std::optional<char> unsafePageNameCharacter(std::string_view name);

// The message that refuses the table: it names the table and the character.
std::string unsafeTableNameMessage(std::string_view table, char character);

// The refusal of a table whose name cannot name the pages; nothing when it
// can.
std::optional<std::string> tableNameRefusal(std::string_view table);

// The same for the name the pages take from the project (its file's name),
// when it is not the table's.
std::optional<std::string> pageBaseNameRefusal(std::string_view baseName);

}  // namespace kelo
