/*
 * Tests the seven example project files writeExample produces, by reading them back with
 * loadProject and comparing the controls of the resulting ProjectModel. stateOf turns any control
 * into comparable text, so one table can check values across the Database, Tables, Fields, Design,
 * Formatting and other pages. Other tests check line counts, file order per example set, colour
 * schemes, raw record lines seen through ProjectLines, how the template path is joined, where
 * MySQL server settings go, which values encode refuses, and that the media folder holds the files
 * the projects refer to.
 */
#include "startup/example_projects.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/project_model.h"
#include "model/projectfile/error_log.h"
#include "model/projectfile/project_reader.h"
#include "support/project_file_lines.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::crlfLines;
using testing::ProjectLines;
using testing::readFile;
using testing::ScriptedDialogs;
using testing::TempDir;

// All seven files, dogs first, then painters and photos; the parameterized suite and the loops
// below walk them in this order.
const std::vector<ExampleFile> kAllFiles{ExampleFile::Dogs97,        ExampleFile::Dogs2000, ExampleFile::DogsMySql,
                                         ExampleFile::Painters,      ExampleFile::PaintersMySql,
                                         ExampleFile::Photos,        ExampleFile::PhotosMySql};

// A control's state as text; list items joined by "|".
std::string stateOf(const ProjectModel& m, const std::string& key) {
  Control* c = m.find(key);
  if (auto* t = dynamic_cast<TextBox*>(c)) return t->text();
  if (auto* f = dynamic_cast<FolderList*>(c)) return f->path();
  if (auto* b = dynamic_cast<CheckBox*>(c)) return std::to_string(b->value());
  if (auto* o = dynamic_cast<OptionButton*>(c)) return o->value() ? "True" : "False";
  if (auto* l = dynamic_cast<ListBox*>(c)) {
    if (key == "frmDesign.templates" || key == "frmDesign.FtSize" || key == "frmDesign.ResultsList" ||
        key == "frmDesign.ReportList" || key == "frmFormatting.tooltipAlignList")
      return std::to_string(l->listIndex());
    std::string out;
    for (const std::string& item : l->items()) out += (out.empty() ? "" : "|") + item;
    return out;
  }
  ADD_FAILURE() << "no readable control " << key;
  return {};
}

