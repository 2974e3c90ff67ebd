#pragma once

// What real parsers read from a site's files for the names check: the PHP
// code as PHP's own tokenizer reads it (names/php_reads.php, run by the
// tests' PHP): each read of a request, session or cookie name, each
// literal a loop over the posted names compares its name with, each
// include; and the pages' HTML as Python's html.parser reads it
// (names/html_fields.py): each form with where it posts, each named field
// with its form, each address with a query, each server-side include.
// Each helper runs once over all the files it is given.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "names/page_name_scan.h"

namespace kelo::testing {

// A read PHP's tokenizer finds: where its name's expression starts (a
// byte offset and a line) and what that expression is.
struct TokenRead {
  std::string file;
  std::size_t offset = 0;
  std::size_t line = 0;
  NameKind kind = NameKind::Request;
  NameSource source = NameSource::Any;
  // The call it is an argument of ("setcookie()"), else "".
  std::string place;
  enum class Form { Literal, Variable, Unread } form = Form::Unread;
  // The literal's text, the variable or the expression.
  std::string text;
  // The literal joined right after a variable.
  std::string tail;
  bool open = false;
};

// A loop over the request's (or the cookies') names: the variable that
// holds each name, and the literals it is compared with.
struct TokenWalk {
  std::string file;
  std::size_t offset = 0;
  NameKind kind = NameKind::Request;
  std::string variable;
};
struct TokenCompare {
  std::string file;
  std::size_t offset = 0;
  NameKind kind = NameKind::Request;
  std::string literal;
};

// A file another includes (PHP's include and require, ASP's
// <!--#include file="..."-->): the path as written.
struct Inclusion {
  std::string file;
  std::size_t line = 0;
  std::string path;
};

// What the file gives its variables: a literal (open when a variable is
// joined to it), or none when a loop walks a list (`list`); another
// variable's value with more joined to it (`from`).
struct TokenGiven {
  std::string file;
  std::size_t offset = 0;
  std::string variable;
  std::string literal;
  bool open = false;
  bool list = false;
};
struct TokenJoined {
  std::string file;
  std::size_t offset = 0;
  std::string variable;
  std::string from;
  std::string tail;
  bool open = false;
};
// A variable given what the check cannot follow (`$n .= 'x'`, `$n =
// f()`, a foreach's variable): a read by it in the same function is a read
// the check cannot read.
struct TokenAssigned {
  std::string file;
  std::size_t offset = 0;
  std::string variable;
};
// A function of the file: its name in lower case, its body's bytes and
// its parameters.
struct TokenFunction {
  std::string file;
  std::string name;
  std::size_t begin = 0;
  std::size_t end = 0;
  std::vector<std::string> parameters;
};
// An argument of a call: the function's name in lower case, its place
// among the arguments, where it starts and what names it.
struct TokenArgument {
  std::string file;
  std::string function;
  std::size_t index = 0;
  std::size_t offset = 0;
  TokenRead::Form form = TokenRead::Form::Unread;
  std::string text;
  std::string tail;
  bool open = false;
  // The argument as written.
  std::string whole;
};

struct PhpReading {
  std::vector<TokenGiven> given;
  std::vector<TokenJoined> joined;
  std::vector<TokenAssigned> assigned;
  std::vector<TokenFunction> functions;
  std::vector<TokenArgument> arguments;
  std::vector<TokenRead> reads;
  std::vector<TokenWalk> walks;
  std::vector<TokenCompare> compares;
  std::vector<Inclusion> includes;
  // Each redirect's address (header('Location: ...')), as its first
  // literal writes it: "\x01" where more is joined to it.
  std::vector<Inclusion> redirects;
};

// The PHP files' (by their ".php" path, or "<?php" in their text) reads.
PhpReading phpRead(const std::map<std::string, std::string>& files);

struct HtmlForm {
  std::string file;
  std::size_t line = 0;
  int number = 0;
  std::string name;
  // As the page writes it, each part server code writes unknown ("\x01"),
  // or "-" when the form has none.
  std::string action;
  std::string method;
  // The action as the page writes it, its server code as it stands.
  std::string written;
};

struct HtmlField {
  std::string file;
  // The lines the tag spans.
  std::size_t first = 0;
  std::size_t last = 0;
  std::string tag;
  // As written; "?" when server code writes its start, the written start
  // and "..." when server code writes the rest.
  std::string name;
  // Its form's number in the file, 0 outside every form.
  int form = 0;
  std::string type;
  // The server code that writes the name, when code does.
  std::string code;
};

struct HtmlLink {
  std::string file;
  std::size_t line = 0;
  std::string address;
  // As the page writes it, its server code as it stands.
  std::string written;
};

// What the HTML parser cannot follow (a field's form="id" naming no form
// of the file): what it is, and as the page writes it.
struct HtmlUnread {
  std::string file;
  std::size_t line = 0;
  std::string what;
  std::string written;
};

struct HtmlReading {
  std::vector<HtmlForm> forms;
  std::vector<HtmlField> fields;
  std::vector<HtmlLink> links;
  std::vector<Inclusion> includes;
  std::vector<HtmlUnread> unread;
};

HtmlReading htmlRead(const std::map<std::string, std::string>& files);

// Both readings of a set of files; the helpers run once for all of them.
struct Readings {
  PhpReading php;
  HtmlReading html;
};
Readings readFiles(const std::map<std::string, std::string>& files);

// The rows of the files `rename` keeps (it gives a file's new path, or ""
// to leave it out), added to `into`: a reading of many sets of files at
// once, split again.
void addReadings(Readings& into, const Readings& from,
                 const std::function<std::string(const std::string&)>& rename);

}  // namespace kelo::testing
