// kelogen-publish: the upload of a generated site, without the wizard's Qt.
// Run by its own name it is a program of its own (its help, its messages,
// publishing only); kelogen runs it for `kelogen --publish` under kelogen's
// name and arguments (app/full_program.h), and it then speaks as kelogen.
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch_publish.h"
#include "app/usage.h"
#include "services/version.h"

namespace {

// The options kelogen-publish takes, and whether each takes a value.
bool knownOption(std::string_view arg, bool& takesValue) {
  takesValue = arg == "--out" || arg == "--language" || arg == "--password-file" || arg == "--ca-file";
  return takesValue || arg == "--all";
}

int ownCommand(std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      kelo::printPublishUsage(std::cout);
      return 0;
    }
    if (arg == "--version") {
      std::cout << "kelogen-publish " << kelo::versionString() << '\n';
      return 0;
    }
  }
  bool project = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    bool takesValue = false;
    if (!kelo::looksLikeOption(args[i])) {
      project = true;
    } else if (!knownOption(args[i], takesValue)) {
      std::cerr << "kelogen-publish: unknown option " << args[i] << "\n\n";
      kelo::printPublishUsage(std::cerr);
      return 2;
    }
    if (takesValue) ++i;
  }
  if (!project) {
    std::cerr << "kelogen-publish: no project to publish\n" << kelo::publishUsageLine() << '\n';
    return 2;
  }
  // The projects as kelogen --publish names them.
  args.insert(args.begin() + 1, "--publish");
  std::vector<char*> pointers;
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  return kelo::runBatchPublish(static_cast<int>(args.size()), pointers.data());
}

}  // namespace

int main(int argc, char** argv) {
  // kelogen keeps its own name (whatever it was called) in argv[0] when it
  // runs this program.
  if (argc > 0 && !std::filesystem::path(argv[0]).filename().string().starts_with("kelogen-publish"))
    return kelo::runBatchPublish(argc, argv);
  kelo::setProgramName("kelogen-publish");
  std::vector<std::string> args = kelo::splitOptionValues(argc, argv);
  return ownCommand(args);
}
