// Loads arbitrary bytes as a project file, then saves what was read and loads
// that again: neither a damaged file nor the state it leaves behind may crash
// the program, and a file the program wrote reads back as what it wrote.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/project_model.h"
#include "model/projectfile/error_log.h"
#include "model/projectfile/project_reader.h"
#include "model/projectfile/project_writer.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace {

const kelo::testing::TempDir& workDir() {
  static const kelo::testing::TempDir dir;
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kelo;
  const auto& dir = workDir();
  const std::string path = (dir / "project.sss").string();
  testing::writeFile(path, std::string(reinterpret_cast<const char*>(data), size));

  const ErrorLog log(dir / "Error.log");
  testing::ScriptedDialogs dialogs;
  ProjectModel model;
  loadProject(model, path, dialogs, log);

  const EncodedProject saved = encodeProject(model);
  if (!saved.problem.empty()) return 0;
  const std::string again = (dir / "again.sss").string();
  testing::writeFile(again, saved.text);
  ProjectModel reread;
  loadProject(reread, again, dialogs, log);
  if (encodeProject(reread).text != saved.text) std::abort();
  return 0;
}
