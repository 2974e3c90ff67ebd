#include "names/vbscript_tokens.h"

#include <cctype>
#include <stdexcept>

namespace kelo::testing {
namespace {

bool wordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)); }
bool wordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::string lowered(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Whether the "_" at `at` continues the line: a blank before it and only
// blanks after it to the line's end.
std::size_t continuationEnd(std::string_view code, std::size_t at) {
  if (at == 0 || (code[at - 1] != ' ' && code[at - 1] != '\t')) return 0;
  std::size_t i = at + 1;
  while (i < code.size() && (code[i] == ' ' || code[i] == '\t')) ++i;
  if (i < code.size() && code[i] == '\r') ++i;
  if (i < code.size() && code[i] == '\n') return i + 1;
  return 0;
}

}  // namespace

std::vector<VbTokenAt> vbScriptTokens(std::string_view code) {
  std::vector<VbTokenAt> tokens;
  auto end = [&](std::size_t at) {
    if (!tokens.empty() && tokens.back().kind != VbToken::End) tokens.push_back({VbToken::End, "", "", at});
  };
  std::size_t i = 0;
  while (i < code.size()) {
    const char c = code[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '\n' || c == ':') {
      end(i);
      ++i;
    } else if (c == '_' && continuationEnd(code, i)) {
      i = continuationEnd(code, i);
    } else if (c == '\'') {
      while (i < code.size() && code[i] != '\n') ++i;
    } else if (c == '"') {
      std::string value;
      const std::size_t start = i++;
      for (;; ++i) {
        if (i >= code.size() || code[i] == '\n' || code[i] == '\r')
          throw std::invalid_argument("a string left open at " + std::to_string(start));
        if (code[i] == '"') {
          if (i + 1 < code.size() && code[i + 1] == '"') {
            value += '"';
            ++i;
            continue;
          }
          ++i;
          break;
        }
        value += code[i];
      }
      tokens.push_back({VbToken::String, value, "", start});
    } else if (wordStart(c) || c == '[') {
      const std::size_t start = i;
      if (c == '[') {
        while (i < code.size() && code[i] != ']' && code[i] != '\n') ++i;
        ++i;
      } else {
        while (i < code.size() && wordChar(code[i])) ++i;
      }
      const std::string word(code.substr(start, i - start));
      // Rem opens a comment where a statement starts; elsewhere it is a
      // word (a member named so).
      const bool statementStart = tokens.empty() || tokens.back().kind == VbToken::End;
      if (lowered(word) == "rem" && statementStart) {
        while (i < code.size() && code[i] != '\n') ++i;
        continue;
      }
      tokens.push_back({VbToken::Word, word, lowered(word), start});
    } else if (std::isdigit(static_cast<unsigned char>(c)) ||
               (c == '.' && i + 1 < code.size() && std::isdigit(static_cast<unsigned char>(code[i + 1]))) ||
               (c == '&' && i + 1 < code.size() && (code[i + 1] == 'h' || code[i + 1] == 'H' || code[i + 1] == 'o' || code[i + 1] == 'O'))) {
      const std::size_t start = i;
      i += c == '&' ? 2 : 0;
      while (i < code.size() && (std::isalnum(static_cast<unsigned char>(code[i])) || code[i] == '.')) ++i;
      if (c == '&' && i < code.size() && code[i] == '&') ++i;
      tokens.push_back({VbToken::Number, std::string(code.substr(start, i - start)), "", start});
    } else if (c == '#') {
      const std::size_t close = code.find('#', i + 1);
      const std::size_t stop = close == std::string_view::npos ? code.size() : close + 1;
      tokens.push_back({VbToken::Date, std::string(code.substr(i, stop - i)), "", i});
      i = stop;
    } else {
      std::size_t length = 1;
      for (const std::string_view two : {"<>", "<=", ">="})
        if (code.substr(i, 2) == two) length = 2;
      tokens.push_back({VbToken::Symbol, std::string(code.substr(i, length)), "", i});
      i += length;
    }
  }
  end(code.size());
  return tokens;
}

std::vector<std::pair<std::size_t, std::size_t>> vbScriptBlocks(std::string_view page) {
  std::vector<std::pair<std::size_t, std::size_t>> blocks;
  for (std::size_t open = page.find("<%"); open != std::string_view::npos; open = page.find("<%", open + 2)) {
    const std::size_t close = page.find("%>", open + 2);
    if (close == std::string_view::npos) break;
    std::size_t start = open + 2;
    if (start < page.size() && page[start] == '=') ++start;
    if (start < page.size() && page[start] != '@') blocks.emplace_back(start, close);
    open = close;
  }
  return blocks;
}

}  // namespace kelo::testing
