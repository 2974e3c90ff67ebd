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

// The run writes each carried file exactly as it stands in media/site, but
// for the line that marks the place of the rich-text allow list in the two
// cleaners and the editor's script.
TEST(SiteFilesTest, TheRunCopiesThemByteForByte) {
  testing::GenerationFixture f;
  writeTooltipScript(f.run);
  writeCompatIncludeFile(f.run);
  rebuildHtmlAreaFiles(f.run, [](double) {});
  // The rich-text cleaner of each language, written for a run with rich text.
  f.model.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  writeCleanIncludeFile(f.run);
  f.usePhp(true);
  writeCleanIncludeFile(f.run);
  EXPECT_TRUE(f.dialogs.shown.empty());
  std::vector<std::string> marked;
  for (const auto& file : siteFiles()) {
    const std::string written = readFile(f.dir.path() / std::string(file.path));
    const std::string media = readFile(kSiteFolder / std::string(file.path));
    EXPECT_EQ(written, siteFileAsWritten(file.path)) << file.path;
    const auto marker = media.find("kelo:rich-text-rules");
    if (marker == std::string::npos) {
      EXPECT_EQ(written, media) << file.path;
      continue;
    }
    marked.emplace_back(file.path);
    // Everything before and after the marker's line as it stands.
    const auto lineStart = media.rfind("\r\n", marker) + 2;
    const auto lineEnd = media.find("\r\n", marker) + 2;
    EXPECT_EQ(written.substr(0, lineStart), media.substr(0, lineStart)) << file.path;
    EXPECT_TRUE(written.ends_with(media.substr(lineEnd))) << file.path;
    EXPECT_EQ(written.find("kelo:rich-text-rules"), std::string::npos) << file.path;
    EXPECT_TRUE(testing::isAsciiCrLfText(written)) << file.path;
  }
  EXPECT_EQ(marked, (std::vector<std::string>{"htmlarea/editor.js", "kelo_clean.asp", "kelo_clean.php"}));
}

TEST(SiteFilesTest, TheWrittenCleanerIsSoundPhp) {
  KELO_REQUIRE_PHP();
  const testing::TempDir dir;
  testing::writeFile(dir / "kelo_clean.php", siteFileAsWritten("kelo_clean.php"));
  EXPECT_EQ(testing::phpSyntaxError(dir / "kelo_clean.php"), "");
}

TEST(SiteFilesTest, CompatIncludeIsSoundPhp) {
  KELO_REQUIRE_PHP();
  EXPECT_EQ(testing::phpSyntaxError(kSiteFolder / "kelo_compat.php"), "");
}

}  // namespace
}  // namespace kelo
