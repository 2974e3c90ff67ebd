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

}  // namespace
}  // namespace kelo::testing
