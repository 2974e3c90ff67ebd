#include <cstring>
#include <iostream>

#include "app/batch_generate.h"
#include "app/example_command.h"
#include "services/version.h"
#include "ui/wizard_app.h"

namespace {

bool hasOption(int argc, char** argv, const char* option) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], option) == 0) return true;
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (hasOption(argc, argv, "--version")) {
    std::cout << kelo::versionString() << '\n';
    return 0;
  }
  if (kelo::isExampleCommand(argc, argv)) return kelo::runExampleCommand(argc, argv);
  if (hasOption(argc, argv, "--generate")) return kelo::runBatchGenerate(argc, argv);
  // Anything else (nothing, or a project file to offer) opens the wizard.
  return kelo::runWizard(argc, argv);
}
