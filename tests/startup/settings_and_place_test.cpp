// The settings file, the restored window place and the command-line project.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "startup/command_line.h"
#include "services/ini_settings_store.h"
#include "startup/window_position.h"
#include "support/temp_dir.h"

namespace kelo {
namespace {

using testing::readFile;
using testing::TempDir;
using testing::writeFile;

// The inner scope ends the first store before the file is read, so every value set must already be
// on disk by then; the test never creates the kelo folder, so the store has to make it.
TEST(IniSettingsStore, KeepsValuesBySectionAcrossInstances) {
  TempDir dir;
  const auto path = dir / "kelo" / "asp_kelo.ini";
  {
    IniSettingsStore store(path);
    EXPECT_EQ(store.get("load", "dir"), std::nullopt);
    EXPECT_TRUE(store.set("load", "dir", "/home/me/projects"));
    EXPECT_TRUE(store.set("position", "top", "-300"));
    EXPECT_TRUE(store.set("defaults", "welcome", "0"));
    EXPECT_TRUE(store.set("load", "file", "odd \\ name\nwith a break"));
    // Setting dir a second time replaces the value in place: in the file below, dir keeps its
    // first place in [load], ahead of file.
    EXPECT_TRUE(store.set("load", "dir", "/srv"));
    EXPECT_TRUE(store.set("load", "drive", " padded "));
    EXPECT_TRUE(store.set("load", "tabbed", "\tin\tset\t"));
  }
  // Sections and keys keep the order of their first set, and each section ends with a blank line;
  // a backslash is doubled, a line break becomes \n, and a space or tab at either end becomes \s
  // or \t, while a tab inside the value stays raw.
  EXPECT_EQ(readFile(path),
            "[load]\ndir=/srv\nfile=odd \\\\ name\\nwith a "
            "break\ndrive=\\spadded\\s\ntabbed=\\tin\tset\\t\n\n[position]\ntop=-300\n\n[defaults]\nwelcome=0\n\n");
  // A fresh store on the same path turns the escapes back into exactly the strings that were set.
  IniSettingsStore again(path);
  EXPECT_EQ(again.get("load", "dir"), "/srv");
  EXPECT_EQ(again.get("load", "file"), "odd \\ name\nwith a break");
  EXPECT_EQ(again.get("load", "drive"), " padded ");
  EXPECT_EQ(again.get("load", "tabbed"), "\tin\tset\t");
  EXPECT_EQ(again.get("position", "top"), "-300");
  // Keys belong to their section: dir exists only in [load].
  EXPECT_EQ(again.get("position", "dir"), std::nullopt);
  // getSetting falls back to the given default when the key is absent.
  EXPECT_EQ(getSetting(again, "position", "left", "0"), "0");
}

TEST(IniSettingsStore, ReadsHandWrittenFilesAndLivesInTheConfigFolder) {
  TempDir dir;
  // The store must accept hand-written files: CRLF endings, a line starting with ';', spaces
  // around key and value, and a line without '='. The padding is trimmed away.
  writeFile(dir / "a.ini", "; comment\r\n[load]\r\n drive = / \r\nstray line\r\n[defaults]\r\nwelcome=1\r\n");
  IniSettingsStore store(dir / "a.ini");
  EXPECT_EQ(store.get("load", "drive"), "/");
  EXPECT_EQ(store.get("defaults", "welcome"), "1");

  // The variable changes for the whole process, so its old value, or its absence, is put back
  // afterwards.
  const char* old = std::getenv("XDG_CONFIG_HOME");
  const std::string saved = old ? old : "";
  setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
  // The default path is the config home followed by kelo/asp_kelo.ini.
  EXPECT_EQ(IniSettingsStore::defaultPath(), dir / "kelo" / "asp_kelo.ini");
  if (old)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

TEST(IniSettingsStore, AnUnwritableFileIsReportedNotThrown) {
  IniSettingsStore store("/proc/kelo-cannot-be-here/asp_kelo.ini");
  // set reports the failed write with false, but the value is still kept in memory, so get returns
  // it.
  EXPECT_FALSE(store.set("load", "dir", "/"));
  EXPECT_EQ(store.get("load", "dir"), "/");
}

// Surrounding spaces and one leading sign are accepted; empty text, a fraction, letters and a
// number beyond int (99999999999 > 2147483647) give nothing.
TEST(WindowPosition, StoredTextMustBeAWholeNumber) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"0", 0},           {"-300", -300},         {"+45", 45},           {" 15 ", 15},
      {"", std::nullopt}, {"12.5", std::nullopt}, {"abc", std::nullopt}, {"99999999999", std::nullopt},
      {"40000", 40000}};
  for (const auto& [text, value] : cases) EXPECT_EQ(parseStoredPosition(text), value) << text;
}

