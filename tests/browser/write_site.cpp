// Writes the tooltip scripts and the rich-text editor's folder of a small
// project into the folder named on the command line, for the browser test.

#include <iostream>

#include "generate/run_context.h"
#include "model/project_model.h"
#include "support/scripted_dialogs.h"
#include "writers/scripts/html_area_files.h"
#include "writers/scripts/tooltip_script.h"
#include "writers/scripts/tooltip_styles.h"

// Exits 2 on a wrong argument count, 1 when a tooltip writer throws or any step shows a dialog,
// and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kelo_browser_site FOLDER\n";
    return 2;
  }
  kelo::ProjectModel model;
  model.shared.pageBaseName = "dogs";
  auto& page = model.frmFormatting;
  // Each item is a field name, then a comma and its tooltip text.
  page.formattingList.setItems({"breed,Breed", "name,Name", "age,Age"});
  // These edit and search items include quotes, a backslash, a name with no text after it, and
  // text that holds a comma of its own.
  page.editFormattingList.setItems({"breed,Kind of dog", "name,The dog's \"call\" name \\ at home", "age"});
  page.searchFormattingList.setItems({"breed,Search by kind", "name", "age,Years, rounded down"});

  kelo::testing::ScriptedDialogs dialogs;
  // Output goes to the folder on the command line; media is taken from the folder the build names
  // in KELO_SOURCE_MEDIA_DIR.
  kelo::RunContext run(model, dialogs, argv[1], KELO_SOURCE_MEDIA_DIR);
  try {
    kelo::writeTooltipScript(run);
    kelo::writeTooltipStyles(run);
    kelo::writeSearchTooltipStyles(run);
  } catch (const std::exception& e) {
    std::cerr << "kelo_browser_site: " << e.what() << "\n";
    return 1;
  }
  // This call sits outside the try and its progress callback ignores the fraction, so only the
  // dialog check below can fail this step.
  kelo::rebuildHtmlAreaFiles(run, [](double) {});
  if (!dialogs.shown.empty()) {
    std::cerr << "kelo_browser_site: " << dialogs.shown.front().prompt << "\n";
    return 1;
  }
  return 0;
}
