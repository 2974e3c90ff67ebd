// The script variables a generated page keeps a field's value in. A field
// whose name is already a safe variable name keeps it; one that clashes with
// a variable of the page itself, a keyword or a name the language reserves,
// or that is not a plain name at all ("first name", "order-no"), gets "f_"
// and its name made plain, numbered when that is taken too. The names of
// the page's form inputs and of the database columns never change: only the
// variable does.
#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kelo {

enum class ScriptLanguage { Php, VbScript };

// A name PHP takes after "$": an ASCII letter or "_", then ASCII letters,
// digits and "_".
bool isPlainPhpName(std::string_view name);

// "$this" and the arrays PHP itself fills ($_GET, $GLOBALS, ...).
bool isPhpReservedName(std::string_view name);

// Whether the language takes the name as a variable as it is: a plain name
// (isPlainPhpName, isPlainVbScriptName) that it does not reserve and that
// the generated pages do not keep for their own values. The one test behind
// scriptVariableName and PageVariableNames.
bool keepsItsName(std::string_view name, ScriptLanguage language);

// "kf_" and the name with its ASCII letters and digits kept, "_" written
// "__" and every other byte "_" and two hex digits: a plain name that no two
// names share, for a variable or a posted field.
std::string kfEncodedName(std::string_view name);

// What a page puts after a ranged field's variable or posted name for the
// range's upper box, and before the picture field's variable for the
// picture's address on the detail page.
inline constexpr std::string_view kRangeUpperSuffix = "_range2";
inline constexpr std::string_view kPictureVariablePrefix = "img_";

// A name spelled like one a page derives from a field's (ends with
// "_range2", starts with "img_", letter case aside): such a column never
// keeps its name, so it cannot take the derived name of another.
bool spelledLikeDerivedName(std::string_view name);

// The script variable that holds the value of a table's column (or of
// any name the database gives): the name itself when it keepsItsName; any
// other name, whatever it holds (quotes, "$", brackets, "]", PHP or VBScript
// code), any name starting with "kf_" and any spelledLikeDerivedName
// becomes its kfEncodedName. Without the "$" of PHP.
//
// The names derived from it follow: a range's upper bound is the variable
// and "_range2", the picture's address "img_" and the variable. A kept
// name never looks derived and an encoded one is never followed by
// "_range2" in another's encoding ("_r" is no byte's code), so no derived
// name is a column's variable or another derived one.
std::string scriptVariableName(std::string_view name, ScriptLanguage language);
std::string rangeUpperVariableName(std::string_view name, ScriptLanguage language);
std::string pictureVariableName(std::string_view name, ScriptLanguage language);
// The same variable as a script expression: with the "$" of PHP. Writers
// reach it through Dialect::variable, or here where a text is PHP's alone.
std::string scriptVariable(std::string_view name, ScriptLanguage language);

// The key under which PHP hands over a posted field: it drops leading
// blanks and turns blanks, dots and an unmatched "[" into "_".
std::string phpRequestKey(std::string_view field);

class PageVariableNames {
 public:
  // pageNames: the variables the page itself uses.
  PageVariableNames(ScriptLanguage language, std::initializer_list<std::string_view> pageNames);
  PageVariableNames(ScriptLanguage language, const std::vector<std::string>& pageNames);

  // The variable of a field; the same name for every call with that field.
  const std::string& field(const std::string& name);
  // One more variable of the page (a look-up's display text): the wanted
  // name when it is free and safe, else a prefixed one.
  std::string extra(const std::string& wanted);
  // No field's variable starts with prefix (letter case aside): the names
  // the page's shared pieces and included files keep for themselves.
  void reservePrefix(std::string_view prefix);

 private:
  bool usable(const std::string& name) const;
  std::string key(std::string_view name) const;
  std::string claim(const std::string& wanted);

  ScriptLanguage language_;
  std::set<std::string> taken_;
  std::vector<std::string> reservedPrefixes_;
  std::map<std::string, std::string> fields_;
};

}  // namespace kelo
