#include "writers/scripts/cleaner_stamp.h"
#include "writers/scripts/site_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "generate/clean_include.h"
#include "generate/php_site_includes.h"
#include "generate/line_sink.h"
#include "generate/page_names.h"
#include "generate/site_numbers.h"
#include "writers/common/asp_ado_types.h"
#include "writers/common/text_checks.h"
#include "generated_text.h"
#include "support/temp_dir.h"
#include "support/generation_fixture.h"
#include "writers/scripts/digest_script.h"
#include "writers/scripts/html_area_files.h"
#include "writers/scripts/tooltip_script.h"
#include "writers/support/cleaner_files.h"
#include "writers/support/mysql_date_file.h"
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

// Each carried file (PHP, ASP, JavaScript, HTML) holds one concern in 600
// lines at most, as the program's own sources do; a longer one is split
// into files named for what they hold.
TEST(SiteFilesTest, NoSiteFileIsOverSixHundredLines) {
  ASSERT_FALSE(siteFiles().empty());
  for (const auto& file : siteFiles()) {
    std::size_t lines = 0;
    for (auto at = file.bytes.find("\r\n"); at != std::string_view::npos; at = file.bytes.find("\r\n", at + 2)) ++lines;
    EXPECT_LE(lines, 600u) << file.path;
  }
}

TEST(SiteFilesTest, AnUnknownPathIsAProgrammingError) {
  EXPECT_EQ(siteFile("main.js").substr(0, 2), "/*");
  EXPECT_THROW(siteFile("htmlarea/popups/missing.html"), std::logic_error);
  StringLineSink sink;
  EXPECT_THROW(writeSiteFile(sink, "../main.js"), std::logic_error);
  EXPECT_TRUE(sink.lines().empty());
}

// The marks of the places the run writes from the program's own tables.
const std::vector<std::string> kMarkers = {"kelo:rich-text-rules", "kelo:device-age",     "kelo:login-limits",
                                           "kelo:cookie-flags",    "kelo:last-administrator", "kelo:order-classing",
                                           "kelo:member-number",   "kelo:whole-number-ranges",
                                           "kelo:catalogue-number-ranges", "kelo:whole-number-limits",
                                           "kelo:text-checks", "[kelo:"};

// The run writes each carried file exactly as it stands in media/site, but
// for the lines that mark the place of the rich-text allow list (the two
// cleaners and the editor's script), of the log-in limits, the cookies'
// flags, the last administrator's verdict and the order's classing and
// member number (the PHP site's files) and of the cleaners' numbers.
TEST(SiteFilesTest, TheRunCopiesThemByteForByte) {
  testing::GenerationFixture f;
  writeTooltipScript(f.run);
  writeDigestScript(f.run);
  rebuildHtmlAreaFiles(f.run, [](double) {});
  // The ASP site's files.
  writeIncludedFiles(f.run, kAspIncludes);
  writeMysqlDateFile(f.run);
  // The rich-text cleaner of each language, written for a run with rich text.
  f.model.frmFormatting.chosenHTMLareaList.setItems({"notes"});
  writeCleanIncludeFile(f.run);
  f.usePhp(true);
  writeCleanIncludeFile(f.run);
  writeEveryPageIncludeFiles(f.run);
  writeIncludedFiles(f.run, kPhpIncludes);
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
            (std::vector<std::string>{"htmlarea/editor_clean.js", "kelo_ado_types.asp", "kelo_blank.asp", "kelo_clean.asp", "kelo_clean.php", "kelo_clean_cache.asp",
                                      "kelo_clean_cache.php", "kelo_clean_tree.php", "kelo_column_checks.asp", "kelo_column_checks.php",
                                      "kelo_compat.php", "kelo_cookies.php",
                                      "kelo_device.asp", "kelo_device.php", "kelo_login_store.asp", "kelo_login_store.php",
                                      "kelo_order.asp", "kelo_order.php",
                                      "kelo_read.asp", "kelo_record_fingerprint.asp", "kelo_request.php",
                                      "kelo_shown_numbers.asp", "kelo_trim.asp", "kelo_user_change.php",
                                      "kelo_utf8_length.asp", "kelo_value_rules.asp", "kelo_value_rules.php",
                                      "mysql_date.asp"}));
}

