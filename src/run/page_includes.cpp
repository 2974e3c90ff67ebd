/*
 * Finds the files a site's pages need beside them and which of those the folder lacks.
 * filesNamedBy scans a lowercased copy of a page's text for PHP require and include, ASP's
 * #include file, stylesheet links and script sources, and keeps local names of known kinds.
 * missingIncludes walks a worklist that starts with the given pages. Each HTML, PHP, ASP or .inc
 * file is read once, and a shared seen set stops a name from being reported or read twice.
 */
#include "run/page_includes.h"

#include <algorithm>
#include <fstream>
#include <cctype>
#include <sstream>

namespace kelo {
namespace {

namespace fs = std::filesystem;

// A name of a file inside the folder: no scheme, no absolute path, no step
// out of it, nothing filled in by the page's code.
bool plainLocalName(const std::string& name) {
  // Rejects names with characters that mark built or query parts; for example "inc/$x.php" fails
  // on '$' and "a.php?x=1" fails on '?'.
  if (name.empty() || name.front() == '/' || name.front() == '\\' || name.front() == '#') return false;
  if (name.find_first_of("<>?$&%{}:\\ \t'\"") != std::string::npos) return false;
  const fs::path path(name);
  return std::none_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
}

// A file that cannot be opened gives empty text, so it names nothing.
std::string textOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::size_t skipBlanks(const std::string& text, std::size_t at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  return at;
}

// A file of a kind a page includes, links or loads.
bool knownKind(const std::string& name) {
  // Suffixes are compared as written, so a name ending ".PHP" is not matched.
  for (const char* ext : {".php", ".asp", ".inc", ".css", ".js", ".htm", ".html"})
    if (name.ends_with(ext)) return true;
  return false;
}

// Stylesheets and scripts are checked for presence but never scanned for names of their own.
bool textFile(const std::string& name) {
  for (const char* ext : {".php", ".asp", ".inc", ".htm", ".html"})
    if (name.ends_with(ext)) return true;
  return false;
}

}  // namespace

std::vector<std::string> filesNamedBy(std::string_view text) {
  // The search runs on the lowercase copy so "REQUIRE" matches; each name is taken from the
  // original text at the same offsets, keeping its case.
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::vector<std::string> names;
  auto add = [&](std::size_t from, std::size_t to) {
    std::string name(text.substr(from, to - from));
    if (plainLocalName(name) && knownKind(name) && std::find(names.begin(), names.end(), name) == names.end())
      names.push_back(std::move(name));
  };
  // The quoted text at `at` (after blanks), up to its closing quote: [from, to).
  auto quoted = [&](std::size_t at, std::size_t& from, std::size_t& to) {
    at = skipBlanks(lower, at);
    if (at >= lower.size() || (lower[at] != '\'' && lower[at] != '"')) return false;
    from = at + 1;
    to = lower.find(lower[at], from);
    return to != std::string::npos;
  };
  std::size_t from = 0, to = 0;
  for (const std::string_view word : {"require", "include"}) {
    for (std::size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
      std::size_t after = at + word.size();
      // A '#' just before the word marks ASP's form, for example "#include file=\"a.inc\"".
      if (at > 0 && lower[at - 1] == '#') {
        // ASP: <!-- #include file="name" -->
        after = skipBlanks(lower, after);
        if (lower.compare(after, 4, "file") != 0) continue;
        after = skipBlanks(lower, after + 4);
        if (after < lower.size() && lower[after] == '=' && quoted(after + 1, from, to)) add(from, to);
        continue;
      }
      // PHP: require/include(_once) 'name' or ("name"), a word of its own.
      if (at > 0 && (std::isalnum(static_cast<unsigned char>(lower[at - 1])) || lower[at - 1] == '_' ||
                     lower[at - 1] == '.' || lower[at - 1] == '$' || lower[at - 1] == '>'))
        continue;
      // Covers require_once and include_once.
      if (lower.compare(after, 5, "_once") == 0) after += 5;
      after = skipBlanks(lower, after);
      if (after < lower.size() && lower[after] == '(') after = skipBlanks(lower, after + 1);
      if (quoted(after, from, to)) add(from, to);
    }
  }
  // <link ... href="x.css"> and <script ... src="x.js">.
  for (const auto& [tag, attribute] : {std::pair<std::string_view, std::string_view>{"<link", "href"}, {"<script", "src"}}) {
    for (std::size_t at = lower.find(tag); at != std::string::npos; at = lower.find(tag, at + 1)) {
      const std::size_t close = lower.find('>', at);
      // A tag with no closing '>' ends the search for that tag.
      if (close == std::string::npos) break;
      for (std::size_t a = lower.find(attribute, at); a != std::string::npos && a < close;
           a = lower.find(attribute, a + 1)) {
        // The attribute must follow a blank, so "data-href" is not taken.
        if (!std::isspace(static_cast<unsigned char>(lower[a - 1]))) continue;
        std::size_t eq = skipBlanks(lower, a + attribute.size());
        // A <link> names a stylesheet, or another page (rel="next").
        if (eq < close && lower[eq] == '=' && quoted(eq + 1, from, to) && to < close &&
            (tag == "<script" || lower.compare(to - std::min<std::size_t>(4, to), 4, ".css") == 0))
          add(from, to);
        // Only the first blank-preceded attribute inside the tag is examined.
        break;
      }
    }
  }
  return names;
}

std::vector<MissingInclude> missingIncludes(const fs::path& folder, const std::vector<std::string>& pages,
                                            std::vector<std::string>& present) {
  std::vector<MissingInclude> missing;
  // Seeding with the pages keeps them from being reported as missing or present.
  std::set<std::string> seen(pages.begin(), pages.end());
  std::vector<std::string> toRead;
  for (const auto& page : pages)
    if (textFile(page)) toRead.push_back(page);
  // An include may include others: each file read once.
  for (std::size_t i = 0; i < toRead.size(); ++i) {
    // Copied by value because later pushes to toRead may reallocate it.
    const std::string page = toRead[i];
    for (auto& name : filesNamedBy(textOf(folder / page))) {
      if (!seen.insert(name).second) continue;
      std::error_code ec;
      // Any filesystem error counts as the file being absent.
      if (!fs::is_regular_file(folder / name, ec)) {
        // Because seen blocks repeats, neededBy is the first page found naming the file.
        missing.push_back({name, page});
        continue;
      }
      present.push_back(name);
      if (textFile(name)) toRead.push_back(name);
    }
  }
  return missing;
}

}  // namespace kelo
