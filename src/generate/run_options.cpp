#include "generate/run_options.h"

#include <algorithm>

#include "model/project_model.h"
#include "model/table_keys.h"
#include "generate/records_per_page.h"

namespace kelo {

std::vector<DbName> namesOf(const std::vector<std::string>& names) {
  std::vector<DbName> held;
  held.reserve(names.size());
  for (const std::string& name : names) held.emplace_back(name);
  return held;
}

namespace {

std::optional<Database> loadPageType(const LoadPage& load) {
  if (load.accessOption.value()) return Database::Access;
  if (load.sqlServerOption.value()) return Database::SqlServer;
  if (load.mySqlOption.value()) return Database::MySql;
  return std::nullopt;
}

// The primary key's columns as the field reader found them; the unique
// key alone when the table has none (or was not read).
std::vector<DbName> rowKeyColumns(const TablesPage& tables) {
  std::vector<DbName> key = namesOf(tables.primaryKeyList.items());
  if (key.empty() && !tables.uniqueKey.text().empty()) key.emplace_back(tables.uniqueKey.text());
  return key;
}

TableOptions tableOptions(const TablesPage& tables, const AdvancedPage& advanced) {
  return {DbName{tables.tableName.text()},    DbName{tables.uniqueKey.text()}, rowKeyColumns(tables),
          tables.keyNumeric.ticked(),    tables.autoNumberKey.ticked(), DbName{tables.orderby.text()},
          tables.sortDescendingCheck.ticked(), advanced.AdvancedQueryList.items(), {}};
}

LoginOptions loginOptions(const OptionsPage& options) {
  return {options.loginGenerateLoginPages.ticked(), options.loginSearchView.ticked(),
          options.loginSearchModify.ticked(), options.loginAdd.ticked(), options.loginDelete.ticked()};
}

PageChoices pageChoices(const GeneratePage& g) {
  PageChoices pages;
  pages.menu = g.GenMenuCheck.ticked();
  pages.searchForm = g.GenSearchFormCheck.ticked();
  pages.searchResults = g.GenSearchResultsCheck.ticked();
  pages.report = g.GenReportCheck.ticked();
  pages.detail = g.GenDetailCheck.ticked();
  pages.editDetail = g.GenEditDetailCheck.ticked();
  pages.add = g.GenAddFormCheck.ticked();
  pages.remove = g.GenDeleteCheck.ticked();
  pages.admin = g.generateAdminCheck.ticked();
  pages.headerReflectsPages = g.GenHeaderReflectsCheck.value() != 0;
  return pages;
}

PictureOptions pictureOptions(const OptionsPage& options) {
  PictureOptions pictures;
  pictures.field = DbName{options.pictureField.text()};
  pictures.folder = options.picturesFolder.text();
  if (options.picExtCheck.ticked()) pictures.extension = options.picExt.text();
  pictures.popup = options.PopupCheck.ticked();
  pictures.atBottomOfPage = options.pictureBottomOfPage.ticked();
  pictures.thumbnailField = DbName{options.thumbnailField.text()};
  pictures.thumbnailsFolder = options.thumbnailsFolder.text();
  if (options.thumbExtCheck.ticked()) pictures.thumbnailExtension = options.thumbExt.text();
  pictures.thumbnailsOnResults = options.includeThumbsOnResultsCheck.ticked();
  pictures.forcedWidth = options.forcedWidth.text();
  pictures.forcedHeight = options.forcedHeight.text();
  pictures.hyperlinkField = DbName{options.hyperlinkField.text()};
  pictures.hyperlinkNewWindow = options.hyperlinkPopupCheck.value() != 0;
  pictures.hyperlinkMail = options.email.value() != 0;
  pictures.hyperlinkBase = options.hyperLinkBaseURL.text();
  pictures.hyperlinkText = options.hyperLinkText.text();
  return pictures;
}

RelationOptions relationOptions(const RelationsPage& page) {
  RelationOptions relations;
  for (const Relation& r : relationsOf(page.relatedTablesFieldsList))
    relations.related.push_back({DbName{r.localField}, DbName{r.relatedTable}, DbName{r.foreignField}});
  relations.links = page.Link.value() != 0;
  relations.frames = page.Iframe.value() != 0;
  relations.frameWidth = page.IframeWidth.text();
  relations.frameHeight = page.IframeHeight.text();
  relations.frameScrolling = page.IframeScrollingCheckbox.value() == 1;
  relations.linkTarget = page.LinkTarget.text();
  return relations;
}

std::string widthOf(const TextBox& width, const ListBox& unit) {
  return width.text() + (unit.listIndex() == 0 ? "%" : "");
}

LayoutOptions layoutOptions(const ProjectModel& m) {
  const auto& design = m.frmDesign;
  const auto& twoColumns = m.frmFormatting.TwoColForms;
  LayoutOptions layout;
  layout.companyName = design.companyName.text();
  layout.welcomingRemarks = design.welcomingRemarks.text();
  layout.returnWebAddress = design.returnWebAddress.text();
  layout.personalHeader = design.personalheader.text();
  layout.personalFooter = design.personalfooter.text();
  layout.omitHeader = design.omitheadercheck.value() != 0;
  layout.omitHeaderTicked = design.omitheadercheck.ticked();
  layout.useGlobalStyles = design.useGlobalStyleCheck.ticked();
  layout.writeGlobalStyles = design.globalStyleCheck.ticked();
  layout.resultsInRows = design.SearchResultsVerticalCheck.ticked();
  layout.fontSizeIndex = design.FtSize.listIndex();
  layout.reportWidth = widthOf(design.ReportWidth, design.ReportList);
  layout.resultsWidth = widthOf(design.ResultsWidth, design.ResultsList);
  layout.popupWidth = design.PopupWidth.text();
  layout.popupHeight = design.PopupHeight.text();
  layout.tooltipAlignment = m.frmFormatting.tooltipAlignList.listIndex();
  layout.twoColumnSearchForm = twoColumns.checked(0);
  layout.twoColumnDetail = twoColumns.checked(1);
  layout.twoColumnEditForm = twoColumns.checked(2);
  layout.twoColumnAddForm = twoColumns.checked(3);
  layout.colours = m.designRgb;
  layout.pageTemplate = design.PageTemplate.text();
  layout.hideMenu = design.hideMenu.value() == 1;
  layout.backgroundImage = design.styleBackgroundImage.text();
  layout.backgroundNoRepeat = design.styleDontRepeatCheck.value() == 1;
  return layout;
}

// The item at i of a list read item for item beside the columns; empty
// past its end.
std::string itemOr(const std::vector<std::string>& list, std::size_t i) {
  return i < list.size() ? list[i] : std::string();
}

std::vector<Column> columnsOf(const FieldsPage& f) {
  const std::vector<std::string> names = f.chooseSearchColumns.items();
  const std::vector<std::string> types = f.chooseSearchColumnTypes.items();
  const std::vector<std::string> sqlTypes = f.columnSqlTypes.items();
  const std::vector<std::string> nullability = f.NullableList.items();
  const std::vector<std::string> defaults = f.columnDefaults.items();
  std::vector<Column> columns;
  columns.reserve(names.size());
  for (std::size_t i = 0; i < names.size(); ++i)
    columns.push_back({DbName{names[i]}, itemOr(types, i), itemOr(sqlTypes, i), nullabilityOfWord(itemOr(nullability, i)),
                       columnDefaultOfItem(itemOr(defaults, i))});
  return columns;
}

FieldLists fieldLists(const ProjectModel& m) {
  const FieldsPage& f = m.frmFields;
  return {columnsOf(f),
          namesOf(f.reportColumnsList.items()),
          namesOf(f.fieldNamesList.items()),
          namesOf(m.frmAdvanced.chosenSearchRangesList.items()),
          namesOf(m.frmMySQL.checkboxFieldsList.items()),
          namesOf(m.frmMySQL.memoFieldsList.items())};
}

std::vector<TooltipEntry> tooltipEntries(const ListBox& list) {
  std::vector<TooltipEntry> entries;
  for (const FieldTooltip& tip : fieldTooltipsOf(list))
    entries.push_back({DbName{tip.field}, tip.text ? std::optional<OutsideText>(*tip.text) : std::nullopt});
  return entries;
}

std::vector<LabelEntry> labelEntries(const ListBox& list) {
  std::vector<LabelEntry> entries;
  for (const FieldLabel& l : fieldLabelsOf(list))
    entries.push_back({DbName{l.field}, OutsideText{l.label},
                       l.label != l.field ? std::optional<std::string>(l.label) : std::nullopt});
  return entries;
}

TooltipOptions tooltipOptions(const FormattingPage& page) {
  TooltipOptions tips;
  tips.formTooltips = tooltipEntries(page.editFormattingList);
  tips.searchTooltips = tooltipEntries(page.searchFormattingList);
  tips.labels = labelEntries(page.formattingList);
  tips.titles = page.useTitleCheck.value() == 1;
  tips.left = page.leftPos.text();
  tips.top = page.topPos.text();
  return tips;
}

}  // namespace

bool RichTextOptions::holds(const DbName& field) const {
  return std::find(fields.begin(), fields.end(), field) != fields.end();
}

RunOptions readRunOptions(const ProjectModel& m) {
  const auto& shared = m.shared;
  RunOptions o;
  o.script = shared.pageExt == ".php" ? Script::Php : Script::Asp;
  o.scriptOpen = shared.scriptOpen;
  o.scriptClose = shared.scriptClose;
  o.exprOpen = shared.exprOpen;
  o.pageExt = shared.pageExt;
  o.pageBaseName = shared.pageBaseName;
  o.runToken = shared.sessionKeySuffix;

  o.setDatabase(loadPageType(m.frmLoad), m.frmDatabase.MySQLCheck.ticked(), m.frmDatabase.dsnCheck.ticked(),
                m.frmDatabase.sqlDSNlessCheck.ticked());
  const auto& db = m.frmDatabase;
  o.connection = {db.dbserverName.text(), db.sqlDBServer.text(), db.dbName.text(), db.databaseName.text(),
                  db.userID.text(),       db.password.text(),    db.dbPath.text(),
                  // The file uploaded: the project's recorded one, else the one picked.
                  db.chosenDBFile.text().empty() ? db.fileText.text() : db.chosenDBFile.text()};

  o.table = tableOptions(m.frmTables, m.frmAdvanced);
  o.table.keyColumnsOffAddForm = namesOf(keyColumnsOffTheAddForm(m));
  o.login = loginOptions(m.frmOptions);
  o.pages = pageChoices(m.frmGenerate);
  o.pictures = pictureOptions(m.frmOptions);
  o.layout = layoutOptions(m);
  o.relations = relationOptions(m.frmRelations);
  for (const LookUp& l : lookUpsOf(m.frmDropDown.selectedDropDownList))
    o.lookUps.push_back({DbName{l.field}, DbName{l.linkedTable}, DbName{l.valueField}, DbName{l.displayField}});
  o.fieldLists = fieldLists(m);
  // The saved lists, never the Fields page's check list: a batch run has
  // not rebuilt it from them.
  o.currencyFields = namesOf(m.frmFields.chosenCurrencyList.items());
  o.totalledFields = namesOf(m.frmAdvanced.chosenColumnTotals.items());
  o.detailEditButton = m.frmGenerate.GenDetailCheck.ticked() && m.frmGenerate.GenDetailOnly.value() == 0;
  o.richText = {namesOf(m.frmFormatting.chosenHTMLareaList.items()), m.frmFormatting.colSize.text(),
                m.frmFormatting.rowSize.text()};
  o.tooltips = tooltipOptions(m.frmFormatting);

  o.raw = m.frmGenerate.rawPagesCheck.ticked();
  o.rawOrGreyed = m.frmGenerate.rawPagesCheck.value() != 0;
  o.recordsPerPage = wholeRecordsPerPage(m.frmDesign.recordsPerPage.text());
  o.dateFormat = m.frmFormatting.chosenDateFormat.text();
  o.directSessionStore = m.frmGenerate.phpDirectSessionCheck.ticked();
  for (int i = 1; i <= shared.fieldCount && i <= SharedState::kMaxFields; ++i) o.fields.emplace_back(shared.fieldNames[i]);
  o.searchFields = namesOf(m.frmFields.searchColumnsList.items());
  o.overwriteWarning = m.frmGenerate.overwriteWarn.value() != 0;
  return o;
}

void RunOptions::setDatabase(std::optional<Database> loadType, bool mysqlBox, bool dsnBox, bool sqlServerDsnLessBox) {
  database_ = loadType;
  mysqlBox_ = mysqlBox;
  dsnBox_ = dsnBox;
  sqlServerDsnLessBox_ = sqlServerDsnLessBox;
}

Database RunOptions::sqlDialect() const {
  if (php() || mysqlBox_) return Database::MySql;
  return is(Database::Access) ? Database::Access : Database::SqlServer;
}

std::optional<ConnectionKind> RunOptions::connectionKind() const {
  if (is(Database::MySql)) return ConnectionKind::MySql;
  if (is(Database::SqlServer)) return sqlServerDsnLessBox_ ? ConnectionKind::SqlServerDsnLess : ConnectionKind::Dsn;
  // A DSN box left ticked with no name (SQL Server chosen first, then
  // Access) would write "dsn=;", which opens nothing: the file opens.
  if (is(Database::Access))
    return dsnBox_ && !connection.dataSource.empty() ? ConnectionKind::Dsn : ConnectionKind::AccessDsnLess;
  // No type chosen: the MySQL box, which makes the pages' SQL MySQL's.
  if (mysqlBox_) return ConnectionKind::MySql;
  return std::nullopt;
}

}  // namespace kelo
