#include "app/command_options.h"

#include <algorithm>

#include "app/usage.h"

namespace kelo {

std::optional<std::string> OptionsRead::value(std::string_view option) const {
  const auto it = given.find(option);
  if (it == given.end()) return std::nullopt;
  return it->second;
}

OptionsRead readOptions(int argc, char** argv, std::string_view command, std::span<const OptionRule> rules) {
  OptionsRead read;
  bool named = command.empty();
  bool optionsEnded = false;
  auto refused = [&read](std::string why) {
    read.refusal = std::move(why);
    read.files.clear();
    read.given.clear();
    return read;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (optionsEnded || !looksLikeOption(arg)) {
      // A project before the command is no project of it.
      if (!named) return refused(arg + " comes before " + std::string(command) + ", whose projects follow it");
      read.files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      optionsEnded = true;
      continue;
    }
    if (!command.empty() && arg == command) {
      if (named) return refused(arg + " is given twice");
      named = true;
      continue;
    }
    const auto rule = std::find_if(rules.begin(), rules.end(), [&](const OptionRule& r) { return r.name == arg; });
    if (rule == rules.end()) return refused("unknown option " + arg);
    if (read.has(arg)) return refused(arg + " is given twice");
    std::string value;
    if (rule->takesValue) {
      if (i + 1 >= argc) return refused(arg + " takes a value");
      value = argv[++i];
      // "--out=" gives an empty value, which names nothing.
      if (value.empty()) return refused(arg + " was given an empty value");
    }
    read.given.emplace(arg, std::move(value));
  }
  if (!named || read.files.empty()) return refused("");
  read.ok = true;
  return read;
}

}  // namespace kelo
