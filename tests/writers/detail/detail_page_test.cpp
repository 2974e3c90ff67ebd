#include "writers/detail/detail_page.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "model/projectfile/error_log.h"
#include "model/projectfile/project_reader.h"
#include "model/projectfile/project_writer.h"
#include "services/dialogs.h"
#include "support/generation_fixture.h"
#include "support/project_file_lines.h"
#include "writers/detail/detail_facts.h"

namespace kelo {
namespace {

using testing::expectedText;

kelo::testing::ExpectedFile expected(const std::string& name) { return expectedText(std::filesystem::path(KELO_EXPECTED_DIR) / name); }

// The dogs table: a numeric key, a date, a currency, a yes/no, a picture, a
// hyperlink and a rich-text memo field, relations to owners, vets and
// shows, and look-ups: the registered name of the dog's call name (a second
// entry for the name is not shown) and the wording of the vaccination code.
struct DetailPageTest : ::testing::Test, testing::GenerationFixture {
  DetailPageTest() {
    auto& m = model;
    m.frmDesign.companyName.setText("Acme ");
    m.frmTables.tableName.setText("dogs");
    m.frmTables.uniqueKey.setText("id");
    m.frmTables.keyNumeric.setValue(1);
    m.frmTables.orderby.setText("name");
    m.frmFields.chooseSearchColumns.setItems(
        {"id", "name", "born", "price", "vaccinated", "photo", "website", "notes", "owner_id", "loginID"});
    m.frmFields.chooseSearchColumnTypes.setItems(
        {"numeric", "text", "date", "numeric", "numeric", "text", "text", "memo", "numeric", "text"});
    m.frmFormatting.formattingList.setItems({"id,Dog No", "name,Name", "born,Born", "price,Price",
                                             "vaccinated,Vaccinated", "photo,Photo", "website,Web Site",
                                             "notes,Notes"});
    // The saved currency list, as a project file holds it: a run reads it,
    // never the Fields page's check list (a batch run never builds that).
    m.frmFields.chosenCurrencyList.setItems({"owner_id", "price"});
    m.frmMySQL.checkboxFieldsList.setItems({"vaccinated"});
    m.frmFormatting.chosenHTMLareaList.setItems({"notes"});
    m.frmOptions.pictureField.setText("photo");
    m.frmOptions.picExtCheck.setValue(1);
    m.frmOptions.PopupCheck.setValue(1);
    m.frmOptions.hyperlinkField.setText("website");
    m.frmOptions.hyperLinkBaseURL.setText("http://dogs.example");
    m.frmOptions.loginSearchView.setValue(1);
    m.frmAdvanced.AdvancedQueryList.setItems({"shown = 1"});
    m.frmRelations.relatedTablesFieldsList.setItems({"owner_id,owners,id", "owner_id,vets,owner", "name,shows,dog_name"});
    m.frmRelations.Link.select();
    m.frmDropDown.selectedDropDownList.setItems({"name,registry,call name,registered_name",
                                                 "vaccinated,vaccinations,code,wording", "name,kennels,dog,kennel"});
  }

  void useAll() { setDetailFields({"id", "name", "born", "price", "vaccinated", "photo", "website", "notes"}); }

