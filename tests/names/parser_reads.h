#pragma once

// What real parsers read from a site's pages, for the names check to hold
// its own scan against: every read of a request, session or cookie name in
// the PHP pages as PHP's own tokenizer finds it (names/php_reads.php, run
// by the tests' PHP), and every named form and field of the pages' HTML
// as Python's html.parser reads it (names/html_fields.py).

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "names/page_name_scan.h"

namespace kelo::testing {

struct TokenRead {
  ReadLine at;
  // The name when one string literal gives it, else "?".
  std::string name;
};

std::vector<TokenRead> phpTokenReads(const std::map<std::string, std::string>& files);

struct HtmlField {
  std::string file;
  // The lines the tag spans.
  std::size_t first;
  std::size_t last;
  std::string tag;
  // As written; "?" when server code writes its start, the written start
  // and "..." when server code writes the rest.
  std::string name;
};

std::vector<HtmlField> htmlFields(const std::map<std::string, std::string>& files);

}  // namespace kelo::testing