// Gives the colour as three decimals, as in "72,71,3".
std::string rgb(const ProjectModel& m, DesignElement e) {
  const RgbTriple& c = m.designRgb[e];
  return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

class ExampleProjectsTest : public ::testing::Test {
 protected:
  // Writes one example into the temporary folder and reads it back as the
  // Load page would.
  ProjectModel& load(ExampleFile file, const ExampleSettings& settings = {}) {
    // The file must land in the temporary folder under the file's own name.
    const fs::path path = writeExample(file, folder(), settings);
    EXPECT_EQ(path, dir.path() / exampleFileName(file));
    loadProject(model, path.string(), dialogs, ErrorLog(dir / "Error.log"));
    EXPECT_TRUE(model.shared.loadOk) << exampleFileName(file);
    // The streamed prompt is only evaluated when the check fails, so front() is only reached when
    // a dialog was shown.
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown.front().prompt;
    return model;
  }
  std::string folder() const { return dir.path().string(); }

  TempDir dir;
  ProjectModel model;
  ScriptedDialogs dialogs;
};

TEST_F(ExampleProjectsTest, LineCountsAreThoseOfTheExampleFiles) {
  // Every dogs file has 200 lines except the MySQL one with 201; painters files have 181 and
  // photos files 180.
  const std::map<ExampleFile, std::size_t> expected{
      {ExampleFile::Dogs97, 200}, {ExampleFile::Dogs2000, 200}, {ExampleFile::DogsMySql, 201},
      {ExampleFile::Painters, 181}, {ExampleFile::PaintersMySql, 181}, {ExampleFile::Photos, 180},
      {ExampleFile::PhotosMySql, 180}};
  for (const auto& [file, lines] : expected) {
    const fs::path path = writeExample(file, folder());
    EXPECT_EQ(crlfLines(readFile(path)).size(), lines) << exampleFileName(file);
  }
}

TEST_F(ExampleProjectsTest, EachExampleSetWritesItsFilesInOrder) {
  auto names = [](ExampleSet set) {
    std::vector<std::string> out;
    for (ExampleFile f : exampleFilesOf(set)) out.emplace_back(exampleFileName(f));
    return out;
  };
  // Each set lists its files in the order they are written, the Access forms before the MySQL
  // ones.
  EXPECT_EQ(names(ExampleSet::Dogs), (std::vector<std::string>{"dogs97.sss", "dogs2000.sss", "dogsMySQL.sss"}));
  EXPECT_EQ(names(ExampleSet::Painters), (std::vector<std::string>{"painters.sss", "painters_mysql.sss",
                                                                   "photos.sss", "photos_mysql.sss"}));
}

// One expected control value for one example file.
struct Expected {
  ExampleFile file;
  std::string control;
  std::string value;  // "{F}" stands for the folder written into
};

// Runs once per file in kAllFiles.
class ExampleValuesTest : public ExampleProjectsTest, public ::testing::WithParamInterface<ExampleFile> {};

// Values every example file carries.
TEST_P(ExampleValuesTest, CommonSettingsReadBack) {
  // Loads the file under test and compares every value that all seven files share, including the
  // generated site folder under the folder written into.
  const ProjectModel& m = load(GetParam());
  const std::map<std::string, std::string> common{
      {"frmDatabase.dsnCheck", "0"},           {"frmDatabase.sqlServerCheck", "0"},
      {"frmOptions.loginGenerateLoginPages", "0"}, {"frmOptions.email", "False"},
      {"frmOptions.hyperlinkPopupCheck", "False"}, {"frmGenerate.generateAdminCheck", "0"},
      {"frmGenerate.overwriteWarn", "0"},      {"frmGenerate.GenReportCheck", "0"},
      {"frmTables.keyNumeric", "1"},           {"frmTables.autoNumberKey", "1"},
      {"frmGenerate.GenSearchFormCheck", "1"}, {"frmGenerate.GenSearchResultsCheck", "1"},
      {"frmGenerate.GenDetailCheck", "1"},     {"frmGenerate.GenMenuCheck", "1"},
      {"frmRelations.IframeScrollingCheckbox", "1"}, {"frmFormatting.useTitleCheck", "1"},
      {"frmDesign.companyName", ""},           {"frmDatabase.databaseName", ""},
      {"frmFTP.ftpServer", ""},                {"frmOptions.loginAdminPassword", ""},
      {"frmLoad.projectFile", ""},             {"frmRelations.LinkTarget", ""},
      {"frmAdvanced.chosenSearchRangesList", ""}, {"frmFormatting.chosenHTMLareaList", ""},
      {"frmDesign.recordsPerPage", "10"},      {"frmDesign.ResultsWidth", "100"},
      {"frmDesign.ReportWidth", "650"},        {"frmDesign.FtSize", "1"},
      {"frmDesign.ResultsList", "0"},          {"frmDesign.ReportList", "1"},
      {"frmOptions.picExt", ".jpg"},           {"frmOptions.thumbExt", ".jpg"},
      {"frmFormatting.chosenDateFormat", "MM/DD/YYYY"}, {"frmRelations.Iframe", "True"},
      {"frmRelations.Link", "False"},          {"frmDesign.PopupHeight", "500"},
      {"frmFormatting.colSize", "60"},         {"frmFormatting.rowSize", "10"},
      {"frmFormatting.tooltipAlignList", "0"}, {"frmFormatting.topPos", "50"},
      {"frmFormatting.leftPos", "10"},         {"frmGenerate.generateDir", folder() + "/site"},
      // The installed examples leave the MySQL connection to the user.
      {"frmDatabase.dbserverName", ""},        {"frmDatabase.userID", ""},
      {"frmDatabase.password", ""}};
  // Each mismatch names its control.
  for (const auto& [control, value] : common) EXPECT_EQ(stateOf(m, control), value) << control;
  // None of the four two-column form choices is checked.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(m.frmFormatting.TwoColForms.checked(i));
  // Table borders and page font are black in every example.
  EXPECT_EQ(rgb(m, DesignElement::tableBorderRgb), "0,0,0");
  EXPECT_EQ(rgb(m, DesignElement::pageFontRgb), "0,0,0");
}

// Names each instance after its file without the four-character ".sss": "painters_mysql.sss" gives
// "painters_mysql".
INSTANTIATE_TEST_SUITE_P(AllExamples, ExampleValuesTest, ::testing::ValuesIn(kAllFiles),
                         [](const ::testing::TestParamInfo<ExampleFile>& info) {
                           const std::string_view name = exampleFileName(info.param);
                           return std::string(name.substr(0, name.size() - 4));
                         });

TEST_F(ExampleProjectsTest, EachFileReadsBackItsOwnValues) {
  // Values that differ between files; a file shows only its own rows, and a "{F}" prefix stands
  // for the folder written into.
  const std::vector<Expected> table{
      {ExampleFile::Dogs97, "frmSave.projectName", "dogs97"},
      {ExampleFile::Dogs97, "frmTables.tableName", "dogs"},
      {ExampleFile::Dogs97, "frmTables.uniqueKey", "ID"},
      {ExampleFile::Dogs97, "frmTables.orderby", "breed"},
      {ExampleFile::Dogs97, "frmFields.fieldNamesList", "breed|height|color|kcgroup|description|picture"},
      {ExampleFile::Dogs97, "frmFields.searchColumnsList", "breed|kcgroup"},
      {ExampleFile::Dogs97, "frmFields.reportColumnsList", "breed|kcgroup"},
      {ExampleFile::Dogs97, "frmDatabase.dbdriveText", "/"},
      {ExampleFile::Dogs97, "frmDatabase.dirText", "{F}"},
      {ExampleFile::Dogs97, "frmDatabase.fileText", "dogs97.mdb"},
      {ExampleFile::Dogs97, "frmDatabase.dbName", "dogs97"},
      {ExampleFile::Dogs97, "frmDatabase.MySQLCheck", "0"},
      {ExampleFile::Dogs97, "frmLoad.databaseType", "access"},
      {ExampleFile::Dogs97, "frmGenerate.PHP", "0"},
      // Three items on file; the reader repeats the value field as the display field.
      {ExampleFile::Dogs97, "frmDropDown.selectedDropDownList", "kcgroup,kcgroup,kcgroup,kcgroup"},
      {ExampleFile::Dogs97, "frmMySQL.memoFieldsList", ""},
      {ExampleFile::Dogs97, "frmDesign.welcomingRemarks", "Welcome!  Click on one of the hyperlinks above to get started."},
      {ExampleFile::Dogs97, "frmOptions.pictureField", "picture"},
      {ExampleFile::Dogs97, "frmOptions.picturesFolder", "images"},
      {ExampleFile::Dogs97, "frmOptions.forcedWidth", "150"},
      {ExampleFile::Dogs97, "frmOptions.picExtCheck", "0"},
      {ExampleFile::Dogs97, "frmOptions.thumbnailsFolder", "thumbs"},
      {ExampleFile::Dogs97, "frmDesign.PageTemplate", ""},
      {ExampleFile::Dogs97, "frmDesign.templates", "4"},
      {ExampleFile::Dogs97, "frmFormatting.projectDisplayFields",
       "ID,ID|breed,Breed|height,Height|color,Color|kcgroup,Kennel Group|description,Description|picture,Picture"},
      {ExampleFile::Dogs97, "frmGenerate.GenEditDetailCheck", "1"},
      {ExampleFile::Dogs97, "frmGenerate.GenDetailOnly", "0"},
      {ExampleFile::Dogs97, "frmGenerate.GenHeaderReflectsCheck", "0"},
      {ExampleFile::Dogs97, "frmFTP.ftpUploadList",
       "dogs_styles.css|dogs_connect.asp|main.js|dogs_style.js|dogs_style_sf.js|dogs_menu.asp|dogs_header.inc|"
       "dogs_search_form.asp|dogs_search_results.asp|dogs_detail.asp|dogs_edit_detail.asp|dogs_edit_update.asp|"
       "dogs_add_form.asp|dogs_add.asp|dogs_delete.asp"},
      {ExampleFile::Dogs97, "frmRelations.IframeWidth", ""},
      {ExampleFile::Dogs97, "frmDesign.PopupWidth", "500"},
      {ExampleFile::Dogs97, "frmFormatting.projectDisplayFieldsEF",
       "ID|breed|height|color|kcgroup|description|picture"},
      {ExampleFile::Dogs97, "frmFormatting.projectDisplayFieldsSF",
       "ID|breed|height|color|kcgroup,You can narrow your search by selecting only the Kennel Group you "
       "prefer|description|picture"},

      {ExampleFile::Dogs2000, "frmSave.projectName", "dogs2000"},
      {ExampleFile::Dogs2000, "frmDatabase.fileText", "dogs2000.mdb"},
      {ExampleFile::Dogs2000, "frmDatabase.dbName", "dogs2000"},
      {ExampleFile::Dogs2000, "frmFormatting.projectDisplayFields",
       "ID,ID|breed,Breed|height,Height|color,Coloring|kcgroup,Kennel Group|description,Description|picture,Picture"},
      {ExampleFile::Dogs2000, "frmFormatting.projectDisplayFieldsSF",
       "ID|breed|height|color|kcgroup,This will narrow your search to a certain Kennel Group Type|description|"
       "picture"},

      // Saved under its own name, so saving it never replaces dogs2000.sss.
      {ExampleFile::DogsMySql, "frmSave.projectName", "dogsMySQL"},
      {ExampleFile::DogsMySql, "frmDatabase.dbdriveText", ""},
      {ExampleFile::DogsMySql, "frmDatabase.dirText", ""},
      {ExampleFile::DogsMySql, "frmDatabase.fileText", ""},
      {ExampleFile::DogsMySql, "frmDatabase.dbName", ""},
      {ExampleFile::DogsMySql, "frmDatabase.MySQLCheck", "1"},
      {ExampleFile::DogsMySql, "frmLoad.databaseType", "mysql"},
      {ExampleFile::DogsMySql, "frmGenerate.PHP", "1"},
      {ExampleFile::DogsMySql, "frmDropDown.selectedDropDownList", "kcgroup,kcgroup,kcgroup,kcgroup"},
      {ExampleFile::DogsMySql, "frmMySQL.memoFieldsList", "description"},
      {ExampleFile::DogsMySql, "frmDesign.welcomingRemarks", "Welcome to the Dogs Database Example"},
      {ExampleFile::DogsMySql, "frmOptions.forcedWidth", ""},
      {ExampleFile::DogsMySql, "frmDesign.templates", "0"},
      {ExampleFile::DogsMySql, "frmFormatting.projectDisplayFields",
       "ID,ID|breed,Breed|height,height|color,Coloring|kcgroup,kennel Group|description,Description|picture,Picture"},
      {ExampleFile::DogsMySql, "frmFTP.ftpUploadList",
       "dogs_styles.css|dogs_connect.php|main.js|dogs_style.js|dogs_style_sf.js|dogs_menu.php|dogs_header.inc|"
       "dogs_search_form.php|dogs_search_results.php|dogs_detail.php|dogs_edit_detail.php|dogs_edit_update.php|"
       "dogs_add_form.php|dogs_add.php|dogs_delete.php"},
      {ExampleFile::DogsMySql, "frmFormatting.projectDisplayFieldsSF",
       "ID|breed|height|color|kcgroup,This will perform a search based on a specific Kennel Group|description|"
       "picture"},

      {ExampleFile::Painters, "frmSave.projectName", "painters"},
      {ExampleFile::Painters, "frmTables.tableName", "painters"},
      {ExampleFile::Painters, "frmTables.uniqueKey", "id"},
      {ExampleFile::Painters, "frmTables.orderby", "painter"},
      {ExampleFile::Painters, "frmFields.fieldNamesList", "painter|bio|photo"},
      {ExampleFile::Painters, "frmFields.searchColumnsList", "painter"},
      {ExampleFile::Painters, "frmFields.reportColumnsList", "painter"},
      {ExampleFile::Painters, "frmDatabase.dirText", "{F}"},
      {ExampleFile::Painters, "frmDatabase.fileText", "painters.mdb"},
      {ExampleFile::Painters, "frmDatabase.dbName", "painters"},
      {ExampleFile::Painters, "frmLoad.databaseType", "access"},
      {ExampleFile::Painters, "frmRelations.relatedTablesFieldsList", "id,photos,painterid"},
      {ExampleFile::Painters, "frmRelations.IframeWidth", "100%"},
      {ExampleFile::Painters, "frmRelations.IframeHeight", "200"},
      {ExampleFile::Painters, "frmDropDown.selectedDropDownList", ""},
      {ExampleFile::Painters, "frmDesign.welcomingRemarks", ""},
      {ExampleFile::Painters, "frmOptions.pictureField", "photo"},
      {ExampleFile::Painters, "frmOptions.thumbnailField", "photo"},
      {ExampleFile::Painters, "frmOptions.picturesFolder", "artwork"},
      {ExampleFile::Painters, "frmOptions.thumbnailsFolder", ""},
      {ExampleFile::Painters, "frmOptions.picExtCheck", "1"},
      {ExampleFile::Painters, "frmDesign.PageTemplate", "{F}/trial_frame.htm"},
      {ExampleFile::Painters, "frmDesign.templates", "8"},
      {ExampleFile::Painters, "frmFormatting.projectDisplayFields", "id,id|painter,Artist|bio,Biography|photo,Photo"},
      {ExampleFile::Painters, "frmGenerate.GenDetailOnly", "1"},
      {ExampleFile::Painters, "frmGenerate.GenEditDetailCheck", "0"},
      {ExampleFile::Painters, "frmGenerate.GenAddFormCheck", "0"},
      {ExampleFile::Painters, "frmGenerate.GenDeleteCheck", "0"},
      {ExampleFile::Painters, "frmGenerate.GenHeaderReflectsCheck", "1"},
      {ExampleFile::Painters, "frmFTP.ftpUploadList",
       "painters_styles.css|painters_connect.asp|main.js|painters_style.js|painters_style_sf.js|painters_menu.asp|"
       "painters_header.inc|painters_search_form.asp|painters_search_results.asp|painters_detail.asp"},
      {ExampleFile::Painters, "frmDesign.PopupWidth", "700"},
      {ExampleFile::Painters, "frmFormatting.projectDisplayFieldsEF", "id|painter|bio|photo"},
      {ExampleFile::Painters, "frmFormatting.projectDisplayFieldsSF", "id|painter|bio|photo"},

      {ExampleFile::PaintersMySql, "frmSave.projectName", "painters_mysql"},
      {ExampleFile::PaintersMySql, "frmDatabase.dbdriveText", "/"},
      {ExampleFile::PaintersMySql, "frmDatabase.dirText", "{F}"},
      {ExampleFile::PaintersMySql, "frmDatabase.fileText", ""},
      {ExampleFile::PaintersMySql, "frmDatabase.dbName", ""},
      {ExampleFile::PaintersMySql, "frmDatabase.MySQLCheck", "1"},
      {ExampleFile::PaintersMySql, "frmLoad.databaseType", "mysql"},
      {ExampleFile::PaintersMySql, "frmGenerate.PHP", "0"},
      {ExampleFile::PaintersMySql, "frmRelations.relatedTablesFieldsList", "id,photos,painterid"},
      {ExampleFile::PaintersMySql, "frmDesign.PageTemplate", "{F}/trial_frame.htm"},

      {ExampleFile::Photos, "frmSave.projectName", "photos"},
      {ExampleFile::Photos, "frmTables.tableName", "photos"},
      {ExampleFile::Photos, "frmTables.orderby", ""},
      {ExampleFile::Photos, "frmFields.fieldNamesList", "painterid|title|photo"},
      {ExampleFile::Photos, "frmFields.searchColumnsList", "painterid"},
      {ExampleFile::Photos, "frmFields.reportColumnsList", "title"},
      {ExampleFile::Photos, "frmDatabase.fileText", "painters.mdb"},
      {ExampleFile::Photos, "frmRelations.relatedTablesFieldsList", ""},
      {ExampleFile::Photos, "frmRelations.IframeHeight", ""},
      {ExampleFile::Photos, "frmOptions.thumbnailField", ""},
      {ExampleFile::Photos, "frmOptions.thumbnailsFolder", "thumbs"},
      {ExampleFile::Photos, "frmDesign.PageTemplate", ""},
      {ExampleFile::Photos, "frmFormatting.projectDisplayFields",
       "id,id|painterid,painterid|title,title|photo,photo"},
      {ExampleFile::Photos, "frmGenerate.GenHeaderReflectsCheck", "0"},
      {ExampleFile::Photos, "frmFTP.ftpUploadList",
       "photos_styles.css|photos_connect.asp|main.js|photos_style.js|photos_style_sf.js|photos_menu.asp|photos_header.inc|"
       "photos_search_form.asp|photos_search_results.asp|photos_detail.asp"},
      {ExampleFile::Photos, "frmFormatting.projectDisplayFieldsSF", "id|painterid|title|photo"},

      {ExampleFile::PhotosMySql, "frmSave.projectName", "photos_mysql"},
      {ExampleFile::PhotosMySql, "frmTables.tableName", "photos"},
      {ExampleFile::PhotosMySql, "frmDatabase.fileText", ""},
      {ExampleFile::PhotosMySql, "frmDatabase.MySQLCheck", "1"},
      {ExampleFile::PhotosMySql, "frmGenerate.PHP", "0"},
      {ExampleFile::PhotosMySql, "frmOptions.thumbnailsFolder", "thumbs"},
  };
  // Each file gets a fresh model, so no value carries over from the file loaded before it.
  for (ExampleFile file : kAllFiles) {
    ProjectModel m;
    const fs::path path = writeExample(file, folder());
    loadProject(m, path.string(), dialogs, ErrorLog(dir / "Error.log"));
    ASSERT_TRUE(m.shared.loadOk) << exampleFileName(file);
    for (const Expected& e : table) {
      if (e.file != file) continue;
      std::string want = e.value;
      // "{F}/trial_frame.htm" becomes the temporary folder followed by "/trial_frame.htm".
      if (want.starts_with("{F}")) want = folder() + want.substr(3);
      EXPECT_EQ(stateOf(m, e.control), want) << exampleFileName(file) << " " << e.control;
    }
  }
  // Seven loads share one dialog record, which must stay empty throughout.
  EXPECT_TRUE(dialogs.shown.empty());
}

// Three colour schemes; both Access dogs files share olive, the MySQL dogs file uses cool blue,
// and every painters and photos file uses gallery.
TEST_F(ExampleProjectsTest, ColourSchemesReadBack) {
  using E = DesignElement;
  // A file and the scheme expected for it; only the elements listed are compared.
  struct Colours {
    ExampleFile file;
    std::map<E, std::string> values;
  };
  const std::map<E, std::string> olive{
      {E::pageBackgroundRgb, "255,255,255"}, {E::menuRgb, "72,71,3"},           {E::menuFontRgb, "255,247,206"},
      {E::menuHyperlinkRgb, "72,71,3"},       {E::pageHyperlinkRgb, "72,71,3"},   {E::menuButtonRgb, "255,255,255"},
      {E::menuButtonHoverRgb, "220,221,185"}, {E::menuHyperlinkHoverRgb, "72,71,3"}, {E::data1Rgb, "220,221,185"},
      {E::data2Rgb, "183,184,129"},           {E::datalink2HoverBackRgb, "72,71,3"},
      {E::datalink1HoverTextRgb, "255,247,206"}, {E::detailBackRgb, "220,221,185"}, {E::detailTextRgb, "72,71,3"}};
  const std::map<E, std::string> coolBlue{
      {E::pageBackgroundRgb, "255,255,255"}, {E::menuRgb, "0,52,101"},          {E::menuFontRgb, "255,247,206"},
      {E::menuHyperlinkRgb, "0,52,101"},      {E::pageHyperlinkRgb, "0,52,101"},  {E::menuButtonRgb, "255,255,255"},
      {E::menuButtonHoverRgb, "210,223,234"}, {E::menuHyperlinkHoverRgb, "0,52,101"}, {E::data1Rgb, "210,223,234"},
      {E::data2Rgb, "157,181,209"},           {E::datalink1Rgb, "0,52,101"},
      {E::datalink2HoverTextRgb, "255,247,206"}, {E::detailBackRgb, "210,223,234"}, {E::detailTextRgb, "0,52,101"}};
  const std::map<E, std::string> gallery{
      {E::pageBackgroundRgb, "255,247,247"}, {E::menuRgb, "107,65,33"},         {E::menuFontRgb, "255,247,206"},
      {E::menuHyperlinkRgb, "239,223,173"},   {E::pageHyperlinkRgb, "66,40,24"},  {E::menuButtonRgb, "239,223,173"},
      {E::menuButtonHoverRgb, "255,255,255"}, {E::menuHyperlinkHoverRgb, "66,40,24"}, {E::data1Rgb, "214,195,140"},
      {E::data2Rgb, "239,223,173"},           {E::datalink1HoverBackRgb, "107,65,33"},
      {E::datalink2HoverTextRgb, "255,247,206"}, {E::detailBackRgb, "239,223,173"}, {E::detailTextRgb, "132,97,57"}};
  const std::vector<Colours> table{{ExampleFile::Dogs97, olive},         {ExampleFile::Dogs2000, olive},
                                   {ExampleFile::DogsMySql, coolBlue},   {ExampleFile::Painters, gallery},
                                   {ExampleFile::PaintersMySql, gallery}, {ExampleFile::Photos, gallery},
                                   {ExampleFile::PhotosMySql, gallery}};
  for (const Colours& c : table) {
    ProjectModel m;
    loadProject(m, writeExample(c.file, folder()).string(), dialogs, ErrorLog(dir / "Error.log"));
    // A failure names the element by its number.
    for (const auto& [element, value] : c.values)
      EXPECT_EQ(rgb(m, element), value) << exampleFileName(c.file) << " element " << static_cast<int>(element);
  }
}

// The lines as a reader of the file sees them, for the records whose form
// the model does not show.
TEST_F(ExampleProjectsTest, RecordLinesHaveTheFileFormsWritten) {
  // Raw record text the model does not show: each record pairs a value with its label, with the
  // choices stored as indexes and a banner comment line.
  ProjectLines dogs(readFile(writeExample(ExampleFile::Dogs97, folder())));
  EXPECT_EQ(dogs.line(95), "4, Template Choice Olive");
  EXPECT_EQ(dogs.line(96), "1, Font Size Choice Medium");
  EXPECT_EQ(dogs.line(97), "0, Results Page Type %");
  EXPECT_EQ(dogs.line(98), "1, Report Page Type px");
  // The same record in the MySQL file reads " 1 ", so it carries the MySQL choice.
  EXPECT_EQ(dogs.line(61), " 0 ");
  EXPECT_EQ(dogs.line(149), "left, Use left alignment for tooltips");
  EXPECT_EQ(dogs.line(14), "/, Generate Drive");
  EXPECT_EQ(dogs.line(1), ", Company Name");
  EXPECT_EQ(dogs.entries(11).front(), "breed, Detail Field 1");
  // The file stores three drop-down values in one entry, though the model read back lists four.
  EXPECT_EQ(dogs.entries(59), std::vector<std::string>{"kcgroup,kcgroup,kcgroup"});
  EXPECT_EQ(dogs.line(102), "<!-- Example project file of Kelo! version 3.2.3 -->");

  ProjectLines mysql(readFile(writeExample(ExampleFile::DogsMySql, folder())));
  EXPECT_EQ(mysql.line(61), " 1 ");
  EXPECT_EQ(mysql.line(95), "0, Template Choice Cool Blue");
  EXPECT_EQ(mysql.line(19), "");

  // The first settings field is the company name, which appears only in the banner.
  ProjectLines painters(readFile(writeExample(ExampleFile::Painters, folder(), {"Gallery & Co", {}})));
  EXPECT_EQ(painters.line(95), "8, Template Choice Custom");
  EXPECT_EQ(painters.line(102), "<!-- Gallery & Co - project file of Kelo! version 3.2.6 -->");
  EXPECT_EQ(painters.line(1), ", Company Name");  // the company goes into the banner only
}

TEST_F(ExampleProjectsTest, TemplateAtTheRootFolderGetsNoSecondSeparator) {
  // With the root as folder the template path gets one separator, not two; any other folder gets
  // one added before the file name.
  const ExampleRecords records = buildExample(ExampleFile::Painters, "/");
  EXPECT_EQ(records.values(92), std::vector<std::string>{"/trial_frame.htm"});
  EXPECT_EQ(buildExample(ExampleFile::PaintersMySql, "/srv/ex").values(92),
            std::vector<std::string>{"/srv/ex/trial_frame.htm"});
}

TEST_F(ExampleProjectsTest, MySqlServerSettingsGoIntoTheMySqlExamplesOnly) {
  // Server address, database name, user and password, in the order the asserts below read them
  // back.
  const ExampleServer server{"127.0.0.1:33406", "dogs", "kelo", "s3cret pw"};
  const ProjectModel& m = load(ExampleFile::DogsMySql, {{}, server});
  EXPECT_EQ(m.frmDatabase.dbserverName.text(), "127.0.0.1:33406");
  EXPECT_EQ(m.frmDatabase.dbName.text(), "dogs");
  EXPECT_EQ(m.frmDatabase.userID.text(), "kelo");
  EXPECT_EQ(m.frmDatabase.password.text(), "s3cret pw");
  // It holds a password: only its owner may read it.
  const auto perms = fs::status(dir / "dogsMySQL.sss").permissions();
  // No group or other permission bits remain on the written file.
  EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);

  // The Access file ignores the server settings: its server and password stay empty and its
  // database name stays its own.
  ProjectModel access;
  loadProject(access, writeExample(ExampleFile::Dogs97, folder(), {{}, server}).string(), dialogs,
              ErrorLog(dir / "Error.log"));
  EXPECT_EQ(access.frmDatabase.dbserverName.text(), "");
  EXPECT_EQ(access.frmDatabase.password.text(), "");
  EXPECT_EQ(access.frmDatabase.dbName.text(), "dogs97");
}

