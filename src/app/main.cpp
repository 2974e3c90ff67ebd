#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch_generate.h"
#include "app/example_command.h"
#include "app/usage.h"
#include "services/version.h"
#ifdef KELO_FULL_PROGRAM
#include "app/batch_publish.h"
#include "ui/wizard_app.h"
#else
#include "app/batch_publish.h"
#include "app/full_program.h"
#endif

namespace {

// An option among the words before "--", after which every word is a file.
bool hasOption(int argc, char** argv, std::string_view option) {
  for (int i = 1; i < argc && argv[i] != std::string_view("--"); ++i)
    if (argv[i] == option) return true;
  return false;
}

int publish(int argc, char** argv) { return kelo::runBatchPublish(argc, argv); }

// kelogen hands the wizard to kelogen-full (full_program.h).
int wizard([[maybe_unused]] int argc, char** argv) {
#ifdef KELO_FULL_PROGRAM
  return kelo::runWizard(argc, argv);
#else
  return kelo::runFullProgram(argv);
#endif
}

// What --help and --version print: a failed write (a full disk, a closed
// pipe) is a failure.
int printed(std::ostream& out) {
  out.flush();
  if (out) return 0;
  std::cerr << "kelogen: could not write to standard output\n";
  return 1;
}

// The words that choose what a run does: one a run. A second one names the
// word that cannot follow the first; "" when there is none.
std::string secondCommand(int argc, char** argv) {
  constexpr std::string_view kCommands[] = {"--generate", "--publish", "--write-example"};
  std::string_view first;
  for (int i = 1; i < argc && argv[i] != std::string_view("--"); ++i) {
    const std::string_view arg = argv[i];
    if (std::find(std::begin(kCommands), std::end(kCommands), arg) == std::end(kCommands)) continue;
    if (first.empty()) {
      first = arg;
    } else if (arg != first) {
      return std::string(arg) + " cannot follow " + std::string(first) + ": one command a run";
    }
  }
  return {};
}

int refused(const std::string& why) {
  std::cerr << "kelogen: " << why << '\n';
  kelo::printShortUsage(std::cerr);
  return 2;
}

int run(int argc, char** argv) {
  if (hasOption(argc, argv, "--help") || hasOption(argc, argv, "-h")) {
    kelo::printUsage(std::cout);
    return printed(std::cout);
  }
  if (hasOption(argc, argv, "--version")) {
    if (argc > 2) return refused("--version takes no other word");
    std::cout << "kelogen " << kelo::versionString() << '\n';
    return printed(std::cout);
  }
  if (const std::string second = secondCommand(argc, argv); !second.empty()) return refused(second);
  if (kelo::isExampleCommand(argc, argv)) return kelo::runExampleCommand(argc, argv);
  if (hasOption(argc, argv, "--generate")) return kelo::runBatchGenerate(argc, argv);
  if (hasOption(argc, argv, "--publish")) return publish(argc, argv);
  // The wizard takes project files only; anything else is a mistyped option.
  for (int i = 1; i < argc && argv[i] != std::string_view("--"); ++i) {
    if (kelo::looksLikeOption(argv[i])) return refused("unknown option " + std::string(argv[i]));
  }
  return wizard(argc, argv);
}

}  // namespace

int main(int argc, char** argv) {
  // "--out=DIR" as "--out DIR", for every command and for the programs
  // kelogen hands over to.
  std::vector<std::string> args = kelo::splitOptionValues(argc, argv);
  std::vector<char*> pointers;
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  return run(static_cast<int>(args.size()), pointers.data());
}
