/*
 * Turns the kLoginCounts table into script text: each rule's limit as an expression over the
 * tries, the prefixes of the account counts, and template variables named after each rule.
 */
#include "generate/login_limits.h"

namespace kelo {

std::string loginLimitExpression(LoginCount count, std::string_view tries) {
  const int times = loginCountRule(count).timesTries;
  // A multiple of 1 gives the tries expression alone; Account's multiple of 4 puts "4 * " before
  // it.
  if (times == 1) return std::string(tries);
  return std::to_string(times) + " * " + std::string(tries);
}

std::string loginAccountPrefixes() {
  std::string prefixes;
  for (const auto& rule : kLoginCounts)
    if (rule.ofAccount) prefixes += rule.prefix;
  return prefixes;
}

Printer::VarList loginCountVars(std::string_view tries) {
  Printer::VarList vars;
  for (const auto& rule : kLoginCounts) {
    vars.emplace_back(std::string(rule.name) + "Prefix", rule.prefix);
    vars.emplace_back(std::string(rule.name) + "Limit", loginLimitExpression(rule.count, tries));
  }
  vars.emplace_back("accountPrefixes", loginAccountPrefixes());
  return vars;
}

}  // namespace kelo
