// kelogen-publish: the upload of a generated site, without the wizard's Qt.
// Run by its own name it is a program of its own (its help, its messages,
// publishing only); kelogen runs it for `kelogen --publish` under kelogen's
// name and arguments (app/full_program.h), and it then speaks as kelogen.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/batch_publish.h"
#include "app/usage.h"
#include "services/version.h"

namespace {

// What --help and --version print: a failed write (a full disk, a closed
// pipe) is a failure.
int printed(std::ostream& out) {
  out.flush();
  if (out) return 0;
  std::cerr << "kelogen-publish: could not write to standard output\n";
  return 1;
}

int ownCommand(std::vector<std::string>& args) {
  for (const std::string& arg : args) {
    if (arg == "--") break;
    if (arg == "--help" || arg == "-h") {
      kelo::printPublishUsage(std::cout);
      return printed(std::cout);
    }
    if (arg == "--version") {
      if (args.size() > 2) {
        std::cerr << "kelogen-publish: --version takes no other word\n" << kelo::publishUsageLine() << '\n';
        return 2;
      }
      std::cout << "kelogen-publish " << kelo::versionString() << '\n';
      return printed(std::cout);
    }
  }
  std::vector<char*> pointers;
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  // Every word that is no option is a project.
  return kelo::runBatchPublish(static_cast<int>(args.size()), pointers.data(), "");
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