// The cleaners' numbers (the cap, the depth, the bound of the markup, the
// kept values') come from the program's table: the carried files name each
// where it stands and hold none as a literal, every number of the table a
// carried file takes is named somewhere, and the written files hold the
// table's values there.
TEST(SiteFilesTest, TheCleanersNumbersComeFromTheirTable) {
  const std::regex place(R"(\[kelo:([A-Za-z]+)\])");
  std::set<std::string> requestNames;
  for (const auto& [name, value] : PageParameters::allTemplateNames()) requestNames.insert(name);
  for (const auto& [name, text] : siteTexts()) requestNames.emplace(name);
  for (const auto& [name, value] : kAspAdoTypes) requestNames.emplace(name);
  for (const std::string_view name : siteValueNames()) requestNames.emplace(name);
  std::set<std::string> named;
  for (const auto& file : siteFiles()) {
    const std::string bytes(file.bytes);
    for (auto m = std::sregex_iterator(bytes.begin(), bytes.end(), place); m != std::sregex_iterator(); ++m)
      if (!requestNames.contains((*m)[1])) named.insert((*m)[1]);
  }
  std::set<std::string> table;
  for (const auto& number : kSiteNumbers)
    if (number.place == SiteNumberPlace::CarriedFile) table.emplace(number.name);
  EXPECT_EQ(named, table);
  EXPECT_THROW(siteNumber("noSuchNumber"), std::logic_error);

  // A constant set to a number, and a bound counted as a multiple of the
  // text or of the cap.
  const std::regex literal(R"((define\('KELO_CLEAN_[A-Z_]+', *[0-9])|(Const KeloClean[A-Za-z]+ = *[0-9])|)"
                           R"(([0-9]+ \* \$?length)|([0-9]+ \* (KELO_CLEAN_MOST|KeloCleanMost))|(\$markup\) \+ [0-9]))");
  std::vector<std::string_view> cleaners{kCleanIncludePhp, kCleanIncludeAsp};
  cleaners.insert(cleaners.end(), kCleanPartsPhp.begin(), kCleanPartsPhp.end());
  cleaners.insert(cleaners.end(), kCleanPartsAsp.begin(), kCleanPartsAsp.end());
  for (const std::string_view path : cleaners) {
    SCOPED_TRACE(path);
    const std::string media(siteFile(path));
    std::smatch found;
    EXPECT_FALSE(std::regex_search(media, found, literal)) << found.str();
    for (auto m = std::sregex_iterator(media.begin(), media.end(), place); m != std::sregex_iterator(); ++m) {
      if (requestNames.contains((*m)[1])) continue;
      const SiteNumber& number = siteNumber((*m)[1].str());
      if (number.value >= 1000) {
        EXPECT_EQ(media.find(std::to_string(number.value)), std::string::npos) << number.name;
      }
    }
    EXPECT_EQ(siteFileAsWritten(path).find("[kelo:"), std::string::npos);
  }
  const std::string php = testing::cleanerText(true);
  const std::string asp = testing::cleanerText(false);
  EXPECT_TRUE(std::regex_search(php, literal));
  EXPECT_TRUE(std::regex_search(asp, literal));
  const auto value = [](std::string_view name) { return std::to_string(siteNumber(name).value); };
  for (const auto& [text, line] : std::vector<std::pair<const std::string*, std::string>>{
           {&php, "define('KELO_CLEAN_MOST', " + value("richTextMost") + ");"},
           {&asp, "Const KeloCleanMost = " + value("richTextMost")},
           {&php, "$most = " + value("markupGrowth") + " * $length + " + value("markupSlack") + ";"},
           {&asp, "most = " + value("markupGrowth") + " * length + " + value("markupSlack")},
           {&php, "define('KELO_CLEAN_KEPT_BYTES', " + value("keptMebibytes") + " * 1024 * 1024);"},
           {&php, "strlen($markup) > " + value("keptMarkupTimes") + " * KELO_CLEAN_MOST || strlen($markup) + " +
                      value("keptHeaderMost") + " > KELO_CLEAN_KEPT_BYTES"},
           {&asp, "Const KeloCleanCacheMebibytes = " + value("keptMebibytes")},
           {&asp, "Const KeloCleanWorkMost = " + value("aspCleanWorkMost")}})
    EXPECT_NE(text->find(line), std::string::npos) << line;
  // Each cleaner states the cap's unit as the pages' refusals name it.
  const std::string most = "The most of a rich text the pages store and show, in ";
  EXPECT_NE(php.find("// " + most + std::string(richTextLengthUnit(Script::Php)) + ".\r\n"), std::string::npos);
  EXPECT_NE(asp.find("' " + most + std::string(richTextLengthUnit(Script::Asp)) + ".\r\n"), std::string::npos);
}

