/*
 * Collects a page's own script names in chained calls and hands the same lists to three users: the
 * field-variable naming, the VBScript declarations and the ASP Dim lines. The php and aspShared
 * calls append to flat lists, while each aspDim call keeps its names as one group. names flattens
 * these for VBScript: Dim groups in call order, then the shared names.
 */
#include "writers/common/page_script_names.h"

namespace kelo {

PageScriptNames& PageScriptNames::php(std::initializer_list<std::string_view> names) {
  // The initializer-list overload forwards as a span, so both spellings append the same way and in
  // the given order.
  return php(std::span<const std::string_view>(names.begin(), names.size()));
}

PageScriptNames& PageScriptNames::php(std::span<const std::string_view> names) {
  for (std::string_view name : names) php_.emplace_back(name);
  return *this;
}

PageScriptNames& PageScriptNames::aspDim(std::initializer_list<std::string_view> names) {
  // Each call adds one group, which writeAspDims prints as one Dim line, so the order of calls is
  // the order of the lines.
  aspDims_.emplace_back(names.begin(), names.end());
  return *this;
}

PageScriptNames& PageScriptNames::aspShared(std::initializer_list<std::string_view> names) {
  return aspShared(std::span<const std::string_view>(names.begin(), names.size()));
}

PageScriptNames& PageScriptNames::aspShared(std::span<const std::string_view> names) {
  for (std::string_view name : names) aspShared_.emplace_back(name);
  return *this;
}

// PHP gets php_ alone; any other language gets every Dim name, then the shared ones, with
// duplicates kept.
std::vector<std::string> PageScriptNames::names(ScriptLanguage language) const {
  if (language == ScriptLanguage::Php) return php_;
  std::vector<std::string> all;
  for (const auto& line : aspDims_) all.insert(all.end(), line.begin(), line.end());
  all.insert(all.end(), aspShared_.begin(), aspShared_.end());
  return all;
}

PageNames PageScriptNames::variables(ScriptLanguage language) const {
  PageNames variables(language, names(language));
  // The prefix is reserved on top of the listed names, so no field variable starts with "kelo".
  variables.reservePrefix(kOwnPrefix);
  return variables;
}

PageNames PageScriptNames::variables(const Dialect& dialect) const {
  // A dialect that is not PHP is taken as VBScript.
  return variables(dialect.php() ? ScriptLanguage::Php : ScriptLanguage::VbScript);
}

VbDeclarations PageScriptNames::declarations(Printer& out) const {
  // Declarations always use the VBScript names, whatever the run's language, so a field's
  // declaration skips every Dim'd and shared name.
  return VbDeclarations(out, names(ScriptLanguage::VbScript));
}

void PageScriptNames::writeAspDims(Printer& out) const {
  for (const auto& line : aspDims_) {
    std::string joined;
    // The names are joined with ", ", so the group {"a", "b", "c"} prints "Dim a, b, c".
    for (const auto& name : line) joined += (joined.empty() ? "" : ", ") + name;
    out.print({{"names", joined}}, "Dim «names»");
  }
}

}  // namespace kelo
