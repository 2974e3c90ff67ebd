#include "run/page_links.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

#include "base/text.h"

#include "writers/scripts/html_area_file_set.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;

// The characters of a file name a page writes out whole.
bool linkNameCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' || c == '/';
}

bool linkedPageKind(std::string_view name) {
  for (const char* ext : {".php", ".asp", ".htm", ".html"})
    if (name.size() > std::string_view(ext).size() && name.ends_with(ext)) return true;
  return false;
}

// A name inside the folder: no absolute path, no step out of it.
bool insideSiteFolder(const std::string& name) {
  if (name.front() == '/') return false;
  const fs::path path(name);
  return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".." || part == "."; });
}

std::string linkedPageText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text before a quote ends where an address goes: `href=`, `src=`,
// `action=` (blanks around the `=`), `window.open(`, `location.href=`,
// `location=` or ASP's `Response.Redirect`.
bool addressFollows(std::string_view before) {
  std::string b = lowerAscii(std::string(before));
  while (!b.empty() && std::isspace(static_cast<unsigned char>(b.back()))) b.pop_back();
  if (b.ends_with("redirect") || b.ends_with("redirect(") || b.ends_with("open(")) return true;
  if (b.empty() || b.back() != '=') return false;
  b.pop_back();
  while (!b.empty() && std::isspace(static_cast<unsigned char>(b.back()))) b.pop_back();
  for (const char* word : {"href", "src", "action", "location"}) {
    if (!b.ends_with(word)) continue;
    const std::size_t start = b.size() - std::string_view(word).size();
    if (start == 0 || !std::isalnum(static_cast<unsigned char>(b[start - 1]))) return true;
  }
  return false;
}

// Pages loaded by the page's scripts rather than named: the rich-text
// editor's files, which its loader fetches from its folder.
constexpr std::string_view kEditorLoadedFrom = "_editor_url = \"htmlarea/\"";

}  // namespace

std::vector<std::string> pagesNamedBy(std::string_view text) {
  std::vector<std::string> names;
  auto readAt = [&](std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && linkNameCharacter(text[end])) ++end;
    if (end == from) return;
    // The name ends at its closing quote, its query or its anchor.
    if (end < text.size() && text[end] != '\'' && text[end] != '"' && text[end] != '?' && text[end] != '#') return;
    std::string name(text.substr(from, end - from));
    if (!linkedPageKind(name) || !insideSiteFolder(name)) return;
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(std::move(name));
  };
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\'' || text[at] == '"') {
      // A quoted address where a page goes to it: a link's, a frame's or a
      // form's attribute, a script's window or location, ASP's redirect (a
      // page's name in a comment or a variable the page may leave unused
      // is no such place). Each quote is looked at, so an attribute
      // inside a string of the page's code is read too.
      if (addressFollows(text.substr(at >= 24 ? at - 24 : 0, at >= 24 ? 24 : at))) readAt(at + 1);
    } else if (at + 9 <= text.size() && lowerAscii(std::string(text.substr(at, 9))) == "location:") {
      // A redirect's header, its name written after it.
      std::size_t from = at + 9;
      while (from < text.size() && text[from] == ' ') ++from;
      readAt(from);
    }
  }
  return names;
}

std::vector<MissingLinked> missingLinkedPages(const fs::path& folder, const std::vector<std::string>& pages,
                                              std::vector<std::string>& present) {
  std::vector<MissingLinked> missing;
  std::set<std::string> seen(pages.begin(), pages.end());
  std::vector<std::string> toRead;
  for (const auto& page : pages)
    if (linkedPageKind(page) || page.ends_with(".inc")) toRead.push_back(page);
  bool editorChecked = false;
  auto need = [&](const std::string& name, const std::string& page) {
    if (!seen.insert(name).second) return;
    std::error_code ec;
    if (!fs::is_regular_file(folder / name, ec)) {
      missing.push_back({name, page});
      return;
    }
    present.push_back(name);
    // The editor's own dialogs are its files, not the site's pages.
    if (linkedPageKind(name) && !name.starts_with("htmlarea/")) toRead.push_back(name);
  };
  // A page linked to is read in turn: a frame's page links to its own.
  for (std::size_t i = 0; i < toRead.size(); ++i) {
    const std::string page = toRead[i];
    const std::string text = linkedPageText(folder / page);
    for (const auto& name : pagesNamedBy(text)) need(name, page);
    if (!editorChecked && text.find(kEditorLoadedFrom) != std::string::npos) {
      editorChecked = true;
      for (const auto& file : htmlAreaManifest())
        need(file.folder.empty() ? file.name : file.folder + "/" + file.name, page);
    }
  }
  return missing;
}

}  // namespace kelo
