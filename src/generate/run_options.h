#pragma once

// The choices of one generation run, read once from the project: what the
// page writers consult instead of the wizard's controls. Plain values only,
// so a writer states what it depends on by the member it reads.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/column_default.h"
#include "model/column_nullability.h"
#include "model/design_colours.h"
#include "generate/name_escapes.h"
#include "model/labels_tooltips.h"
#include "model/relations_lookups.h"

namespace kelo {

class ProjectModel;

// The server language of the generated pages.
enum class Script { Php, Asp };

// The database type chosen on the Load page.
enum class Database { Access, SqlServer, MySql };

// How the connection includes connect, one line for the project's include
// and the administration's alike.
enum class ConnectionKind { MySql, SqlServerDsnLess, Dsn, AccessDsnLess };

// The Relations page's related tables and the Drop-down page's look-ups,
// their names held as the database's.
using RelatedTable = RelationOf<DbName>;
using LookUpList = LookUpOf<DbName>;

// The Database page's connection settings, as the connection includes
// write them.
struct ConnectionOptions {
  // The MySQL server ("host" or "host:port") and the SQL Server.
  std::string server;
  std::string sqlServer;
  // The database name (MySQL, SQL Server) or the Access file's name.
  std::string database;
  // The data source name.
  std::string dataSource;
  std::string user;
  std::string password;
  // The Access file's folder on the web server.
  std::string accessFolder;
  // The Access file's own name with its extension, as it is uploaded.
  std::string accessFile;

  bool operator==(const ConnectionOptions&) const = default;
};

struct TableOptions {
  DbName name;
  DbName uniqueKey;
  // The columns that name one row: the table's primary key (all its
  // columns, in column order), or the unique key alone when the schema
  // marks none.
  std::vector<DbName> keyColumns;
  bool keyNumeric = false;
  bool autoNumberKey = false;
  // The default sort field, or empty.
  DbName orderBy;
  bool sortDescending = false;
  // The Advanced page's conditions on the table's fields that every search
  // adds ("price > 10").
  std::vector<std::string> fixedConditions;
  // The key columns an insert must give a value that the add form has no
  // box for (keyColumnsOffTheAddForm): the add page refuses every record.
  std::vector<DbName> keyColumnsOffAddForm;

  bool operator==(const TableOptions&) const = default;
};

// The login rules of the Options page.
struct LoginOptions {
  // The login pages are generated.
  bool pages = false;
  // Searching and viewing need a login.
  bool toView = false;
  // Editing needs a login.
  bool toModify = false;
  bool toAdd = false;
  bool toDelete = false;

  bool operator==(const LoginOptions&) const = default;
};

// The pages ticked on the Generate page.
struct PageChoices {
  bool menu = false;
  bool searchForm = false;
  bool searchResults = false;
  // The results page as a report.
  bool report = false;
  bool detail = false;
  bool editDetail = false;
  bool add = false;
  bool remove = false;
  bool admin = false;
  // The header's links follow the pages chosen (REPORT and ADD).
  bool headerReflectsPages = false;

  bool operator==(const PageChoices&) const = default;
};

// The pictures, thumbnails and the hyperlink field of the Options page.
struct PictureOptions {
  DbName field;
  std::string folder;
  // The extension appended to the stored names, or empty.
  std::string extension;
  // A click on the picture (or thumbnail) opens it in a new window.
  bool popup = false;
  // The detail page writes the picture below its tables, not beside the
  // fields. Only a ticked box does; unticked and greyed (a project file can
  // hold a greyed box) keep it beside.
  bool atBottomOfPage = false;
  DbName thumbnailField;
  std::string thumbnailsFolder;
  std::string thumbnailExtension;
  bool thumbnailsOnResults = false;
  // The detail page's picture size as typed (each may be empty).
  std::string forcedWidth;
  std::string forcedHeight;
  DbName hyperlinkField;
  // The hyperlink field's link: opened in a new window, a mail address, the
  // address the stored value is put after, and the text shown instead of
  // the value (empty: the value itself).
  bool hyperlinkNewWindow = false;
  bool hyperlinkMail = false;
  std::string hyperlinkBase;
  std::string hyperlinkText;

