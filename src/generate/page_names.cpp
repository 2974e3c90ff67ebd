#include "generate/page_names.h"

#include <algorithm>
#include <stdexcept>

#include "base/page_file_name.h"
#include "base/text.h"
#include "generate/form_names.h"
#include "generate/vbscript_names.h"

namespace kelo {
namespace {

constexpr std::string_view kTotalTail = "Total";
constexpr std::string_view kQueryTail = "Query";
constexpr std::string_view kRecordsetTail = "Recordset";
// A copy of a variable as the visitor typed it.
constexpr std::string_view kTypedCopyTail = "old";

// The names fieldNames derives from a variable made by variableWithDerived.
std::string upperOf(const std::string& variable) { return variable + std::string(kRangeUpperSuffix); }
std::string typedCopyOf(const std::string& variable) { return variable + std::string(kTypedCopyTail); }
const std::string_view kDerivedTails[] = {kRangeUpperSuffix, kTypedCopyTail, "_range2old"};

}  // namespace

std::vector<std::string_view> PageParameters::of(ParameterPage page) {
  using P = PageParameters;
  switch (page) {
    case ParameterPage::SearchForm:
      return {P::kBeginSearch};
    case ParameterPage::SearchResults:
      return {P::kScreen, P::kPageNumber, P::kOrder, P::kDescending, P::kFrame, P::kRelated, P::kRelatedValue,
              P::kBeginSearch};
    case ParameterPage::Detail:
      return {P::kKey, P::kItemNumber, P::kEdit, P::kFrame, P::kSavedNothing};
    case ParameterPage::RecordForms:
      return {P::kKey, P::kItemNumber, P::kButton, P::kSubmit, P::kToken, P::kRetry, P::kShown, P::kSavedNothing};
    case ParameterPage::RecordChanges:
      return {P::kKey, P::kItemNumber, P::kFrame, P::kToken, P::kShown};
  }
  return {};
}

std::vector<std::string_view> PageParameters::all() {
  std::vector<std::string_view> names;
  for (ParameterPage page : {ParameterPage::SearchForm, ParameterPage::SearchResults, ParameterPage::Detail,
                             ParameterPage::RecordForms, ParameterPage::RecordChanges}) {
    for (std::string_view name : of(page))
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

std::vector<std::pair<std::string, std::string>> PageParameters::templateNames() {
  using P = PageParameters;
  return {{"screenParam", std::string(P::kScreen)},     {"pageNumberParam", std::string(P::kPageNumber)},
          {"keyParam", std::string(P::kKey)},           {"itemNumberParam", std::string(P::kItemNumber)},
          {"editParam", std::string(P::kEdit)},         {"orderParam", std::string(P::kOrder)},
          {"descParam", std::string(P::kDescending)},   {"frameParam", std::string(P::kFrame)},
          {"relatedParam", std::string(P::kRelated)},   {"relatedValueParam", std::string(P::kRelatedValue)},
          {"beginSearchParam", std::string(P::kBeginSearch)},
          {"buttonName", std::string(P::kButton)},
          {"editFormName", std::string(P::kEditForm)},  {"addFormName", std::string(P::kAddForm)},
          {"tokenParam", std::string(P::kToken)},       {"retryParam", std::string(P::kRetry)},
          {"shownParam", std::string(P::kShown)},       {"savedNothingParam", std::string(P::kSavedNothing)},
          {"loginTokenParam", std::string(P::kLoginToken)}};
}

std::vector<std::pair<std::string, std::string>> PageParameters::formTemplateNames() {
  using P = PageParameters;
  return {{"usernameField", std::string(P::kUsernameField)}, {"passwordField", std::string(P::kPasswordField)},
          {"privilegeField", std::string(P::kPrivilegeField)}, {"idField", std::string(P::kIdField)},
          {"loginName", std::string(P::kLogin)},               {"updateName", std::string(P::kUpdate)},
          {"backFormName", std::string(P::kBackForm)},
          {"logoutFormName", std::string(P::kLogoutForm)},     {"searchFormName", std::string(P::kSearchForm)},
          {"adminEditFormName", std::string(P::kAdminEditForm)}, {"waitParam", std::string(P::kWait)},
          {"rootParam", std::string(P::kRoot)}};
}

std::vector<PageParameters::Declared> PageParameters::declared() {
  using P = PageParameters;
  return {{P::kScreen},        {P::kPageNumber},    {P::kKey},          {P::kItemNumber},   {P::kEdit},
          {P::kOrder},         {P::kDescending},    {P::kFrame},        {P::kRelated},      {P::kRelatedValue},
          {P::kBeginSearch},   {P::kButton},        {P::kSubmit},       {P::kEditForm},     {P::kAddForm},
          {P::kToken},         {P::kRetry},         {P::kShown},        {P::kShownValuePrefix, true},
          {P::kShownDigestPrefix, true},            {P::kSavedNothing}, {P::kRowKeyPrefix, true},
          {P::kLoginToken},    {P::kUsernameField}, {P::kPasswordField}, {P::kPrivilegeField},
          {P::kIdField},       {P::kLogin},         {P::kUpdate},       {P::kBackForm},     {P::kDeleteForm},
          {P::kLogoutForm},    {P::kSearchForm},    {P::kAdminEditForm}, {P::kWait},        {P::kRoot}};
}

std::vector<std::pair<std::string, std::string>> PageParameters::allTemplateNames() {
  auto names = templateNames();
  for (auto& name : formTemplateNames()) names.push_back(std::move(name));
  return names;
}

PageNames::PageNames(ScriptLanguage language, std::initializer_list<std::string_view> pageNames)
    : language_(language) {
  for (std::string_view name : pageNames) taken_.insert(key(name));
}

PageNames::PageNames(ScriptLanguage language, const std::vector<std::string>& pageNames) : language_(language) {
  for (const std::string& name : pageNames) taken_.insert(key(name));
}

std::string PageNames::key(std::string_view name) const {
  // VBScript does not tell letter case apart; PHP variables do.
  return language_ == ScriptLanguage::VbScript ? lowerAscii(name) : std::string(name);
}

void PageNames::reservePrefix(std::string_view prefix) { reservedPrefixes_.emplace_back(prefix); }

bool PageNames::free(const std::string& name) const {
  for (const auto& prefix : reservedPrefixes_)
    if (startsWithIgnoringCase(name, prefix)) return false;
  return taken_.count(key(name)) == 0;
}


std::string PageNames::claim(const std::string& name) {
  std::string claimed = name;
  // "_" and a digit at the end is no byte's code in kfEncodedName (each
  // code is two hex digits, "_" is "__"), so a numbered name is none that
  // the encoding gives another column.
  for (int n = 2; !free(claimed); ++n) claimed = name + "_" + std::to_string(n);
  taken_.insert(key(claimed));
  return claimed;
}

void PageNames::columns(const std::vector<DbName>& names) {
  for (const auto& name : names) variable(name);
}

const std::string& PageNames::variable(const DbName& dbName) {
  const std::string column(dbName.spelling({}));
  const auto found = variables_.find(column);
  if (found != variables_.end()) return found->second;
  // The rule every page shares (scriptVariableName); a name the page keeps
  // for itself is encoded as well.
  const std::string wanted = free(column) ? scriptVariableName(column, language_) : kfVariableName(column, language_);
  return variables_.emplace(column, claim(wanted)).first->second;
}

const std::string& PageNames::variable(const DbName& dbName) const {
  const std::string column(dbName.spelling({}));
  const auto found = variables_.find(column);
  if (found == variables_.end()) throw std::logic_error("the page named no variable for " + column);
  return found->second;
}

bool PageNames::freeWith(const std::string& name) const {
  if (!free(name)) return false;
  for (std::string_view tail : kDerivedTails) {
    const std::string made = name + std::string(tail);
    if (!free(made) || !keepsItsName(made, language_)) return false;
  }
  return true;
}

const std::string& PageNames::variableWithDerived(const DbName& dbName) {
  const std::string column(dbName.spelling({}));
  const auto found = variables_.find(column);
  if (found != variables_.end()) return found->second;
  std::string name = scriptVariableName(column, language_);
  if (!freeWith(name)) {
    const std::string encoded = kfVariableName(column, language_);
    name = encoded;
    // "_" and a digit at the end is no byte's code: see claim.
    for (int n = 2; !freeWith(name); ++n) name = encoded + "_" + std::to_string(n);
  }
  for (std::string_view tail : kDerivedTails) taken_.insert(key(name + std::string(tail)));
  taken_.insert(key(name));
  withDerived_.insert(column);
  return variables_.emplace(column, std::move(name)).first->second;
}

std::string PageNames::expression(const DbName& dbName) const {
  const std::string column(dbName.spelling({}));
  const std::string& name = variable(column);
  return language_ == ScriptLanguage::Php ? "$" + name : name;
}

std::string PageNames::rangeUpperVariable(const DbName& dbName) {
  const std::string column(dbName.spelling({}));
  const auto found = uppers_.find(column);
  if (found != uppers_.end()) return found->second;
  // A kept name never ends so, and in an encoded one "_r" is no byte's
  // code: no column's variable is this name.
  std::string name = claim(variable(column) + std::string(kRangeUpperSuffix));
  return uppers_.emplace(column, std::move(name)).first->second;
}

std::string PageNames::pictureVariable(const DbName& dbName) {
  const std::string column(dbName.spelling({}));
  const auto found = pictures_.find(column);
  if (found != pictures_.end()) return found->second;
  // No kept name starts so, nor does an encoded one ("kf_").
  std::string name = claim(std::string(kPictureVariablePrefix) + variable(column));
  return pictures_.emplace(column, std::move(name)).first->second;
}

const TotalNames& PageNames::totals(const DbName& dbName) {
  const std::string column(dbName.spelling({}));
  const auto found = totals_.find(column);
  if (found != totals_.end()) return found->second;
  // A column named like a total's name ("priceTotal" beside a totalled
  // "price") keeps its variable: the total's names give way.
  const auto fits = [&](const std::string& stem, bool kept) {
    for (std::string_view tail : {kTotalTail, kQueryTail, kRecordsetTail}) {
      const std::string name = stem + std::string(tail);
      if (!free(name) || (kept && !keepsItsName(name, language_))) return false;
    }
    return true;
  };
  std::string stem = column;
  if (!fits(stem, true)) {
    const std::string encoded = kfEncodedName(column);
    stem = encoded;
    for (int n = 2; !fits(stem, false); ++n) stem = encoded + "_" + std::to_string(n);
  }
  TotalNames names{stem, stem + std::string(kTotalTail), stem + std::string(kQueryTail),
                   stem + std::string(kRecordsetTail)};
  for (const std::string* name : {&names.total, &names.query, &names.recordset}) taken_.insert(key(*name));
  return totals_.emplace(column, std::move(names)).first->second;
}

std::string PageNames::extra(const std::string& wanted) {
  return claim(keepsItsName(wanted, language_) && free(wanted) ? wanted : kfVariableName(wanted, language_));
}

const FieldNames& PageNames::fieldNames(const DbName& dbName) {
  const std::string column(dbName.spelling({}));
  const auto found = fieldNames_.find(column);
  if (found != fieldNames_.end()) return found->second;
  const std::string name = variable(column);
  FieldNames names;
  if (withDerived_.count(column) != 0) {
    names.upper = upperOf(name);
    names.typedCopy = typedCopyOf(name);
    names.upperTypedCopy = typedCopyOf(names.upper);
  } else {
    names.upper = rangeUpperVariable(column);
    names.typedCopy = extra(typedCopyOf(name));
    names.upperTypedCopy = extra(typedCopyOf(names.upper));
  }
  if (language_ == ScriptLanguage::Php) {
    for (std::string* made : {&names.upper, &names.typedCopy, &names.upperTypedCopy}) *made = "$" + *made;
  }
  names.variable = expression(column);
  names.variableName = name;
  names.posted = posted(column);
  names.postedUpper = postedUpper(column);
  return fieldNames_.emplace(column, std::move(names)).first->second;
}

std::string PageNames::extra(std::string_view prefix, const DbName& name, std::string_view suffix) {
  return extra(std::string(prefix).append(name.spelling({})).append(suffix));
}

std::string PageNames::posted(const DbName& column) { return postedFieldName(column.spelling({})); }

std::string PageNames::postedUpper(const DbName& column) { return postedUpperFieldName(column.spelling({})); }

bool PageNames::plainVbScriptVariable(const DbName& name, std::span<const std::string_view> ownNames) {
  const std::string_view spelled = name.spelling({});
  if (!isPlainVbScriptName(spelled) || isVbScriptReservedName(spelled)) return false;
  return std::find(ownNames.begin(), ownNames.end(), lowerAscii(spelled)) == ownNames.end();
}

DbName PageNames::lowerCased(const DbName& name) { return DbName{lowerAscii(name.spelling({}))}; }

OutsideText PageNames::pageSlug(const DbName& table) { return OutsideText{pageNameSlug(table.spelling({}))}; }

}  // namespace kelo
