#pragma once

// The small readers the names check reads a generated page's text with:
// a string literal or an attribute's value however the page quotes it, a
// call's arguments, a word, and the line of a place.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelo::testing {

struct PageText {
  explicit PageText(const std::string& text);
  std::size_t lineOf(std::size_t at) const;

  const std::string& text;
  // The text with its ASCII letters in lower case, for VBScript's and
  // HTML's words, which are the same in any case.
  std::string lower;
  std::vector<std::size_t> lineStarts;
};

// A literal's text; open when the page joins more to it (the name goes on
// past the literal).
struct Literal {
  std::string text;
  bool open = false;
  // Just past its closing quote.
  std::size_t end = 0;
};

bool isWordChar(char c);
std::string lowerCase(std::string_view text);
std::size_t skipSpace(const std::string& t, std::size_t at);
// Blanks and tabs only.
std::size_t skipBlanks(const std::string& t, std::size_t at);
// The word (letters, digits, "_") at `at`.
std::string wordAt(const std::string& t, std::size_t at);

// The string literal at `at`: '...' or "...", or one a string within
// another holds (\"...\", \'...\'). It is open when the page joins an
// expression into it ("a$b", "a{$b}") or a '.', '&' or '+' joins more to
// it; none when no quote stands at `at`.
std::optional<Literal> literalAt(const std::string& t, std::size_t at);

// What names a request, session or cookie read, as a language's tokenizer
// read it: a literal (open when more is joined to it), a variable (open
// when more is joined to it: `$v . '_'`, `v & "_"`), or an expression the
// check cannot read.
struct NameExpression {
  enum class Form { Literal, Variable, Unread } form = Form::Unread;
  Literal literal;
  // PHP's with its "$"; VBScript's in lower case.
  std::string variable;
  // The literal joined right after the variable (`$cookie . '_'`).
  std::string tail;
  bool open = false;
};
// The arguments of the call whose "(" follows `at` (after blanks), split at
// the commas outside parentheses and strings; each with where it starts,
// its text and, when it is a string literal, the literal.
struct Argument {
  std::size_t at;
  std::string text;
  std::optional<Literal> literal;
  // What names a read, as the language's tokenizer read it.
  std::optional<NameExpression> read;
};
std::vector<Argument> callArguments(const std::string& t, std::size_t at);

}  // namespace kelo::testing