  bool operator==(const PictureOptions&) const = default;
};

// The Relations page: how the detail page leads to related tables' records.
struct RelationOptions {
  // The related tables, in the Relations page's order.
  std::vector<RelatedTable> related;
  // Links to the related records, and frames showing them.
  bool links = false;
  bool frames = false;
  // The frames' size as typed, and whether they scroll.
  std::string frameWidth;
  std::string frameHeight;
  bool frameScrolling = false;
  // The window the links open in, or empty.
  std::string linkTarget;

  bool operator==(const RelationOptions&) const = default;
};

// The Design page's texts and layout.
struct LayoutOptions {
  std::string companyName;
  std::string welcomingRemarks;
  std::string returnWebAddress;
  // The personal header and footer files, or empty.
  std::string personalHeader;
  std::string personalFooter;
  // The header box at any value but 0 (greyed included) leaves the header
  // include out of the pages; only a ticked one leaves the header file out
  // of the upload list.
  bool omitHeader = false;
  bool omitHeaderTicked = false;
  // The pages link the shared styles.css (useGlobalStyleCheck).
  bool useGlobalStyles = false;
  // The run writes styles.css instead of the project's own stylesheet
  // (globalStyleCheck).
  bool writeGlobalStyles = false;
  // The results page shows each record as rows of "label: value".
  bool resultsInRows = false;
  // The font size list's position.
  int fontSizeIndex = 0;
  // The width of the form and detail tables and of the results table: the
  // number followed by "%" when the unit list shows percent.
  std::string reportWidth;
  std::string resultsWidth;
  // The size of the window a results page opens.
  std::string popupWidth;
  std::string popupHeight;
  // The tooltip alignment list's position (-1: none chosen).
  int tooltipAlignment = -1;
  // The stylesheets' colours, the page template's path (or empty), the menu
  // bar hidden, and the page background picture, not repeated.
  DesignColours colours;
  std::string pageTemplate;
  bool hideMenu = false;
  std::string backgroundImage;
  bool backgroundNoRepeat = false;
  // Two-column layout of the search form, the detail page and the edit form.
  bool twoColumnSearchForm = false;
  bool twoColumnDetail = false;
  bool twoColumnEditForm = false;
  bool twoColumnAddForm = false;

  bool operator==(const LayoutOptions&) const = default;
};

// The memo fields edited with the rich-text editor, and the size of the
// editor's text area as the Formatting page holds it.
struct RichTextOptions {
  std::vector<DbName> fields;
  std::string columns;
  std::string rows;

  // The field is one of `fields` (an exact, case-sensitive comparison).
  bool holds(const DbName& field) const;

  bool operator==(const RichTextOptions&) const = default;
};

// The Formatting page's tooltips, as the tooltip data files write them.
// A field's tooltip as the pages take it: none when the field has none.
struct TooltipEntry {
  DbName field;
  std::optional<OutsideText> text;

  bool operator==(const TooltipEntry&) const = default;
};

// A field's label as the pages take it: outside text in a script string or
// an attribute; the label as its author typed it (page code, written into
// HTML as it stands) when it differs from the field's name.
struct LabelEntry {
  DbName field;
  OutsideText label;
  std::optional<std::string> typed;

  bool operator==(const LabelEntry&) const = default;
};

struct TooltipOptions {
  // The edit and add forms' and the search form's tooltips, in their
  // lists' order.
  std::vector<TooltipEntry> formTooltips;
  std::vector<TooltipEntry> searchTooltips;
  // The fields' labels: the pages show them, and they title the tooltips
  // when titles are wanted.
  std::vector<LabelEntry> labels;
  bool titles = false;
  // The floating tooltip's position, as typed.
  std::string left;
  std::string top;

  bool operator==(const TooltipOptions&) const = default;
};

// The table's columns as the Fields page read them and the lists the field
// facts look each field up in (writers read them through fieldFacts).
// One column of the table as the field reader found it.
struct Column {
  DbName name;
  // "numeric", "text", "date", "memo", "boolean", a type number or "unknown".
  std::string type;
  // The SQL type in lower case ("datetime", "blob"); empty when unknown.
  std::string sqlType;
  Nullability nullability = Nullability::Unknown;
  // What the database gives the column when an insert leaves it out.
  ColumnDefault columnDefault;

  bool operator==(const Column&) const = default;
};

struct FieldLists {
  // Every column of the table, in column order.
  std::vector<Column> columns;
  // The Fields page's result columns and chosen (detail and form) fields.
  std::vector<DbName> resultFields;
  std::vector<DbName> chosenFields;
  // The Advanced page's search ranges and the MySQL page's check-box and
  // memo fields.
  std::vector<DbName> searchRanges;
  std::vector<DbName> mysqlCheckboxFields;
  std::vector<DbName> mysqlMemoFields;

