#pragma once

// The name the generated pages are called by ("pets" in
// "pets_search_results.php"), and the names that are made from a table's
// name. The pages' base name is the project's name when it has one; the
// table's name then goes only into SQL. Without a project name the base name
// is a slug of the table's name: every character a file name, an address or
// a page's strings would read as more than a letter becomes "_".
//
// Whatever the base name, it is refused when it starts with "." or "-"
// (hidden files, names read as options) or when one of the project's pages
// would take the name of a log-in, log-out or administration page's file
// that the run writes too ("admin" would write "admin_add_form.php" over the
// administration's own; without administration pages "admin" is a name like
// any other).

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kelo {

// The files the log-in, log-out and administration writers name themselves,
// without the page extension where they take one. The writers create their
// files under these names; the base-name rule reads the same list.
namespace fixed_pages {
inline constexpr std::string_view kLoginForm = "login_form";
inline constexpr std::string_view kLoginCheck = "login";
inline constexpr std::string_view kLoginInvalid = "login_invalid";
inline constexpr std::string_view kLogout = "logout";
inline constexpr std::string_view kAdminLoginForm = "admin_login_form";
inline constexpr std::string_view kAdminLoginCheck = "admin_login";
inline constexpr std::string_view kAdminLoginInvalid = "admin_login_invalid";
inline constexpr std::string_view kAdminMenu = "admin_menu";
inline constexpr std::string_view kAdminHeader = "admin_header.inc";
inline constexpr std::string_view kAdminAddForm = "admin_add_form";
inline constexpr std::string_view kAdminAdd = "admin_add";
inline constexpr std::string_view kAdminSearchForm = "admin_edit_search_form";
inline constexpr std::string_view kAdminSearchResults = "admin_edit_search_results";
inline constexpr std::string_view kAdminEditDetail = "admin_edit_detail";
inline constexpr std::string_view kAdminEditUpdate = "admin_edit_update";
inline constexpr std::string_view kAdminDelete = "admin_delete";
inline constexpr std::string_view kAdminStyles = "admin_styles.css";
inline constexpr std::string_view kAdminConnect = "admin_connect";
inline constexpr std::string_view kSpacer = "transparent.gif";
}  // namespace fixed_pages

// Every name of fixed_pages.
std::span<const std::string_view> fixedPageFiles();

// Which of the fixed pages a run writes: the log-in and log-out pages, and
// the administration pages (with their spacer image). Both when not known.
struct FixedPagesWritten {
  bool login = true;
  bool admin = true;
};

// Whether the run writes the fixed page `file` (a name of fixed_pages).
bool fixedPageWritten(std::string_view file, FixedPagesWritten written);

// The files a project's own pages keep after its base name ("_search_form"
// in "pets_search_form.php"), without the page extension where they take
// one.
std::span<const std::string_view> projectPageSuffixes();

// The table the log-in and administration pages read and write: never the
// table a project's own pages are made for.
inline constexpr std::string_view kLoginTable = "login";

// The first character of name that cannot be part of a page's file name or
// address: quotes, slashes, brackets, "<>", "?#%&", blanks and control
// characters, among others. Letters (also beyond ASCII), digits, "_", "-"
// and "." are taken. Nothing when every character is.
std::optional<char> unsafePageNameCharacter(std::string_view name);

// The table's name with every character unsafePageNameCharacter would name
// (and every byte of a character beyond ASCII that is no letter: spaces,
// line separators, direction marks, broken UTF-8) as "_".
std::string pageNameSlug(std::string_view name);

// A short part of a script identifier or session key made from a name:
// ASCII letters, digits and "_" only, at most 24 of them; "t" when nothing is
// left. Made unique by a hash beside it, never on its own.
std::string identifierSlug(std::string_view name);

// The pages' base name: the project's name, or the slug of the table's name
// when the project has none.
std::string pageBaseNameOf(std::string_view projectName, std::string_view table);

// The refusal of a base name: one that starts with "." or "-", or whose
// pages would take the file of a fixed page the run writes too ("admin":
// "admin_menu", with administration pages). `what` names its source in the
// message ("The table name \"x\"", "The project name \"x\""). Nothing when
// the name can name the pages.
std::optional<std::string> baseNameRefusal(std::string_view baseName, std::string_view what,
                                           FixedPagesWritten written = {});

// The refusal of a table for a project whose name is `projectName` (empty:
// none, the table names the pages): the login table, and a slug that cannot
// name the pages of this run; the latter says that a project name frees the
// table. Nothing when the table can be used.
std::optional<std::string> tableNameRefusal(std::string_view table, std::string_view projectName,
                                            FixedPagesWritten written = {});

// The refusal of a project's own name as the pages' base name: a character
// that cannot be part of a file name or address, or one the base-name rule
// refuses.
std::optional<std::string> pageBaseNameRefusal(std::string_view baseName, FixedPagesWritten written = {});

// The line the run says when the pages are named after a slug of the
// table's name rather than the name itself; empty when they are not.
std::string slugNotice(std::string_view table, std::string_view projectName);

}  // namespace kelo