TEST_F(ExampleProjectsTest, RefusesSettingsAProjectFileCannotHold) {
  // A line break would split its record in two.
  EXPECT_THROW(buildExample(ExampleFile::Dogs2000, "/tmp/a\nb").encode(), std::logic_error);
  EXPECT_THROW(buildExample(ExampleFile::DogsMySql, folder(), {{}, {"h", "d", "u", "pass\nword"}}).encode(),
               std::logic_error);
  // Building and encoding alone writes no file into the folder.
  EXPECT_FALSE(fs::exists(dir / "dogs97.sss"));
  // A comma is kept: a value is read up to its record's label.
  EXPECT_NO_THROW(buildExample(ExampleFile::Dogs97, "/tmp/a,b").encode());
  EXPECT_NO_THROW(buildExample(ExampleFile::DogsMySql, folder(), {{}, {"h", "d", "u", "pass,word"}}).encode());
}

TEST_F(ExampleProjectsTest, WritingIntoAMissingFolderFails) {
  // A missing target folder throws rather than being created.
  EXPECT_THROW(writeDogs97Example((dir / "missing").string()), fs::filesystem_error);
  EXPECT_THROW(writePaintersExample((dir / "missing").string(), ""), fs::filesystem_error);
}

TEST_F(ExampleProjectsTest, NamedWritersWriteTheirFiles) {
  // Each named writer puts its own file into the folder; the painters and photos writers take an
  // extra string, passed here as empty.
  writeDogs97Example(folder());
  writeDogs2000Example(folder());
  writeDogsMySqlExample(folder());
  writePaintersExample(folder(), "");
  writePaintersMySqlExample(folder(), "");
  writePhotosExample(folder(), "");
  writePhotosMySqlExample(folder(), "");
  for (ExampleFile file : kAllFiles) EXPECT_TRUE(fs::is_regular_file(dir.path() / exampleFileName(file)));
}

