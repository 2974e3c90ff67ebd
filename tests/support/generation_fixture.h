#pragma once

// What a writer's test needs: a project model, scripted message boxes, an
// output folder and a run context over them. Header-only, so test programs
// that do not link the generation library are not touched.

#include <filesystem>
#include <string>

#include "generate/driver.h"
#include "generate/run_context.h"
#include "model/project_model.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace kelo::testing {

struct GenerationFixture {
  GenerationFixture() {
    model.shared.pageBaseName = "dogs";
    model.shared.sessionKeySuffix = "dogs_57";
    setScriptDelimiters(model.shared, false);
  }

  // Chooses the server language as the driver would.
  void usePhp(bool php) { setScriptDelimiters(model.shared, php); }

  // Puts the detail fields into the Fields page and the run's table.
  void setDetailFields(const std::vector<std::string>& names) {
    model.frmFields.fieldNamesList.setItems(names);
    model.shared.fieldCount = static_cast<int>(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) model.shared.fieldNames[i + 1] = names[i];
  }

  std::string output(const std::string& fileName) const { return readFile(dir / fileName); }

  TempDir dir;
  ProjectModel model;
  ScriptedDialogs dialogs;
  RunContext run{model, dialogs, dir.path(), std::filesystem::path(KELO_SOURCE_MEDIA_DIR)};
};

// Lines joined with CR LF, each line ended: how a generated file reads.
inline std::string crlf(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (auto line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

}  // namespace kelo::testing

namespace kelo::testing {

// An expected file written by hand with LF line ends, read as the CR LF text
// a writer produces.
inline std::string expectedText(const std::filesystem::path& path) {
  const std::string raw = readFile(path);
  std::string text;
  for (char c : raw) {
    if (c == '\r') continue;
    if (c == '\n') text += '\r';
    text += c;
  }
  return text;
}

}  // namespace kelo::testing
