/*
 * Builds and checks the base name that the generated pages' files are called by. pageNameSlug
 * replaces ASCII through plainAscii and decodes each non-ASCII character with utf8At, so that
 * letterBeyondAscii keeps or drops it whole. baseNameRefusal compares the name plus every project
 * page suffix with each fixed page file the run writes, through fixedPageUnder filtered by
 * fixedPageWritten. tableNameRefusal and pageBaseNameRefusal put their own checks in front of it
 * and word the user's messages.
 */
#include "base/page_file_name.h"

#include <array>
#include <cstdint>

#include "base/text.h"

namespace kelo {
namespace {

constexpr std::array<std::string_view, 19> kFixedPageFiles{
    fixed_pages::kLoginForm,          fixed_pages::kLoginCheck,        fixed_pages::kLoginInvalid,
    fixed_pages::kLogout,             fixed_pages::kAdminLoginForm,    fixed_pages::kAdminLoginCheck,
    fixed_pages::kAdminLoginInvalid,  fixed_pages::kAdminMenu,         fixed_pages::kAdminHeader,
    fixed_pages::kAdminAddForm,       fixed_pages::kAdminAdd,          fixed_pages::kAdminSearchForm,
    fixed_pages::kAdminSearchResults, fixed_pages::kAdminEditDetail,   fixed_pages::kAdminEditUpdate,
    fixed_pages::kAdminDelete,        fixed_pages::kAdminStyles,       fixed_pages::kAdminConnect,
    fixed_pages::kSpacer,
};

constexpr std::array<std::string_view, 17> kProjectPageSuffixes{
    "_search_form", "_search_results",      "_detail",              "_edit_detail", "_edit_update",
    "_add_form",    "_add",                 "_delete",              "_menu",        "_connect",
    "_header.inc",  "_personal_header.inc", "_personal_footer.inc", "_styles.css",  "_readme.txt",
    "_style.js",    "_style_sf.js",
};

bool plainAscii(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.';
}

// A character beyond ASCII that a file name and an address can carry as a
// letter: not the Latin-1 signs and spaces, general punctuation (spaces,
// line and paragraph separators, direction marks), CJK punctuation, the
// private use area, variation selectors and specials.
bool letterBeyondAscii(std::uint32_t cp) {
  // Below 0xC0 lie the C1 controls, the no-break space and the Latin-1 signs; 0xD7 and 0xF7 are
  // the multiplication and division signs.
  if (cp < 0xC0 || cp == 0xD7 || cp == 0xF7) return false;
  if (cp == 0x1680 || cp == 0x180E || cp == 0xFEFF) return false;
  if ((cp >= 0x2000 && cp <= 0x206F) || (cp >= 0x2E00 && cp <= 0x2E7F) || (cp >= 0x3000 && cp <= 0x303F))
    return false;
  // 0xD800..0xF8FF covers the surrogates and the private use area in one range, which also turns
  // away surrogate values that utf8At decodes.
  if ((cp >= 0xD800 && cp <= 0xF8FF) || (cp >= 0xFE00 && cp <= 0xFE0F) || cp >= 0xFFF0) return false;
  return cp <= 0x10FFFF;
}

// The length of the well-formed UTF-8 character at `at` and its code
// point; 0 when the bytes there are not one.
std::size_t utf8At(std::string_view text, std::size_t at, std::uint32_t& cp) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // Leads F5..FF first get 3 from the middle test and are then refused by the lead > 0xF4 check.
  // C0, C1 and continuation bytes get 0.
  std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || at + length > text.size()) return 0;
  cp = lead & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (next & 0x3F);
  }
  // Overlong forms decode below the least value for their length and give 0; for example, E0 80 80
  // decodes to 0.
  const std::uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
  return cp < least ? 0 : length;
}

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

// The fixed page whose file one of the project's pages would take, or
// nothing. File names are compared without regard to case: Windows and its
// web servers do not tell "Admin_menu.asp" from "admin_menu.asp".
std::optional<std::string_view> fixedPageUnder(std::string_view baseName, FixedPagesWritten written) {
  // Example: base "Admin" lowers to "admin". With administration pages written, "admin" + "_menu"
  // equals "admin_menu", so that file is returned.
  const std::string base = lowerAscii(baseName);
  for (const std::string_view file : kFixedPageFiles) {
    if (!fixedPageWritten(file, written)) continue;
    const std::string fixed = lowerAscii(file);
    for (const std::string_view suffix : kProjectPageSuffixes)
      if (fixed == base + std::string(suffix)) return file;
  }
  return std::nullopt;
}

}  // namespace

std::span<const std::string_view> fixedPageFiles() { return kFixedPageFiles; }

std::span<const std::string_view> projectPageSuffixes() { return kProjectPageSuffixes; }

bool fixedPageWritten(std::string_view file, FixedPagesWritten written) {
  const bool loginPage = file == fixed_pages::kLoginForm || file == fixed_pages::kLoginCheck ||
                         file == fixed_pages::kLoginInvalid || file == fixed_pages::kLogout;
  // Every name outside the four log-in pages follows the administration flag, the spacer image
  // included.
  return loginPage ? written.login : written.admin;
}

