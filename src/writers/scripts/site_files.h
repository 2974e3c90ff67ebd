#pragma once

#include <span>
#include <string_view>

namespace kelo {

class LineSink;

// The files the program writes into generated sites as they are (the
// tooltip engine main.js, the PHP include kelo_compat.php, the rich-text
// editor's htmlarea/editor.js and htmlarea/popups/*.html). They live under
// media/site and are built into the program, so it needs no media folder to
// write them; the run copies them byte for byte (ASCII, CR LF line ends).
struct SiteFile {
  std::string_view path;  // relative to the site, '/' between folders
  std::string_view bytes;
};

// Every carried file, sorted by path.
std::span<const SiteFile> siteFiles();

// The bytes of the carried file at path; throws std::logic_error for a path
// the program does not carry.
std::string_view siteFile(std::string_view path);

// Writes the carried file at path into sink, byte for byte.
void writeSiteFile(LineSink& sink, std::string_view path);

}  // namespace kelo
