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

}  // namespace

std::vector<std::string> parseMlsd(std::string_view reply) {
  std::vector<std::string> entries;
  for (const auto line : lines(reply)) {
    // "fact=value;fact=value; name": the name follows the first blank.
    const auto blank = line.find(' ');
    if (blank == std::string_view::npos) continue;
    const std::string_view name = line.substr(blank + 1);
    if (!listable(name)) continue;
    // The facts are "key=value;" pairs; only the type counts here.
    std::string type;
    for (const auto& fact : splitFacts(lowerAscii(line.substr(0, blank))))
      if (fact.rfind("type=", 0) == 0) type = fact.substr(5);
    if (type == "cdir" || type == "pdir") continue;
    const bool folder = type == "dir";
    entries.push_back(std::string(name) + (folder ? "/" : ""));
  }
  return entries;
}

std::vector<std::string> parseList(std::string_view reply) {
  std::vector<std::string> entries;
  for (const auto line : lines(reply)) {
    if (line.rfind("total ", 0) == 0) continue;
    if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) {
      // DOS form: "01-02-24  10:00AM       <DIR>          name"
      std::size_t pos = skipField(line, 0);
      pos = skipField(line, pos);
      pos = skipBlanks(line, pos);
      const auto sizeEnd = skipField(line, pos);
      const bool folder = line.substr(pos, sizeEnd - pos) == "<DIR>";
      pos = skipBlanks(line, sizeEnd);
      const auto name = line.substr(pos);
      if (listable(name)) entries.push_back(std::string(name) + (folder ? "/" : ""));
      continue;
    }
    // Unix form: the name is the rest after the eighth field.
    std::size_t pos = 0;
    for (int field = 0; field < 8; ++field) pos = skipField(line, pos);
    pos = skipBlanks(line, pos);
    if (pos >= line.size()) continue;
    std::string_view name = line.substr(pos);
    const char kind = line[0];
    if (kind == 'l') {
      const auto arrow = name.find(" -> ");
      if (arrow != std::string_view::npos) name = name.substr(0, arrow);
    }
    if (listable(name)) entries.push_back(std::string(name) + (kind == 'd' ? "/" : ""));
  }
  return entries;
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
