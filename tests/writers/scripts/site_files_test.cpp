#include "writers/scripts/cleaner_stamp.h"
#include "writers/scripts/site_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "generate/clean_include.h"
#include "generate/compat_include.h"
#include "generate/line_sink.h"
#include "generated_text.h"
#include "support/temp_dir.h"
#include "support/generation_fixture.h"
#include "writers/scripts/html_area_files.h"
#include "writers/scripts/tooltip_script.h"
#include "writers/support/php_check.h"
#include "writers/scripts/include_files.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::readFile;

const fs::path kSiteFolder = fs::path(KELO_SOURCE_MEDIA_DIR) / "site";

std::vector<std::string> filesUnderSiteFolder() {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(kSiteFolder)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), kSiteFolder).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The bytes built into the program are those of media/site, file for file:
// a file edited, added or removed there without a rebuild shows here.
TEST(SiteFilesTest, BuiltInBytesEqualTheMediaFiles) {
  std::vector<std::string> carried;
  for (const auto& file : siteFiles()) {
    carried.emplace_back(file.path);
    EXPECT_EQ(file.bytes, readFile(kSiteFolder / std::string(file.path))) << file.path;
    // The writers copy them line by line with CR LF ends, as every generated file has.
    EXPECT_TRUE(testing::isAsciiCrLfText(std::string(file.bytes))) << file.path;
  }
  EXPECT_EQ(carried, filesUnderSiteFolder());
}

TEST(SiteFilesTest, AnUnknownPathIsAProgrammingError) {
  EXPECT_EQ(siteFile("main.js").substr(0, 2), "/*");
  EXPECT_THROW(siteFile("htmlarea/popups/missing.html"), std::logic_error);
  StringLineSink sink;
  EXPECT_THROW(writeSiteFile(sink, "../main.js"), std::logic_error);
  EXPECT_TRUE(sink.lines().empty());
}

// The marks of the places the run writes from the program's own tables.
const std::vector<std::string> kMarkers = {"kelo:rich-text-rules", "kelo:device-age", "kelo:login-limits"};

// The run writes each carried file exactly as it stands in media/site, but
// for the lines that mark the place of the rich-text allow list (the two
// cleaners and the editor's script) and of the log-in limits (the PHP
// compatibility include).
TEST(SiteFilesTest, TheRunCopiesThemByteForByte) {
  testing::GenerationFixture f;
  writeTooltipScript(f.run);
  rebuildHtmlAreaFiles(f.run, [](double) {});
  // The ASP log-in store, written for a run with log-in pages.
  f.model.frmOptions.loginGenerateLoginPages.setValue(1);
  writeLoginStoreFile(f.run);
  // The rich-text cleaner of each language, written for a run with rich text.
  f.model.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  writeCleanIncludeFile(f.run);
  f.usePhp(true);
  writeCleanIncludeFile(f.run);
  writeCompatIncludeFile(f.run);
  EXPECT_TRUE(f.dialogs.shown.empty());
  std::vector<std::string> marked;
  for (const auto& file : siteFiles()) {
    std::string written = readFile(f.dir.path() / std::string(file.path));
    const std::string media = readFile(kSiteFolder / std::string(file.path));
    // The ASP cleaner is stamped with its own text (writers/scripts/cleaner_stamp.h):
    // read here with the stamp taken out again.
    if (file.path == "kelo_clean.asp") {
      EXPECT_EQ(written, aspCleanerAsWritten());
      const std::string stamp = "Const KeloCleanVersion = \"";
      const auto at = written.find(stamp);
      ASSERT_NE(at, std::string::npos);
      written.replace(at + stamp.size(), 16, "unstamped");
    }
    EXPECT_EQ(written, siteFileAsWritten(file.path)) << file.path;
    EXPECT_TRUE(testing::isAsciiCrLfText(written)) << file.path;
    // The pieces between the marked lines, each as it stands and in order.
    std::vector<std::string> pieces{""};
    std::size_t at = 0;
    while (at < media.size()) {
      const auto end = media.find("\r\n", at) + 2;
      const std::string line = media.substr(at, end - at);
      const bool marks = std::any_of(kMarkers.begin(), kMarkers.end(),
                                     [&](const std::string& m) { return line.find(m) != std::string::npos; });
      if (marks) {
        pieces.emplace_back();
      } else {
        pieces.back() += line;
      }
      at = end;
    }
    if (pieces.size() == 1) {
      EXPECT_EQ(written, media) << file.path;
      continue;
    }
    marked.emplace_back(file.path);
    EXPECT_TRUE(written.starts_with(pieces.front())) << file.path;
    EXPECT_TRUE(written.ends_with(pieces.back())) << file.path;
    std::size_t from = 0;
    for (const auto& piece : pieces) {
      const auto found = written.find(piece, from);
      ASSERT_NE(found, std::string::npos) << file.path;
      from = found + piece.size();
    }
    for (const auto& m : kMarkers) EXPECT_EQ(written.find(m), std::string::npos) << file.path << " " << m;
  }
  EXPECT_EQ(marked,
            (std::vector<std::string>{"htmlarea/editor.js", "kelo_clean.asp", "kelo_clean.php", "kelo_compat.php"}));
}

TEST(SiteFilesTest, TheWrittenCleanerIsSoundPhp) {
  KELO_REQUIRE_PHP();
  const testing::TempDir dir;
  testing::writeFile(dir / "kelo_clean.php", siteFileAsWritten("kelo_clean.php"));
  EXPECT_EQ(testing::phpSyntaxError(dir / "kelo_clean.php"), "");
}

TEST(SiteFilesTest, CompatIncludeIsSoundPhp) {
  KELO_REQUIRE_PHP();
  const testing::TempDir dir;
  testing::writeFile(dir / "kelo_compat.php", siteFileAsWritten("kelo_compat.php"));
  EXPECT_EQ(testing::phpSyntaxError(dir / "kelo_compat.php"), "");
}

}  // namespace
}  // namespace kelo