  std::string page() const { return output(run.options().php() ? "dogs_detail.php" : "dogs_detail.asp"); }
};

TEST_F(DetailPageTest, PhpOneColumnWithPictureBesideHyperlinkAndRelationLinks) {
  usePhp(true);
  useAll();
  writeDetailPage(run);
  EXPECT_EQ(page(), expected("php_one_column.php"));
}

TEST_F(DetailPageTest, AspOneColumnWithTextKeyOnMysql) {
  useAll();
  model.frmTables.keyNumeric.setValue(0);
  model.frmDatabase.MySQLCheck.setValue(1);
  writeDetailPage(run);
  EXPECT_EQ(page(), expected("asp_one_column.asp"));
}

// The forced sizes are free text, each written as one attribute value:
// escaped, so no quote typed into a project line adds an attribute.
TEST_F(DetailPageTest, TheForcedSizesAreEscapedAttributeValues) {
  useAll();
  struct Case {
    const char *width, *height, *attributes;
  } cases[] = {
      {"50%", "150px", R"x( width="50%" height="150px">)x"},
      {"150px", "50%", R"x( width="150px" height="50%">)x"},
      {"150", "", R"x( width="150">)x"},
      {"", "150", R"x( height="150">)x"},
      {"150\" onerror=\"alert(1)", "", R"x( width="150&quot; onerror=&quot;alert(1)">)x"},
      {"", "1'><script>x</script>", R"x( height="1&#39;&gt;&lt;script&gt;x&lt;/script&gt;">)x"},
  };
  for (const bool php : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(php ? "PHP " : "ASP ") + c.width + " x " + c.height);
      usePhp(php);
      model.frmOptions.forcedWidth.setText(c.width);
      model.frmOptions.forcedHeight.setText(c.height);
      writeDetailPage(run);
      const std::string text = page();
      EXPECT_NE(text.find(c.attributes), std::string::npos) << text;
      EXPECT_EQ(text.find("onerror=\""), std::string::npos);
      EXPECT_EQ(text.find("<script>x"), std::string::npos);
    }
  }
}

// Two columns with "loginID" in the pairing, inline frames, the picture
// below the page, no paging, an e-mail link, no edit button, and a template.
TEST_F(DetailPageTest, PhpTwoColumnInTemplateWithFramesAndPictureBelow) {
  usePhp(true);
  setDetailFields({"id", "loginID", "name", "website", "born"});
  auto& m = model;
  m.frmFormatting.TwoColForms.setChecked(1, true);
  m.frmFormatting.chosenDateFormat.setText("DD/MM/YYYY");
  m.frmRelations.Iframe.select();
  m.frmRelations.IframeWidth.setText("400");
  m.frmRelations.IframeHeight.setText("200");
  m.frmRelations.IframeScrollingCheckbox.setValue(1);
  m.frmOptions.pictureBottomOfPage.setValue(1);
  m.frmOptions.picExtCheck.setValue(0);
  m.frmOptions.forcedWidth.setText("200");
  m.frmOptions.forcedHeight.setText("150");
  m.frmOptions.email.select();
  m.frmOptions.hyperLinkBaseURL.setText("");
  m.frmOptions.hyperLinkText.setText("Write to us");
  m.frmOptions.loginSearchView.setValue(0);
  m.frmDesign.recordsPerPage.setText("");
  m.frmDesign.FtSize.setListIndex(0);
  m.frmGenerate.GenDetailOnly.setValue(1);
  const auto templ = dir / "template.html";
  testing::writeFile(templ, "<html>\n<head><Title>Old</TITLE></head>\n<body>\n<td>{data}</td>\n</body></html>\n");
  m.frmDesign.PageTemplate.setText(templ.string());
  writeDetailPage(run);
  EXPECT_EQ(page(), expected("php_two_column.php"));
}

// A frame size left empty is no attribute: the browser's own size, never
// "width= height=".
TEST_F(DetailPageTest, AnEmptyFrameSizeIsLeftOut) {
  struct Case {
    const char* width;
    const char* height;
    const char* attributes;
  } cases[] = {
      {"400", "200", "&keloIfr=1' width=400 height=200 scrolling='no'></iframe>"},
      {"", "200", "&keloIfr=1' height=200 scrolling='no'></iframe>"},
      {"100%", "", "&keloIfr=1' width=100% scrolling='no'></iframe>"},
      {"", "", "&keloIfr=1' scrolling='no'></iframe>"},
  };
  for (const bool php : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(php ? "php " : "asp ") + c.width + "x" + c.height);
      usePhp(php);
      model.frmRelations.Iframe.select();
      model.frmRelations.IframeWidth.setText(c.width);
      model.frmRelations.IframeHeight.setText(c.height);
      model.frmRelations.IframeScrollingCheckbox.setValue(0);
      writeDetailPage(run);
      const std::string text = page();
      EXPECT_NE(text.find(c.attributes), std::string::npos) << text;
      EXPECT_EQ(text.find("width= "), std::string::npos);
      EXPECT_EQ(text.find("height= "), std::string::npos);
    }
  }
}

