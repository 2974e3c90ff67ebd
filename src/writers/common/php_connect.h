// The lines of a PHP page that include its connection settings and open its
// MySQL connection ($Link).
#pragma once

#include <string>

#include "generate/printer.h"

namespace kelo {

struct PhpConnect {
  // The included settings file.
  std::string settings;
  // How the kept pages set the lines out: an empty line after the include,
  // a blank before the connect call's parenthesis, a blank at the end of
  // the database's selection.
  bool blankLine = false;
  bool spaceBeforeParen = false;
  bool trailingBlank = false;
};
void writePhpConnect(Printer& out, const PhpConnect& connect);

}  // namespace kelo
