// The user's colour palette file usercolors.cps: reading lenient numbers,
// short and garbled files, writing it whole, and where it is kept.
#include "pages/design/user_palette.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/temp_dir.h"

namespace kelo {
namespace {

using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// Builds a palette text by putting `end` after every line, CRLF by default, so {"1", "2"} gives
// "1\r\n2\r\n" and the tests can switch to other line ends.
std::string linesOf(std::initializer_list<std::string> lines, const std::string& end = "\r\n") {
  std::string text;
  for (const auto& l : lines) text += l + end;
  return text;
}

// Cases for the number read from the start of a text. Leading blanks and tabs are skipped, and a
// sign, decimals and an exponent are taken. An exponent without digits ("3e", "4e+") leaves the
// number before it. "0x1F" stops at the x and gives 0, "1,5" stops at the comma and gives 1, and
// an empty text or a lone sign gives 0.
TEST(LeadingNumber, ReadsTheNumberATextBeginsWith) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},          {"abc", 0},       {" 255 ", 255},  {"  12abc", 12}, {"-5", -5},     {"+7", 7},
      {"12.5", 12.5},   {".5", 0.5},      {"1e3", 1000},   {"2E-1", 0.2},   {"3e", 3},      {"4e+", 4},
      {"-", 0},         {"- 5", 0},       {"\t42", 42},    {"360°", 360},   {"0x1F", 0},    {"1,5", 1},
  };
  // EXPECT_DOUBLE_EQ allows a few units of rounding, which values such as 0.2 from "2E-1" need.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
}

// Every entry becomes one line: a blank, the decimal value, a blank and CRLF. std::getline splits
// at '\n', so each line it returns still ends in '\r'.
TEST(UserPaletteText, WritesEveryEntryAsBlankNumberBlankAndCrLf) {
  UserColours colours{};
  colours[0] = 123;
  colours[5] = 0xFFFFFF;
  const std::string text = formatUserPalette(colours);
  std::istringstream in(text);
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\r');
    // Entry 5 holds 0xFFFFFF, written as 16777215; the entries left unset are written as " 0 ".
    const std::string expected = count == 0 ? " 123 \r" : count == 5 ? " 16777215 \r" : " 0 \r";
    EXPECT_EQ(line, expected) << "line " << count + 1;
    ++count;
  }
  // Even zero entries are written, so the line count equals kUserPaletteEntries, and reading the
  // text back gives the same array.
  EXPECT_EQ(count, kUserPaletteEntries);
  EXPECT_EQ(parseUserPalette(text), colours);
}

TEST(UserPaletteText, RoundTripsAFullPalette) {
  UserColours colours{};
  // The mask keeps each value within 24 bits (0 to 0xFFFFFF), so every entry is a colour the
  // reader accepts.
  for (int i = 0; i < kUserPaletteEntries; ++i) colours[i] = (i * 74565) & 0xFFFFFF;
  EXPECT_EQ(parseUserPalette(formatUserPalette(colours)), colours);
}

// Ten lines fill entries 0 to 9 with 1000 to 10000. Each entry after them reads 0, and an empty
// text reads as an all-zero palette.
TEST(UserPaletteText, MissingLinesReadAsBlackRatherThanRepeatingTheLastOne) {
  std::string text;
  for (int i = 1; i <= 10; ++i) text += " " + std::to_string(i * 1000) + " \r\n";
  const UserColours colours = parseUserPalette(text);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(colours[i], (i + 1) * 1000);
  for (int i = 10; i < kUserPaletteEntries; ++i) EXPECT_EQ(colours[i], 0) << "entry " << i;
  EXPECT_EQ(parseUserPalette(""), UserColours{});
}

// Out-of-range values (above 16777215, negative, or past the 32-bit range) read 0. Trailing text
// is dropped after the leading number. Fractions are rounded, so 12.5 gives 12 and 13.5 gives 14.
TEST(UserPaletteText, AnythingButAPlainColourReadsAsBlack) {
  const struct {
    const char* line;
    ColorValue value;
  } cases[] = {
      {" 16777215 ", 0xFFFFFF}, {"16777216", 0},     {"-1", 0},           {"abc", 0},    {"", 0},
      {"  42 and more", 42},    {"12.5", 12},        {"13.5", 14},        {"1e3", 1000}, {"99999999999", 0},
      {"-2147483649", 0},       {" 255", 255},
  };
  for (const auto& c : cases) {
    // The case line sits between "1" and "2", which shows that a bad line costs only its own entry
    // and never shifts the entry after it.
    const UserColours colours = parseUserPalette(linesOf({"1", c.line, "2"}));
    EXPECT_EQ(colours[0], 1);
    EXPECT_EQ(colours[1], c.value) << '"' << c.line << '"';
    EXPECT_EQ(colours[2], 2) << "the line after \"" << c.line << '"';
  }
}

