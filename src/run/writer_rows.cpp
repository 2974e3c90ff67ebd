/*
 * Registers every file writer of a run in one constant table, where each row pairs a WriterId with
 * the writer's name, the condition read from the run options and the writer function. The rows
 * must follow the WriterId order one for one, which a compile-time check enforces, so writerName
 * and writerWanted index the table by id instead of searching it. writerRows hands the rows out in
 * call order. installedWriters copies each row's writer into a WriterTable and then adds the
 * rich-text editor files writer, which has no row or id of its own.
 */
#include "run/writer_table.h"

#include "generate/run_options.h"
#include "writers/fields/access_dates.h"
#include "writers/scripts/html_area_files.h"
#include "writers/scripts/tooltip_script.h"
#include "writers/scripts/tooltip_styles.h"
#include "writers/support/connect_file.h"
#include "writers/support/header_include.h"
#include "writers/support/logout_page.h"
#include "writers/support/menu_page.h"
#include "writers/support/mysql_date_file.h"
#include "writers/support/personal_includes.h"
#include "writers/support/readme_file.h"
#include "writers/search_form/search_form_page.h"
#include "writers/search_results/search_results_page.h"
#include "writers/detail/detail_page.h"
#include "writers/record_entry/add_form_page.h"
#include "writers/record_entry/add_page.h"
#include "writers/record_entry/delete_page.h"
#include "writers/record_entry/edit_detail_page.h"
#include "writers/record_entry/edit_update_page.h"
#include "writers/stylesheets/stylesheets.h"
#include "writers/login_admin/admin_pages.h"
#include "writers/login_admin/login_pages.h"