// The stores of failed log-ins take their sizes from the same table: the
// carried files name each, and the written stores hold the table's values.
TEST(SiteFilesTest, TheLogInStoresSizesComeFromTheTable) {
  const auto value = [](std::string_view name) { return std::to_string(siteNumber(name).value); };
  const std::string phpMedia(siteFile("kelo_login_store.php"));
  const std::string aspMedia(siteFile("kelo_login_store.asp"));
  for (const char* literal : {"20480", "1048576", "% 64)", "min(8,", "min(256,", "/ 80)"})
    EXPECT_EQ(phpMedia.find(literal), std::string::npos) << literal;
  for (const char* literal : {"Mod 64)", ">= 100 "}) EXPECT_EQ(aspMedia.find(literal), std::string::npos) << literal;
  const std::string php = siteFileAsWritten("kelo_login_store.php");
  const std::string asp = siteFileAsWritten("kelo_login_store.asp");
  for (const auto& [text, line] : std::vector<std::pair<const std::string*, std::string>>{
           {&php, "% " + value("loginAccountSlots") + "), substr($name, 8, 32), " + value("loginAccountSlots") + ", " +
                      value("loginAccountSlots") + ");"},
           {&php, "min((int)$total, " + value("loginTableSlotsMost") + ") : " + value("loginTableSlots") + ";"},
           {&php, "min(" + value("loginShards") + ", (int)floor($total / " + value("loginShardSlots") + "))"},
           {&php, "min(" + value("loginProbes") + ", $slots)"},
           {&asp, "(keloSum Mod " + value("aspLoginShards") + ")"},
           {&asp, "If keloCount >= " + value("aspShardKeys") + " And"}})
    EXPECT_NE(text->find(line), std::string::npos) << line;
}

// A sentence the pages print is typed once: a carried file names it
// ("[kelo:controlCharacterReason]"), never spells it, and the written file
// holds the program's sentence there; every sentence of the table is named.
TEST(SiteFilesTest, TheSentencesComeFromTheProgram) {
  // The pieces of a sentence between its places («most»): none of sixteen
  // letters or more is spelled by a carried file (shorter ones, such as
  // " characters (", other sentences say too).
  const auto pieces = [](std::string_view text) {
    std::vector<std::string> found;
    for (std::size_t at = 0; at <= text.size();) {
      const auto open = std::min(text.find("«", at), text.size());
      if (open - at >= 16) found.emplace_back(text.substr(at, open - at));
      const auto close = text.find("»", open);
      at = close == std::string_view::npos ? text.size() + 1 : close + std::string_view("»").size();
    }
    return found;
  };
  std::set<std::string> named;
  for (const auto& file : siteFiles())
    for (const auto& [name, text] : siteTexts()) {
      const std::string mark = "[kelo:" + std::string(name);
      if (file.bytes.find(mark + "]") != std::string_view::npos || file.bytes.find(mark + "|") != std::string_view::npos)
        named.emplace(name);
      for (const auto& piece : pieces(text))
        EXPECT_EQ(file.bytes.find(piece), std::string_view::npos) << file.path << " spells " << name << ": " << piece;
    }
  EXPECT_EQ(named.size(), siteTexts().size());
  const std::string checks = siteFileAsWritten("kelo_column_checks.asp");
  EXPECT_NE(checks.find("keloUnsearchable = \"" + std::string(kControlCharacterReason) + "\"\r\n"), std::string::npos);
  // A sentence with places, as an expression of the file's language.
  EXPECT_NE(checks.find(R"(keloTextUnfit = "too long, at most " & column.DefinedSize & " characters (" & keloCharacters(value) & " typed).")"),
            std::string::npos);
  EXPECT_NE(siteFileAsWritten("kelo_column_checks.php")
                .find(R"(return $type == 'enum' ? 'not one of the values its field takes: ' . $shown . '.' : )"),
            std::string::npos);
}