// Stored positions are in twips, 15 to a pixel, and the window is 790 by 473 pixels: 4500,3000
// becomes 300,200.
TEST(WindowPosition, RestoredPlaceStaysReachable) {
  const ScreenArea screen{0, 0, 1280, 1024};
  struct Case {
    int left, top;  // twips
    WindowPlace place;
  } const cases[] = {
      {0, 0, {0, 0}},
      {4500, 3000, {300, 200}},
      {1280 * 15, 3000, {0, 200}},  // at the right edge: back to the left
      {4500, 1024 * 15, {300, 0}},  // at the bottom edge: back to the top
      {-300, -300, {-20, -20}},     // partly off the edge: kept
      {-15000, 0, {100 - 790, 0}},  // a strip of 100 pixels stays on the screen
      {1250 * 15, 1000 * 15, {1180, 924}},
  };
  // -15000 twips is -1000 pixels, which leaves less than 100 pixels on screen, so left becomes 100
  // - 790 = -690; 1250,1000 pixels lie past 1280-100 and 1024-100, so they are pulled back to
  // 1180,924, while a value on the edge itself (1280 or 1024) starts over at 0.
  for (const Case& c : cases)
    EXPECT_EQ(restoredPlace(c.left, c.top, screen, 790, 473), c.place) << c.left << "," << c.top;

  // A desktop of two screens, the left one starting at a negative x.
  const ScreenArea wide{-1920, 0, 3200, 1080};
  // -1500 pixels is left of the first screen but inside the wide desktop, so it is kept.
  EXPECT_EQ(restoredPlace(-1500 * 15, 300 * 15, wide, 790, 473), (WindowPlace{-1500, 300}));
}

// Quotes around the path are dropped; folder is the parent, fileName the last part and name the
// file name without its extension.
TEST(CommandLineProject, AQuotedOrPlainPathOfAProjectFileIsTaken) {
  TempDir dir;
  writeFile(dir / "shop.sss", "x");
  for (const std::string& arg : {"\"" + (dir / "shop.sss").string() + "\"", (dir / "shop.sss").string()}) {
    const auto parsed = parseProjectArgument(arg);
    ASSERT_TRUE(std::holds_alternative<CommandLineProject>(parsed)) << arg;
    const auto& p = std::get<CommandLineProject>(parsed);
    EXPECT_EQ(p.folder, dir.path().string());
    EXPECT_EQ(p.fileName, "shop.sss");
    EXPECT_EQ(p.name, "shop");
    EXPECT_TRUE(p.exists);
  }
  // The extension matches without regard to case, and a file not yet on disk is still taken, with
  // exists false.
  const auto fresh = parseProjectArgument((dir / "new.SSS").string());
  ASSERT_TRUE(std::holds_alternative<CommandLineProject>(fresh));
  EXPECT_FALSE(std::get<CommandLineProject>(fresh).exists);
  EXPECT_EQ(std::get<CommandLineProject>(fresh).name, "new");
}

TEST(CommandLineProject, UnusableArgumentsAreExplained) {
  TempDir dir;
  // Rejected here: an empty quoted path, another extension, a file named only .sss, a folder that
  // does not exist, and a quoted drive-letter path.
  for (const std::string& arg : {std::string("\"\""), (dir / "shop.txt").string(), (dir / ".sss").string(),
                                 (dir / "gone" / "shop.sss").string(), std::string("\"C:\\Projects\\shop.sss\"")}) {
    const auto parsed = parseProjectArgument(arg);
    ASSERT_TRUE(std::holds_alternative<UnusableArgument>(parsed)) << arg;
    // rfind from position 0 is a prefix test: the message starts by quoting the argument as given,
    // quotes included, and then states the reason.
    EXPECT_EQ(std::get<UnusableArgument>(parsed).message.rfind("The project file " + arg + " cannot be opened: ", 0),
              0u);
  }
}

}  // namespace
}  // namespace kelo
