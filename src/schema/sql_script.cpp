#include "schema/sql_script.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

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

// Walks a normalised script once, keeping each statement's text and the line
// it starts on; quotes, comments and line ends are each read by one step.
class ScriptSplitter {
 public:
  explicit ScriptSplitter(std::string script) : s_(std::move(script)), n_(s_.size()) {}

  std::vector<ScriptStatement> statements() {
    while (i_ < n_) step();
    finish();
    return std::move(out_);
  }

 private:
  void step() {
    const char c = s_[i_];
    if (c == '\n') {
      current_ += c;
      ++line_;
      ++i_;
    } else if (c == ';') {
      finish();
      ++i_;
    } else if (c == '\'' || c == '"' || c == '`') {
      quoted(c);
    } else if (c == '#' || startsDashComment()) {
      // Line comment; the line end itself is kept.
      while (i_ < n_ && s_[i_] != '\n') ++i_;
    } else if (c == '/' && i_ + 1 < n_ && s_[i_ + 1] == '*') {
      blockComment();
    } else {
      if (!isBlank(c)) startsHere();
      current_ += c;
      ++i_;
    }
  }

  bool startsDashComment() const {
    return s_[i_] == '-' && i_ + 1 < n_ && s_[i_ + 1] == '-' &&
           (i_ + 2 >= n_ || isBlank(s_[i_ + 2]));
  }

  // A quoted string or name, kept whole: a backslash escapes inside quotes
  // (not inside backticks) and a doubled quote stays inside.
  void quoted(char quote) {
    startsHere();
    current_ += quote;
    ++i_;
    while (i_ < n_) {
      const char d = s_[i_];
      if (d == '\\' && quote != '`' && i_ + 1 < n_) {
        current_ += d;
        current_ += s_[i_ + 1];
        countLines(i_ + 1, i_ + 2);
        i_ += 2;
        continue;
      }
      current_ += d;
      countLines(i_, i_ + 1);
      ++i_;
      if (d == quote) {
        if (i_ < n_ && s_[i_] == quote) {
          current_ += quote;
          ++i_;
          continue;
        }
        break;
      }
    }
  }

  // /*! ... */ and /*M! ... */ are run by the server, so they stay; any other
  // comment becomes one space.
  void blockComment() {
    const bool bang = i_ + 2 < n_ && s_[i_ + 2] == '!';
    const bool mariaBang = i_ + 3 < n_ && s_[i_ + 2] == 'M' && s_[i_ + 3] == '!';
    const bool executable = bang || mariaBang;
    const std::size_t close = s_.find("*/", i_ + 2);
    const std::size_t stop = close == std::string::npos ? n_ : close + 2;
    if (executable) {
      startsHere();
      current_.append(s_, i_, stop - i_);
    } else {
      current_ += ' ';  // keeps the words on either side apart
    }
    countLines(i_, stop);
    i_ = stop;
  }

  void startsHere() {
    if (startLine_ == 0) startLine_ = line_;
  }

  void finish() {
    std::string text = trimmed(current_);
    if (!text.empty()) out_.push_back({std::move(text), startLine_});
    current_.clear();
    startLine_ = 0;
  }

  void countLines(std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k) line_ += s_[k] == '\n' ? 1 : 0;
  }

  const std::string s_;
  const std::size_t n_;
  std::size_t i_ = 0;
  std::vector<ScriptStatement> out_;
  std::string current_;
  int line_ = 1;
  int startLine_ = 0;
};

}  // namespace

std::vector<ScriptStatement> splitSqlScript(std::string_view script) {
  return ScriptSplitter(normalized(script)).statements();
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
