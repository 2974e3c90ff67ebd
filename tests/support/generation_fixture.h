#pragma once

// What a writer's test needs: a project model, scripted message boxes, an
// output folder and a run context over them. Header-only, so test programs
// that do not link the generation library are not touched.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

#include "run/driver.h"
#include "generate/printer.h"
#include "generate/run_context.h"
#include "model/project_model.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace kelo::testing {

struct GenerationFixture {
  GenerationFixture() {
    model.shared.pageBaseName = "dogs";
    model.shared.sessionKeySuffix = "dogs_57";
    setScriptDelimiters(model.shared, Script::Asp);
    Printer::takeUnusedVariables();
  }
  // Every template the test printed used every variable it was given (in a
  // test program: gtest included before this header, which the fuzz
  // targets include without it).
  ~GenerationFixture() {
#if defined(GOOGLETEST_INCLUDE_GTEST_GTEST_H_) || defined(GTEST_INCLUDE_GTEST_GTEST_H_)
    const auto unused = Printer::takeUnusedVariables();
    std::string report;
    for (const std::string& variable : unused) report += "\n    " + variable;
    EXPECT_TRUE(unused.empty()) << "given to a template that never uses it:" << report;
#endif
  }

  // Chooses the server language as the driver would.
  void usePhp(bool php) { setScriptDelimiters(model.shared, php ? Script::Php : Script::Asp); }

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
// a writer produces. It compares equal to a writer's output as that text
// would; with KELO_UPDATE_EXPECTED=1 a differing output is written into the
// file instead (with LF line ends) and counts as equal, so a deliberate change
// to a page updates its expected copies in one run, to be read in the diff.
struct ExpectedFile {
  std::filesystem::path path;
  std::string text;

  operator const std::string&() const { return text; }
  bool matches(const std::string& actual) const {
    if (actual == text) return true;
    const char* update = std::getenv("KELO_UPDATE_EXPECTED");
    if (update == nullptr || std::string_view(update) != "1") return false;
    std::string lf;
    for (std::size_t i = 0; i < actual.size(); ++i) {
      if (actual[i] == '\r' && i + 1 < actual.size() && actual[i + 1] == '\n') continue;
      lf += actual[i];
    }
    std::ofstream(path, std::ios::binary) << lf;
    return true;
  }
};

inline bool operator==(const std::string& actual, const ExpectedFile& expected) { return expected.matches(actual); }
inline bool operator==(const ExpectedFile& expected, const std::string& actual) { return expected.matches(actual); }
inline std::ostream& operator<<(std::ostream& out, const ExpectedFile& expected) { return out << expected.text; }

inline ExpectedFile expectedText(const std::filesystem::path& path) {
  const std::string raw = readFile(path);
  std::string text;
  for (char c : raw) {
    if (c == '\r') continue;
    if (c == '\n') text += '\r';
    text += c;
  }
  return {path, text};
}

}  // namespace kelo::testing