// Two columns with the grid of relation links and the list after it, raw
// pages, a popup hyperlink, the picture below the page and large buttons.
TEST_F(DetailPageTest, AspTwoColumnRawWithRelationGrid) {
  setDetailFields({"id", "name", "price", "website", "notes"});
  auto& m = model;
  m.frmFormatting.TwoColForms.setChecked(1, true);
  m.frmFormatting.chosenHTMLareaList.clear();
  m.frmRelations.LinkTarget.setText("related");
  m.frmGenerate.rawPagesCheck.setValue(1);
  m.frmOptions.hyperlinkPopupCheck.select();
  m.frmOptions.pictureBottomOfPage.setValue(1);
  m.frmOptions.forcedWidth.setText("300");
  m.frmOptions.loginSearchView.setValue(0);
  m.frmDesign.FtSize.setListIndex(2);
  m.frmDesign.recordsPerPage.setText("25");
  m.frmDesign.personalheader.setText("/home/me/header.html");
  m.frmDesign.omitheadercheck.setValue(1);
  m.frmDesign.ReportWidth.setText("90");
  m.frmDesign.ReportList.setListIndex(0);
  m.frmLoad.accessOption.select();
  writeDetailPage(run);
  EXPECT_EQ(page(), expected("asp_two_column.asp"));
}

// Outside raw pages a ruled row stands above each row of the grid of
// relation links, indented as the grid is, and above each row of the list
// (pages end their lines with CR LF).
TEST_F(DetailPageTest, TheRelationGridAndListAreRuledOutsideRawPages) {
  setDetailFields({"id", "name"});
  model.frmFormatting.TwoColForms.setChecked(1, true);
  writeDetailPage(run);
  const std::string gridRule = "         <tr> \r\n             <td height=\"16\" colspan=\"4\" valign=\"top\"> \r\n"
                               "                 <hr class=\"line\" size=\"1\">\r\n            </td>\r\n         </tr>\r\n"
                               "         <tr>\r\n";
  const std::string listRule = "          <tr> \r\n            <td height=\"16\" colspan=\"4\" valign=\"top\"> \r\n"
                               "              <hr class=\"line\" size=\"1\">\r\n            </td>\r\n          </tr>\r\n"
                               "          <tr> \r\n";
  const std::string text = page();
  const auto grid = text.find("<table width='100%' border='0'>");
  ASSERT_NE(grid, std::string::npos);
  std::size_t gridRows = 0;
  std::size_t listRows = 0;
  for (auto at = text.find(gridRule, grid); at != std::string::npos; at = text.find(gridRule, at + 1)) ++gridRows;
  for (auto at = text.find(listRule, grid); at != std::string::npos; at = text.find(listRule, at + 1)) ++listRows;
  // Three relations: two grid rows, three list rows.
  EXPECT_EQ(gridRows, 2u);
  EXPECT_EQ(listRows, 3u);
}

// The detail page reads Records / Page as the results page does, so its
// back link names the results page that holds the record.
TEST_F(DetailPageTest, RecordsPerPageReadsAsOnTheResultsPage) {
  useAll();
  for (const auto& [perPage, value] : std::vector<std::pair<std::string, std::string>>{{"&H10", "16"}, {"1e1", "10"}}) {
    SCOPED_TRACE("records per page \"" + perPage + "\"");
    model.frmDesign.recordsPerPage.setText(perPage);
    writeDetailPage(run);
    EXPECT_NE(page().find("longPages = (itemNumber / " + value + ")"), std::string::npos);
  }
}

