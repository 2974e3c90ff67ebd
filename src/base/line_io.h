// Line reading and text decoding for project files and page templates,
// which may come from Windows (CR LF, Windows-1252) or from Linux.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace kelo {

// Reads one line into `line` (without its end). CR LF, LF and a lone CR all
// end a line. A last line without an end is still a line. Returns false only
// when the input is at its end and nothing was read.
bool readLine(std::istream& in, std::string& line);

// Strict check: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// Windows-1252 to UTF-8. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 code point of the same value.
std::string cp1252ToUtf8(std::string_view bytes);

// Bytes unchanged when they are valid UTF-8, otherwise read as Windows-1252.
std::string decodeProjectText(std::string_view bytes);

}  // namespace kelo
