#include "model/projectfile/record_table.h"

#include <stdexcept>

namespace kelo {

namespace {

using F = RecordForm;
using S = TraceStyle;
using E = DesignElement;

constexpr RecordSpec rgb(int n, std::string_view suffix, E colour, std::string_view label) {
  return {n, F::RGB, suffix, {}, label, " - ", S::Normal, -1, colour};
}

constexpr RecordSpec twoCol(int n, std::string_view suffix, int item, std::string_view label,
                            std::string_view sep = " - ") {
  return {n, F::B, suffix, "frmFormatting.TwoColForms", label, sep, S::Normal, item};
}

// Suffixes and labels are kept exactly as existing project files and error
// logs carry them, misspellings included.
constexpr std::array<RecordSpec, kRecordCount> kRecords{{
    {1, F::T, ", Company Name", "frmDesign.companyName", "Company Name"},
    {2, F::T, ", Database Name", "frmDatabase.databaseName", "Database Name"},
    {3, F::C, ", DSN Checkbox", "frmDatabase.dsnCheck", "DSN Check"},
    {4, F::T, ", userID", "frmDatabase.userID", "User ID"},
    {5, F::T, ", password", "frmDatabase.password", "Password", " - ", S::Masked},
    {6, F::T, ", table name", "frmTables.tableName", "Table Name"},
    {7, F::T, ", unique key", "frmTables.uniqueKey", "Unique Key"},
    {8, F::C, ", keyNumeric", "frmTables.keyNumeric", "Key Numeric"},
    {9, F::C, ", autoNumberKey", "frmTables.autoNumberKey", "AutoNumberKey"},
    {10, F::T, ", orderby", "frmTables.orderby", "OrderBy"},
    {11, F::LL, ", Detail Field ", "frmFields.fieldNamesList", "FieldNames List", ": "},
    {12, F::LL, ", Search Column Field ", "frmFields.searchColumnsList", "Search Columns List"},
    {13, F::LL, ", Results Column Field ", "frmFields.reportColumnsList", "Report Columns List"},
    {14, F::T, ", Generate Drive", "frmGenerate.generateDrive", "Generate Drive", " - ", S::Unreported},
    {15, F::T, ", Generate Path", "frmGenerate.generateDir", "Generate Path", " - ", S::Unreported},
    {16, F::T, ", Project Name", "frmSave.projectName", "Project Name"},
    {17, F::T, ", Save Drive", "frmSave.saveDrive", "Save Drive", " - ", S::Unreported},
    {18, F::T, ", Save Path", "frmSave.saveDir", "Save Path", " - ", S::Unreported},
    {19, F::W, {}, "frmDatabase.dbdriveText", "Database Drive"},
    {20, F::W, {}, "frmDatabase.dirText", "Database Path"},
    {21, F::W, {}, "frmDatabase.fileText", "Database File"},
    rgb(22, ", Page Background Color", E::pageBackgroundRgb, "Page Background Color"),
    rgb(23, ", Menu Color", E::menuRgb, "Menu Color"),
    rgb(24, ", Menu Font Color", E::menuFontRgb, "Menu Font Color"),
    rgb(25, ", Menu Hyperlink Color", E::menuHyperlinkRgb, "Menu Hyperlink Color"),
    rgb(26, ", Menu Table Border Color", E::tableBorderRgb, "Table Border Color"),
    rgb(27, ", Page Font Color", E::pageFontRgb, "Page Font Color"),
    rgb(28, ", Page Hyperlink Color", E::pageHyperlinkRgb, "Page Hyperlink Color"),
    {29, F::RL, {}, "frmRelations.relatedTablesFieldsList", "Related Tables List"},
    {30, F::T, ", FTP Server", "frmFTP.ftpServer", "FTP Server"},
    {31, F::T, ", FTP Server Folder", "frmFTP.ftpServerFolder", "FTP Server Folder"},
    {32, F::T, ", FTP Sub Folder", "frmFTP.ftpSubFolder", "FTP Subfolder"},
    {33, F::T, ", FTP userName", "frmFTP.ftpUserName", "FTP User Name"},
    {34, F::T, ", FTP password", "frmFTP.ftpPassword", "FTP Password", " - ", S::Masked},
    {35, F::C, ", SQL Server Checkbox", "frmDatabase.sqlServerCheck", "SQL Server Check"},
    {36, F::C, ", Login View Checkbox", "frmOptions.loginSearchView", "Login Search"},
    {37, F::C, ", Login Modify Checkbox", "frmOptions.loginSearchModify", "Login Modify"},
    {38, F::C, ", Login Add Checkbox", "frmOptions.loginAdd", "Login Add"},
    {39, F::C, ", Login Delete Checkbox", "frmOptions.loginDelete", "Login Delete"},
    {40, F::C, ", Generate Login Pages", "frmOptions.loginGenerateLoginPages", "Generate Login Pages"},
    {41, F::T, ", Login userName", "frmOptions.loginAdminUserName", "Login Admin User", ": ", S::NoLineNumber},
    {42, F::T, ", Login password", "frmOptions.loginAdminPassword", "Login Admin Password", " - ", S::Masked},
    {43, F::T, ", Return Web Address", "frmDesign.returnWebAddress", "Return Web Address"},
    {44, F::T, ", Records Per Page", "frmDesign.recordsPerPage", "Records Per Page"},
    {45, F::T, ", Picture Field", "frmOptions.pictureField", "Picture Field"},
    {46, F::T, ", Hyperlink Field", "frmOptions.hyperlinkField", "Hyerplink Field"},
    {47, F::T, ", Hyperlink Text", "frmOptions.hyperLinkText", "Hyperlink Text"},
    {48, F::O, ", email Checkbox", "frmOptions.email", "Email Option"},
    {49, F::C, ", Picture at bottom Checkbox", "frmOptions.pictureBottomOfPage", "Picture Bottom of Page"},
    {50, F::T, ", Welcoming Remarks", "frmDesign.welcomingRemarks", "Welcoming Remarks", " - ", S::NoValue},
    {51, F::O, ", Hyperlink Popup Checkbox", "frmOptions.hyperlinkPopupCheck", "Hyperlink Popup Option"},
    {52, F::C, ", Sort Descending Checkbox", "frmTables.sortDescendingCheck", "Sort Descending"},
    {53, F::C, ", Omit Header Checkbox", "frmDesign.omitheadercheck", "Omit Header Option"},
    {54, F::T, ", Personal Footer", "frmDesign.personalfooter", "Personal Footer"},
    {55, F::T, ", Personal Header", "frmDesign.personalheader", "Personal Header"},
    {56, F::T, ", DB Server Name", "frmDatabase.dbserverName", "Database Server Name"},
    {57, F::C, ", MySQL Checkbox", "frmDatabase.MySQLCheck", "MySQL Option"},
    {58, F::T, ", Your Site URL (DropDown Lists Follow)", "frmSave.yoursite", "Domain URL"},
    {59, F::RL, {}, "frmDropDown.selectedDropDownList", "DropDown List"},
    {60, F::LL, ", MySQL Memo Field ", "frmMySQL.memoFieldsList", "MySQL Memo List"},
    {61, F::N, {}, "frmGenerate.PHP", "Generate PHP"},
    {62, F::C, ", Use Global Stylesheet Checkbox", "frmDesign.useGlobalStyleCheck", "Use Global Stylesheet"},
    {63, F::C, ", Global Stylesheet", "frmDesign.globalStyleCheck", "Global Styles"},
    rgb(64, ", Menu Button Color", E::menuButtonRgb, "Menu Button Color"),
    rgb(65, ", Menu Button Rollover Color", E::menuButtonHoverRgb, "Menu Rollover Color"),
    rgb(66, ", Menu Hyperlink Color", E::menuHyperlinkHoverRgb, "Menu Hyperlink Rollover Color"),
    {67, F::T, ", Page Background Image", "frmDesign.styleBackgroundImage", "Background Image"},
    {68, F::C, ", Dont Repeat Background Checkbox", "frmDesign.styleDontRepeatCheck", "No Repeat Background Image"},
    {69, F::T, ", Pictures Folder", "frmOptions.picturesFolder", "Pictures Folder"},
    {70, F::T, ", Hyperlink Base URL", "frmOptions.hyperLinkBaseURL", "Hyperlink Base URL"},
    {71, F::T, ", Picture Forced Width", "frmOptions.forcedWidth", "Forced Width"},
    {72, F::T, ", Picture Forced Height", "frmOptions.forcedHeight", "Forced Height"},
    {73, F::LL, ", MySQL Checkbox Field ", "frmMySQL.checkboxFieldsList", "MySQL Checkbox Fields"},
    {74, F::T, ", Database Name", "frmDatabase.dbName", "Database Name"},
    {75, F::C, ", Generate Raw Page Checkbox", "frmGenerate.rawPagesCheck", "Generate Raw Pages"},
    {76, F::C, ", Use Advanced Query Checkbox", "frmFields.UseAdvancedQuery", "Use Advanced Query"},
    {77, F::LL, ", Advanced Query List ", "frmAdvanced.AdvancedQueryList", "Advanced Query List"},
    {78, F::C, ", Individual Login Checkbox", "frmOptions.indCheck", "Individual Login"},
    rgb(79, ", Data1 Color", E::data1Rgb, "Data Line 1 Color"),
    rgb(80, ", Data2 Color", E::data2Rgb, "Data Line 2 Color"),
    rgb(81, ", Datalink1 Color", E::datalink1Rgb, "Data Link 1 Color"),
    rgb(82, ", Datalink2 Color", E::datalink2Rgb, "Data Link 2 Color"),
    rgb(83, ", Datalink1 Hover Back Color", E::datalink1HoverBackRgb, "Data Link 1 Hover BackColor"),
    rgb(84, ", Datalink2 Hover Back Color", E::datalink2HoverBackRgb, "Data Link 2 Hover BackColor"),
    rgb(85, ", Datalink1 Hover Text Color", E::datalink1HoverTextRgb, "Data Link 1 Hover TextColor"),
    rgb(86, ", Datalink2 Hover Text Color", E::datalink2HoverTextRgb, "Data Link 2 Hover TextColor"),
    rgb(87, ", Detail Back Color", E::detailBackRgb, "Detail Page BackColor"),
    rgb(88, ", Detail Text Color", E::detailTextRgb, "Detail Page Text Color"),
    {89, F::C, ", Generate PHP Version 2.2", "frmGenerate.phpDirectSessionCheck", "PHP Version 2.2"},
    {90, F::T, ", Database Path", "frmDatabase.dbPath", "Database Path"},
    {91, F::LL, ", Currency Field ", "frmFields.chosenCurrencyList", "Currency List"},
    {92, F::T, ", Template File", "frmDesign.PageTemplate", "Template File"},
    {93, F::T, ", Results Page Width", "frmDesign.ResultsWidth", "Results Page Width"},
    {94, F::T, ", Reports Page Width", "frmDesign.ReportWidth", "Report Page Width"},
    {95, F::I, ", Template Choice ", "frmDesign.templates", "Color Template File"},
    {96, F::I, ", Font Size Choice ", "frmDesign.FtSize", "Font Size"},
    {97, F::I, ", Results Page Type ", "frmDesign.ResultsList", "Results List"},
    {98, F::I, ", Report Page Type ", "frmDesign.ReportList", "Reports List"},
    {99, F::T, ", Project File Name", "frmLoad.projectFile", "Project File"},
    {100, F::C, ", Hide Menu Bar Checkbox", "frmDesign.hideMenu", "Hide Menu"},
    {101, F::T, ", Database Type", "frmLoad.databaseType", "Database Type"},
    {102, F::V, {}, "frmLoad.loadedVersion", "Loaded Version"},
    {103, F::RL, {}, "frmFormatting.formattingList", "Project Display Fields"},
    {104, F::LL, ", Range List ", "frmAdvanced.chosenSearchRangesList", "Chosen Search Ranges"},
    {105, F::LL, ", Column Totals List ", "frmAdvanced.chosenColumnTotals", "Chosen Column Totals"},
    {106, F::C, ", Popup Checkbox", "frmOptions.PopupCheck", "Use Popups"},
    {107, F::C, ", Generate Search Form", "frmGenerate.GenSearchFormCheck", "Generate Search Form"},
    {108, F::C, ", Generate Search Results", "frmGenerate.GenSearchResultsCheck", "Generate Search Results"},
    {109, F::C, ", Generate Search Results Report", "frmGenerate.GenReportCheck", "Generate Report Only", "- "},
    {110, F::C, ", Generate Detail", "frmGenerate.GenDetailCheck", "Generate Detail Page"},
    {111, F::C, ", Generate Detail Report", "frmGenerate.GenDetailOnly", "Generate Detail Only"},
    {112, F::C, ", Generate Edit", "frmGenerate.GenEditDetailCheck", "Generate Edit Pages"},
    {113, F::C, ", Generate Add", "frmGenerate.GenAddFormCheck", "Generate Add Pages"},
    {114, F::C, ", Generate Delete", "frmGenerate.GenDeleteCheck", "Generate Delete Pages"},
    {115, F::C, ", Generate Admin Pages", "frmGenerate.generateAdminCheck", "Generate Admin Pages"},
    {116, F::C, ", Generate Header Reflects Choices", "frmGenerate.GenHeaderReflectsCheck", "Header Reflects Choices"},
    {117, F::C, ", Generate Menu", "frmGenerate.GenMenuCheck", "Generate Menu"},
    {118, F::C, ", Overwrite Warning", "frmGenerate.overwriteWarn", "Overwrite Warning"},
    {119, F::LL, ", FTP Upload File ", "frmFTP.ftpUploadList", "FTP Upload List"},
    {120, F::T, ", Thumbnails Field", "frmOptions.thumbnailField", "Thumbnails Field"},
    {121, F::T, ", Thumbnails Folder", "frmOptions.thumbnailsFolder", "Thumbnails Folder"},
    {122, F::C, ", Search Results Vertical", "frmDesign.SearchResultsVerticalCheck", "Search Results Vertical Type"},
    {123, F::T, ", Picture Extension", "frmOptions.picExt", "Picture Extension"},
    {124, F::T, ", Thumbnail Extension", "frmOptions.thumbExt", "Thumbnail Extension"},
    {125, F::C, ", Include Thumbnail on Search Results", "frmOptions.includeThumbsOnResultsCheck",
     "Thumbnails on Results Page"},
    {126, F::C, ", Hyperlink on Search Results", "frmOptions.linkOnResultsCheck", "Link on Results Page"},
    {127, F::C, ", Use picture extension", "frmOptions.picExtCheck", "Use Picture Extension"},
    {128, F::C, ", Use thumbnail extension", "frmOptions.thumbExtCheck", "Use Thumbnails Extension"},
    {129, F::C, ", Use European Date Formatting", "frmFormatting.EuroDates", "Euro Dates"},
    {130, F::C, ", SQL Server DSNless Checkbox", "frmDatabase.sqlDSNlessCheck", "SQL DSNless"},
    {131, F::T, ", SQL Server Name", "frmDatabase.sqlDBServer", "SQL DB Server"},
    {132, F::T, ", Date Formatting Choice", "frmFormatting.chosenDateFormat", "Chosen Date Format"},
    twoCol(133, ", Search Form 2 column format", 0, "Search Form 2 Column Format", "  - "),
    twoCol(134, ", Detail Page 2 column format", 1, "Detail Page 2 Column Format"),
    twoCol(135, ", Edit Detail Page 2 column format", 2, "Edit Detail Page 2 Column Format"),
    twoCol(136, ", Add Form 2 column format", 3, "Add Form 2 Column Format"),
    {137, F::RL, {}, "frmFormatting.chosenHTMLareaList", "Chosen HTML Area List"},
    {138, F::B, ", Relations Preference (Iframe)", "frmRelations.Iframe", "Iframe"},
    {139, F::T, ", Relations Preference (Iframe Width)", "frmRelations.IframeWidth", "Iframe Width"},
    {140, F::T, ", Relations Preference (Iframe Height)", "frmRelations.IframeHeight", "Iframe Height"},
    {141, F::C, ", Relations Preference (Iframe Scrolling)", "frmRelations.IframeScrollingCheckbox",
     "Iframe Scrolling"},
    {142, F::B, ", Relations Preference (Link)", "frmRelations.Link", "Related Table Link"},
    {143, F::T, ", Releations Preference (Link Target)", "frmRelations.LinkTarget", "Related Table Link Target"},
    {144, F::T, ", Related Table Detail Popup Width", "frmDesign.PopupWidth", "Related Popup Width"},
    {145, F::T, ", Related Table Detail Popup Height", "frmDesign.PopupHeight", "Related Popup Height"},
    {146, F::T, ", HTML Area Column Size", "frmFormatting.colSize", "HTML Area Column Size", "  - "},
    {147, F::T, ", HTML Area Row Size", "frmFormatting.rowSize", "HTML Area Row Size"},
    {148, F::C, ", Use field label for tooltip", "frmFormatting.useTitleCheck", "Tooltip"},
    {149, F::A, {}, "frmFormatting.tooltipAlignList", "Tooltip Alignment"},
    {150, F::T, ", Top position coordinate for tooltip float alignment", "frmFormatting.topPos",
     "Tooltip top position"},
    {151, F::T, ", Left position coordinate for tooltip float alignment", "frmFormatting.leftPos",
     "Tooltip left position"},
    {152, F::RL, {}, "frmFormatting.editFormattingList", "Tooltips Edit/Add Forms"},
    {153, F::RL, {}, "frmFormatting.searchFormattingList", "Tooltips Search Form"},
}};

constexpr bool numberedInOrder() {
  for (int i = 0; i < kRecordCount; ++i)
    if (kRecords[static_cast<std::size_t>(i)].number != i + 1) return false;
  return true;
}
static_assert(numberedInOrder(), "records must stand at their positions");

constexpr int countLists() {
  int n = 0;
  for (const auto& r : kRecords) n += (r.form == F::LL || r.form == F::RL) ? 1 : 0;
  return n;
}
static_assert(countLists() == 16, "a project file holds 137 single lines and 16 lists");

using R = SampleRole;
constexpr SamplePaint k22[] = {{"mockpagebackgroundcolor", R::Back}};
constexpr SamplePaint k23[] = {{"mockmenucolor", R::Back}, {"datafillborder", R::Back}};
constexpr SamplePaint k24[] = {{"mockMenuFont", R::Fore}};
constexpr SamplePaint k25[] = {{"mockmenuhyperlink", R::Fore}, {"ghostHyperlink", R::Fore}};
constexpr SamplePaint k26[] = {{"mocktablebordercolor", R::Back}};
constexpr SamplePaint k27[] = {{"mockpagefont", R::Fore}};
constexpr SamplePaint k28[] = {{"mockpagehyperlink", R::Fore}};
constexpr SamplePaint k64[] = {{"mockmenubuttoncolor", R::Back}, {"ghostButton", R::Back}};
constexpr SamplePaint k65[] = {{"mockmenubuttonhovercolor", R::Back}};
constexpr SamplePaint k66[] = {{"mockmenuhyperlinkhovercolor", R::Fore}};
constexpr SamplePaint k79[] = {{"data1", R::Back}};
constexpr SamplePaint k80[] = {{"data2", R::Back}};
constexpr SamplePaint k81[] = {{"datalink1", R::Fore}};
constexpr SamplePaint k82[] = {{"datalink2", R::Fore}};
constexpr SamplePaint k83[] = {{"datalink1hoverback", R::Back}};
constexpr SamplePaint k84[] = {{"datalink2hoverback", R::Back}};
constexpr SamplePaint k85[] = {{"datalink1hovertext", R::Fore}};
constexpr SamplePaint k86[] = {{"datalink2hovertext", R::Fore}};
constexpr SamplePaint k87[] = {{"detailBack", R::Back}};
constexpr SamplePaint k88[] = {{"detailfieldText1", R::Fore}, {"detailfieldText2", R::Fore}};

constexpr std::string_view kTemplateNames[] = {"Cool Blue", "Green With Envy", "Silver Lining",
                                               "Autumn",    "Olive",           "Rose",
                                               "True Blue", "Clear",           "Custom"};
constexpr std::string_view kFontSizeNames[] = {"Small", "Medium", "Large"};
constexpr std::string_view kUnitNames[] = {"%", "px"};

constexpr std::array<std::string_view, 4> kAlignmentLines{
    "left, Use left alignment for tooltips", "right, Use right alignment for tooltips",
    "center, Use center alignment for tooltips", "float, Use float alignment for tooltip"};
constexpr std::array<std::string_view, 4> kAlignmentWords{"left", "right", "center", "float"};

}  // namespace

const std::array<RecordSpec, kRecordCount>& projectRecords() { return kRecords; }

const RecordSpec& projectRecord(int number) {
  if (number < 1 || number > kRecordCount) throw std::out_of_range("project record " + std::to_string(number));
  return kRecords[static_cast<std::size_t>(number - 1)];
}

bool isListForm(RecordForm form) { return form == RecordForm::LL || form == RecordForm::RL; }

std::span<const SamplePaint> samplePaintsFor(int record) {
  switch (record) {
    case 22: return k22;
    case 23: return k23;
    case 24: return k24;
    case 25: return k25;
    case 26: return k26;
    case 27: return k27;
    case 28: return k28;
    case 64: return k64;
    case 65: return k65;
    case 66: return k66;
    case 79: return k79;
    case 80: return k80;
    case 81: return k81;
    case 82: return k82;
    case 83: return k83;
    case 84: return k84;
    case 85: return k85;
    case 86: return k86;
    case 87: return k87;
    case 88: return k88;
    default: return {};
  }
}

std::span<const std::string_view> choiceNames(std::string_view control) {
  if (control == "frmDesign.templates") return kTemplateNames;
  if (control == "frmDesign.FtSize") return kFontSizeNames;
  if (control == "frmDesign.ResultsList" || control == "frmDesign.ReportList") return kUnitNames;
  return {};
}

const std::array<std::string_view, 4>& alignmentLines() { return kAlignmentLines; }
const std::array<std::string_view, 4>& alignmentWords() { return kAlignmentWords; }

}  // namespace kelo
