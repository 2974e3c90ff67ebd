/*
 * Reads lines whatever their ending and turns project text into UTF-8. decodeProjectText runs the
 * strict isValidUtf8 check over the whole text. Only when that fails does it read every byte as
 * Windows-1252 through cp1252ToUtf8, which looks up 0x80..0x9F in a table and encodes each code
 * point with appendUtf8. One bad sequence therefore sends the whole text, any UTF-8 in it
 * included, down the Windows-1252 path.
 */
#include "base/line_io.h"

#include <array>
#include <cstdint>
#include <istream>

namespace kelo {

bool readLine(std::istream& in, std::string& line)
{
    line.clear();
    // With noskipws set, the sentry skips no leading blanks. It fails on a stream that has already
    // failed or ended, so such a call returns false with an empty line.
    const std::istream::sentry ok(in, /*noskipws=*/true);
    if (!ok)
        return false;

    using Traits = std::istream::traits_type;
    std::streambuf* buf = in.rdbuf();
    for (;;) {
        const auto c = buf->sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            const bool gotLine = !line.empty();
            // failbit is set only when nothing was read. For "abc" at the end, this call gives
            // true with eofbit and the next call fails. A file ending in "\n" gives its last line
            // without eofbit, and the following call fails.
            in.setstate(gotLine ? std::ios::eofbit
                                : std::ios::eofbit | std::ios::failbit);
            return gotLine;
        }
        const char ch = Traits::to_char_type(c);
        if (ch == '\n')
            return true;
        if (ch == '\r') {
            // CR followed by LF is one ending, so "a\r\nb" yields two lines, not an extra empty
            // one.
            if (Traits::eq_int_type(buf->sgetc(), Traits::to_int_type('\n')))
                buf->sbumpc();
            return true;
        }
        line.push_back(ch);
    }
}

bool isValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    auto at = [&](std::size_t k) { return static_cast<std::uint8_t>(bytes[k]); };
    auto isCont = [](std::uint8_t b) { return (b & 0xC0) == 0x80; };

    while (i < n) {
        const std::uint8_t b0 = at(i);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        std::size_t len = 0;
        std::uint8_t lo = 0x80, hi = 0xBF;  // allowed range of the 2nd byte
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            len = 2;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            len = 3;
            if (b0 == 0xE0) lo = 0xA0;        // overlong
            if (b0 == 0xED) hi = 0x9F;        // surrogates
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            len = 4;
            if (b0 == 0xF0) lo = 0x90;        // overlong
            if (b0 == 0xF4) hi = 0x8F;        // above U+10FFFF
        } else {
            // Leads 0x80..0xC1 (continuation bytes and the overlong C0, C1) and 0xF5..0xFF end up
            // here.
            return false;
        }
        if (n - i < len)
            return false;
        const std::uint8_t b1 = at(i + 1);
        // Only the second byte has a narrowed range. For example, E0 80 80 fails because 0x80 is
        // below 0xA0, while later bytes need only be continuation bytes.
        if (b1 < lo || b1 > hi)
            return false;
        for (std::size_t k = 2; k < len; ++k)
            if (!isCont(at(i + k)))
                return false;
        i += len;
    }
    return true;
}

namespace {

// Code points for bytes 0x80..0x9F; undefined bytes keep their own value.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, char32_t cp)
{
    auto put = [&](unsigned v) { out.push_back(static_cast<char>(v)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        // Example: byte 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else {
        // The table holds nothing above the BMP.
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    // Each byte becomes one to three bytes; the reserve is a guess, and the string grows past it
    // when needed.
    out.reserve(bytes.size() + bytes.size() / 2);
    for (const char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        if (b >= 0x80 && b <= 0x9F)
            appendUtf8(out, kCp1252High[b - 0x80]);
        else
            appendUtf8(out, b);
    }
    return out;
}

std::string decodeProjectText(std::string_view bytes)
{
    if (isValidUtf8(bytes))
        return std::string(bytes);
    return cp1252ToUtf8(bytes);
}

}  // namespace kelo
