#include "writers/support/header_include.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/generation_fixture.h"

namespace kelo::testing {
namespace {

struct HeaderCase {
  const char* name;
  bool php;
  std::function<void(ProjectModel&)> choose;
  const char* expectedFile;
};

TEST(HeaderIncludeTest, LinksFollowLoginAddressAndChoices) {
  const HeaderCase cases[] = {
      // Login pages win over the return address; without Header Reflects
      // Choices REPORT is not written, and ADD only with the add form (it
      // linked to a page the run did not write).
      {"login", false,
       [](ProjectModel& m) {
         m.frmOptions.loginGenerateLoginPages.setValue(1);
         m.frmDesign.returnWebAddress.setText("http://www.example.com/");
         m.frmGenerate.GenReportCheck.setValue(1);
       },
       "header_login.inc"},
      // Report Only with Header Reflects Choices: REPORT and no ADD.
      {"return address, report only", false,
       [](ProjectModel& m) {
         m.frmDesign.returnWebAddress.setText("http://www.example.com/");
         m.frmGenerate.GenHeaderReflectsCheck.setValue(1);
         m.frmGenerate.GenReportCheck.setValue(1);
       },
       "header_return.inc"},
      {"php, menu home", true, [](ProjectModel& m) { m.frmGenerate.GenHeaderReflectsCheck.setValue(1); },
       "header_php.inc"},
  };
  for (const auto& c : cases) {
    GenerationFixture f;
    f.usePhp(c.php);
    c.choose(f.model);
    writeHeaderInclude(f.run);
    EXPECT_EQ(f.output("dogs_header.inc"), expectedText(std::string(KELO_EXPECTED_DIR) + "/" + c.expectedFile))
        << c.name;
  }
}

// Without login pages or an address of the designer's, HOME leads to the
// menu page, else the search form, and no link names a page the run does
// not write.
TEST(HeaderIncludeTest, LinksOnlyToPagesTheRunWrites) {
  const struct {
    bool menu;
    bool searchForm;
    const char* home;
  } cases[] = {
      {true, true, "dogs_menu.php"},
      {false, true, "dogs_search_form.php"},
      {true, false, "dogs_menu.php"},
      {false, false, nullptr},
  };
  for (const auto& c : cases) {
    GenerationFixture f;
    f.usePhp(true);
    f.model.frmGenerate.GenMenuCheck.setValue(c.menu ? 1 : 0);
    f.model.frmGenerate.GenSearchFormCheck.setValue(c.searchForm ? 1 : 0);
    writeHeaderInclude(f.run);
    const std::string header = f.output("dogs_header.inc");
    SCOPED_TRACE(header);
    EXPECT_EQ(header.find("HOME</a>") != std::string::npos, c.home != nullptr);
    if (c.home) {
      const auto link = header.find(std::string("href=\"") + c.home + "\">");
      ASSERT_NE(link, std::string::npos);
      EXPECT_EQ(header.find("HOME</a>", link) + 4, header.find("</a>", link));
    }
    EXPECT_EQ(header.find("_menu.php") != std::string::npos, c.menu);
    EXPECT_EQ(header.find("_search_form.php") != std::string::npos, c.searchForm);
    EXPECT_EQ(header.find("SEARCH") != std::string::npos, c.searchForm);
  }
}

}  // namespace
}  // namespace kelo::testing
