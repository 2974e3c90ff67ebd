/*
 * Holds an INI settings file in memory as ordered sections of key/value pairs: the constructor
 * reads the file once, get searches the pairs, and set changes them and then rewrites the whole
 * file. Values are escaped on writing and unescaped on reading, so each stays on one line and
 * keeps its outer blanks.
 */
#include "services/ini_settings_store.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "base/atomic_file.h"
#include "base/backslash_escapes.h"

namespace kelo {

namespace fs = std::filesystem;

namespace {

// Values are kept on one line: backslashes, line breaks and blanks and tabs
// at either end (which reading trims) are escaped.
std::string escape(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    // Only the first and last characters count as ends: in " a b " the two outer blanks become \s
    // and the inner one stays as it is, so trimming on reading leaves the value whole.
    const bool end = i == 0 || i + 1 == value.size();
    if (c == ' ' && end)
      out += "\\s";
    else if (c == '\t' && end)
      out += "\\t";
    else if (c == '\\')
      out += "\\\\";
    else if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else
      out += c;
  }
  return out;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string getSetting(const SettingsStore& store, std::string_view section, std::string_view key,
                       std::string_view fallback) {
  if (auto v = store.get(section, key)) return *v;
  return std::string(fallback);
}

IniSettingsStore::IniSettingsStore(fs::path path) : path_(std::move(path)) { read(); }

fs::path IniSettingsStore::defaultPath() {
  fs::path config;
  // An empty variable counts as unset, so the search falls through to HOME and then to the
  // temporary folder.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    config = xdg;
  else if (const char* home = std::getenv("HOME"); home && *home)
    config = fs::path(home) / ".config";
  else
    config = fs::temp_directory_path();
  return config / "kelo" / (std::string(kSettingsApplication) + ".ini");
}

void IniSettingsStore::read() {
  // A missing file makes the stream fail at once, so the loop never runs and the store starts
  // empty.
  std::ifstream in(path_, std::ios::binary);
  std::string line;
  Section* current = nullptr;
  while (std::getline(in, line)) {
    const std::string_view l = trimmed(line);
    if (l.empty() || l.front() == ';' || l.front() == '#') continue;
    if (l.front() == '[' && l.back() == ']') {
      // A repeated header adds a second section of that name instead of merging; get looks through
      // such sections in order, and set changes only the first of them.
      sections_.push_back({std::string(l.substr(1, l.size() - 2)), {}});
      current = &sections_.back();
      continue;
    }
    const auto eq = l.find('=');
    // Lines before any section header, and lines without '=', are skipped.
    if (!current || eq == std::string_view::npos) continue;
    // Key and value are trimmed of outer blanks before the value is unescaped, which is why escape
    // protects blanks at the ends.
    current->values.emplace_back(std::string(trimmed(l.substr(0, eq))),
                                 unescapeBackslashes(trimmed(l.substr(eq + 1))));
  }
}

std::optional<std::string> IniSettingsStore::get(std::string_view section, std::string_view key) const {
  for (const Section& s : sections_) {
    if (s.name != section) continue;
    for (const auto& [k, v] : s.values)
      if (k == key) return v;
  }
  return std::nullopt;
}

bool IniSettingsStore::set(std::string_view section, std::string_view key, const std::string& value) {
  auto sec = std::find_if(sections_.begin(), sections_.end(), [&](const Section& s) { return s.name == section; });
  if (sec == sections_.end()) {
    sections_.push_back({std::string(section), {}});
    sec = sections_.end() - 1;
  }
  auto kv = std::find_if(sec->values.begin(), sec->values.end(), [&](const auto& p) { return p.first == key; });
  if (kv == sec->values.end())
    sec->values.emplace_back(std::string(key), value);
  else
    kv->second = value;
  return write();
}

bool IniSettingsStore::write() const {
  std::string text;
  for (const Section& s : sections_) {
    text += "[" + s.name + "]\n";
    for (const auto& [k, v] : s.values) text += k + "=" + escape(v) + "\n";
    text += "\n";
  }
  std::error_code ec;
  if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ec);
  return writeFileAtomically(path_.string(), text) == 0;
}

}  // namespace kelo
