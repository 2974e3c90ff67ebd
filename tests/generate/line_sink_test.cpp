#include "generate/line_sink.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "support/temp_dir.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::TempDir;
using testing::writeFile;

void writeNewPage(const fs::path& path) {
  FileLineSink sink(path);
  sink.writeLine("new");
  sink.close();
}

// A generated file replaces what stood at its name, and what that was stays
// what it was: its permissions, a symbolic link's target, a second name.
TEST(FileLineSinkTest, ReplacesAnOldFileAndKeepsWhatItWas) {
  struct Case {
    const char* what;
    // Makes the old file at `page`; returns the name whose text must change too.
    std::function<fs::path(const TempDir&, const fs::path& page)> make;
    bool symlink;
    fs::perms perms;
  } cases[] = {
      {"no old file", [](const TempDir&, const fs::path& page) { return page; }, false, fs::perms::none},
      {"a file of its own",
       [](const TempDir&, const fs::path& page) {
         writeFile(page, "old text, longer than the new one\r\n");
         fs::permissions(page, fs::perms(0640));
         return page;
       },
       false, fs::perms(0640)},
      {"a symbolic link",
       [](const TempDir& dir, const fs::path& page) {
         writeFile(dir / "target.php", "old\r\n");
         fs::create_symlink(dir / "target.php", page);
         return dir / "target.php";
       },
       true, fs::perms::none},
      {"a file with a second name",
       [](const TempDir& dir, const fs::path& page) {
         writeFile(page, "old\r\n");
         fs::create_hard_link(page, dir / "other.php");
         return dir / "other.php";
       },
       false, fs::perms::none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path page = dir / "page.php";
    const fs::path alsoChanged = c.make(dir, page);
    writeNewPage(page);
    EXPECT_EQ(readFile(page), "new\r\n");
    EXPECT_EQ(readFile(alsoChanged), "new\r\n");
    EXPECT_EQ(fs::is_symlink(page), c.symlink);
    if (c.perms != fs::perms::none) {
      EXPECT_EQ(fs::status(page).permissions() & fs::perms::all, c.perms);
    }
  }
}

// A file that holds a password (the connection include) is its owner's
// alone from the moment it exists, whatever the file it replaces allowed,
// and the replaced file's other names and links still lead to the text.
TEST(FileLineSinkTest, AnOwnerOnlyFileIsNeverReadableByOthers) {
  const fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
  for (const auto old : {fs::perms::none, fs::perms(0644), fs::perms(0666)}) {
    SCOPED_TRACE(static_cast<int>(old));
    TempDir dir;
    const fs::path page = dir / "dogs_connect.php";
    if (old != fs::perms::none) {
      writeFile(page, "old password\r\n");
      fs::permissions(page, old);
    }
    FileLineSink sink(page, FileAccess::OwnerOnly);
    EXPECT_EQ(fs::status(page).permissions() & fs::perms::all, ownerOnly) << "before any text";
    sink.writeLine("new");
    sink.close();
    EXPECT_EQ(readFile(page), "new\r\n");
    EXPECT_EQ(fs::status(page).permissions() & fs::perms::all, ownerOnly);
  }
  // Through a symbolic link the link's target gets the text and the mode.
  TempDir dir;
  writeFile(dir / "target.php", "old\r\n");
  fs::permissions(dir / "target.php", fs::perms(0644));
  fs::create_symlink(dir / "target.php", dir / "dogs_connect.php");
  FileLineSink sink(dir / "dogs_connect.php", FileAccess::OwnerOnly);
  sink.writeLine("new");
  sink.close();
  EXPECT_EQ(readFile(dir / "target.php"), "new\r\n");
  EXPECT_EQ(fs::status(dir / "target.php").permissions() & fs::perms::all, ownerOnly);
}

}  // namespace
}  // namespace kelo