// The installed example folders hold what their project files refer to.
TEST(InstalledExamples, HoldTheScriptsPicturesAndTemplate) {
  // The source tree's media folder (a compiler cache may make __FILE__ relative).
  const fs::path media = fs::path(KELO_SOURCE_MEDIA_DIR) / "examples";
  ASSERT_TRUE(fs::is_directory(media)) << media;
  EXPECT_TRUE(fs::is_regular_file(media / "dogs" / "dogs.sql"));
  EXPECT_TRUE(fs::is_regular_file(media / "painters" / "painters.sql"));
  const std::string frame = readFile(media / "painters" / "trial_frame.htm");
  EXPECT_NE(frame.find("<title>"), std::string::npos);
  EXPECT_NE(frame.find("</title>"), std::string::npos);
  // The page template closes its title before the data placeholder.
  EXPECT_LT(frame.find("</title>"), frame.find("{data}"));
  // A sample of the pictures and thumbnails the example projects refer to, from both sets.
  for (const char* picture : {"dogs/images/beagle.jpg", "dogs/thumbs/irish_setter.jpg",
                              "painters/artwork/vermeer.jpg", "painters/artwork/bruegel_babel.jpg",
                              "painters/thumbs/monet_parasol.jpg"})
    EXPECT_TRUE(fs::is_regular_file(media / picture)) << picture;
  // No example project files among the installed examples: they are only
  // written into a user's copy.
  for (const auto& entry : fs::recursive_directory_iterator(media))
    EXPECT_NE(entry.path().extension(), ".sss") << entry.path();
}

}  // namespace
}  // namespace kelo
