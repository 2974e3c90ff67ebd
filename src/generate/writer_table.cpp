/*
 * Maps each WriterId to its name as text, by position. The array holds kWriterCount entries in the
 * enum's order, so a writer's name sits at the index of its enum value.
 */
#include "generate/writer_table.h"

namespace kelo {

std::string_view writerName(WriterId id) {
  static constexpr std::array<std::string_view, kWriterCount> kNames = {
      "writeTooltipScript",  "writeTooltipStyles",    "writeSearchTooltipStyles", "writeAddPage",
      "writeAddFormPage",    "writeDetailPage",       "writeEditDetailPage",      "writeEditUpdatePage",
      "writeHeaderInclude",  "writeMenuPage",         "writeSearchFormPage",      "writeSearchResultsPage",
      "writePersonalHeader", "writePersonalFooter",   "writeDeletePage",          "writeReadmeFile",
      "writeConnectFile",    "writeGlobalStyles",     "writeProjectStyles",       "writeMysqlDateFile",
      "writeLoginFormPage",  "writeLoginCheckPage",   "writeLoginInvalidPage",    "writeLogoutPage",
      "writeAdminLoginForm", "writeAdminLogin",       "writeAdminLoginInvalid",   "writeAdminMenu",
      "writeAdminHeader",    "writeAdminAddForm",     "writeAdminAdd",            "writeAdminSearchForm",
      "writeAdminSearchResults", "writeAdminEditDetail", "writeAdminEditUpdate", "writeAdminDelete",
      "writeAdminStyles",    "writeAdminConnectFile",
  };
  // The enum value is used directly as the index. A writer added to the enum needs its name added
  // here at the same position. Otherwise later names shift, and the array's trailing entries stay
  // empty views.
  return kNames[static_cast<std::size_t>(id)];
}

}  // namespace kelo
