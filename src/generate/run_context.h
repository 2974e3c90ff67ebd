#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "generate/line_sink.h"
#include "generate/printer.h"

namespace kelo {

class ProjectModel;
class Dialogs;

// Everything one generation run shares with its writers: the project as the
// pages hold it, the message boxes, the output folder, the installed data
// folder and the record of what the run produced. The delimiters, the page
// base name, the run token and the field-name table live in the model's
// shared values and are read through it.
class RunContext {
 public:
  RunContext(ProjectModel& model, Dialogs& dialogs, std::filesystem::path outputDir,
             std::filesystem::path dataDir);

  ProjectModel& model;
  Dialogs& dialogs;

  const std::filesystem::path& outputDir() const { return outputDir_; }
  // The program's installed files (flash.htm, editor images).
  const std::filesystem::path& dataDir() const { return dataDir_; }

  // True when this run writes PHP pages.
  bool php() const;
  const std::string& pageBaseName() const;
  const std::string& pageExt() const;

  // A file of the output folder.
  std::filesystem::path pathOf(std::string_view fileName) const;

  // Creates (or replaces) a file of the run and records it as written.
  std::unique_ptr<FileLineSink> create(const std::string& fileName);
  // A page the user chose to keep: it stays part of the site.
  void keep(const std::string& fileName) { kept_.insert(fileName); }
  // Files the run wrote, in the order written.
  const std::vector<std::string>& written() const { return written_; }
  // Written by this run or kept by the user's answer.
  bool produced(const std::string& fileName) const;

  // The substitutions every generated line may use: «pageBaseName»,
  // «pageExt», «scriptOpen», «scriptClose», «exprOpen», «sessionKeySuffix»,
  // «companyName» and «q» (the double quote).
  Printer::Vars vars() const;

 private:
  std::filesystem::path outputDir_;
  std::filesystem::path dataDir_;
  std::vector<std::string> written_;
  std::set<std::string> kept_;
};

}  // namespace kelo
