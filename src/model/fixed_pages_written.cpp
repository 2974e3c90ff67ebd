#include "model/fixed_pages_written.h"

#include "model/project_model.h"

namespace kelo {

FixedPagesWritten fixedPagesWrittenBy(const ProjectModel& model) {
  const auto& o = model.frmOptions;
  const bool login = o.loginGenerateLoginPages.value() == 1;
  const bool anyLogin = o.loginSearchView.value() == 1 || o.loginSearchModify.value() == 1 ||
                        o.loginAdd.value() == 1 || o.loginDelete.value() == 1;
  return {.login = login, .admin = login && anyLogin && model.frmGenerate.generateAdminCheck.value() == 1};
}

}  // namespace kelo
