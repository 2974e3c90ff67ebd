#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelo {

class LineSink;

// The files the program writes into generated sites as they are (the
// tooltip engine main.js, the PHP site's files, generate/php_site_includes.h,
// ASP's log-in store kelo_login_store.asp, the rich-text cleaners and their
// parts, the rich-text editor's htmlarea/*.js and htmlarea/popups/*.html). They live under
// media/site and are built into the program, so it needs no media folder to
// write them; the run copies them byte for byte (ASCII, CR LF line ends).
struct SiteFile {
  std::string_view path;  // relative to the site, '/' between folders
  std::string_view bytes;
};

// A sentence of the program a carried file names as "[kelo:NAME]" inside a
// string of its language, so the sentence is typed once: none holds a
// quote or a backslash, so each is written as it is.
struct SiteText {
  std::string_view name;
  std::string_view text;
};
std::span<const SiteText> siteTexts();

// Every carried file, sorted by path.
std::span<const SiteFile> siteFiles();

// The bytes of the carried file at path; throws std::logic_error for a path
// the program does not carry.
std::string_view siteFile(std::string_view path);

// Writes the carried file at path into sink, byte for byte, but for the
// comment lines that mark a place written from a table of the program: the
// rich-text allow list (kelo_clean.php, kelo_clean.asp, htmlarea/editor_clean.js),
// in the file's language (writers/scripts/rich_text_rules.h), and in the PHP
// site's files the log-in limits' functions and the cookies' flags
// (writers/scripts/login_limit_blocks.h), the last administrator's verdict
// (writers/login_admin/last_administrator.h) and the order's classing and
// member number (writers/common/catalogue_order.h), and in ASP's keloUnfit
// the whole-number types' ranges (writers/common/number_ranges.h); and each
// "[kelo:NAME]" in a line, written as that number of the site's table
// (generate/site_numbers.h), that sentence (siteTexts), one of
// siteValueNames or, for a name the templates print as «NAME», as that
// request name (PageParameters: "[kelo:tokenParam]"), so the site files
// spell no name the pages read, no sentence the pages print and no form of
// a value the pages check by hand.
void writeSiteFile(LineSink& sink, std::string_view path);

// The names of the other values a carried file may name: a value's form
// (writers/common/value_patterns.h, unanchored), the whole-number types'
// ADO constants as a Case list, the log-in store's account prefixes.
std::vector<std::string_view> siteValueNames();

// The carried file at path as the run writes it, lines ended by CR LF.
std::string siteFileAsWritten(std::string_view path);

}  // namespace kelo