// ADO's types are named once for the ASP site: kelo_ado_types.asp defines
// each constant of the program's table as its number, and no ASP site file
// compares a field's Type with a bare number.
TEST(SiteFilesTest, TheAdoTypesAreNamedOnce) {
  const std::string written = siteFileAsWritten("kelo_ado_types.asp");
  for (const auto& [name, value] : kAspAdoTypes) {
    const std::string definition = "Const " + std::string(name) + " = " + std::to_string(value) + "\r\n";
    EXPECT_EQ(written.find(definition), written.rfind(definition)) << name;
    EXPECT_NE(written.find(definition), std::string::npos) << name;
  }
  EXPECT_EQ(aspAdoTypeName(ado::kDecimal), "keloAdDecimal");
  EXPECT_THROW(aspAdoTypeName(ado::kGuid), std::logic_error);
  const std::regex bareType(R"(\.Type (=|<>) [0-9]|\.Type\r\n *Case [0-9])");
  for (const auto& file : siteFiles()) {
    if (!file.path.ends_with(".asp")) continue;
    const std::string bytes(file.bytes);
    std::smatch found;
    EXPECT_FALSE(std::regex_search(bytes, found, bareType)) << file.path << ": " << found.str();
  }
}

// A request name a carried file reads is named as the templates name it
// ("[kelo:tokenParam]") and written as the pages declare it.
TEST(SiteFilesTest, TheRequestNamesComeFromTheirDeclaration) {
  const std::string media(siteFile("kelo_request.php"));
  EXPECT_NE(media.find("unset($GLOBALS[$keloSource]['[kelo:tokenParam]']);"), std::string::npos);
  const std::string written = siteFileAsWritten("kelo_request.php");
  EXPECT_NE(written.find("unset($GLOBALS[$keloSource]['" + std::string(PageParameters::kToken) + "']);"),
            std::string::npos);
  EXPECT_NE(written.find("$GLOBALS[$keloSource]['" + std::string(PageParameters::kKey) + "'] = '';"), std::string::npos);
  EXPECT_EQ(written.find("[kelo:"), std::string::npos);
}

TEST(SiteFilesTest, TheWrittenCleanerIsSoundPhp) {
  KELO_REQUIRE_PHP();
  const testing::TempDir dir;
  testing::writeFile(dir / "kelo_clean.php", siteFileAsWritten("kelo_clean.php"));
  EXPECT_EQ(testing::phpSyntaxError(dir / "kelo_clean.php"), "");
}

// Every PHP file of the site as the run writes it, and every carried PHP
// file is one the run writes.
TEST(SiteFilesTest, ThePhpSiteFilesAreSoundPhp) {
  KELO_REQUIRE_PHP();
  const testing::TempDir dir;
  std::set<std::string> written;
  for (const std::string_view name : allPhpSiteIncludes()) {
    const std::string file(name);
    written.insert(file);
    testing::writeFile(dir / file, siteFileAsWritten(name));
    EXPECT_EQ(testing::phpSyntaxError(dir / file), "") << file;
  }
  written.insert(std::string(kCleanIncludePhp));
  for (const std::string_view part : kCleanPartsPhp) written.insert(std::string(part));
  for (const auto& file : siteFiles()) {
    if (file.path.ends_with(".php")) {
      EXPECT_TRUE(written.contains(std::string(file.path))) << file.path;
    }
  }
}

}  // namespace
}  // namespace kelo
