// Reading back a value a file keeps on one line with its awkward
// characters escaped by a backslash (the settings file, the record of what
// was published).
#pragma once

#include <string>
#include <string_view>

namespace kelo {

// \t, \n and \r give a tab, a line feed and a carriage return, \s a blank
// (the settings file escapes blanks at a value's ends, which reading would
// trim), and a backslash before any other character gives that character
// (\\ a backslash). A backslash that ends the text stays. Each writer
// escapes its own backslashes, so an escape one of them never writes (\s in
// a record, \t in an old settings file) cannot stand in what it wrote.
std::string unescapeBackslashes(std::string_view text);

}  // namespace kelo