// Without paging the back link names page 1 on both pages; the ASP page
// does not divide by the stored record count.
TEST_F(DetailPageTest, WithoutPagingTheBackLinkNamesPageOne) {
  useAll();
  for (const std::string perPage : {"", "0", "-5", "0.4", "many"}) {
    SCOPED_TRACE("records per page \"" + perPage + "\"");
    model.frmDesign.recordsPerPage.setText(perPage);
    writeDetailPage(run);
    const std::string text = page();
    EXPECT_NE(text.find("\r\npageNumber = 1\r\nbackToSearch = "), std::string::npos);
    EXPECT_EQ(text.find("longPages ="), std::string::npos);
    EXPECT_EQ(text.find("allRecords"), std::string::npos);
  }
}

TEST_F(DetailPageTest, DecliningTheOverwriteQuestionKeepsThePage) {
  usePhp(true);
  useAll();
  testing::writeFile(dir / "dogs_detail.php", "old page\n");
  dialogs.answer(MessageButton::No);
  writeDetailPage(run);
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].prompt, "Detail Page already exists.  Do you wish to overwrite it.\n\ndogs_detail.php");
  EXPECT_EQ(dialogs.shown[0].title, "File Exists");
  EXPECT_EQ(page(), "old page\n");
}

// The hyperlink's address is the stored value and "loginID" is never shown:
// a look-up on either reads no linked row and changes nothing shown.
TEST_F(DetailPageTest, ALookUpOnTheHyperlinkOrTheLoginFieldChangesNothing) {
  setDetailFields({"id", "website", "loginID"});
  model.frmDropDown.selectedDropDownList.setItems({"website,sites,url,title", "loginID,users,login,full_name"});
  for (const bool php : {true, false}) {
    SCOPED_TRACE(php ? "PHP" : "ASP");
    usePhp(php);
    writeDetailPage(run);
    const std::string text = page();
    EXPECT_EQ(text.find("keloShown0"), std::string::npos);
    EXPECT_EQ(text.find("keloLookup"), std::string::npos);
    EXPECT_NE(text.find(php ? "href=\"http://dogs.example/<?=htmlspecialchars((string)$website, ENT_QUOTES)?>\""
                            : "href=\"http://dogs.example/<%=Server.HTMLEncode(website & \"\")%>\""),
              std::string::npos);
  }
}

// Each VBScript name is declared once, whatever the relations and field
// names repeat; otherwise the page does not compile.
TEST_F(DetailPageTest, AspDeclaresEveryNameOnce) {
  setDetailFields({"id", "Key", "name", "owner_id"});
  model.frmRelations.relatedTablesFieldsList.setItems(
      {"breeder,breeders,id", "Breeder,clubs,breeder", "owner_id,owners,id", "img_photo,x,y"});
  writeDetailPage(run);
  const std::string text = page();
  std::vector<std::string> dims;
  for (std::size_t at = text.find("\nDim "); at != std::string::npos; at = text.find("\nDim ", at + 1)) {
    const std::size_t end = text.find('\r', at);
    std::string names = text.substr(at + 5, end - at - 5);
    for (std::size_t comma; (comma = names.find(", ")) != std::string::npos; names.erase(0, comma + 2))
      dims.push_back(names.substr(0, comma));
    dims.push_back(names);
  }
  std::set<std::string> seen;
  for (std::string name : dims) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_TRUE(seen.insert(name).second) << "declared twice: " << name;
  }
  EXPECT_TRUE(seen.count("breeder"));
  EXPECT_TRUE(seen.count("img_photo"));
}

