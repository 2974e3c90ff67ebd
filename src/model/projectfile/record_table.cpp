#include "model/projectfile/record_table.h"

#include <stdexcept>

#include "base/text.h"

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
  return {n, F::TrueFalse, suffix, "frmFormatting.TwoColForms", label, sep, S::Normal, item};
}

// Suffixes and labels are kept exactly as existing project files and error
// logs carry them, misspellings included.
constexpr std::array<RecordSpec, kRecordCount> kRecords{{
    {1, F::Text, ", Company Name", "frmDesign.companyName", "Company Name"},
    {2, F::Text, ", Database Name", "frmDatabase.databaseName", "Database Name"},
    {3, F::CheckBox, ", DSN Checkbox", "frmDatabase.dsnCheck", "DSN Check"},
    {4, F::Text, ", userID", "frmDatabase.userID", "User ID"},
    {5, F::Text, ", password", "frmDatabase.password", "Password", " - ", S::Masked},
    {6, F::Text, ", table name", "frmTables.tableName", "Table Name"},
    {7, F::Text, ", unique key", "frmTables.uniqueKey", "Unique Key"},
    {8, F::CheckBox, ", keyNumeric", "frmTables.keyNumeric", "Key Numeric"},
    {9, F::CheckBox, ", autoNumberKey", "frmTables.autoNumberKey", "AutoNumberKey"},
    {10, F::Text, ", orderby", "frmTables.orderby", "OrderBy"},
    {11, F::ItemList, ", Detail Field ", "frmFields.fieldNamesList", "FieldNames List", ": "},
    {12, F::ItemList, ", Search Column Field ", "frmFields.searchColumnsList", "Search Columns List"},
    {13, F::ItemList, ", Results Column Field ", "frmFields.reportColumnsList", "Report Columns List"},
    {14, F::Text, ", Generate Drive", "frmGenerate.generateDrive", "Generate Drive", " - ", S::Unreported},
    {15, F::Text, ", Generate Path", "frmGenerate.generateDir", "Generate Path", " - ", S::Unreported},
    {16, F::Text, ", Project Name", "frmSave.projectName", "Project Name"},
    {17, F::Text, ", Save Drive", "frmSave.saveDrive", "Save Drive", " - ", S::Unreported},
    {18, F::Text, ", Save Path", "frmSave.saveDir", "Save Path", " - ", S::Unreported},
    {19, F::WholeLine, {}, "frmDatabase.dbdriveText", "Database Drive"},
    {20, F::WholeLine, {}, "frmDatabase.dirText", "Database Path"},
    {21, F::WholeLine, {}, "frmDatabase.fileText", "Database File"},
    rgb(22, ", Page Background Color", E::pageBackgroundRgb, "Page Background Color"),
    rgb(23, ", Menu Color", E::menuRgb, "Menu Color"),
    rgb(24, ", Menu Font Color", E::menuFontRgb, "Menu Font Color"),
    rgb(25, ", Menu Hyperlink Color", E::menuHyperlinkRgb, "Menu Hyperlink Color"),
    rgb(26, ", Menu Table Border Color", E::tableBorderRgb, "Table Border Color"),
    rgb(27, ", Page Font Color", E::pageFontRgb, "Page Font Color"),
    rgb(28, ", Page Hyperlink Color", E::pageHyperlinkRgb, "Page Hyperlink Color"),
    {29, F::PlainList, {}, "frmRelations.relatedTablesFieldsList", "Related Tables List"},
    {30, F::Text, ", FTP Server", "frmFTP.ftpServer", "FTP Server"},
    {31, F::Text, ", FTP Server Folder", "frmFTP.ftpServerFolder", "FTP Server Folder"},
    {32, F::Text, ", FTP Sub Folder", "frmFTP.ftpSubFolder", "FTP Subfolder"},
    {33, F::Text, ", FTP userName", "frmFTP.ftpUserName", "FTP User Name"},
    {34, F::Text, ", FTP password", "frmFTP.ftpPassword", "FTP Password", " - ", S::Masked},
    {35, F::CheckBox, ", SQL Server Checkbox", "frmDatabase.sqlServerCheck", "SQL Server Check"},
    {36, F::CheckBox, ", Login View Checkbox", "frmOptions.loginSearchView", "Login Search"},
    {37, F::CheckBox, ", Login Modify Checkbox", "frmOptions.loginSearchModify", "Login Modify"},
    {38, F::CheckBox, ", Login Add Checkbox", "frmOptions.loginAdd", "Login Add"},
    {39, F::CheckBox, ", Login Delete Checkbox", "frmOptions.loginDelete", "Login Delete"},
    {40, F::CheckBox, ", Generate Login Pages", "frmOptions.loginGenerateLoginPages", "Generate Login Pages"},
    {41, F::Text, ", Login userName", "frmOptions.loginAdminUserName", "Login Admin User", ": ", S::NoLineNumber},
    {42, F::Text, ", Login password", "frmOptions.loginAdminPassword", "Login Admin Password", " - ", S::Masked},
    {43, F::Text, ", Return Web Address", "frmDesign.returnWebAddress", "Return Web Address"},
    {44, F::Text, ", Records Per Page", "frmDesign.recordsPerPage", "Records Per Page"},
    {45, F::Text, ", Picture Field", "frmOptions.pictureField", "Picture Field"},
    {46, F::Text, ", Hyperlink Field", "frmOptions.hyperlinkField", "Hyerplink Field"},
    {47, F::Text, ", Hyperlink Text", "frmOptions.hyperLinkText", "Hyperlink Text"},
    {48, F::Option, ", email Checkbox", "frmOptions.email", "Email Option"},
    {49, F::CheckBox, ", Picture at bottom Checkbox", "frmOptions.pictureBottomOfPage", "Picture Bottom of Page"},
    {50, F::Text, ", Welcoming Remarks", "frmDesign.welcomingRemarks", "Welcoming Remarks", " - ", S::NoValue},
    {51, F::Option, ", Hyperlink Popup Checkbox", "frmOptions.hyperlinkPopupCheck", "Hyperlink Popup Option"},
    {52, F::CheckBox, ", Sort Descending Checkbox", "frmTables.sortDescendingCheck", "Sort Descending"},
    {53, F::CheckBox, ", Omit Header Checkbox", "frmDesign.omitheadercheck", "Omit Header Option"},
    {54, F::Text, ", Personal Footer", "frmDesign.personalfooter", "Personal Footer"},
    {55, F::Text, ", Personal Header", "frmDesign.personalheader", "Personal Header"},
    {56, F::Text, ", DB Server Name", "frmDatabase.dbserverName", "Database Server Name"},
    {57, F::CheckBox, ", MySQL Checkbox", "frmDatabase.MySQLCheck", "MySQL Option"},
    {58, F::Text, ", Your Site URL (DropDown Lists Follow)", "frmSave.yoursite", "Domain URL"},
    {59, F::PlainList, {}, "frmDropDown.selectedDropDownList", "DropDown List"},
    {60, F::ItemList, ", MySQL Memo Field ", "frmMySQL.memoFieldsList", "MySQL Memo List"},
    {61, F::CheckBoxNumber, {}, "frmGenerate.PHP", "Generate PHP"},
    {62, F::CheckBox, ", Use Global Stylesheet Checkbox", "frmDesign.useGlobalStyleCheck", "Use Global Stylesheet"},
    {63, F::CheckBox, ", Global Stylesheet", "frmDesign.globalStyleCheck", "Global Styles"},
    rgb(64, ", Menu Button Color", E::menuButtonRgb, "Menu Button Color"),
    rgb(65, ", Menu Button Rollover Color", E::menuButtonHoverRgb, "Menu Rollover Color"),
    rgb(66, ", Menu Hyperlink Color", E::menuHyperlinkHoverRgb, "Menu Hyperlink Rollover Color"),
    {67, F::Text, ", Page Background Image", "frmDesign.styleBackgroundImage", "Background Image"},
    {68, F::CheckBox, ", Dont Repeat Background Checkbox", "frmDesign.styleDontRepeatCheck", "No Repeat Background Image"},
    {69, F::Text, ", Pictures Folder", "frmOptions.picturesFolder", "Pictures Folder"},
    {70, F::Text, ", Hyperlink Base URL", "frmOptions.hyperLinkBaseURL", "Hyperlink Base URL"},
    {71, F::Text, ", Picture Forced Width", "frmOptions.forcedWidth", "Forced Width"},
    {72, F::Text, ", Picture Forced Height", "frmOptions.forcedHeight", "Forced Height"},
    {73, F::ItemList, ", MySQL Checkbox Field ", "frmMySQL.checkboxFieldsList", "MySQL Checkbox Fields"},
    {74, F::Text, ", Database Name", "frmDatabase.dbName", "Database Name"},
    {75, F::CheckBox, ", Generate Raw Page Checkbox", "frmGenerate.rawPagesCheck", "Generate Raw Pages"},
    {76, F::CheckBox, ", Use Advanced Query Checkbox", "frmFields.UseAdvancedQuery", "Use Advanced Query"},
    {77, F::ItemList, ", Advanced Query List ", "frmAdvanced.AdvancedQueryList", "Advanced Query List"},
    {78, F::CheckBox, ", Individual Login Checkbox", "frmOptions.indCheck", "Individual Login"},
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
    {89, F::CheckBox, ", Generate PHP Version 2.2", "frmGenerate.phpDirectSessionCheck", "PHP Version 2.2"},
    {90, F::Text, ", Database Path", "frmDatabase.dbPath", "Database Path"},
    {91, F::ItemList, ", Currency Field ", "frmFields.chosenCurrencyList", "Currency List"},
    {92, F::Text, ", Template File", "frmDesign.PageTemplate", "Template File"},
    {93, F::Text, ", Results Page Width", "frmDesign.ResultsWidth", "Results Page Width"},
    {94, F::Text, ", Reports Page Width", "frmDesign.ReportWidth", "Report Page Width"},
    {95, F::ListIndex, ", Template Choice ", "frmDesign.templates", "Color Template File"},
    {96, F::ListIndex, ", Font Size Choice ", "frmDesign.FtSize", "Font Size"},
    {97, F::ListIndex, ", Results Page Type ", "frmDesign.ResultsList", "Results List"},
    {98, F::ListIndex, ", Report Page Type ", "frmDesign.ReportList", "Reports List"},
    {99, F::Text, ", Project File Name", "frmLoad.projectFile", "Project File"},
    {100, F::CheckBox, ", Hide Menu Bar Checkbox", "frmDesign.hideMenu", "Hide Menu"},
    {101, F::Text, ", Database Type", "frmLoad.databaseType", "Database Type"},
    {102, F::Banner, {}, "frmLoad.loadedVersion", "Loaded Version"},
    {103, F::PlainList, {}, "frmFormatting.formattingList", "Project Display Fields"},
    {104, F::ItemList, ", Range List ", "frmAdvanced.chosenSearchRangesList", "Chosen Search Ranges"},
    {105, F::ItemList, ", Column Totals List ", "frmAdvanced.chosenColumnTotals", "Chosen Column Totals"},
    {106, F::CheckBox, ", Popup Checkbox", "frmOptions.PopupCheck", "Use Popups"},
    {107, F::CheckBox, ", Generate Search Form", "frmGenerate.GenSearchFormCheck", "Generate Search Form"},
    {108, F::CheckBox, ", Generate Search Results", "frmGenerate.GenSearchResultsCheck", "Generate Search Results"},
    {109, F::CheckBox, ", Generate Search Results Report", "frmGenerate.GenReportCheck", "Generate Report Only", "- "},
    {110, F::CheckBox, ", Generate Detail", "frmGenerate.GenDetailCheck", "Generate Detail Page"},
    {111, F::CheckBox, ", Generate Detail Report", "frmGenerate.GenDetailOnly", "Generate Detail Only"},
    {112, F::CheckBox, ", Generate Edit", "frmGenerate.GenEditDetailCheck", "Generate Edit Pages"},
    {113, F::CheckBox, ", Generate Add", "frmGenerate.GenAddFormCheck", "Generate Add Pages"},
    {114, F::CheckBox, ", Generate Delete", "frmGenerate.GenDeleteCheck", "Generate Delete Pages"},
    {115, F::CheckBox, ", Generate Admin Pages", "frmGenerate.generateAdminCheck", "Generate Admin Pages"},
    {116, F::CheckBox, ", Generate Header Reflects Choices", "frmGenerate.GenHeaderReflectsCheck", "Header Reflects Choices"},
    {117, F::CheckBox, ", Generate Menu", "frmGenerate.GenMenuCheck", "Generate Menu"},
    {118, F::CheckBox, ", Overwrite Warning", "frmGenerate.overwriteWarn", "Overwrite Warning"},
    {119, F::ItemList, ", FTP Upload File ", "frmFTP.ftpUploadList", "FTP Upload List"},
    {120, F::Text, ", Thumbnails Field", "frmOptions.thumbnailField", "Thumbnails Field"},
    {121, F::Text, ", Thumbnails Folder", "frmOptions.thumbnailsFolder", "Thumbnails Folder"},
    {122, F::CheckBox, ", Search Results Vertical", "frmDesign.SearchResultsVerticalCheck", "Search Results Vertical Type"},
    {123, F::Text, ", Picture Extension", "frmOptions.picExt", "Picture Extension"},
    {124, F::Text, ", Thumbnail Extension", "frmOptions.thumbExt", "Thumbnail Extension"},
    {125, F::CheckBox, ", Include Thumbnail on Search Results", "frmOptions.includeThumbsOnResultsCheck",
     "Thumbnails on Results Page"},
    {126, F::CheckBox, ", Hyperlink on Search Results", "frmOptions.linkOnResultsCheck", "Link on Results Page"},
    {127, F::CheckBox, ", Use picture extension", "frmOptions.picExtCheck", "Use Picture Extension"},
    {128, F::CheckBox, ", Use thumbnail extension", "frmOptions.thumbExtCheck", "Use Thumbnails Extension"},
    {129, F::CheckBox, ", Use European Date Formatting", "frmFormatting.EuroDates", "Euro Dates"},
    {130, F::CheckBox, ", SQL Server DSNless Checkbox", "frmDatabase.sqlDSNlessCheck", "SQL DSNless"},
    {131, F::Text, ", SQL Server Name", "frmDatabase.sqlDBServer", "SQL DB Server"},
    {132, F::Text, ", Date Formatting Choice", "frmFormatting.chosenDateFormat", "Chosen Date Format"},
    twoCol(133, ", Search Form 2 column format", 0, "Search Form 2 Column Format", "  - "),
    twoCol(134, ", Detail Page 2 column format", 1, "Detail Page 2 Column Format"),
    twoCol(135, ", Edit Detail Page 2 column format", 2, "Edit Detail Page 2 Column Format"),
    twoCol(136, ", Add Form 2 column format", 3, "Add Form 2 Column Format"),
    {137, F::PlainList, {}, "frmFormatting.chosenHTMLareaList", "Chosen HTML Area List"},
    {138, F::TrueFalse, ", Relations Preference (Iframe)", "frmRelations.Iframe", "Iframe"},
    {139, F::Text, ", Relations Preference (Iframe Width)", "frmRelations.IframeWidth", "Iframe Width"},
    {140, F::Text, ", Relations Preference (Iframe Height)", "frmRelations.IframeHeight", "Iframe Height"},
    {141, F::CheckBox, ", Relations Preference (Iframe Scrolling)", "frmRelations.IframeScrollingCheckbox",
     "Iframe Scrolling"},
    {142, F::TrueFalse, ", Relations Preference (Link)", "frmRelations.Link", "Related Table Link"},
    {143, F::Text, ", Releations Preference (Link Target)", "frmRelations.LinkTarget", "Related Table Link Target"},
    {144, F::Text, ", Related Table Detail Popup Width", "frmDesign.PopupWidth", "Related Popup Width"},
    {145, F::Text, ", Related Table Detail Popup Height", "frmDesign.PopupHeight", "Related Popup Height"},
    {146, F::Text, ", HTML Area Column Size", "frmFormatting.colSize", "HTML Area Column Size", "  - "},
    {147, F::Text, ", HTML Area Row Size", "frmFormatting.rowSize", "HTML Area Row Size"},
    {148, F::CheckBox, ", Use field label for tooltip", "frmFormatting.useTitleCheck", "Tooltip"},
    {149, F::Alignment, {}, "frmFormatting.tooltipAlignList", "Tooltip Alignment"},
    {150, F::Text, ", Top position coordinate for tooltip float alignment", "frmFormatting.topPos",
     "Tooltip top position"},
    {151, F::Text, ", Left position coordinate for tooltip float alignment", "frmFormatting.leftPos",
     "Tooltip left position"},
    {152, F::PlainList, {}, "frmFormatting.editFormattingList", "Tooltips Edit/Add Forms"},
    {153, F::PlainList, {}, "frmFormatting.searchFormattingList", "Tooltips Search Form"},
}};

constexpr bool numberedInOrder() {
  for (int i = 0; i < kRecordCount; ++i)
    if (kRecords[static_cast<std::size_t>(i)].number != i + 1) return false;
  return true;
}
static_assert(numberedInOrder(), "records must stand at their positions");

constexpr int countLists() {
  int n = 0;
  for (const auto& r : kRecords) n += (r.form == F::ItemList || r.form == F::PlainList) ? 1 : 0;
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

bool isListForm(RecordForm form) { return form == RecordForm::ItemList || form == RecordForm::PlainList; }

std::string recordValue(const RecordSpec& r, std::string_view line) {
  if (r.form == RecordForm::Text && !r.suffix.empty() && line.ends_with(r.suffix))
    return std::string(line.substr(0, line.size() - r.suffix.size()));
  return getListItem(1, line);
}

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
