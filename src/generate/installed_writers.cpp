#include "generate/writer_table.h"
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

// Each writer module adds its entries here.

namespace kelo {

WriterTable installedWriters() {
  WriterTable table;
  table.install(WriterId::TooltipScript, writeTooltipScript);
  table.install(WriterId::TooltipStyles, writeTooltipStyles);
  table.install(WriterId::SearchTooltipStyles, writeSearchTooltipStyles);
  table.installEditorFiles(writeHtmlAreaFiles);
  table.install(WriterId::SearchFormPage, writeSearchFormPage);
  table.install(WriterId::HeaderInclude, writeHeaderInclude);
  table.install(WriterId::MenuPage, writeMenuPage);
  table.install(WriterId::PersonalHeader, writePersonalHeader);
  table.install(WriterId::PersonalFooter, writePersonalFooter);
  table.install(WriterId::ReadmeFile, writeReadmeFile);
  table.install(WriterId::ConnectFile, writeConnectFile);
  table.install(WriterId::MysqlDateFile, writeMysqlDateFile);
  table.install(WriterId::LogoutPage, writeLogoutPage);
  table.install(WriterId::AdminConnectFile, writeAdminConnectFile);
  table.install(WriterId::SearchResultsPage, writeSearchResultsPage);
  table.install(WriterId::DetailPage, writeDetailPage);
  table.install(WriterId::AddPage, writeAddPage);
  table.install(WriterId::AddFormPage, writeAddFormPage);
  table.install(WriterId::EditDetailPage, writeEditDetailPage);
  table.install(WriterId::EditUpdatePage, writeEditUpdatePage);
  table.install(WriterId::DeletePage, writeDeletePage);
  table.install(WriterId::ProjectStyles, writeProjectStyles);
  table.install(WriterId::GlobalStyles, writeGlobalStyles);
  table.install(WriterId::AdminStyles, writeAdminStyles);
  table.install(WriterId::LoginFormPage, writeLoginFormPage);
  table.install(WriterId::LoginCheckPage, writeLoginCheckPage);
  table.install(WriterId::LoginInvalidPage, writeLoginInvalidPage);
  table.install(WriterId::AdminLoginForm, writeAdminLoginForm);
  table.install(WriterId::AdminLogin, writeAdminLogin);
  table.install(WriterId::AdminLoginInvalid, writeAdminLoginInvalid);
  table.install(WriterId::AdminMenu, writeAdminMenu);
  table.install(WriterId::AdminHeader, writeAdminHeader);
  table.install(WriterId::AdminAddForm, writeAdminAddForm);
  table.install(WriterId::AdminAdd, writeAdminAdd);
  table.install(WriterId::AdminSearchForm, writeAdminSearchForm);
  table.install(WriterId::AdminSearchResults, writeAdminSearchResults);
  table.install(WriterId::AdminEditDetail, writeAdminEditDetail);
  table.install(WriterId::AdminEditUpdate, writeAdminEditUpdate);
  table.install(WriterId::AdminDelete, writeAdminDelete);
  return table;
}

}  // namespace kelo
