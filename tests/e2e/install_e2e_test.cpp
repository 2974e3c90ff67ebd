// `cmake --install` into an empty prefix, then the installed program run from
// there: its command line, its files, and a generation that takes the editor
// pictures from the prefix (not from the source tree it was built from).
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "e2e_support.h"
#include "model/project_model.h"
#include "support/temp_dir.h"

namespace kelo::e2e {
namespace {

namespace fs = std::filesystem;
using schema::test::shellQuoted;
using testing::readFile;
using testing::writeFile;

std::pair<int, std::string> runCommand(const std::string& command) {
  std::string out;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return {-1, ""};
  char buffer[4096];
  while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  const int raw = pclose(pipe);
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out};
}

TEST(Install, TheInstalledProgramRunsFromAnEmptyPrefixWithItsOwnFiles) {
  KELO_REQUIRE_E2E();
  testing::TempDir tmp;
  const fs::path prefix = tmp / "prefix";
  const auto [installed, installLog] = runCommand(shellQuoted(KELO_CMAKE) + " --install " +
                                                  shellQuoted(KELO_BUILD_ROOT) + " --prefix " +
                                                  shellQuoted(prefix.string()));
  ASSERT_EQ(installed, 0) << installLog;

  const fs::path kelogen = prefix / "bin" / "kelogen";
  ASSERT_TRUE(fs::is_regular_file(kelogen));
  // Every file of the media folder, under share/kelo.
  const fs::path media(KELO_SOURCE_MEDIA);
  int mediaFiles = 0;
  for (const auto& entry : fs::recursive_directory_iterator(media)) {
    if (!entry.is_regular_file()) continue;
    ++mediaFiles;
    const fs::path copy = prefix / "share" / "kelo" / entry.path().lexically_relative(media);
    EXPECT_TRUE(fs::is_regular_file(copy)) << copy;
  }
  EXPECT_GT(mediaFiles, 50);
  const std::string desktop = readFile(prefix / "share" / "applications" / "kelogen.desktop");
  for (const char* line : {"[Desktop Entry]", "Type=Application", "Exec=kelogen %f", "Icon=kelogen"})
    EXPECT_NE(desktop.find(line), std::string::npos) << line;
  EXPECT_NE(readFile(prefix / "share" / "icons" / "hicolor" / "scalable" / "apps" / "kelogen.svg").find("<svg"),
            std::string::npos);

  const auto [helped, help] = runCommand(shellQuoted(kelogen.string()) + " --help");
  EXPECT_EQ(helped, 0);
  EXPECT_NE(help.find("usage: kelogen"), std::string::npos) << help;
  const auto [bogus, bogusText] = runCommand(shellQuoted(kelogen.string()) + " --bogus");
  EXPECT_EQ(bogus, 2) << bogusText;

  // A picture only the prefix holds: the generated editor must carry it.
  const fs::path picture = prefix / "share" / "kelo" / "images" / "ed_format_bold.gif";
  ASSERT_TRUE(fs::is_regular_file(picture));
  const std::string marker = "GIF89a installed copy";
  writeFile(picture, marker);

  SiteOptions options;
  options.kelogen = kelogen.string();
  options.adjust = [](ProjectModel& m) { m.frmFormatting.chosenHTMLareaList.addItem("notes"); };
  const auto site = generateSite(options);
  ASSERT_TRUE(site);
  EXPECT_EQ(readFile(site->dir() / "htmlarea" / "images" / "ed_format_bold.gif"), marker);
  EXPECT_TRUE(fs::is_regular_file(site->dir() / (site->pageBaseName() + "_search_form.php")));
}

}  // namespace
}  // namespace kelo::e2e
