// Cleaned markup read token by token, for the rich-text cleaner's tests.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace kelo::testing {

// A token of cleaned markup: a tag, "<", an optional "/", a name of
// lower-case letters and digits, what else stands up to the next ">"
// (without a "<" where stopAtLt says), then ">"; or the text up to the next
// "<". A "<" that opens no tag is skipped. Read by hand, not by std::regex:
// libstdc++'s matcher recurses once a character, and a run of text thousands
// of characters long overflowed the stack of a sanitizer build.
struct MarkupToken {
  bool tag = false;
  bool end = false;
  std::string name;
  std::string text;  // a text token's text
};

inline std::vector<MarkupToken> markupTokens(const std::string& markup, bool stopAtLt) {
  std::vector<MarkupToken> tokens;
  auto isNameChar = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
  std::size_t at = 0;
  while (at < markup.size()) {
    if (markup[at] != '<') {
      const std::size_t next = std::min(markup.find('<', at), markup.size());
      tokens.push_back({false, false, "", markup.substr(at, next - at)});
      at = next;
      continue;
    }
    std::size_t i = at + 1;
    const bool end = i < markup.size() && markup[i] == '/';
    if (end) ++i;
    const std::size_t nameStart = i;
    while (i < markup.size() && isNameChar(markup[i])) ++i;
    std::size_t stop = i;
    while (stop < markup.size() && markup[stop] != '>' && !(stopAtLt && markup[stop] == '<')) ++stop;
    if (i == nameStart || stop == markup.size() || markup[stop] != '>') {
      ++at;  // no tag here, as a regular expression's search would move on
      continue;
    }
    tokens.push_back({true, end, markup.substr(nameStart, i - nameStart), ""});
    at = stop + 1;
  }
  return tokens;
}

}  // namespace kelo::testing
