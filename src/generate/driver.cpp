#include "generate/driver.h"

#include "generate/compat_include.h"
#include "generate/generation_error.h"
#include "generate/run_context.h"
#include "generate/writer_table.h"
#include "services/dialogs.h"
#include "model/project_model.h"

namespace kelo {
namespace {

bool ticked(const CheckBox& box) { return box.value() == 1; }

}  // namespace

void setScriptDelimiters(SharedState& shared, bool php) {
  if (php) {
    // The long opener: short tags are off on a stock PHP, and a page sent as
    // text would show its source and the database password.
    shared.exprOpen = "<?=$";
    shared.scriptOpen = "<?php";
    shared.scriptClose = "?>";
    shared.pageExt = ".php";
  } else {
    shared.exprOpen = "<%=";
    shared.scriptOpen = "<%";
    shared.scriptClose = "%>";
    shared.pageExt = ".asp";
  }
}

namespace {

const char* failedInputCheck(const ProjectModel& m) {
  if (m.frmDatabase.databaseName.text().empty() && m.frmDatabase.dbName.text().empty()) return kNoDatabaseWarning;
  if (m.frmTables.tableName.text().empty()) return kNoTableWarning;
  if (m.frmTables.uniqueKey.text().empty()) return kNoKeyWarning;
  if (m.shared.fieldCount == 0) return kNoFieldWarning;
  return nullptr;
}

bool called(WriterId id, const ProjectModel& m, bool php) {
  const auto& g = m.frmGenerate;
  const bool login = ticked(m.frmOptions.loginGenerateLoginPages);
  const bool admin = login && ticked(g.generateAdminCheck);
  switch (id) {
    case WriterId::AddPage:
    case WriterId::AddFormPage:
      return ticked(g.GenAddFormCheck);
    case WriterId::DetailPage:
      return ticked(g.GenDetailCheck);
    case WriterId::EditDetailPage:
    case WriterId::EditUpdatePage:
      return ticked(g.GenEditDetailCheck);
    case WriterId::MenuPage:
      return ticked(g.GenMenuCheck);
    case WriterId::SearchFormPage:
      return ticked(g.GenSearchFormCheck);
    case WriterId::SearchResultsPage:
      return ticked(g.GenReportCheck) || ticked(g.GenSearchResultsCheck);
    case WriterId::PersonalHeader:
      return !m.frmDesign.personalheader.text().empty();
    case WriterId::PersonalFooter:
      return !m.frmDesign.personalfooter.text().empty();
    case WriterId::DeletePage:
      return ticked(g.GenDeleteCheck);
    case WriterId::GlobalStyles:
      return ticked(m.frmDesign.globalStyleCheck);
    case WriterId::ProjectStyles:
      return !ticked(m.frmDesign.globalStyleCheck);
    case WriterId::MysqlDateFile:
      return ticked(m.frmDatabase.MySQLCheck) && !php;
    case WriterId::LoginFormPage:
    case WriterId::LoginCheckPage:
    case WriterId::LoginInvalidPage:
    case WriterId::LogoutPage:
      return login;
    case WriterId::TooltipScript:
    case WriterId::TooltipStyles:
    case WriterId::SearchTooltipStyles:
    case WriterId::HeaderInclude:
    case WriterId::ReadmeFile:
    case WriterId::ConnectFile:
      return true;
    default:
      return admin;  // the administration files
  }
}

}  // namespace

bool phpRun(const RunContext& run) {
  const auto& m = run.model;
  return ticked(m.frmGenerate.PHP) && ticked(m.frmDatabase.MySQLCheck);
}

DriverOutcome generatePages(RunContext& run, const WriterTable& writers, AfterRunView* view) {
  auto& model = run.model;
  auto& shared = model.shared;
  const bool php = phpRun(run);
  setScriptDelimiters(shared, php);

  const auto& fields = model.frmFields.fieldNamesList;
  shared.fieldCount = static_cast<int>(fields.size());
  if (const char* warning = failedInputCheck(model)) {
    run.dialogs.msgBox(messageBox(warning, kStyleCritical, "File Generate Warning", 53));
    if (view) view->showAfterRun(run);
    return DriverOutcome::InputCheckFailed;
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i + 1 > static_cast<std::size_t>(SharedState::kMaxFields))
      throw GenerationError("more than 255 fields are chosen");
    shared.fieldNames[i + 1] = fields.item(i);
  }
  run.settleOptions();

  if (php) writeCompatIncludeFile(run);
  for (std::size_t i = 0; i < kWriterCount; ++i) {
    const auto id = static_cast<WriterId>(i);
    if (!called(id, model, php)) continue;
    if (const auto* writer = writers.find(id)) (*writer)(run);
  }
  if (view) view->showAfterRun(run);
  return DriverOutcome::Completed;
}

}  // namespace kelo
