/*
 * Shared helpers for comma lists, ASCII-only case handling, paths split on either separator,
 * template skipping and a polling wait. Every case helper goes through the char lowerAscii, so
 * bytes outside A to Z compare exactly. skipTemplateThroughMarker builds on findIgnoringCase and
 * readLine.
 */
#include "base/text.h"

#include "base/line_io.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <istream>
#include <ostream>
#include <system_error>
#include <thread>

namespace kelo {

std::string getListItem(int n, std::string_view text)
{
    return std::string(listItemView(n, text));
}

std::string_view listItemView(int n, std::string_view text)
{
    std::string_view result;
    std::string_view rest = text;
    // Example with "a,b,c": n = 2 ends with "b". n = 5 finds no comma at i = 3 and gives "c". n <
    // 1 never enters the loop and gives an empty view.
    for (int i = 1; i <= n; ++i) {
        const auto comma = rest.find(',');
        if (comma == std::string_view::npos) {
            // Past the last item: keep handing out the last one.
            result = rest;
            break;
        }
        result = rest.substr(0, comma);
        rest.remove_prefix(comma + 1);
    }
    return result;
}

std::string getListTail(int n, std::string_view text)
{
    std::string_view rest = text;
    // Example: "a,b,c" with n = 2 skips one comma and gives "b,c"; n = 1 gives the whole text.
    for (int i = 1; i < n; ++i) {
        const auto comma = rest.find(',');
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    return n < 1 ? std::string() : std::string(rest);
}

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lowerAscii(c);
  return out;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  // Sizes are compared first because the three-iterator std::equal reads b for as long as a runs.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && equalIgnoringCase(text.substr(0, prefix.size()), prefix);
}

std::string removeSpaces(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    std::copy_if(text.begin(), text.end(), std::back_inserter(result),
                 [](char c) { return c != ' '; });
    return result;
}

// Old project files carry Windows paths, so both separators count.
static constexpr std::string_view kPathSeparators = "\\/";

std::string fileNameOf(std::string_view path)
{
    // Example: "C:\dir\a.txt" gives "a.txt"; a path ending in a separator gives "".
    const auto sep = path.find_last_of(kPathSeparators);
    if (sep == std::string_view::npos)
        return std::string(path);
    return std::string(path.substr(sep + 1));
}

std::optional<std::string> folderOf(std::string_view path)
{
    const auto sep = path.find_last_of(kPathSeparators);
    if (sep == std::string_view::npos)
        return std::nullopt;
    return std::string(path.substr(0, sep));
}

bool pathExists(const std::string& path)
{
    if (path.empty())
        return false;
    std::error_code ec;
    // The error_code overload does not throw; a failure sets ec and counts as absent.
    return std::filesystem::exists(path, ec) && !ec;
}

std::size_t findIgnoringCase(std::string_view text, std::string_view needle) {
  const auto it = std::search(text.begin(), text.end(), needle.begin(), needle.end(),
                              [](char a, char b) { return lowerAscii(a) == lowerAscii(b); });
  // std::search finds an empty needle at the start, so an empty needle gives 0, even in empty
  // text.
  if (it == text.end() && !needle.empty()) return std::string_view::npos;
  return static_cast<std::size_t>(it - text.begin());
}

void skipTemplateThroughMarker(std::istream& templ, std::ostream& out,
                               std::string_view marker, std::string line)
{
    for (;;) {
        // An empty marker matches at 0 and copies the whole current line.
        const auto pos = findIgnoringCase(line, marker);
        if (pos != std::string_view::npos) {
            out << std::string_view(line).substr(pos + marker.size()) << "\r\n";
            return;
        }
        // readLine clears and refills the by-value line; reaching the template's end means the
        // marker was never found.
        if (!readLine(templ, line))
            return;
    }
}

void pause(double seconds, const std::function<void()>& pumpEvents)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    if (std::isnan(seconds) || seconds < 0)
        return;

    // Keep the nanosecond count far from overflow (about 31 years).
    seconds = std::min(seconds, 1e9);
    // Rounded up to whole clock ticks, so the wait is never shorter than asked.
    const auto wait = std::chrono::ceil<Clock::duration>(
        std::chrono::duration<double>(seconds));
    const auto deadline = start + wait;

    constexpr auto kPoll = std::chrono::milliseconds(10);
    for (auto now = Clock::now(); now <= deadline; now = Clock::now()) {
        if (pumpEvents)
            pumpEvents();
        // Sleeps at most 10 ms, so pumpEvents runs about once per poll, and never sleeps past the
        // deadline.
        std::this_thread::sleep_until(std::min(Clock::now() + kPoll, deadline));
    }
}

}  // namespace kelo
