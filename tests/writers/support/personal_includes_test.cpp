/*
 * Tests how the designer's own header and footer HTML become includes. copyHtmlBody picks the
 * lines between the body tags; writePersonalHeader and writePersonalFooter read the paths set on
 * the design form, write the includes through the run, and report an unreadable source or an
 * unwritable include as a dialog on the fixture. An empty path setting writes nothing and shows
 * nothing.
 */
#include "writers/support/personal_includes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/generation_fixture.h"

namespace kelo::testing {
namespace {

using Lines = std::vector<std::string>;

kelo::testing::ExpectedFile expected(const std::string& name) { return expectedText(std::string(KELO_EXPECTED_DIR) + "/" + name); }

TEST(CopyHtmlBodyTest, CopiesBetweenTheBodyTags) {
  const struct {
    const char* name;
    Lines source;
    Lines body;
  } cases[] = {
      {"tags alone on their lines",
       {"<html>", "<head><title>x</title></head>", "<body bgcolor=white>", "<table>", "<tr><td>Logo</td></tr>",
        "</table>", "</body>", "</html>"},
       {"", "<table>", "<tr><td>Logo</td></tr>", "</table>", ""}},
      {"text after the start tag", {"<body>Welcome", "line"}, {"Welcome", "line"}},
      {"markers in capitals", {"<BODY bgcolor=red><p>Hi", "Text</Body> after", "never"}, {"<p>Hi", "Text"}},
      {"start tag over two lines", {"<body", "  bgcolor=white>", "a", "</body>"}, {"", "a", ""}},
      {"start tag never closed", {"<body", "  bgcolor=white"}, {}},
      {"no end tag", {"<body>", "a", "", "b"}, {"", "a", "", "b"}},
      {"end tag on the start tag's line", {"<body>Hi</body></html>", "never"}, {"Hi"}},
      {"no body at all", {"just text", "", ">"}, {}},
      {"empty source", {}, {}},
  };
  // The table sets the rules: text after the start tag's ">" and before the end tag is kept, tags
  // match in any case, a tag alone on its line leaves an empty line, a start tag never closed
  // gives nothing, and without an end tag the copy runs to the last line.
  for (const auto& c : cases) EXPECT_EQ(copyHtmlBody(c.source), c.body) << c.name;
}

TEST(PersonalIncludesTest, PresentFilesBecomeIncludes) {
  GenerationFixture f;
  TempDir sources;
  // A header saved on Linux, a footer saved on Windows in its code page.
  writeFile(sources / "top.htm",
            "<html>\n<head><title>x</title></head>\n<body bgcolor=white>\n<table>\n<tr><td>Logo</td></tr>\n"
            "</table>\n</body>\n</html>\n");
  // The footer has CRLF endings and bytes outside ASCII, the header plain LF endings; both must
  // match their expected copies byte for byte with no dialog shown.
  writeFile(sources / "bottom.htm", "<html>\r\n<BODY bgcolor=red><p>Caf\xE9 \xA9 2024\r\n</Body>\r\n</html>\r\n");
  f.model.frmDesign.personalheader.setText((sources / "top.htm").string());
  f.model.frmDesign.personalfooter.setText((sources / "bottom.htm").string());
  writePersonalHeader(f.run);
  writePersonalFooter(f.run);
  EXPECT_EQ(f.output("dogs_personal_header.inc"), expected("personal_header.inc"));
  EXPECT_EQ(f.output("dogs_personal_footer.inc"), expected("personal_footer.inc"));
  EXPECT_TRUE(f.dialogs.shown.empty());
}

TEST(PersonalIncludesTest, SourceThatCannotBeReadGivesOneWarningAndAnEmptyInclude) {
  GenerationFixture f;
  TempDir sources;
  // A folder named like an HTML file cannot be read as one, so it must take the same path as a
  // missing file.
  std::filesystem::create_directory(sources / "folder.htm");
  const struct {
    std::string header;
    std::string footer;
  } cases[] = {
      {(sources / "missing.htm").string(), (sources / "gone.htm").string()},
      {(sources / "folder.htm").string(), (sources / "folder.htm").string()},
  };
  for (const auto& c : cases) {
    // Cleared each pass so the count belongs to this case: one critical warning for the header,
    // then one for the footer.
    f.dialogs.shown.clear();
    f.model.frmDesign.personalheader.setText(c.header);
    f.model.frmDesign.personalfooter.setText(c.footer);
    writePersonalHeader(f.run);
    writePersonalFooter(f.run);
    ASSERT_EQ(f.dialogs.shown.size(), 2u) << c.header;
    EXPECT_EQ(f.dialogs.shown[0].prompt, "Error: Header file [" + c.header + "] does not exist in this location.");
    EXPECT_EQ(f.dialogs.shown[1].prompt, "Error: Footer file [" + c.footer + "] does not exist in this location.");
    for (const auto& box : f.dialogs.shown) {
      EXPECT_EQ(box.style, MessageStyle::Critical);
      EXPECT_EQ(box.title, "Generate Warning");
      EXPECT_EQ(box.shadowLevel, ShadowLevel::Light);
      EXPECT_FALSE(box.noPointer);
    }
    // The include is made even with nothing to copy, checked apart from its empty text.
    ASSERT_TRUE(std::filesystem::exists(f.dir / "dogs_personal_header.inc"));
    EXPECT_EQ(f.output("dogs_personal_header.inc"), "") << c.header;
    EXPECT_EQ(f.output("dogs_personal_footer.inc"), "") << c.footer;
  }
}

TEST(PersonalIncludesTest, IncludeThatCannotBeWrittenGivesTheWarningAndTheRunGoesOn) {
  GenerationFixture f;
  TempDir sources;
  writeFile(sources / "top.htm", "<body>\nx\n</body>\n");
  // A folder in the include's place makes the write fail; the writer must not throw, shows the
  // same wording as for a missing source, and records no produced include.
  std::filesystem::create_directory(f.dir / "dogs_personal_header.inc");
  f.model.frmDesign.personalheader.setText((sources / "top.htm").string());
  EXPECT_NO_THROW(writePersonalHeader(f.run));
  ASSERT_EQ(f.dialogs.shown.size(), 1u);
  EXPECT_EQ(f.dialogs.shown[0].prompt, "Error: Header file [" + (sources / "top.htm").string() +
                                           "] does not exist in this location.");
  EXPECT_FALSE(f.run.produced("dogs_personal_header.inc"));
}

TEST(PersonalIncludesTest, EmptySettingWritesNothing) {
  GenerationFixture f;
  // With no path set, an older include is left as it was and no footer include appears.
  writeFile(f.dir / "dogs_personal_header.inc", "older\r\n");
  writePersonalHeader(f.run);
  writePersonalFooter(f.run);
  EXPECT_EQ(f.output("dogs_personal_header.inc"), "older\r\n");
  EXPECT_FALSE(std::filesystem::exists(f.dir / "dogs_personal_footer.inc"));
  EXPECT_TRUE(f.dialogs.shown.empty());
}

}  // namespace
}  // namespace kelo::testing
