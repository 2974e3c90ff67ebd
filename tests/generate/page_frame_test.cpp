/*
 * These tests cover writePageFrame, which writes one page file from a PageMember's preamble, head
 * and body callbacks. When the design names a page template, the page is merged into that
 * template; otherwise the built-in frame is used. The fixture supplies the model, the run, a
 * temporary output folder and a dialogs stub that replays queued answers and records each box it
 * shows. Expected files are compared as CRLF lines, and the page name joins the base name "dogs"
 * with the member's suffix and the script's extension. Before replacing an existing page, the
 * writer may ask the member's overwrite question, and some answers end the run by throwing
 * RunCancelled.
 */
#include "generate/page_frame.h"

#include <gtest/gtest.h>

#include "generate/generation_error.h"
#include "generate/login_keys.h"
#include "generate/overwrite_question.h"
#include "support/generation_fixture.h"

namespace kelo {
namespace {

using testing::crlf;
using testing::GenerationFixture;
using testing::readFile;
using testing::writeFile;

// Each callback prints a single marker line (PRE, HEAD or BODY), so an expected file shows exactly
// where each part of the page lands.
PageMember searchMember() {
  PageMember m;
  m.suffix = "_search_form";
  m.titleWord = " Search";
  // The shown prompt adds a blank line and the file name after this text, and the box gains
  // Cancel, "Yes to all" and "No to all", as OverwriteQuestionDecidesPerPage checks.
  m.overwrite = OverwriteQuestion{"The Search Form Page already exists.  Overwrite it.",
                                  MessageStyle::YesNo | MessageStyle::Question, "File Exists"};
  m.bodyTag = BodyTag::SearchFocus;
  m.preamble = [](Printer& out) { out.line("PRE"); };
  m.head = [](Printer& out) { out.line("HEAD"); };
  m.body = [](Printer& out) { out.line("BODY"); };
  return m;
}

// The company name "Acme" starts every title. For example, "Acme" + "dogs" + " Search" gives
// "Acmedogs Search".
class PageFrameTest : public ::testing::Test, public GenerationFixture {
 protected:
  PageFrameTest() { model.frmDesign.companyName.setText("Acme"); }
  // Writes the template into the output folder and points the design's PageTemplate at that file,
  // which switches the writer from the built-in frame to a merge.
  void useTemplate(const std::string& text) {
    writeFile(dir / "frame.htm", text);
    model.frmDesign.PageTemplate.setText((dir / "frame.htm").string());
  }
};

// Lines may end in CRLF, LF or a lone CR, and the output is CRLF throughout. The old title element
// becomes the generated one with HEAD after it, and "{DATA}" splits its line into "<td>", BODY and
// "</td>".
TEST_F(PageFrameTest, TemplateMergeReplacesTitleAndDataAndCopiesTheRest) {
  // Markers in other letter case, title and data inside other markup.
  useTemplate("<html><HEAD><Title>Old</TITLE></HEAD>\r\n<body>\n<td>{DATA}</td>\r<p>end</p>\r\n");
  ASSERT_TRUE(writePageFrame(run, searchMember()));
  EXPECT_EQ(output("dogs_search_form.asp"),
            crlf({"PRE", "<html><HEAD>", "<title>Acmedogs Search</title>", "HEAD", "</HEAD>", "<body>", "<td>",
                  "BODY", "</td>", "<p>end</p>"}));
}

TEST_F(PageFrameTest, TemplateLinesAroundMarkersStandingAlone) {
  // "{data}" alone gives an empty line on each side of the body; a title
  // over two lines drops the lines before "</title>".
  useTemplate("<title>\nold title\n</title><meta x>\n{data}\n</html>\n");
  PageMember member = searchMember();
  // With baseInTitle off, the title is "Acme" + " Menu", without "dogs".
  member.baseInTitle = false;
  member.titleWord = " Menu";
  writePageFrame(run, member);
  EXPECT_EQ(output("dogs_search_form.asp"),
            crlf({"PRE", "", "<title>Acme Menu</title>", "HEAD", "<meta x>", "", "BODY", "", "</html>"}));
}

// With no template the built-in frame is used. The footer is included under the name
// "dogs_personal_footer.inc", not the path it was given, and the search columns give the focus
// script on elements[0].
TEST_F(PageFrameTest, BuiltInFrameWithPersonalFooterInAsp) {
  model.frmDesign.personalfooter.setText("/somewhere/footer.htm");
  model.frmFields.searchColumnsList.setItems({"name", "price"});
  writePageFrame(run, searchMember());
  EXPECT_EQ(output("dogs_search_form.asp"),
            crlf({"PRE", "<html>", "<head>", "<title>Acmedogs Search</title>", "HEAD", "</head>",
                  "<body onLoad=\"callJavaScript('document.search.elements[0].focus()')\" topmargin=0 leftmargin=0 "
                  "marginheight=0 marginwidth=0>",
                  "BODY", "<p>", "<div align=\"center\">", "<!--#include file=\"dogs_personal_footer.inc\" -->",
                  "</div>", "</body>", "</html>"}));
}

// A PHP page begins with the require_once line before PRE, requires the footer, and, because
// closesRecordset is set, frees $Recordset before "</body>".
TEST_F(PageFrameTest, BuiltInFramePhpStartsWithTheSiteIncludesAndRequiresTheFooter) {
  usePhp(true);
  model.frmDesign.personalfooter.setText("/somewhere/footer.htm");
  PageMember member = searchMember();
  member.bodyTag = BodyTag::Plain;
  member.closesRecordset = true;
  writePageFrame(run, member);
  EXPECT_EQ(output("dogs_search_form.php"),
            crlf({"<?php require_once('kelo_page.php'); keloSessionName('" + sessionName(run.options()) + "'); ?>", "PRE", "<html>", "<head>",
                  "<title>Acmedogs Search</title>", "HEAD", "</head>",
                  "<body topmargin=0 leftmargin=0 marginheight=0 marginwidth=0>", "BODY", "<p>",
                  "<div align=\"center\">", "<?php", "require(\"dogs_personal_footer.inc\");", "?>", "</div>",
                  "  <br>", "<?php mysql_free_result($Recordset);?>", "</body>", "</html>"}));
}

TEST_F(PageFrameTest, BodyTagsOfTheBuiltInFrame) {
  setDetailFields({"id", "name"});
  model.frmTables.uniqueKey.setText("id");
  // The link colour is written in hex: 0, 52, 101 gives #003465.
  model.designRgb[DesignElement::datalink1Rgb] = {0, 52, 101};
  struct Case {
    BodyTag tag;
    bool autoNumber;
    std::string line;
  };
  const std::string margins = "topmargin=0 leftmargin=0 marginheight=0 marginwidth=0";
  const std::vector<Case> cases = {
      // No search field: nothing to focus, and no script error on load.
      {BodyTag::SearchFocus, false, "<body " + margins + ">"},
      {BodyTag::EditFocus, false, "<body onLoad=\"callJavaScript('document.edit.id.focus()')\" " + margins + ">"},
      // The auto-numbered key cannot be typed in: the next field gets the focus.
      {BodyTag::AddFocus, true, "<body onLoad=\"callJavaScript('document.add.name.focus()')\" " + margins + ">"},
      {BodyTag::LinkColours, false, "<body " + margins + " link='#003465' alink='#003465' vlink='#003465'>"},
  };
  // Each case rewrites the same file, and only the body line is checked. Wrapping it in CRLFs
  // means it must stand as a whole line.
  for (const auto& c : cases) {
    model.frmTables.autoNumberKey.setValue(c.autoNumber ? 1 : 0);
    PageMember member = searchMember();
    member.bodyTag = c.tag;
    // Without an overwrite question, rewriting the file on each pass shows no box, even though the
    // file exists by then.
    member.overwrite.reset();
    writePageFrame(run, member);
    const std::string text = output("dogs_search_form.asp");
    EXPECT_NE(text.find("\r\n" + c.line + "\r\n"), std::string::npos) << c.line << "\n" << text;
  }
}

// Marking the key as auto-numbered normally moves the focus to the next field. Here no other
// detail field exists, so the key keeps the focus.
TEST_F(PageFrameTest, FocusStaysOnTheKeyWhenItIsTheOnlyDetailField) {
  setDetailFields({"id"});
  model.frmTables.uniqueKey.setText("id");
  model.frmTables.autoNumberKey.setValue(1);
  EXPECT_EQ(focusField(run), DbName{"id"});
}

// Answering No leaves the old file, makes writePageFrame return false and still counts the page as
// produced. Answering Yes then replaces it.
TEST_F(PageFrameTest, OverwriteQuestionDecidesPerPage) {
  const auto path = dir / "dogs_search_form.asp";
  writeFile(path, "old page\r\n");

  dialogs.answer(MessageButton::No);
  EXPECT_FALSE(writePageFrame(run, searchMember()));
  EXPECT_EQ(readFile(path), "old page\r\n");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "The Search Form Page already exists.  Overwrite it.\n\ndogs_search_form.asp");
  // The question's own Yes and No, with the answers that end the questions.
  EXPECT_EQ(dialogs.shown[0].style, MessageStyle::YesNoCancel | MessageStyle::Question);
  EXPECT_EQ(dialogs.shown[0].moreButtons,
            (std::vector<std::pair<std::string, MessageButton>>{{"Yes to all", MessageButton::YesToAll},
                                                                {"No to all", MessageButton::NoToAll}}));
  EXPECT_EQ(dialogs.shown[0].title, "File Exists");
  EXPECT_TRUE(dialogs.shown[0].noPointer);
  EXPECT_EQ(dialogs.shown[0].shadowLevel, ShadowLevel::Light);
  EXPECT_TRUE(run.produced("dogs_search_form.asp"));  // kept, still part of the site

