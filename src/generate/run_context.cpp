#include "generate/run_context.h"

#include "services/dialogs.h"

#include <algorithm>

#include "generate/page_names.h"
#include "generate/session_names.h"
#include "model/project_model.h"

namespace kelo {

RunContext::RunContext(ProjectModel& m, Dialogs& d, std::filesystem::path outputDir, std::filesystem::path dataDir)
    : dialogs(d), model_(m), outputDir_(std::move(outputDir)), dataDir_(std::move(dataDir)) {}

const RunOptions& RunContext::options() const {
  if (!settled_) {
    RunOptions now = readRunOptions(model_);
    if (!options_ || *options_ != now) options_ = std::move(now);
  }
  return *options_;
}

void RunContext::settleOptions() {
  options_ = readRunOptions(model_);
  settled_ = true;
}

const std::string& RunContext::pageBaseName() const { return model_.shared.pageBaseName; }

const std::string& RunContext::pageExt() const { return model_.shared.pageExt; }

std::filesystem::path RunContext::pathOf(std::string_view fileName) const { return outputDir_ / std::string(fileName); }

std::unique_ptr<FileLineSink> RunContext::create(const std::string& fileName, FileAccess access) {
  if (progress_) progress_(fileName);
  auto sink = std::make_unique<FileLineSink>(pathOf(fileName), access);
  if (std::find(written_.begin(), written_.end(), fileName) == written_.end()) written_.push_back(fileName);
  return sink;
}

bool RunContext::produced(const std::string& fileName) const {
  return kept_.count(fileName) > 0 || std::find(written_.begin(), written_.end(), fileName) != written_.end();
}

Printer::Vars RunContext::vars() const {
  const auto& s = model_.shared;
  Printer::Vars vars{
      {"pageBaseName", s.pageBaseName},
      {"pageExt", s.pageExt},
      {"scriptOpen", s.scriptOpen},
      {"scriptClose", s.scriptClose},
      {"exprOpen", s.exprOpen},
      {"sessionKeySuffix", s.sessionKeySuffix},
      // "1" where the run writes log-in pages: its ASP pages send a browser
      // without the session's log-in token to a session of its own.
      {"aspSessionOwner", options().login.pages ? "1" : ""},
  };
  // The parameters the pages read for themselves, as they declare them.
  for (auto& [name, value] : PageParameters::templateNames()) vars.emplace(std::move(name), std::move(value));
  for (auto& [name, value] : PageParameters::formTemplateNames()) vars.emplace(std::move(name), std::move(value));
  // The session keys of the table's pages.
  for (auto& [name, value] : SessionNames::templateNames(s.sessionKeySuffix)) vars.emplace(std::move(name), std::move(value));
  return vars;
}

void RunContext::inform(const RunMessage& message, const std::string& title) {
  dialogs.msgBox(messageBox(message.text_, MessageStyle::Information, title, ShadowLevel::Darker));
}

}  // namespace kelo
