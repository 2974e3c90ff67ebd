#pragma once

// How the batch commands read their words: the command's own option, which
// the project files follow, and the options it takes, each at most once.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kelo {

// An option a command takes, and whether a value follows it.
struct OptionRule {
  std::string_view name;
  bool takesValue = true;
};

// What a command line gave: the files (project files or folders) in the
// order given and each option with its value ("" for one that takes none).
// When refused, `refusal` names the word ("unknown option --outt",
// "--language is given twice", "--out takes a value", "--out was given an
// empty value", "p.sss comes before --generate, whose projects follow it"),
// or is "" when no file is given.
struct OptionsRead {
  bool ok = false;
  std::string refusal;
  std::vector<std::string> files;
  std::map<std::string, std::string, std::less<>> given;

  std::optional<std::string> value(std::string_view option) const;
  bool has(std::string_view option) const { return given.find(option) != given.end(); }
};

// Reads argv[1..]: `command` ("--generate") is followed by the files, and
// any option may stand anywhere, also right after it; "" for a program whose
// every word that is no option is a file. After "--" every word is a file.
OptionsRead readOptions(int argc, char** argv, std::string_view command, std::span<const OptionRule> rules);

}  // namespace kelo
