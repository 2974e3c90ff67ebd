#include "publish/listing.h"

#include <cctype>

#include "base/text.h"

namespace kelo {
namespace {

std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    auto line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) out.push_back(line);
    start = end + 1;
  }
  return out;
}

bool listable(std::string_view name) { return !name.empty() && name != "." && name != ".."; }

// Skips one blank-separated field; returns the position after the blanks
// that follow it.
std::size_t skipField(std::string_view line, std::size_t pos) {
  while (pos < line.size() && line[pos] == ' ') ++pos;
  while (pos < line.size() && line[pos] != ' ') ++pos;
  return pos;
}

std::size_t skipBlanks(std::string_view line, std::size_t pos) {
  while (pos < line.size() && line[pos] == ' ') ++pos;
  return pos;
}

std::vector<std::string> splitFacts(const std::string& facts) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < facts.size()) {
    auto end = facts.find(';', start);
    if (end == std::string::npos) end = facts.size();
    out.push_back(facts.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// A size field: digits only.
std::optional<std::uintmax_t> sizeField(std::string_view text) {
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::uintmax_t size = 0;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    size = size * 10 + static_cast<std::uintmax_t>(c - '0');
  }
  return size;
}

}  // namespace

std::vector<RemoteEntry> parseMlsdEntries(std::string_view reply) {
  std::vector<RemoteEntry> entries;
  for (const auto line : lines(reply)) {
    // "fact=value;fact=value; name": the name follows the first blank.
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos) continue;
    RemoteEntry entry;
    entry.name = std::string(line.substr(blank + 1));
    if (!listable(entry.name)) continue;
    std::string type;
    for (const auto& fact : splitFacts(std::string(line.substr(0, blank)))) {
      const auto eq = fact.find('=');
      if (eq == std::string::npos) continue;
      const std::string key = lowerAscii(fact.substr(0, eq));
      const std::string value = fact.substr(eq + 1);
      if (key == "type") type = lowerAscii(value);
      if (key == "size") entry.size = sizeField(value);
      if (key == "modify") entry.modified = value;
    }
    if (type == "cdir" || type == "pdir") continue;
    entry.folder = type == "dir";
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<RemoteEntry> parseListEntries(std::string_view reply) {
  std::vector<RemoteEntry> entries;
  for (const auto line : lines(reply)) {
    if (line.rfind("total ", 0) == 0) continue;
    RemoteEntry entry;
    if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) {
      // DOS form: "01-02-24  10:00AM       <DIR>          name"
      const std::size_t timeEnd = skipField(line, skipField(line, 0));
      const std::size_t pos = skipBlanks(line, timeEnd);
      const auto sizeEnd = skipField(line, pos);
      const std::string_view size = line.substr(pos, sizeEnd - pos);
      entry.folder = size == "<DIR>";
      entry.size = entry.folder ? std::nullopt : sizeField(size);
      entry.modified = std::string(line.substr(0, timeEnd));
      entry.name = std::string(line.substr(skipBlanks(line, sizeEnd)));
      if (listable(entry.name)) entries.push_back(std::move(entry));
      continue;
    }
    // Unix form: the size is the fifth field, the time the sixth to the
    // eighth, the name the rest.
    std::size_t pos = 0;
    std::size_t fieldStart[8] = {};
    for (int field = 0; field < 8; ++field) {
      fieldStart[field] = skipBlanks(line, pos);
      pos = skipField(line, pos);
    }
    const std::size_t sizeEnd = skipField(line, fieldStart[4]);
    pos = skipBlanks(line, pos);
    if (pos >= line.size()) continue;
    std::string_view name = line.substr(pos);
    const char kind = line[0];
    if (kind == 'l') {
      const auto arrow = name.find(" -> ");
      if (arrow != std::string_view::npos) name = name.substr(0, arrow);
    }
    if (!listable(name)) continue;
    entry.name = std::string(name);
    entry.folder = kind == 'd';
    entry.size = sizeField(line.substr(fieldStart[4], sizeEnd - fieldStart[4]));
    const std::size_t timeEnd = skipField(line, fieldStart[7]);
    entry.modified = std::string(line.substr(fieldStart[5], timeEnd - fieldStart[5]));
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<std::string> entryNames(const std::vector<RemoteEntry>& entries) {
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.name + (entry.folder ? "/" : ""));
  return names;
}

std::vector<std::string> parseMlsd(std::string_view reply) { return entryNames(parseMlsdEntries(reply)); }

std::vector<std::string> parseList(std::string_view reply) { return entryNames(parseListEntries(reply)); }

const RemoteEntry* listedFile(const std::vector<RemoteEntry>& entries, std::string_view name) {
  for (const auto& entry : entries)
    if (!entry.folder && entry.name == name) return &entry;
  return nullptr;
}

std::string listingReply(const std::vector<std::string>& entries) {
  std::string reply;
  for (const auto& entry : entries) reply += entry + "\r\n";
  return reply;
}

std::vector<std::string> splitListingReply(std::string_view reply) {
  std::vector<std::string> entries;
  std::string line;
  for (const char c : reply) {
    if (c == '\r') {
      if (line.find_first_not_of(' ') != std::string::npos) entries.push_back(line);
      line.clear();
    } else if (c != '\n') {
      line += c;
    }
  }
  return entries;
}

}  // namespace kelo
