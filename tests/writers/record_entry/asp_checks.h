// Checks of a generated ASP page as text: VBScript refuses the whole page
// when a block is left open or a name is declared twice, and ASP cannot run
// here.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace kelo::testing {

// The VBScript statement lines of a page: the text inside "<%" ... "%>",
// comments and blank lines left out.
inline std::vector<std::string> aspStatementLines(const std::string& page) {
  std::vector<std::string> statements;
  for (std::size_t open = page.find("<%"); open != std::string::npos; open = page.find("<%", open + 2)) {
    const std::size_t close = page.find("%>", open);
    std::string code = page.substr(open + 2, close - open - 2);
    if (!code.empty() && (code[0] == '=' || code[0] == '@')) continue;
    std::size_t start = 0;
    while (start <= code.size()) {
      std::size_t end = code.find('\n', start);
      if (end == std::string::npos) end = code.size();
      std::string line = code.substr(start, end - start);
      bool quoted = false;
      for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '\'' && !quoted) {
          line.erase(i);
          break;
        }
      }
      const auto first = line.find_first_not_of(" \r\t");
      const auto last = line.find_last_not_of(" \r\t");
      if (first != std::string::npos) statements.push_back(line.substr(first, last - first + 1));
      start = end + 1;
    }
  }
  return statements;
}

// Every "If ... Then" at a line's end has its "End If", and every name is
// declared once (VBScript compares names without letter case). Returns the
// names declared, in lower case.
inline std::set<std::string> expectBalancedAndDeclaredOnce(const std::string& page) {
  auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  int depth = 0;
  std::set<std::string> declared;
  for (const std::string& s : aspStatementLines(page)) {
    const std::string l = lower(s);
    if (l.rfind("if ", 0) == 0 && l.size() > 5 && l.compare(l.size() - 5, 5, " then") == 0) ++depth;
    if (l == "end if") --depth;
    EXPECT_GE(depth, 0) << "End If without If: " << s;
    if (l.rfind("dim ", 0) == 0) {
      std::string names = l.substr(4) + ",";
      for (std::size_t comma; (comma = names.find(',')) != std::string::npos; names.erase(0, comma + 1)) {
        std::string n = names.substr(0, comma);
        n.erase(0, n.find_first_not_of(' '));
        EXPECT_TRUE(declared.insert(n).second) << "declared twice: " << n;
      }
    }
  }
  EXPECT_EQ(depth, 0) << "a block is left open";
  return declared;
}

}  // namespace kelo::testing