namespace kelo {
namespace {

using O = RunOptions;

// Condition for the writers that every run calls, whatever the options hold.
bool always(const O&) { return true; }
bool loginPages(const O& o) { return o.login.pages; }
// The administration files come only with the login pages.
bool adminPages(const O& o) { return o.login.pages && o.pages.admin; }
// Shared by the add page and the add form page, so a run writes both or neither.
bool addPages(const O& o) { return o.pages.add; }
// Shared by the edit detail and edit update pages, so they also come as a pair.
bool editPages(const O& o) { return o.pages.editDetail; }

// A row's position is its call order and must equal its id's enum position, so a new writer needs
// its enum value and its row at the same place. The two styles conditions are complements, so each
// run writes exactly one of the global or project styles. The search results page runs when either
// the report or the search results option is chosen.
constexpr WriterRow kRows[] = {
    {WriterId::TooltipScript, "writeTooltipScript", always, writeTooltipScript},
    {WriterId::TooltipStyles, "writeTooltipStyles", always, writeTooltipStyles},
    {WriterId::SearchTooltipStyles, "writeSearchTooltipStyles", always, writeSearchTooltipStyles},
    {WriterId::AddPage, "writeAddPage", addPages, writeAddPage},
    {WriterId::AddFormPage, "writeAddFormPage", addPages, writeAddFormPage},
    {WriterId::DetailPage, "writeDetailPage", [](const O& o) { return o.pages.detail; }, writeDetailPage},
    {WriterId::EditDetailPage, "writeEditDetailPage", editPages, writeEditDetailPage},
    {WriterId::EditUpdatePage, "writeEditUpdatePage", editPages, writeEditUpdatePage},
    {WriterId::HeaderInclude, "writeHeaderInclude", always, writeHeaderInclude},
    {WriterId::MenuPage, "writeMenuPage", [](const O& o) { return o.pages.menu; }, writeMenuPage},
    {WriterId::SearchFormPage, "writeSearchFormPage", [](const O& o) { return o.pages.searchForm; },
     writeSearchFormPage},
    {WriterId::SearchResultsPage, "writeSearchResultsPage",
     [](const O& o) { return o.pages.report || o.pages.searchResults; }, writeSearchResultsPage},
    {WriterId::PersonalHeader, "writePersonalHeader", [](const O& o) { return !o.layout.personalHeader.empty(); },
     writePersonalHeader},
    {WriterId::PersonalFooter, "writePersonalFooter", [](const O& o) { return !o.layout.personalFooter.empty(); },
     writePersonalFooter},
    {WriterId::DeletePage, "writeDeletePage", [](const O& o) { return o.pages.remove; }, writeDeletePage},
    {WriterId::ReadmeFile, "writeReadmeFile", always, writeReadmeFile},
    {WriterId::ConnectFile, "writeConnectFile", always, writeConnectFile},
    {WriterId::GlobalStyles, "writeGlobalStyles", [](const O& o) { return o.layout.writeGlobalStyles; },
     writeGlobalStyles},
    {WriterId::ProjectStyles, "writeProjectStyles", [](const O& o) { return !o.layout.writeGlobalStyles; },
     writeProjectStyles},
    {WriterId::MysqlDateFile, "writeMysqlDateFile", aspSiteHasMysqlDate, writeMysqlDateFile},
    {WriterId::LoginFormPage, "writeLoginFormPage", loginPages, writeLoginFormPage},
    {WriterId::LoginCheckPage, "writeLoginCheckPage", loginPages, writeLoginCheckPage},
    {WriterId::LoginInvalidPage, "writeLoginInvalidPage", loginPages, writeLoginInvalidPage},
    {WriterId::LogoutPage, "writeLogoutPage", loginPages, writeLogoutPage},
    {WriterId::AdminLoginForm, "writeAdminLoginForm", adminPages, writeAdminLoginForm},
    {WriterId::AdminLogin, "writeAdminLogin", adminPages, writeAdminLogin},
    {WriterId::AdminLoginInvalid, "writeAdminLoginInvalid", adminPages, writeAdminLoginInvalid},
    {WriterId::AdminMenu, "writeAdminMenu", adminPages, writeAdminMenu},
    {WriterId::AdminHeader, "writeAdminHeader", adminPages, writeAdminHeader},
    {WriterId::AdminAddForm, "writeAdminAddForm", adminPages, writeAdminAddForm},
    {WriterId::AdminAdd, "writeAdminAdd", adminPages, writeAdminAdd},
    {WriterId::AdminSearchForm, "writeAdminSearchForm", adminPages, writeAdminSearchForm},
    {WriterId::AdminSearchResults, "writeAdminSearchResults", adminPages, writeAdminSearchResults},
    {WriterId::AdminEditDetail, "writeAdminEditDetail", adminPages, writeAdminEditDetail},
    {WriterId::AdminEditUpdate, "writeAdminEditUpdate", adminPages, writeAdminEditUpdate},
    {WriterId::AdminDelete, "writeAdminDelete", adminPages, writeAdminDelete},
    {WriterId::AdminStyles, "writeAdminStyles", adminPages, writeAdminStyles},
    {WriterId::AdminConnectFile, "writeAdminConnectFile", adminPages, writeAdminConnectFile},
};

// One row per id, in the ids' order: writerName() indexes the rows by id.
constexpr bool rowsFollowTheIds() {
  // Counts rows as they are checked. Each row's id must equal its position. For example, if the
  // AddPage and AddFormPage rows were swapped, position 3 would hold id 4 and the check would
  // fail.
  std::size_t i = 0;
  for (const auto& row : kRows) {
    if (static_cast<std::size_t>(row.id) != i++) return false;
  }
  // Also fails when rows are missing from the end, since the count must reach kWriterCount.
  return i == kWriterCount;
}
// A misordered or missing row stops the build here rather than making writerName return the wrong
// name at run time.
static_assert(rowsFollowTheIds());

}  // namespace

// A view of the constant array, valid for the whole program.
std::span<const WriterRow> writerRows() { return kRows; }

// Direct indexing relies on the checked row order; the id must be one of the enumerators.
std::string_view writerName(WriterId id) { return kRows[static_cast<std::size_t>(id)].name; }

// Reads only the row's condition, not whether a writer is installed for that id.
bool writerWanted(WriterId id, const RunOptions& options) { return kRows[static_cast<std::size_t>(id)].wanted(options); }

// Every row names a writer function, so each id gets one installed. The editor files writer goes
// into its own slot because it has no id.
WriterTable installedWriters() {
  WriterTable table;
  for (const auto& row : kRows) table.install(row.id, row.write);
  table.installEditorFiles(writeHtmlAreaFiles);
  return table;
}

}  // namespace kelo
