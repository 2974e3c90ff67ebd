#include "writers/common/chapter_paging.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>

#include "../support/php_check.h"
#include "generate/line_sink.h"
#include "support/temp_dir.h"

namespace kelo {
namespace {

using testing::runPhp;
using testing::shellQuoted;

// The chapter row's PHP run for a number of pages and the page shown, read
// back as what a visitor sees: "<10" for the link to the chapter before
// (to page 10), "[12]" for the page shown, "13" for a page link, ">21" for
// the chapter after. Every link must carry `carried`.
std::string visibleRow(const ChapterPaging& paging, int pages, int screen, const std::string& carried) {
  StringLineSink sink;
  Printer out(sink, {{"scriptOpen", "<?php"}, {"scriptClose", "?>"}});
  out.line("<?php");
  out.line("$" + paging.pages + " = " + std::to_string(pages) + ";");
  out.line("$screen = " + std::to_string(screen) + ";");
  out.line("$keloIfrArg = '&ifr=1'; $keloIfrOrderArg = '&order=x';");
  writePhpChapterCount(out, paging);
  out.line("?>");
  out.line("<table>");
  writePhpChapterLinks(out, paging);
  out.line("</table>");

  const testing::TempDir scratch;
  const auto file = scratch.path() / "row.php";
  std::ofstream(file) << sink.text();
  const std::string page = runPhp(shellQuoted(file.string()), scratch.path());

  std::string seen;
  static const std::regex item(R"re(href=['"][^'"]*\?screen=(\d+)([^'"]*)['"]>([^<]*)<|class="selected"[^>]*>(\d+)<)re");
  for (auto it = std::sregex_iterator(page.begin(), page.end(), item); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    std::string shown;
    if (m[4].matched) {
      shown = "[" + m[4].str() + "]";
    } else {
      EXPECT_EQ(m[2].str(), carried) << "a link's arguments";
      const std::string label = m[3].str();
      shown = label.find("PREVIOUS") != std::string::npos ? "<" + m[1].str()
              : label.find("NEXT") != std::string::npos   ? ">" + m[1].str()
                                                          : m[1].str();
    }
    seen += (seen.empty() ? "" : " ") + shown;
  }
  if (page.find("Warning") != std::string::npos || page.find("Error") != std::string::npos) seen += " / " + page;
  return seen;
}

// Both pages' rows show ten page numbers at a time, the page shown among
// them unlinked, and a way to the chapters before and after only where
// there are such chapters: at no results nothing is linked, and the last
// chapter stops at the last page.
TEST(ChapterPagingTest, TheRowShowsTheChapterOfThePageShownInEveryLayout) {
  const ChapterPaging results{.page = "dogs_search_results",
                              .pages = "keloPages",
                              .chapters = "keloChapters",
                              .chapter = "keloChapter",
                              .linksKeepFrameAndOrder = true,
                              .pageZeroInFirstChapter = true,
                              .layout = ChapterLayout::OneLinePerTag};
  const ChapterPaging admin{.page = "admin_edit_search_results",
                            .pages = "pages",
                            .chapters = "Chapters",
                            .chapter = "Chapter",
                            .layout = ChapterLayout::OneLinePerCell};
  struct Case {
    int pages;
    int screen;
    const char* seen;
  } cases[] = {
      {0, 1, ""},
      {1, 1, "[1]"},
      {3, 2, "1 [2] 3"},
      {10, 10, "1 2 3 4 5 6 7 8 9 [10]"},
      {11, 10, "1 2 3 4 5 6 7 8 9 [10] >11"},
      {11, 11, "<10 [11]"},
      {20, 11, "<10 [11] 12 13 14 15 16 17 18 19 20"},
      {25, 12, "<10 11 [12] 13 14 15 16 17 18 19 20 >21"},
      {25, 25, "<20 21 22 23 24 [25]"},
  };
  KELO_REQUIRE_PHP();
  for (const auto& c : cases) {
    const std::string where = std::to_string(c.pages) + " pages, page " + std::to_string(c.screen);
    EXPECT_EQ(visibleRow(results, c.pages, c.screen, "&ifr=1&order=x"), c.seen) << "results, " << where;
    EXPECT_EQ(visibleRow(admin, c.pages, c.screen, ""), c.seen) << "administration, " << where;
  }
}

// The ASP row has its script steps in the order the PHP row runs them, each
// If closed before the markup of the next step.
TEST(ChapterPagingTest, TheAspRowClosesEveryBlockItOpens) {
  for (const auto layout : {ChapterLayout::OneLinePerCell, ChapterLayout::OneLinePerTag}) {
    StringLineSink sink;
    Printer out(sink, {});
    const ChapterPaging paging{.page = "p", .pages = "Pages", .chapters = "Chapters", .chapter = "Chapter",
                               .pageZeroInFirstChapter = true, .layout = layout};
    writeAspChapterCount(out, paging);
    writeAspChapterLinks(out, paging);
    int ifs = 0, fors = 0, blocks = 0;
    for (const auto& line : sink.lines()) {
      const std::string code = line.rfind("<% ", 0) == 0 ? line.substr(3) : line;
      if (std::regex_search(code, std::regex(R"(^(If|if) .* Then( %>)?$)"))) ++ifs;
      if (std::regex_search(code, std::regex(R"(^End If)"))) --ifs;
      if (code.rfind("For ", 0) == 0) ++fors;
      if (code == "Next") --fors;
      blocks += line.rfind("<%", 0) == 0 && line.find("%>") == std::string::npos;
      blocks -= line == "%>";
      EXPECT_GE(ifs, 0) << line;
      EXPECT_GE(blocks, 0) << line;
    }
    EXPECT_EQ(ifs, 0);
    EXPECT_EQ(fors, 0);
    EXPECT_EQ(blocks, 0);
  }
}

}  // namespace
}  // namespace kelo