  dialogs.answer(MessageButton::Yes);
  EXPECT_TRUE(writePageFrame(run, searchMember()));
  EXPECT_EQ(readFile(path).substr(0, 5), "PRE\r\n");
}

// Three pages that exist, asked about in turn: what each answer does to
// them and to the questions that follow.
TEST_F(PageFrameTest, TheAnswersThatEndTheQuestionsAnswerTheRestOrEndTheRun) {
  // asked counts every box shown, File Exists and Stop questions alike.
  struct Case {
    const char* what;
    std::vector<MessageAnswer> answers;
    std::size_t asked;
    std::vector<bool> replaced;  // page by page
    bool cancelled;
  };
  const Case cases[] = {
      {"Yes to all", {MessageButton::No, MessageButton::YesToAll}, 2, {false, true, true}, false},
      {"No to all", {MessageButton::Yes, MessageButton::NoToAll}, 2, {true, false, false}, false},
      {"Cancel", {MessageButton::Yes, MessageButton::Cancel}, 2, {true, false, false}, true},
      // Closed without a button: the Stop question; No asks again.
      {"closed, then not stopped",
       {MessageButton::Closed, MessageButton::No, MessageButton::Yes, MessageButton::No, MessageButton::No},
       5, {true, false, false}, false},
      {"closed, then stopped", {MessageButton::Closed, MessageButton::Yes}, 2, {false, false, false}, true},
  };
  const std::vector<std::string> suffixes = {"_a", "_b", "_c"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh fixture, so queued answers and old pages do not carry over from one
    // case to the next.
    GenerationFixture f;
    for (const MessageAnswer& a : c.answers) f.dialogs.answer(a);
    for (const std::string& suffix : suffixes) writeFile(f.dir / ("dogs" + suffix + ".asp"), "old page\r\n");
    bool cancelled = false;
    // Cancel, or Yes to Stop, throws RunCancelled out of writePageFrame, so the pages after it are
    // never asked about. Tracing "closed, then not stopped": Closed on _a brings up the Stop
    // question, No asks about _a again, Yes replaces it, then No for _b and No for _c, which makes
    // five boxes.
    try {
      for (const std::string& suffix : suffixes) {
        PageMember m = searchMember();
        m.suffix = suffix;
        writePageFrame(f.run, m);
      }
    } catch (const RunCancelled&) {
      cancelled = true;
    }
    EXPECT_EQ(cancelled, c.cancelled);
    EXPECT_EQ(f.dialogs.shown.size(), c.asked);
    for (std::size_t i = 0; i < suffixes.size(); ++i)
      EXPECT_EQ(readFile(f.dir / ("dogs" + suffixes[i] + ".asp")) != "old page\r\n", c.replaced[i]) << suffixes[i];
    for (const MessageBoxRequest& box : f.dialogs.shown) {
      if (box.title == "File Exists") {
        EXPECT_NE(box.prompt.find(".asp"), std::string::npos) << "the box names the file";
      } else {
        EXPECT_EQ(box.prompt, "Kelo is still writing the site's files.  Stop writing and stay on this page?");
      }
    }
  }
}

// An empty file, one whose first line is empty, and a lone newline all count as absent. No answer
// is queued here, so any question would show up in dialogs.shown.
TEST_F(PageFrameTest, PagesThatCountAsAbsentAreReplacedWithoutAQuestion) {
  const std::vector<std::string> contents = {"", "\r\nsecond line\r\n", "\n"};
  for (const auto& old : contents) {
    writeFile(dir / "dogs_search_form.asp", old);
    EXPECT_FALSE(pageFileExists(run, "dogs_search_form.asp"));
    writePageFrame(run, searchMember());
  }
  writeFile(dir / "dogs_search_form.asp", "x");
  // With overwriteWarn off, even a page with content is replaced without a question.
  model.frmGenerate.overwriteWarn.setValue(0);
  writePageFrame(run, searchMember());
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_FALSE(pageFileExists(run, "no_such_page.asp"));
}

TEST_F(PageFrameTest, LoginFormIsNamedWithoutTheBaseName) {
  PageMember member;
  // fileName takes the place of base name plus suffix.
  member.fileName = "login_form";
  member.baseInTitle = false;
  member.titleWord = " Login";
  writePageFrame(run, member);
  EXPECT_NE(output("login_form.asp").find("<title>Acme Login</title>"), std::string::npos);
}

TEST_F(PageFrameTest, AMissingOutputFolderFailsTheWriter) {
  // The run writes into "gone", a folder that is never created, so the writer throws
  // GenerationError.
  RunContext elsewhere(model, dialogs, dir / "gone", dir.path());
  EXPECT_THROW(writePageFrame(elsewhere, searchMember()), GenerationError);
}

}  // namespace
}  // namespace kelo
