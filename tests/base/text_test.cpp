/*
 * Tests the text helpers: picking items and tails out of comma lists, dropping spaces, splitting
 * paths at either separator, checking that a path exists, skipping template text through a marker,
 * pausing while pumping events, and comparing ASCII letters without case. Most tests are tables of
 * cases under `SCOPED_TRACE`. The path test makes and removes its own folder, and the pause tests
 * time real waits with a steady clock.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using kelo::fileNameOf;
using kelo::folderOf;
using kelo::getListItem;
using kelo::getListTail;

// One case shape serves both list functions: the text, the 1-based position n and the expected
// result.
struct ListCase {
    std::string text;
    int n;
    std::string expected;
};

TEST(CommaList, ItemPicksUntrimmedItemAndRepeatsTheLast)
{
    // Items count from 1 and keep their blanks; n of 0 or below gives "", and n past the end gives
    // the last item, which is "" when the text ends with a comma.
    const std::vector<ListCase> cases = {
        {"a,b,c", 1, "a"},   {"a,b,c", 2, "b"},   {"a,b,c", 3, "c"},
        {"a,b,c", 4, "c"},   {"a,b,c", 0, ""},    {"a,b,c", -1, ""},
        {"a, b", 2, " b"},   {"a,,c", 2, ""},     {"a,b,", 3, ""},
        {"a,b,", 4, ""},     {"", 1, ""},         {"abc", 5, "abc"},
        {",x", 1, ""},       {" a ,b", 1, " a "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text='" + c.text + "' n=" + std::to_string(c.n));
        EXPECT_EQ(getListItem(c.n, c.text), c.expected);
    }
}

TEST(CommaList, TailKeepsCommasAfterTheStart)
{
    // The tail from item n keeps the commas after it; as with the item, n past the end gives the
    // last item and n of 0 or below gives "".
    const std::vector<ListCase> cases = {
        {"a,b,c", 1, "a,b,c"}, {"a,b,c", 2, "b,c"}, {"a,b,c", 3, "c"},
        {"a,b,c", 4, "c"},     {"a,b,c", 9, "c"},   {"a,b,c", 0, ""},
        {"a,b,c", -3, ""},     {"abc", 2, "abc"},   {"a,b,", 3, ""},
        {"a,b,", 7, ""},       {"a, b ,c", 2, " b ,c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("text='" + c.text + "' n=" + std::to_string(c.n));
        EXPECT_EQ(getListTail(c.n, c.text), c.expected);
    }
}

TEST(Names, RemoveSpacesDropsOnlyU0020)
{
    struct Case { std::string in, expected; };
    const std::vector<Case> cases = {
        {"My Site 2", "MySite2"},
        {"", ""},
        {"   ", ""},
        {"a\tb c", "a\tbc"},
        {" Caf\xC3\xA9 \xC2\xA0x", "Caf\xC3\xA9\xC2\xA0x"},  // NBSP stays
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("in='" + c.in + "'");
        EXPECT_EQ(kelo::removeSpaces(c.in), c.expected);
    }
}

TEST(Names, FileNameAndFolderSplitAtLastSeparatorOfEitherKind)
{
    struct Case {
        std::string path;
        std::string file;
        std::optional<std::string> folder;
    };
    // The split is at whichever of '/' and '\' comes last. With no separator the folder is
    // nullopt, while a separator at the start gives an empty folder and a trailing one gives an
    // empty file name.
    const std::vector<Case> cases = {
        {"C:\\web\\dogs.sss", "dogs.sss", "C:\\web"},
        {"C:\\dogs.sss", "dogs.sss", "C:"},
        {"C:\\web\\", "", "C:\\web"},
        {"dogs.sss", "dogs.sss", std::nullopt},
        {"", "", std::nullopt},
        {"/home/u/dogs.sss", "dogs.sss", "/home/u"},
        {"/dogs.sss", "dogs.sss", ""},
        {"/home/u/", "", "/home/u"},
        {"C:\\web/sub\\dogs.sss", "dogs.sss", "C:\\web/sub"},
        {"/home/u\\x/dogs.sss", "dogs.sss", "/home/u\\x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("path='" + c.path + "'");
        EXPECT_EQ(fileNameOf(c.path), c.file);
        EXPECT_EQ(folderOf(c.path), c.folder);
    }
}

TEST(PathExists, FindsFilesAndFoldersOnly)
{
    namespace fs = std::filesystem;
    // The process id keeps parallel runs of the test out of each other's folder; `remove_all`
    // first clears one left by an earlier run.
    const fs::path dir = fs::path(testing::TempDir()) /
                         ("kelo_text_test_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "site.sss";
    std::ofstream(file) << "x";

    EXPECT_TRUE(kelo::pathExists(file.string()));
    EXPECT_TRUE(kelo::pathExists(dir.string()));
    EXPECT_FALSE(kelo::pathExists((dir / "missing.sss").string()));
    // A path through a regular file does not exist, and the empty path is not taken as the current
    // folder.
    EXPECT_FALSE(kelo::pathExists((file / "below_a_file").string()));
    EXPECT_FALSE(kelo::pathExists(""));

    fs::remove_all(dir);
}

struct SkipCase {
    std::string name;
    std::string current;
    std::string rest;      // template text after the current line
    std::string written;
    std::string leftOver;  // what the template still holds afterwards
};

TEST(SkipTemplate, DropsThroughFirstMarkerAndWritesTheRemainder)
{
    // The marker is found without regard to case. Text after its first occurrence on that line is
    // written with CR LF added, lines up to it are consumed from the template, and later lines
    // stay. With no marker nothing is written and the whole template is consumed.
    const std::vector<SkipCase> cases = {
        {"marker in current line", "<title>Old</title><meta x>",
         "next\r\n", "<meta x>\r\n", "next\r\n"},
        {"case ignored, marker ends line", "<TITLE>Old</TITLE>", "next\r\n",
         "\r\n", "next\r\n"},
        {"marker on a later line", "<title>Old", "Title</title>rest\r\nafter\r\n",
         "rest\r\n", "after\r\n"},
        {"first occurrence only", "a</title>b</title>c", "", "b</title>c\r\n",
         ""},
        {"lines before the marker are consumed", "<title>",
         "one\ntwo\r\nx</Title>y\nz\n", "y\r\n", "z\n"},
        {"marker on last line without end", "<title>", "x</title>tail",
         "tail\r\n", ""},
        {"no marker at all", "<title>Old", "a\r\nb\r\n", "", ""},
        {"no marker, nothing after current line", "plain", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream templ(c.rest);
        std::ostringstream out;
        kelo::skipTemplateThroughMarker(templ, out, "</title>", c.current);
        EXPECT_EQ(out.str(), c.written);
        std::string left(std::istreambuf_iterator<char>(templ), {});
        EXPECT_EQ(left, c.leftOver);
    }
}

TEST(Pause, WaitsAtLeastTheTimeAndPumpsEvents)
{
    using Clock = std::chrono::steady_clock;
    int pumps = 0;
    const auto start = Clock::now();
    // `pause` must call the pump at least once during a wait of 0.2 s.
    kelo::pause(0.2, [&] { ++pumps; });
    const auto elapsed = Clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(200));
    EXPECT_LT(elapsed, std::chrono::seconds(2));
    EXPECT_GE(pumps, 1);
    // Polls sleep between pumps instead of spinning.
    EXPECT_LE(pumps, 60);
}

TEST(Pause, NegativeOrZeroWaitReturnsAtOnce)
{
    using Clock = std::chrono::steady_clock;
    for (const double seconds : {-1.0, -0.001, 0.0}) {
        SCOPED_TRACE(seconds);
        int pumps = 0;
        const auto start = Clock::now();
        kelo::pause(seconds, [&] { ++pumps; });
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(100));
        // A negative wait returns before any pump, while a zero wait may pump once.
        if (seconds < 0)
            EXPECT_EQ(pumps, 0);
        else
            EXPECT_LE(pumps, 1);
    }
}

// Without a pump the wait still lasts its time instead of returning at once
// or calling an empty function.
TEST(Pause, WaitsItsTimeWithoutAPump)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    kelo::pause(0.05, {});
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(45));
}

TEST(EqualIgnoringCase, ComparesOnlyAsciiLettersWithoutCase)
{
    const struct {
        std::string_view a, b;
        bool equal, prefix;
    } cases[] = {
        {"LOGIN", "login", true, true},
        {"Logins", "login", false, true},
        {"login", "Logins", false, false},
        {"", "", true, true},
        {"a_b", "A_B", true, true},
        {"\xc3\x84", "\xc3\xa4", false, false},  // Ä and ä: bytes beyond ASCII compare exactly
        {"FTP://host", "ftp://", false, true},
        {"ftp:/host", "ftp://", false, false},
    };
    // `startsWithIgnoringCase(a, b)` asks whether b begins a, so "login" does not start with
    // "Logins".
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + std::string(c.b));
        EXPECT_EQ(kelo::equalIgnoringCase(c.a, c.b), c.equal);
        EXPECT_EQ(kelo::startsWithIgnoringCase(c.a, c.b), c.prefix);
    }
}

}  // namespace