  bool operator==(const FieldLists&) const = default;
};

struct RunOptions {
  Script script = Script::Asp;
  // «scriptOpen», «scriptClose», «exprOpen» and the page extension of the
  // language, and the pages' common name.
  std::string scriptOpen;
  std::string scriptClose;
  std::string exprOpen;
  std::string pageExt;
  std::string pageBaseName;
  // A slug of the table name and a hash of the application's identity
  // (runToken, generation_run.h): the suffix of the pages' session keys and
  // script variables.
  std::string runToken;

  ConnectionOptions connection;

  TableOptions table;
  LoginOptions login;
  PageChoices pages;
  PictureOptions pictures;
  LayoutOptions layout;
  RelationOptions relations;
  // The Drop-down page's look-ups, in its order.
  std::vector<LookUpList> lookUps;
  FieldLists fieldLists;
  RichTextOptions richText;
  TooltipOptions tooltips;
  // The fields shown in currency form (the Fields page's saved currency
  // list), and the columns the results page totals.
  std::vector<DbName> currencyFields;
  std::vector<DbName> totalledFields;
  // The detail page has an edit button: the detail page is generated, and
  // not as a page on its own.
  bool detailEditButton = false;

  // Raw pages: no stylesheet, no separators, no navigation bars. Only a
  // ticked box counts; a greyed one (a project file can hold it) does not.
  bool raw = false;
  // The raw box ticked or greyed: the stylesheet link and the record
  // forms' separator rows test this one.
  bool rawOrGreyed = false;
  // Records per page as a positive whole number; none turns paging off.
  std::optional<int> recordsPerPage;
  // "MM/DD/YYYY", "DD/MM/YYYY", "YYYY/MM/DD" or another text.
  std::string dateFormat;
  // PHP: session values are stored into $HTTP_SESSION_VARS directly.
  bool directSessionStore = false;
  // The run's chosen fields, in order: the field-name table.
  std::vector<DbName> fields;
  // The Fields page's search fields, in order.
  std::vector<DbName> searchFields;
  // The Generate page's overwrite warning (any value but 0): a page about
  // to replace a file of the output folder asks first.
  bool overwriteWarning = false;

  bool operator==(const RunOptions&) const = default;
  bool php() const { return script == Script::Php; }

  // The database, decided once from the Load page's type (none when the
  // project chose none), the Database page's MySQL box (MySQL quoting,
  // escaping and dates), its DSN box (a data source name instead of an
  // Access file's connection string) and its DSN-less box (SQL Server's
  // connection string without a data source name). Each question below is
  // one fact; the boxes themselves are asked of nothing else.
  void setDatabase(std::optional<Database> loadType, bool mysqlBox, bool dsnBox, bool sqlServerDsnLessBox);

  // The Load page's type: the database the data is in, for that
  // database's own rules (an Access file's column defaults, MySQL's check
  // boxes) and the site's identity (its login keys, its folder's record).
  std::optional<Database> database() const { return database_; }
  bool is(Database type) const { return database_ == type; }
  // The SQL the pages write: MySQL's for the PHP pages and with the MySQL
  // box (quoting, escaping, dates), else the Load page's Access, any other
  // SQL Server's.
  Database sqlDialect() const;
  // How the ASP connection includes connect: the Load page's type chooses
  // (MySQL: the server line whatever the DSN box says; SQL Server: without
  // a data source name when that box is ticked, else by its name; Access:
  // by the data source name when one is ticked and named, else the file
  // itself). A project that chose no type connects to the MySQL server
  // when its MySQL box is ticked; else none, and the includes open no
  // connection.
  std::optional<ConnectionKind> connectionKind() const;

 private:
  std::optional<Database> database_;
  bool mysqlBox_ = false;
  bool dsnBox_ = false;
  bool sqlServerDsnLessBox_ = false;
};

// The run's options as the project holds them now. The script delimiters,
// the page base name, the run token and the field table are those the
// driver settled in the model's shared values.
RunOptions readRunOptions(const ProjectModel& model);

// The names of a list as the database's.
std::vector<DbName> namesOf(const std::vector<std::string>& names);

}  // namespace kelo