std::optional<char> unsafePageNameCharacter(std::string_view name) {
  for (char c : name) {
    // Bytes of a UTF-8 letter beyond ASCII are kept: the pages' addresses
    // carry them encoded like any browser does.
    if (static_cast<unsigned char>(c) >= 0x80) continue;
    // A blank in "my pets" is returned here as ' '.
    if (!plainAscii(c)) return c;
  }
  return std::nullopt;
}

std::string pageNameSlug(std::string_view name) {
  std::string slug;
  for (std::size_t at = 0; at < name.size();) {
    if (static_cast<unsigned char>(name[at]) < 0x80) {
      slug += plainAscii(name[at]) ? name[at] : '_';
      ++at;
      continue;
    }
    std::uint32_t cp = 0;
    const std::size_t length = utf8At(name, at, cp);
    // Example: "café bar" keeps both bytes of é (U+00E9) and turns the blank into "_", giving
    // "café_bar". A no-break space (C2 A0, below 0xC0) becomes a single "_" for its two bytes.
    if (length > 0 && letterBeyondAscii(cp)) {
      slug.append(name.substr(at, length));
      at += length;
    } else {
      slug += '_';
      // A byte that starts no well-formed character is replaced on its own, and scanning resumes
      // at the next byte.
      at += length > 0 ? length : 1;
    }
  }
  return slug;
}

std::string identifierSlug(std::string_view name) {
  constexpr std::size_t kLongest = 24;
  std::string slug;
  for (char c : name) {
    // The limit counts bytes of the result before each append, so a slug stops at exactly 24. Each
    // byte of a non-ASCII character becomes its own "_"; "Dog Shows!" gives "Dog_Shows_".
    if (slug.size() == kLongest) break;
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    slug += plain ? c : '_';
  }
  return slug.empty() ? "t" : slug;
}

std::string pageBaseNameOf(std::string_view projectName, std::string_view table) {
  return projectName.empty() ? pageNameSlug(table) : std::string(projectName);
}

std::optional<std::string> baseNameRefusal(std::string_view baseName, std::string_view what,
                                           FixedPagesWritten written) {
  const std::string named(what);
  // A non-empty table name never slugs to empty, since every byte yields output, so this is met
  // only by an empty name.
  if (baseName.empty()) return named + " leaves no name for the generated pages' files.";
  if (baseName.front() == '.' || baseName.front() == '-') {
    return named + " starts with the character " + baseName.front() +
           ": the generated pages' files would be hidden files or be read as options.\r\n\r\n"
           "Please use a name that starts with a letter or a digit.";
  }
  if (const auto file = fixedPageUnder(baseName, written)) {
    return named + " would name the generated pages \"" + std::string(baseName) +
           "_...\", where the log-in, log-out and administration pages keep their own files (\"" +
           std::string(*file) + "\" among them): the pages would overwrite each other.\r\n\r\n"
                                "Please use another name.";
  }
  return std::nullopt;
}

std::optional<std::string> tableNameRefusal(std::string_view table, std::string_view projectName,
                                            FixedPagesWritten written) {
  const std::string named = "The table name \"" + std::string(table) + "\"";
  // The comparison is lowercased, so "LOGIN" is refused too. It is checked before the project
  // name, so a project name does not free the login table.
  if (lowerAscii(table) == kLoginTable) {
    return "The table \"" + std::string(table) +
           "\" is the login table, which the log-in pages read: it cannot be a data table of the generated "
           "pages, since anyone who may edit its records could change his own privilege.\r\n\r\n"
           "Its users are kept on the administration pages (tick \"Generate Admin Pages\" on the Generate "
           "page). Please choose another table.";
  }
  // A project name names the pages in the table's place: it frees every
  // table whose own name would take a fixed page's file.
  if (!projectName.empty()) return std::nullopt;
  auto refusal = baseNameRefusal(pageNameSlug(table), named, written);
  // The project-name advice is added only for a clash with a fixed page, not for a slug refused
  // for its leading character.
  if (refusal && fixedPageUnder(pageNameSlug(table), written)) {
    *refusal += " Or give the project a name of its own (its project file name, the \"Project File Name\" line of "
                "a stored project): the pages are then named after the project, and the table's name goes only "
                "into their SQL.";
  }
  return refusal;
}

std::optional<std::string> pageBaseNameRefusal(std::string_view baseName, FixedPagesWritten written) {
  const std::string named = "The project name \"" + std::string(baseName) + "\"";
  // Unsafe characters are checked first, so "my pets" is refused for its blank before the
  // leading-character and fixed-page rules run.
  if (const auto c = unsafePageNameCharacter(baseName)) {
    return named + " holds " + shownCharacter(*c) +
           ", which cannot be part of the generated pages' file names and addresses.\r\n\r\n"
           "Please save the project under a plain name (letters, digits, \"_\", \"-\" and \".\").";
  }
  return baseNameRefusal(baseName, named, written);
}

std::string slugNotice(std::string_view table, std::string_view projectName) {
  if (!projectName.empty()) return "";
  const std::string slug = pageNameSlug(table);
  // The two are equal only when every character survived the slug, as in "pets" or "café"; "dog
  // shows" gets a notice naming "dog_shows".
  if (slug == table) return "";
  return "The pages of the table \"" + std::string(table) + "\" are named \"" + slug + "_...\": a file name " +
         "and an address cannot hold all of its characters. Save the project under a name of your own to name " +
         "them after it.";
}

}  // namespace kelo
