#include "schema/sql_script.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace kelo::schema {

namespace {

bool isBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string trimmed(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// LF, CR LF and lone CR all become LF; a UTF-8 byte order mark is dropped.
std::string normalized(std::string_view in) {
  if (in.substr(0, 3) == "\xEF\xBB\xBF") in.remove_prefix(3);
  std::string out;
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] == '\r') {
      out += '\n';
      if (i + 1 < in.size() && in[i + 1] == '\n') ++i;
    } else {
      out += in[i];
    }
  }
  return out;
}

}  // namespace

std::vector<ScriptStatement> splitSqlScript(std::string_view script) {
  const std::string s = normalized(script);
  const std::size_t n = s.size();
  std::vector<ScriptStatement> out;
  std::string current;
  int line = 1;
  int startLine = 0;

  auto startsHere = [&] {
    if (startLine == 0) startLine = line;
  };
  auto finish = [&] {
    std::string text = trimmed(current);
    if (!text.empty()) out.push_back({std::move(text), startLine});
    current.clear();
    startLine = 0;
  };
  auto countLines = [&](std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k) line += s[k] == '\n' ? 1 : 0;
  };

  std::size_t i = 0;
  while (i < n) {
    const char c = s[i];
    if (c == '\n') {
      current += c;
      ++line;
      ++i;
    } else if (c == ';') {
      finish();
      ++i;
    } else if (c == '\'' || c == '"' || c == '`') {
      startsHere();
      current += c;
      ++i;
      while (i < n) {
        const char d = s[i];
        if (d == '\\' && c != '`' && i + 1 < n) {
          current += d;
          current += s[i + 1];
          countLines(i + 1, i + 2);
          i += 2;
          continue;
        }
        current += d;
        countLines(i, i + 1);
        ++i;
        if (d == c) {
          if (i < n && s[i] == c) {  // a doubled quote stays inside
            current += c;
            ++i;
            continue;
          }
          break;
        }
      }
    } else if (c == '#' ||
               (c == '-' && i + 1 < n && s[i + 1] == '-' && (i + 2 >= n || isBlank(s[i + 2])))) {
      // Line comment; the line end itself is kept.
      while (i < n && s[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && s[i + 1] == '*') {
      const bool executable =
          i + 2 < n && (s[i + 2] == '!' || (s[i + 2] == 'M' && i + 3 < n && s[i + 3] == '!'));
      const std::size_t close = s.find("*/", i + 2);
      const std::size_t stop = close == std::string::npos ? n : close + 2;
      if (executable) {
        startsHere();
        current.append(s, i, stop - i);
      } else {
        current += ' ';  // keeps the words on either side apart
      }
      countLines(i, stop);
      i = stop;
    } else {
      if (!isBlank(c)) startsHere();
      current += c;
      ++i;
    }
  }
  finish();
  return out;
}

std::vector<ScriptStatement> readSqlScript(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SchemaError(std::string("cannot open the script file: ") + std::strerror(errno));
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw SchemaError("cannot read the script file");
  return splitSqlScript(text.str());
}

ImportResult runSqlScript(SchemaBackend& backend, const std::vector<ScriptStatement>& statements) {
  ImportResult result;
  for (std::size_t i = 0; i < statements.size(); ++i) {
    try {
      backend.execute(statements[i].text);
    } catch (const SchemaError& e) {
      result.failedStatement = i + 1;
      result.failedLine = statements[i].line;
      result.serverMessage = e.what();
      return result;
    }
    ++result.executed;
  }
  return result;
}

}  // namespace kelo::schema
