/*
 * Tests reading lines that end in CR LF, LF or CR, checking UTF-8, and turning Windows-1252 bytes
 * into UTF-8. `readAll` drains a string through `readLine` as a caller would, so each case
 * compares the whole list of lines. `decodeProjectText` is checked last as the choice between the
 * two: valid UTF-8 passes unchanged and anything else is converted whole.
 */
#include "base/line_io.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Calls `readLine` until it returns false, keeping each line; the final false call adds nothing.
std::vector<std::string> readAll(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> lines;
    std::string line;
    while (kelo::readLine(in, line))
        lines.push_back(line);
    return lines;
}

TEST(ReadLine, AcceptsEveryLineEnd)
{
    struct Case {
        std::string name;
        std::string text;
        std::vector<std::string> lines;
    };
    // A CR directly followed by LF is one end, while LF then CR is two, and so is CR CR LF. Text
    // after the last end is a line of its own, but an end at the very end adds no empty line after
    // it: "\n" gives one empty line.
    const std::vector<Case> cases = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"last line without end", "a\r\nlast", {"a", "last"}},
        {"empty lines kept", "\r\n\n\r\r\nx\n\n", {"", "", "", "", "x", ""}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"empty input", "", {}},
        {"single end only", "\n", {""}},
        {"other controls stay", "a\tb\x1A", {"a\tb\x1A"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(readAll(c.text), c.lines);
    }
}

TEST(ReadLine, ClearsLineAndStaysAtEnd)
{
    std::istringstream in("x");
    std::string line = "stale";
    ASSERT_TRUE(kelo::readLine(in, line));
    EXPECT_EQ(line, "x");
    // At end of input `readLine` returns false, leaves the line empty instead of stale, and keeps
    // returning false.
    EXPECT_FALSE(kelo::readLine(in, line));
    EXPECT_EQ(line, "");
    EXPECT_FALSE(kelo::readLine(in, line));
}

TEST(ReadLine, LeavesStreamRightAfterTheLineEnd)
{
    std::istringstream in("a\r\nrest");
    std::string line;
    ASSERT_TRUE(kelo::readLine(in, line));
    // After a CR LF the LF is consumed too, so the next read starts at "rest".
    std::string left(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(left, "rest");
}

TEST(Utf8, ValidityCheck)
{
    struct Case {
        std::string name;
        std::string bytes;
        bool valid;
    };
    // Besides truncation and bad continuation bytes, overlong forms, surrogates, code points above
    // U+10FFFF and lead bytes from F5 up are refused.
    const std::vector<Case> cases = {
        {"empty", "", true},
        {"ASCII", "plain text\r\n", true},
        {"two-byte", "Caf\xC3\xA9", true},
        {"three-byte", "\xE2\x82\xAC", true},
        {"four-byte", "\xF0\x9F\x98\x80", true},
        {"highest code point", "\xF4\x8F\xBF\xBF", true},
        {"Windows-1252 e acute", "Caf\xE9", false},
        {"lone continuation", "\x80", false},
        {"truncated at end", "ab\xE2\x82", false},
        {"overlong two-byte", "\xC0\xAF", false},
        {"overlong three-byte", "\xE0\x80\xAF", false},
        {"overlong four-byte", "\xF0\x80\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"invalid lead F5", "\xF5\x80\x80\x80", false},
        {"bad continuation", "\xE2\x28\xA1", false},
        {"bad third byte", "\xF0\x9F\x28\x80", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kelo::isValidUtf8(c.bytes), c.valid);
    }
}

TEST(Cp1252, DecodesEveryRange)
{
    struct Case {
        std::string name;
        std::string bytes;
        std::string utf8;
    };
    const std::vector<Case> cases = {
        {"ASCII untouched", "abc\r\n", "abc\r\n"},
        {"Latin-1 range", "Caf\xE9", "Caf\xC3\xA9"},
        {"euro", "\x80", "\xE2\x82\xAC"},
        {"NBSP and y diaeresis", "\xA0\xFF", "\xC2\xA0\xC3\xBF"},
        {"curly quotes and dash", "\x93x\x94\x96", "\xE2\x80\x9Cx\xE2\x80\x9D\xE2\x80\x93"},
        {"S caron, Y diaeresis", "\x8A\x9F", "\xC5\xA0\xC5\xB8"},
        {"trade mark", "\x99", "\xE2\x84\xA2"},
        {"undefined bytes keep their value",
         "\x81\x8D\x8F\x90\x9D",
         "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kelo::cp1252ToUtf8(c.bytes), c.utf8);
    }
}

TEST(Cp1252, EveryByteGivesValidUtf8AndLatin1KeepsItsValue)
{
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const std::string out =
            kelo::cp1252ToUtf8(std::string(1, static_cast<char>(b)));
        EXPECT_TRUE(kelo::isValidUtf8(out));
        if (b < 0x80) {
            EXPECT_EQ(out, std::string(1, static_cast<char>(b)));
        } else if (b >= 0xA0) {
            // Bytes A0..FF map to the code point of the same value in two bytes: 0xE9 gives 0xC3
            // 0xA9. Bytes 80..9F are only checked for giving valid UTF-8.
            const std::string twoByte = {static_cast<char>(0xC0 | (b >> 6)),
                                         static_cast<char>(0x80 | (b & 0x3F))};
            EXPECT_EQ(out, twoByte);
        }
    }
}

TEST(DecodeProjectText, PassesUtf8AndConvertsWindowsText)
{
    struct Case {
        std::string name;
        std::string bytes;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Windows-1252", "Caf\xE9 \x80", "Caf\xC3\xA9 \xE2\x82\xAC"},
        {"valid UTF-8 unchanged", "Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xC3\xA9 \xE2\x82\xAC"},
        {"ASCII", "dogs,cats", "dogs,cats"},
        // One stray byte makes the whole text Windows-1252.
        {"mixed falls back whole", "\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(kelo::decodeProjectText(c.bytes), c.expected);
    }
}

}  // namespace