// Lines ending in "\n" or "\r" alone still split into entries. With five lines too many, the last
// entry keeps the value of its own line and the extra lines are dropped.
TEST(UserPaletteText, AcceptsLinuxAndOldMacLineEndsAndIgnoresLinesAfterTheLast) {
  EXPECT_EQ(parseUserPalette(linesOf({"1", "2", "3"}, "\n"))[2], 3);
  EXPECT_EQ(parseUserPalette(linesOf({"1", "2", "3"}, "\r"))[2], 3);
  std::string text;
  for (int i = 0; i < kUserPaletteEntries + 5; ++i) text += std::to_string(i) + "\r\n";
  const UserColours colours = parseUserPalette(text);
  EXPECT_EQ(colours[kUserPaletteEntries - 1], kUserPaletteEntries - 1);
}

// The user's own file lies in a "kelo" folder that does not exist yet, and the installed copy lies
// directly in its folder. `data` and `installed` are declared before `files`, so they exist when
// its initializer joins their paths.
struct PaletteFiles : ::testing::Test {
  TempDir data, installed;
  UserPaletteFiles files{data / "kelo" / "usercolors.cps", installed / "usercolors.cps"};
};

// With neither file present, read() returns an all-zero palette.
TEST_F(PaletteFiles, WithNoFileEveryEntryIsBlack) { EXPECT_EQ(files.read(), UserColours{}); }

// read() falls back to the installed copy while the user's file is missing, and prefers the user's
// file once write() has made it.
TEST_F(PaletteFiles, TheInstalledCopyServesUntilTheUserHasOne) {
  writeFile(files.installed, linesOf({"7", "8"}));
  EXPECT_EQ(files.read()[1], 8);

  UserColours mine{};
  mine[1] = 0x123456;
  // write() returns 0 on success.
  ASSERT_EQ(files.write(mine), 0);
  EXPECT_EQ(files.read(), mine);
  // The installed copy is never written.
  EXPECT_EQ(readFile(files.installed), linesOf({"7", "8"}));
}

// The first write creates the "kelo" folder. The second write replaces the whole file, and only
// one entry is counted in the folder afterwards, so no temporary or backup file stays beside it.
TEST_F(PaletteFiles, WritingMakesTheFolderAndReplacesTheWholeFile) {
  UserColours colours{};
  colours[5] = 0xFF;
  ASSERT_EQ(files.write(colours), 0);
  EXPECT_EQ(readFile(files.own), formatUserPalette(colours));
  colours[5] = 0;
  colours[224] = 0xABCDEF;
  ASSERT_EQ(files.write(colours), 0);
  EXPECT_EQ(files.read(), colours);
  // Nothing is left beside it.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(files.own.parent_path())) ++entries;
  EXPECT_EQ(entries, 1);
}

// A plain file at the folder's path keeps the folder from being made. write() then returns nonzero
// and leaves that file's content as it was.
TEST_F(PaletteFiles, AFolderThatCannotBeMadeIsReportedAndLosesNothing) {
  writeFile(data / "kelo", "a file where the folder should be");
  UserColours colours{};
  colours[1] = 5;
  EXPECT_NE(files.write(colours), 0);
  EXPECT_EQ(readFile(data / "kelo"), "a file where the folder should be");
}

// Only the file names and the fact that the two paths differ are checked, since the folders
// themselves vary from machine to machine.
TEST(UserPaletteFilesStandard, LivesInTheUsersDataFolderWithTheInstalledCopyBehind) {
  const UserPaletteFiles files = UserPaletteFiles::standard();
  EXPECT_EQ(files.own.filename(), "usercolors.cps");
  EXPECT_EQ(files.installed.filename(), "usercolors.cps");
  EXPECT_NE(files.own, files.installed);
}

}  // namespace
}  // namespace kelo