// The VBScript of a page, statement lines only: the text inside "<%" ... "%>".
std::vector<std::string> aspStatements(const std::string& page) {
  std::vector<std::string> statements;
  for (std::size_t open = page.find("<%"); open != std::string::npos; open = page.find("<%", open + 2)) {
    const std::size_t close = page.find("%>", open);
    std::string code = page.substr(open + 2, close - open - 2);
    if (!code.empty() && (code[0] == '=' || code[0] == '@')) continue;
    std::size_t start = 0;
    while (start <= code.size()) {
      std::size_t end = code.find('\n', start);
      if (end == std::string::npos) end = code.size();
      std::string line = code.substr(start, end - start);
      // A comment runs from a "'" outside a string to the line's end.
      bool quoted = false;
      for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '\'' && !quoted) {
          line.erase(i);
          break;
        }
      }
      const auto first = line.find_first_not_of(" \r\t");
      const auto last = line.find_last_not_of(" \r\t");
      if (first != std::string::npos) statements.push_back(line.substr(first, last - first + 1));
      start = end + 1;
    }
  }
  return statements;
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Every block If of the ASP page is closed, in every form of the page.
TEST_F(DetailPageTest, AspBlocksAreBalancedInEveryForm) {
  using Adjust = std::function<void(ProjectModel&)>;
  const std::vector<std::pair<std::string, Adjust>> forms = {
      {"as set up", [](ProjectModel&) {}},
      {"text key", [](ProjectModel& m) { m.frmTables.keyNumeric.setValue(0); }},
      {"no picture, no guard", [](ProjectModel& m) {
         m.frmOptions.pictureField.setText("");
         m.frmOptions.loginSearchView.setValue(0);
       }},
      {"picture below, no extension", [](ProjectModel& m) {
         m.frmOptions.pictureBottomOfPage.setValue(1);
         m.frmOptions.picExtCheck.setValue(0);
       }},
      {"two columns, no paging, no edit button", [](ProjectModel& m) {
         m.frmFormatting.TwoColForms.setChecked(1, true);
         m.frmDesign.recordsPerPage.setText("");
         m.frmGenerate.GenDetailOnly.setValue(1);
       }},
  };
  useAll();
  for (const auto& [name, adjust] : forms) {
    SCOPED_TRACE(name);
    adjust(model);
    writeDetailPage(run);
    int depth = 0;
    for (const std::string& s : aspStatements(page())) {
      std::string lower = s;
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if ((lower.rfind("if ", 0) == 0 || lower.rfind("if(", 0) == 0) && endsWith(lower, " then")) ++depth;
      if (lower == "end if") --depth;
      ASSERT_GE(depth, 0) << "End If without If: " << s;
    }
    EXPECT_EQ(depth, 0);
  }
}


std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The "Bottom of Page" box as a project file holds it: unticked, ticked or
// greyed. The picture stands in exactly one place whatever the box holds,
// and a greyed box keeps it beside the fields as an unticked one does.
TEST_F(DetailPageTest, PictureStandsInOnePlaceWhateverTheProjectFileHoldsForBottomOfPage) {
  constexpr int kPictureAtBottomRecord = 49;
  useAll();
  for (const bool php : {true, false}) {
    std::map<std::string, std::string> pages;
    for (const std::string value : {"0", "1", "2"}) {
      SCOPED_TRACE(std::string(php ? "PHP" : "ASP") + ", box " + value);
      testing::ProjectLines lines(encodeProject(model).text);
      lines.line(kPictureAtBottomRecord) = value + ", Picture at bottom Checkbox";
      const auto file = dir / "picture.sss";
      testing::writeFile(file, lines.text("\r\n"));
      loadProject(model, file.string(), dialogs, ErrorLog(dir / "Error.log"));
      ASSERT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().prompt;
      ASSERT_EQ(model.frmOptions.pictureBottomOfPage.value(), std::stoi(value));
      usePhp(php);
      useAll();

      writeDetailPage(run);
      const std::string written = page();
      const std::string picture = php ? "src=\"images/<?=htmlspecialchars($img_photo" : "src=\"images/<%=";
      EXPECT_EQ(occurrences(written, picture), 1u);
      pages[value] = written;
      // The next pass writes a new page rather than asking to replace this one.
      std::filesystem::remove(dir / (php ? "dogs_detail.php" : "dogs_detail.asp"));
    }
    // Whole pages compared; a difference is not printed.
    EXPECT_TRUE(pages["2"] == pages["0"]) << "a greyed box reads as an unticked one";
    EXPECT_FALSE(pages["1"] == pages["0"]);
  }
}

}  // namespace
}  // namespace kelo
