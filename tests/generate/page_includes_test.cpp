// The files a page names as its includes, stylesheets and scripts, which a
// publish requires beside it.
#include "run/page_includes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// Names come back in order of first appearance, each once. A name built by code, an absolute or
// root URL, a path up out of the folder, a link to a page, a word that only starts like require or
// includes, and a .gif are all left out.
TEST(PageIncludes, EachWayAPageNamesAFileIsRead) {
  const struct {
    const char* what;
    const char* text;
    Names named;
  } cases[] = {
      {"PHP's require_once in brackets", "<?php require_once('kelo_page.php'); ?>", {"kelo_page.php"}},
      {"PHP's include without brackets", "<?php include \"dogs_header.inc\"; ?>", {"dogs_header.inc"}},
      {"any case, blanks between", "<?php REQUIRE ( 'a.php' ); ?>", {"a.php"}},
      {"ASP's include", "<!-- #include file=\"kelo_order.asp\" -->", {"kelo_order.asp"}},
      {"a stylesheet", "<link rel=\"stylesheet\" type=\"text/css\" href=\"dogs_styles.css\">", {"dogs_styles.css"}},
      {"a script", "<script type=\"text/javascript\" src=\"main.js\"></script>", {"main.js"}},
      {"in a subfolder", "<script src=\"htmlarea/htmlarea.js\"></script>", {"htmlarea/htmlarea.js"}},
      {"each once", "<?php require('a.php'); require('a.php'); ?>", {"a.php"}},
      {"a name made by code", "<?php require($page); include 'x' . $y; ?>", {}},
      {"a name filled in by the page", "<script src=\"<?php echo $s ?>.js\"></script>", {}},
      {"another site's file", "<script src=\"https://example.com/a.js\"></script><link href=\"/root.css\">", {}},
      {"out of the folder", "<?php require('../secret.php'); ?>", {}},
      {"a link to a page", "<a href=\"dogs_menu.php\">menu</a><link rel=\"next\" href=\"dogs_detail.php\">", {}},
      {"a word that only begins the same", "if (list.includes('a.js')) x.require('b.js'); $require('c.js');", {}},
      {"a picture", "<?php include 'logo.gif'; ?>", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(filesNamedBy(c.text), c.named);
  }
}

// Every file a generated site's pages name is in the site: nothing a page
// says is taken for a file it needs but does not.
TEST(PageIncludes, AGeneratedSiteLacksNothingItsPagesName) {
  // The golden sites sit beside the test data folder. Each file in a site is read as a page.
  const fs::path golden = fs::path(KELO_TESTDATA_DIR) / ".." / "golden";
  for (const char* site : {"dogs_php", "dogs_asp", "photos_php", "painters_asp"}) {
    SCOPED_TRACE(site);
    Names pages;
    for (const auto& entry : fs::directory_iterator(golden / site)) pages.push_back(entry.path().filename().string());
    Names present;
    // present collects the named files found in the folder, and each missing entry pairs a name
    // with the page that names it.
    const auto missing = missingIncludes(golden / site, pages, present);
    for (const auto& [name, page] : missing) ADD_FAILURE() << name << " named by " << page;
  }
  // Without its shared file, a page that requires it names it.
  testing::TempDir dir;
  // A copy of the dogs site with kelo_page.php removed. Both pages listed require it, yet it is
  // reported once, against dogs_menu.php, the first of them.
  fs::copy(golden / "dogs_php", dir.path());
  fs::remove(dir.path() / "kelo_page.php");
  Names present;
  const auto missing = missingIncludes(dir.path(), {"dogs_menu.php", "dogs_search_form.php"}, present);
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_EQ(missing[0].name, "kelo_page.php");
  EXPECT_EQ(missing[0].neededBy, "dogs_menu.php");
  // Files a page names that do exist, such as the header include, are listed in present.
  EXPECT_NE(std::find(present.begin(), present.end(), "dogs_header.inc"), present.end());
}

}  // namespace
}  // namespace kelo
