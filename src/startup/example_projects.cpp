/*
 * Builds and writes the seven example project files, each set up to point at one copy of the
 * example folder. buildExample first fills the records every example shares with setCommon, then
 * lets setDogs or setPainters overwrite and add the records that differ per file; the shared
 * helpers set the colour scheme, the Save and Generate folders, the database file and the server
 * settings. Because encode refuses any record left without a value, the common and per-file
 * setters together must give every project record a value. writeExample creates the copy's "site"
 * folder when it can, encodes the records and writes the text over any existing file of that name.
 */
#include "startup/example_projects.h"

#include <array>
#include <stdexcept>

#include "services/version.h"
#include "base/enum_names.h"

namespace kelo {

namespace {

using E = DesignElement;

// The dogs set's three files and the painters set's four, in the order exampleFilesOf hands them
// out. exampleSetOf also uses kDogsFiles to tell the two sets apart. Being namespace-scope
// constexpr arrays, they have static storage, so the spans returned over them stay valid.
constexpr std::array kDogsFiles{ExampleFile::Dogs97, ExampleFile::Dogs2000, ExampleFile::DogsMySql};
constexpr std::array kPaintersFiles{ExampleFile::Painters, ExampleFile::PaintersMySql, ExampleFile::Photos,
                                    ExampleFile::PhotosMySql};

// Linux has one drive.
constexpr std::string_view kDrive = "/";

// The version the dogs files have always named in their banner.
constexpr std::string_view kDogsBannerVersion = "3.2.3";

// True for the three MySQL files only. buildExample uses it to pass the server settings to the
// MySQL dogs file and an empty server to the two Access dogs files.
bool isMySql(ExampleFile f) {
  return f == ExampleFile::DogsMySql || f == ExampleFile::PaintersMySql || f == ExampleFile::PhotosMySql;
}

// Adds a slash only when `folder` does not already end in one: "/home/u/x/" and "/home/u/x" both
// give "/home/u/x/trial_frame.htm". An empty folder gives "/trial_frame.htm".
std::string joinPath(const std::string& folder, std::string_view name) {
  if (!folder.empty() && folder.back() == '/') return folder + std::string(name);
  return folder + "/" + std::string(name);
}

// The design colours of a colour scheme; the table border and the page font
// are black in every example, the data links share one colour and their
// hover texts another.
struct Scheme {
  // One field per design element that varies between schemes; setScheme copies each field to its
  // matching record.
  RgbTriple pageBackground, menu, menuFont, menuHyperlink, pageHyperlink, menuButton, menuButtonRollover,
      menuHyperlinkRollover, data1, data2, datalink, datalinkHoverText, detailBack, detailText;
};

// Used by the two Access dogs files.
constexpr Scheme kOlive{{255, 255, 255}, {72, 71, 3},     {255, 247, 206}, {72, 71, 3},
                        {72, 71, 3},     {255, 255, 255}, {220, 221, 185}, {72, 71, 3},
                        {220, 221, 185}, {183, 184, 129}, {72, 71, 3},     {255, 247, 206},
                        {220, 221, 185}, {72, 71, 3}};
// Used by the MySQL dogs file.
constexpr Scheme kCoolBlue{{255, 255, 255}, {0, 52, 101},    {255, 247, 206}, {0, 52, 101},
                           {0, 52, 101},    {255, 255, 255}, {210, 223, 234}, {0, 52, 101},
                           {210, 223, 234}, {157, 181, 209}, {0, 52, 101},    {255, 247, 206},
                           {210, 223, 234}, {0, 52, 101}};
// Used by all four painters and photos files.
constexpr Scheme kGallery{{255, 247, 247}, {107, 65, 33},   {255, 247, 206}, {239, 223, 173},
                          {66, 40, 24},    {239, 223, 173}, {255, 255, 255}, {66, 40, 24},
                          {214, 195, 140}, {239, 223, 173}, {107, 65, 33},   {255, 247, 206},
                          {239, 223, 173}, {132, 97, 57}};

// setColour fills the first record tagged with each element. The four datalink elements share
// s.datalink, and both hover-text elements share s.datalinkHoverText.
void setScheme(ExampleRecords& p, const Scheme& s) {
  constexpr RgbTriple kBlack{0, 0, 0};
  p.setColour(E::pageBackgroundRgb, s.pageBackground);
  p.setColour(E::menuRgb, s.menu);
  p.setColour(E::menuFontRgb, s.menuFont);
  p.setColour(E::menuHyperlinkRgb, s.menuHyperlink);
  p.setColour(E::tableBorderRgb, kBlack);
  p.setColour(E::pageFontRgb, kBlack);
  p.setColour(E::pageHyperlinkRgb, s.pageHyperlink);
  p.setColour(E::menuButtonRgb, s.menuButton);
  p.setColour(E::menuButtonHoverRgb, s.menuButtonRollover);
  p.setColour(E::menuHyperlinkHoverRgb, s.menuHyperlinkRollover);
  p.setColour(E::data1Rgb, s.data1);
  p.setColour(E::data2Rgb, s.data2);
  for (E e : {E::datalink1Rgb, E::datalink2Rgb, E::datalink1HoverBackRgb, E::datalink2HoverBackRgb})
    p.setColour(e, s.datalink);
  p.setColour(E::datalink1HoverTextRgb, s.datalinkHoverText);
  p.setColour(E::datalink2HoverTextRgb, s.datalinkHoverText);
  p.setColour(E::detailBackRgb, s.detailBack);
  p.setColour(E::detailTextRgb, s.detailText);
}

// The records that read the same in every example.
void setCommon(ExampleRecords& p) {
  // Check boxes that start cleared in every example.
  for (std::string_view c :
       {"frmDatabase.dsnCheck", "frmDatabase.sqlServerCheck", "frmOptions.loginSearchView",
        "frmOptions.loginSearchModify", "frmOptions.loginAdd", "frmOptions.loginDelete",
        "frmOptions.loginGenerateLoginPages", "frmOptions.email", "frmOptions.pictureBottomOfPage",
        "frmOptions.hyperlinkPopupCheck", "frmTables.sortDescendingCheck", "frmDesign.omitheadercheck",
        "frmDesign.useGlobalStyleCheck", "frmDesign.globalStyleCheck", "frmDesign.styleDontRepeatCheck",
        "frmGenerate.rawPagesCheck", "frmOptions.indCheck", "frmGenerate.phpDirectSessionCheck", "frmDesign.hideMenu",
        "frmOptions.PopupCheck", "frmGenerate.GenReportCheck", "frmGenerate.generateAdminCheck",
        "frmGenerate.overwriteWarn", "frmDesign.SearchResultsVerticalCheck",
        "frmOptions.includeThumbsOnResultsCheck", "frmOptions.linkOnResultsCheck", "frmOptions.thumbExtCheck",
        "frmFormatting.EuroDates", "frmDatabase.sqlDSNlessCheck"})
    p.set(c, "0");
  // Check boxes that start ticked in every example.
  for (std::string_view c : {"frmTables.keyNumeric", "frmTables.autoNumberKey", "frmFields.UseAdvancedQuery",
                             "frmGenerate.GenSearchFormCheck", "frmGenerate.GenSearchResultsCheck",
                             "frmGenerate.GenDetailCheck", "frmGenerate.GenMenuCheck",
                             "frmRelations.IframeScrollingCheckbox", "frmFormatting.useTitleCheck"})
    p.set(c, "1");
  // Text records left empty here. setDatabase fills the server name, user and password for the
  // MySQL files, because it runs after this.
  for (std::string_view c :
       {"frmDesign.companyName", "frmDatabase.databaseName", "frmDatabase.userID", "frmDatabase.password",
        "frmFTP.ftpServer", "frmFTP.ftpServerFolder", "frmFTP.ftpSubFolder", "frmFTP.ftpUserName",
        "frmFTP.ftpPassword", "frmOptions.loginAdminUserName", "frmOptions.loginAdminPassword",
        "frmDesign.returnWebAddress", "frmOptions.hyperlinkField", "frmOptions.hyperLinkText",
        "frmDesign.personalfooter", "frmDesign.personalheader", "frmDatabase.dbserverName", "frmSave.yoursite",
        "frmDesign.styleBackgroundImage", "frmOptions.hyperLinkBaseURL", "frmOptions.forcedHeight",
        "frmDatabase.dbPath", "frmLoad.projectFile", "frmDatabase.sqlDBServer", "frmRelations.LinkTarget"})
    p.set(c, "");
  // Lists that start empty in every example.
  for (std::string_view c : {"frmMySQL.checkboxFieldsList", "frmAdvanced.AdvancedQueryList",
                             "frmFields.chosenCurrencyList", "frmAdvanced.chosenSearchRangesList",
                             "frmAdvanced.chosenColumnTotals", "frmFormatting.chosenHTMLareaList"})
    p.setList(c, {});

  p.set("frmDesign.recordsPerPage", "10");
  p.set("frmDesign.ResultsWidth", "100");
  p.set("frmDesign.ReportWidth", "650");
  p.set("frmDesign.FtSize", "1");       // Medium
  p.set("frmDesign.ResultsList", "0");  // %
  p.set("frmDesign.ReportList", "1");   // px
  p.set("frmOptions.picExt", ".jpg");
  p.set("frmOptions.thumbExt", ".jpg");
  p.set("frmFormatting.chosenDateFormat", "MM/DD/YYYY");
  // Records 133 to 136 are set by number through setRecord, which skips byControl's lookup by
  // control name. Each must be a non-list record, or setRecord throws.
  for (int twoColumnChoice = 133; twoColumnChoice <= 136; ++twoColumnChoice) p.setRecord(twoColumnChoice, "False");
  p.set("frmRelations.Iframe", "True");
  p.set("frmRelations.Link", "False");
  p.set("frmDesign.PopupHeight", "500");
  p.set("frmFormatting.colSize", "60");
  p.set("frmFormatting.rowSize", "10");
  p.set("frmFormatting.tooltipAlignList", "0");  // left
  p.set("frmFormatting.topPos", "50");
  p.set("frmFormatting.leftPos", "10");
}

// The Save page points at the example's folder, the Generate page at the
// folder "site" in it: the project file must not be served with the pages.
void setLocation(ExampleRecords& p, const std::string& folder) {
  p.set("frmGenerate.generateDrive", std::string(kDrive));
  // Places the pages in the copy's site folder: folder "/home/u/dogs" gives "/home/u/dogs/site".
  // The save folder, by contrast, is `folder` exactly as given.
  p.set("frmGenerate.generateDir", (std::filesystem::path(folder) / kSiteFolder).string());
  p.set("frmSave.saveDrive", std::string(kDrive));
  p.set("frmSave.saveDir", folder);
}

// Where the project's database file lies: drive, folder and file name.
void setDatabaseFile(ExampleRecords& p, std::string_view drive, const std::string& folder, std::string_view file) {
  p.set("frmDatabase.dbdriveText", std::string(drive));
  p.set("frmDatabase.dirText", folder);
  p.set("frmDatabase.fileText", std::string(file));
}

// Database type, PHP and the server settings of the MySQL examples.
void setDatabase(ExampleRecords& p, bool mysql, bool php, std::string_view accessName,
                 const ExampleServer& server) {
  p.set("frmDatabase.MySQLCheck", mysql ? "1" : "0");
  p.set("frmLoad.databaseType", mysql ? "mysql" : "access");
  p.set("frmGenerate.PHP", php ? "1" : "0");
  // MySQL files name the server's database; Access files name accessName, such as "dogs97" or
  // "painters".
  p.set("frmDatabase.dbName", mysql ? server.database : std::string(accessName));
  // Only MySQL files replace the empty server name, user and password that setCommon left; the
  // Access files keep them empty.
  if (mysql) {
    p.set("frmDatabase.dbserverName", server.host);
    p.set("frmDatabase.userID", server.user);
    p.set("frmDatabase.password", server.password);
  }
}

// Ten files for every example, plus five edit pages when `editPages` is set. "main.js" is the only
// name without the base prefix. For uploadList("dogs", ".php", true) the list runs from
// "dogs_styles.css" to "dogs_delete.php", fifteen names in all.
std::vector<std::string> uploadList(const std::string& base, std::string_view ext, bool editPages) {
  std::vector<std::string> files{base + "_styles.css",        base + "_connect" + std::string(ext),
                                 "main.js",                   base + "_style.js",
                                 base + "_style_sf.js",       base + "_menu" + std::string(ext),
                                 base + "_header.inc",        base + "_search_form" + std::string(ext),
                                 base + "_search_results" + std::string(ext), base + "_detail" + std::string(ext)};
  if (editPages)
    for (std::string_view page : {"_edit_detail", "_edit_update", "_add_form", "_add", "_delete"})
      files.push_back(base + std::string(page) + std::string(ext));
  return files;
}

// Fills the records that differ between the three dogs files. The MySQL file differs from the
// Access ones in several records: database, PHP, scheme, labels and search tips; dogs97 and
// dogs2000 differ only in names, one label and one tip.
void setDogs(ExampleRecords& p, ExampleFile file, const std::string& folder, const ExampleServer& server) {
  const bool mysql = file == ExampleFile::DogsMySql;
  // The MySQL file also gets "dogs2000" here. It has no effect for that file, since it saves as
  // "dogsMySQL" and its database settings take the server's values instead.
  const std::string name = file == ExampleFile::Dogs97 ? "dogs97" : "dogs2000";

  p.set("frmTables.tableName", "dogs");
  p.set("frmTables.uniqueKey", "ID");
  p.set("frmTables.orderby", "breed");
  p.setList("frmFields.fieldNamesList", {"breed", "height", "color", "kcgroup", "description", "picture"});
  p.setList("frmFields.searchColumnsList", {"breed", "kcgroup"});
  p.setList("frmFields.reportColumnsList", {"breed", "kcgroup"});
  // Each file saves under its own name.
  p.set("frmSave.projectName", mysql ? "dogsMySQL" : name);
  setLocation(p, folder);
  // The MySQL file clears drive, folder and file name. The Access files point at the copy itself,
  // for example "/", folder, "dogs97.mdb".
  if (mysql)
    setDatabaseFile(p, "", "", "");
  else
    setDatabaseFile(p, kDrive, folder, name + ".mdb");
  // PHP is on exactly for the MySQL file. The Access files receive an empty server from
  // buildExample.
  setDatabase(p, mysql, mysql, name, server);

  p.setList("frmRelations.relatedTablesFieldsList", {});
  // A one-item list whose item has four kcgroup entries for MySQL and three for Access.
  p.setList("frmDropDown.selectedDropDownList",
            {mysql ? "kcgroup,kcgroup,kcgroup,kcgroup" : "kcgroup,kcgroup,kcgroup"});
  p.setList("frmMySQL.memoFieldsList", mysql ? std::vector<std::string>{"description"} : std::vector<std::string>{});
  p.set("frmDesign.welcomingRemarks",
        mysql ? "Welcome to the Dogs Database Example" : "Welcome!  Click on one of the hyperlinks above to get started.");
  p.set("frmOptions.pictureField", "picture");
  p.set("frmOptions.picturesFolder", "images");
  p.set("frmOptions.forcedWidth", mysql ? "" : "150");
  p.set("frmOptions.picExtCheck", "0");
  p.set("frmOptions.thumbnailField", "");
  p.set("frmOptions.thumbnailsFolder", "thumbs");
  p.set("frmDesign.PageTemplate", "");
  p.set("frmDesign.templates", mysql ? "0" : "4");  // Cool Blue, Olive
  setScheme(p, mysql ? kCoolBlue : kOlive);

  const bool dogs97 = file == ExampleFile::Dogs97;
  // Each item pairs a field with its label. dogs97 labels color "Color" and the other two
  // "Coloring"; the MySQL file keeps "height" lower case and writes "kennel Group".
  p.setList("frmFormatting.formattingList",
            {"ID,ID", "breed,Breed", mysql ? "height,height" : "height,Height", dogs97 ? "color,Color" : "color,Coloring",
             mysql ? "kcgroup,kennel Group" : "kcgroup,Kennel Group", "description,Description", "picture,Picture"});

  p.set("frmGenerate.GenDetailOnly", "0");
  p.set("frmGenerate.GenEditDetailCheck", "1");
  p.set("frmGenerate.GenAddFormCheck", "1");
  p.set("frmGenerate.GenDeleteCheck", "1");
  p.set("frmGenerate.GenHeaderReflectsCheck", "0");
  // PHP pages for MySQL, ASP for Access, with the five edit pages in both cases (fifteen names).
  p.setList("frmFTP.ftpUploadList", uploadList("dogs", mysql ? ".php" : ".asp", true));
  p.set("frmRelations.IframeWidth", "");
  p.set("frmRelations.IframeHeight", "");
  p.set("frmDesign.PopupWidth", "500");

  // The edit list keeps the bare field names. The search list copies them and replaces entry 4,
  // "kcgroup", with "kcgroup," followed by a tip chosen per file.
  const std::vector<std::string> fields{"ID", "breed", "height", "color", "kcgroup", "description", "picture"};
  p.setList("frmFormatting.editFormattingList", fields);
  std::vector<std::string> searchTips = fields;
  searchTips[4] = file == ExampleFile::Dogs97    ? "kcgroup,You can narrow your search by selecting only the Kennel Group you prefer"
                  : file == ExampleFile::Dogs2000 ? "kcgroup,This will narrow your search to a certain Kennel Group Type"
                                                  : "kcgroup,This will perform a search based on a specific Kennel Group";
  p.setList("frmFormatting.searchFormattingList", searchTips);

  // The dogs banner keeps its fixed version, unlike the painters files, which name versionString()
  // and the company.
  p.set("frmLoad.loadedVersion", "<!-- Example project file of Kelo! version " + std::string(kDogsBannerVersion) + " -->");
}

// Fills the records for the four painters and photos files. `painters` selects the painters table,
// which has a related photos table and an iframe; otherwise the photos table is used. `mysql`
// selects the database type only.
void setPainters(ExampleRecords& p, ExampleFile file, const std::string& folder, const ExampleSettings& settings) {
  const bool mysql = file == ExampleFile::PaintersMySql || file == ExampleFile::PhotosMySql;
  const bool painters = file == ExampleFile::Painters || file == ExampleFile::PaintersMySql;
  const std::string table = painters ? "painters" : "photos";

  p.set("frmTables.tableName", table);
  p.set("frmTables.uniqueKey", "id");
  // The photos files have no sort column.
  p.set("frmTables.orderby", painters ? "painter" : "");
  p.setList("frmFields.fieldNamesList", painters ? std::vector<std::string>{"painter", "bio", "photo"}
                                                 : std::vector<std::string>{"painterid", "title", "photo"});
  p.setList("frmFields.searchColumnsList", {painters ? "painter" : "painterid"});
  p.setList("frmFields.reportColumnsList", {painters ? "painter" : "title"});
  // Each file saves under its own name.
  std::string projectName(exampleFileName(file));
  // Drops the ".sss" extension: "photos_mysql.sss" becomes "photos_mysql". This relies on every
  // name exampleFileName returns ending in four such characters.
  projectName.resize(projectName.size() - 4);  // ".sss"
  p.set("frmSave.projectName", projectName);
  setLocation(p, folder);
  // Unlike the MySQL dogs file, these keep drive and folder for MySQL and only clear the file
  // name.
  setDatabaseFile(p, kDrive, folder, mysql ? "" : "painters.mdb");
  // PHP is off for all four files. Both tables use the one Access database "painters"; the server
  // settings from `settings` are read only for MySQL.
  setDatabase(p, mysql, false, "painters", settings.server);

  // Only the painters table links to photos, through "id,photos,painterid", and only it sets the
  // iframe size.
  p.setList("frmRelations.relatedTablesFieldsList",
            painters ? std::vector<std::string>{"id,photos,painterid"} : std::vector<std::string>{});
  p.set("frmRelations.IframeWidth", painters ? "100%" : "");
  p.set("frmRelations.IframeHeight", painters ? "200" : "");
  p.setList("frmDropDown.selectedDropDownList", {});
  p.setList("frmMySQL.memoFieldsList", {});
  p.set("frmDesign.welcomingRemarks", "");
  p.set("frmOptions.pictureField", "photo");
  p.set("frmOptions.thumbnailField", painters ? "photo" : "");
  p.set("frmOptions.picturesFolder", "artwork");
  p.set("frmOptions.thumbnailsFolder", painters ? "" : "thumbs");
  p.set("frmOptions.forcedWidth", "150");
  p.set("frmOptions.picExtCheck", "1");
  // The painters files use the frame page in the copy's folder as their template; the photos files
  // have none.
  p.set("frmDesign.PageTemplate", painters ? joinPath(folder, "trial_frame.htm") : "");
  p.set("frmDesign.templates", "8");  // Custom
  setScheme(p, kGallery);

  p.setList("frmFormatting.formattingList",
            painters ? std::vector<std::string>{"id,id", "painter,Artist", "bio,Biography", "photo,Photo"}
                     : std::vector<std::string>{"id,id", "painterid,painterid", "title,title", "photo,photo"});
  p.set("frmGenerate.GenDetailOnly", "1");
  p.set("frmGenerate.GenEditDetailCheck", "0");
  p.set("frmGenerate.GenAddFormCheck", "0");
  p.set("frmGenerate.GenDeleteCheck", "0");
  p.set("frmGenerate.GenHeaderReflectsCheck", painters ? "1" : "0");
  // ASP pages without the edit pages: ten names.
  p.setList("frmFTP.ftpUploadList", uploadList(table, ".asp", false));
  p.set("frmDesign.PopupWidth", "700");

  const std::vector<std::string> tips = painters ? std::vector<std::string>{"id", "painter", "bio", "photo"}
                                                 : std::vector<std::string>{"id", "painterid", "title", "photo"};
  p.setList("frmFormatting.editFormattingList", tips);
  p.setList("frmFormatting.searchFormattingList", tips);

  // The banner names the company from `settings`; with an empty company name it reads "<!--  -
  // project file ...".
  p.set("frmLoad.loadedVersion", "<!-- " + settings.companyName + " - project file of Kelo! version " +
                                     std::string(versionString()) + " -->");
}

}  // namespace

// Any value other than Dogs gives "painters".
std::string_view exampleFolderName(ExampleSet set) { return set == ExampleSet::Dogs ? "dogs" : "painters"; }

std::span<const ExampleFile> exampleFilesOf(ExampleSet set) {
  if (set == ExampleSet::Dogs) return kDogsFiles;
  return kPaintersFiles;
}

// Each name ends in ".sss", which setPainters relies on when it strips the extension.
std::string_view exampleFileName(ExampleFile file) {
  switch (file) {
    case ExampleFile::Dogs97: return "dogs97.sss";
    case ExampleFile::Dogs2000: return "dogs2000.sss";
    case ExampleFile::DogsMySql: return "dogsMySQL.sss";
    case ExampleFile::Painters: return "painters.sss";
    case ExampleFile::PaintersMySql: return "painters_mysql.sss";
    case ExampleFile::Photos: return "photos.sss";
    case ExampleFile::PhotosMySql: return "photos_mysql.sss";
  }
  // Reached only for a value outside the seven enumerators.
  throw std::logic_error("unknown example file");
}

// Any file not among the three dogs files, an out-of-range value included, counts as a painters
// file.
ExampleSet exampleSetOf(ExampleFile file) {
  for (ExampleFile f : kDogsFiles)
    if (f == file) return ExampleSet::Dogs;
  return ExampleSet::Painters;
}

// setCommon must run first so that the per-file setters overwrite its values. Each set replaces a
// record's whole slot.
ExampleRecords buildExample(ExampleFile file, const std::string& folder, const ExampleSettings& settings) {
  ExampleRecords p;
  setCommon(p);
  // The Access dogs files always get an empty server, whatever `settings` holds. The painters
  // files get `settings` unchanged for their banner and server.
  if (exampleSetOf(file) == ExampleSet::Dogs)
    setDogs(p, file, folder, isMySql(file) ? settings.server : ExampleServer{});
  else
    setPainters(p, file, folder, settings);
  return p;
}

std::filesystem::path writeExample(ExampleFile file, const std::string& folder, const ExampleSettings& settings) {
  // The Generate page's folder must exist for the project to name it; a
  // missing example folder fails below, at the project file.
  std::error_code ec;
  if (std::filesystem::is_directory(folder, ec)) std::filesystem::create_directory(std::filesystem::path(folder) / kSiteFolder, ec);
  // encode throws std::logic_error before anything is written when a record is unset or cannot be
  // encoded, but the site folder may already exist by then.
  const std::string text = buildExample(file, folder, settings).encode();
  const std::filesystem::path path = std::filesystem::path(folder) / exampleFileName(file);
  // Throws std::filesystem::filesystem_error when the write fails, a missing `folder` included.
  writeProjectText(path, text);
  return path;
}

void writeDogs97Example(const std::string& folder) { writeExample(ExampleFile::Dogs97, folder); }

void writeDogs2000Example(const std::string& folder) { writeExample(ExampleFile::Dogs2000, folder); }

void writeDogsMySqlExample(const std::string& folder, const ExampleServer& server) {
  // The company name stays empty; the dogs files never read it.
  writeExample(ExampleFile::DogsMySql, folder, {{}, server});
}

void writePaintersExample(const std::string& folder, const std::string& companyName) {
  // The server stays empty; setDatabase reads it only for the MySQL files.
  writeExample(ExampleFile::Painters, folder, {companyName, {}});
}

void writePaintersMySqlExample(const std::string& folder, const std::string& companyName,
                               const ExampleServer& server) {
  writeExample(ExampleFile::PaintersMySql, folder, {companyName, server});
}

void writePhotosExample(const std::string& folder, const std::string& companyName) {
  writeExample(ExampleFile::Photos, folder, {companyName, {}});
}

void writePhotosMySqlExample(const std::string& folder, const std::string& companyName,
                             const ExampleServer& server) {
  writeExample(ExampleFile::PhotosMySql, folder, {companyName, server});
}

std::ostream& operator<<(std::ostream& out, ExampleSet set) {
  return writeEnumName(out, set, std::array<std::string_view, 2>{"Dogs", "Painters"});
}

}  // namespace kelo
