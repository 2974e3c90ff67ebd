// The pages a page links to, shows in a frame or sends to, and the editor's
// files it loads by script, which a publish requires in the folder.
#include "run/page_links.h"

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

TEST(PageLinks, EachWayAPageSendsToAnotherIsRead) {
  const struct {
    const char* what;
    const char* text;
    Names named;
  } cases[] = {
      {"a related table's frame, its query aside",
       "<iframe class='links' src='cities_search_results.php?keloRelated=code&keloValue=<?php echo $v ?>'>",
       {"cities_search_results.php"}},
      {"a link and a form", "<a href=\"dogs_menu.php\">menu</a><form action = 'dogs_add.php#top' method=post>",
       {"dogs_menu.php", "dogs_add.php"}},
      {"a link in a string of the page's code", "echo \"<a href='dogs_detail.php?key=\" . urlencode($k) . \"'>\";",
       {"dogs_detail.php"}},
      {"a look-up's window", "onclick=\"window.open('dogs_lookup.php?f=x', 'w')\"", {"dogs_lookup.php"}},
      {"redirects", "header(\"Location: login_form.php\"); Response.Redirect \"dogs_menu.asp\" location.href='a.htm'",
       {"login_form.php", "dogs_menu.asp", "a.htm"}},
      {"each once", "<a href='a.php'>1</a><a href='a.php?x=1'>2</a>", {"a.php"}},
      {"a name made by code", "<a href='<?php echo $page ?>.php'>x</a><a href=\"\" . $p . \".php\">", {}},
      {"another site's page", "<a href='https://example.com/a.php'>x</a><a href='/root.php'>y</a>", {}},
      {"out of the folder", "<a href='../admin.php'>x</a>", {}},
      {"a name said, not sent to", "// as a bare name (\"login_form.php\") is made\n$URL = \"x_edit_detail.php?key=\";", {}},
      {"not a page", "<a href='notes.txt'>x</a><img src='logo.gif'>", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(pagesNamedBy(c.text), c.named);
  }
}

// A generated site lacks nothing its pages link to but another project's
// pages, which its frame shows: the painters' detail page frames the
// photos' results.
TEST(PageLinks, AGeneratedSiteLacksOnlyTheFramedPagesOfAnotherProject) {
  const fs::path golden = fs::path(KELO_TESTDATA_DIR) / ".." / "golden";
  for (const char* site : {"dogs_php", "dogs_asp", "photos_php", "painters_asp"}) {
    SCOPED_TRACE(site);
    Names pages;
    for (const auto& entry : fs::directory_iterator(golden / site)) pages.push_back(entry.path().filename().string());
    Names present;
    const auto missing = missingLinkedPages(golden / site, pages, present);
    if (std::string(site) == "painters_asp") {
      ASSERT_EQ(missing.size(), 1u);
      EXPECT_EQ(missing[0].name, "photos_search_results.asp");
      EXPECT_EQ(missing[0].neededBy, "painters_detail.asp");
      continue;
    }
    for (const auto& [name, page] : missing) ADD_FAILURE() << name << " named by " << page;
  }
}

// A page that carries the rich-text editor loads its scripts, pictures and
// dialogs through its script: each one the folder lacks is named, and a
// page reached by a link is read in turn.
TEST(PageLinks, TheEditorsFilesAndThePagesLinkedToAreRequired) {
  testing::TempDir dir;
  testing::writeFile(dir / "a_menu.php", "<a href='a_add_form.php'>add</a>");
  testing::writeFile(dir / "a_add_form.php", "<script>_editor_url = \"htmlarea/\"; document.write('...');</script>"
                                             "<form action='a_add.php'>");
  Names present;
  auto missing = missingLinkedPages(dir.path(), {"a_menu.php"}, present);
  ASSERT_FALSE(missing.empty());
  EXPECT_EQ(missing[0].name, "a_add.php");
  EXPECT_EQ(missing[0].neededBy, "a_add_form.php");
  const auto editor = std::find_if(missing.begin(), missing.end(), [](const auto& m) { return m.name == "htmlarea/editor.js"; });
  ASSERT_NE(editor, missing.end());
  EXPECT_EQ(editor->neededBy, "a_add_form.php");
  EXPECT_EQ(present, Names{"a_add_form.php"});
}

}  // namespace
}  // namespace kelo
