#include "generate/page_variable_names.h"

#include <algorithm>
#include <iterator>

#include "base/text.h"
#include "generate/session_names.h"
#include "generate/vbscript_names.h"

namespace kelo {
namespace {

constexpr std::string_view kPhpReserved[] = {
    "this",           "GLOBALS",          "_GET",           "_POST",           "_COOKIE",
    "_SERVER",        "_SESSION",         "_REQUEST",       "_FILES",          "_ENV",
    "HTTP_GET_VARS",  "HTTP_POST_VARS",   "HTTP_COOKIE_VARS", "HTTP_SERVER_VARS", "HTTP_SESSION_VARS",
    "HTTP_ENV_VARS",  "HTTP_POST_FILES",  "php_errormsg",   "http_response_header", "argc",
    "argv",
};

// The variables the PHP pages keep for themselves at the top of their
// script (the connection, the queries, the paging, the record's key, the
// where clause...): a field's variable of the same name would overwrite
// one of them, or be overwritten. PHP tells letter case apart.
constexpr std::string_view kPhpPageNames[] = {
    "Chapter", "Chapters", "Count", "CountResult", "CountRow", "DBName", "Found", "FoundRow", "Host", "Link",
    "Next", "Password", "PlaceQuery", "PlaceResult", "PlaceRow", "Previous", "Query", "Query2", "Query3",
    "Recordset", "Recordset2", "Recordset3", "Result", "Row", "THISuniqueID", "URL", "User", "backToSearch",
    "column", "columns", "date_input", "day", "decimal", "digits", "fieldname", "fieldnames", "fieldnamestr",
    "found", "fullOrderBy", "get", "i", "insertfield", "insertfields", "insertfieldstr", "itemNumber", "key",
    "label", "length", "limits", "lineIndex", "linkCount", "month", "negative", "newCount", "newID",
    "newfieldname", "newinsertfield", "newitemNumber", "newudfield", "next1", "nexturl", "number", "pages",
    "point", "post", "preOrder", "prefix", "previous1", "previousurl", "query1", "query2", "redirect", "rows",
    "rows_per_page", "screen", "start", "start10", "stop10", "stored", "storedPassword", "suffix",
    "top", "total_changed", "total_records", "total_results", "type", "typed", "udfield", "uniqueID",
    "unsigned", "updatefield", "updatefields", "userId", "value", "whereclause", "year",
};
// The pages' own families of names: the helpers and values of the shared
// pieces, the log-in guard's and the ones a run's token ends.
constexpr std::string_view kPhpPagePrefixes[] = {"kelo", "SSS_", SessionNames::kWhereClause, SessionNames::kFullOrderBy,
                                                 SessionNames::kUniqueId, SessionNames::kTotalResults};

// The same for the ASP pages, whose VBScript does not tell letter case
// apart: the connection and recordsets, the queries, the record's key and
// the paging. The ADO constants the pages declare cannot be declared again.
constexpr std::string_view kAspPageNames[] = {
    "Chapter", "Chapters", "Nextbutton", "NoResults", "Pages", "Previousbutton", "URL", "added", "affected",
    "allRecords", "backToSearch", "begin_search", "connect", "edit", "fieldname", "found", "fullOrderBy", "i",
    "insertfield", "intPages", "itemNumber", "key", "lineIndex", "longPages", "newID", "newTotal", "next1",
    "nexturl", "pageNumber", "preOrder", "prefix", "previous1", "previousurl", "query", "query1", "query2",
    "query3", "recordset", "recordset1", "recordset2", "recordset3", "root", "rootFiles", "rootPattern",
    "rooturl", "start10", "stop10", "suffix", "total_changed", "uniqueID", "updDesc", "updErr", "updatefield",
    "whereclause", "zTmp1", "zTmp2", "zTmpDate1", "adOpenDynamic", "adLockOptimistic",
};
constexpr std::string_view kAspPagePrefixes[] = {"kelo", "SSS_"};

bool isAspPageName(std::string_view name) {
  for (std::string_view own : kAspPageNames)
    if (equalIgnoringCase(name, own)) return true;
  return std::any_of(std::begin(kAspPagePrefixes), std::end(kAspPagePrefixes),
                     [&](std::string_view prefix) { return startsWithIgnoringCase(name, prefix); });
}

bool isPhpPageName(std::string_view name) {
  if (std::find(std::begin(kPhpPageNames), std::end(kPhpPageNames), name) != std::end(kPhpPageNames)) return true;
  return std::any_of(std::begin(kPhpPagePrefixes), std::end(kPhpPagePrefixes),
                     [&](std::string_view prefix) { return startsWithIgnoringCase(name, prefix); });
}

}  // namespace

bool isPlainPhpName(std::string_view name) {
  if (name.empty() || !(asciiLetter(name[0]) || name[0] == '_')) return false;
  return std::all_of(name.begin(), name.end(), [](char c) { return asciiLetter(c) || asciiDigit(c) || c == '_'; });
}

bool keepsItsName(std::string_view name, ScriptLanguage language) {
  if (language == ScriptLanguage::Php) return isPlainPhpName(name) && !isPhpReservedName(name) && !isPhpPageName(name);
  // 200 of VBScript's 255 characters: room for the "_range2" and such a
  // page puts after a field's variable.
  return isPlainVbScriptName(name, 200) && !isVbScriptReservedName(name) && !isAspPageName(name);
}

std::string kfEncodedName(std::string_view name) {
  constexpr char kHex[] = "0123456789abcdef";
  std::string out = "kf_";
  for (char c : name) {
    const auto u = static_cast<unsigned char>(c);
    if (asciiLetter(c) || asciiDigit(c)) {
      out += c;
    } else if (c == '_') {
      out += "__";
    } else {
      out += '_';
      out += kHex[u >> 4];
      out += kHex[u & 0xf];
    }
  }
  return out;
}

std::string kfVariableName(std::string_view name, ScriptLanguage language) {
  std::string encoded = kfEncodedName(name);
  if (keepsItsName(encoded, language)) return encoded;
  constexpr std::size_t kRoom = 190;
  std::size_t end = 3;  // after "kf_"
  while (end < encoded.size()) {
    const std::size_t code = encoded[end] != '_' ? 1 : encoded[end + 1] == '_' ? 2 : 3;
    if (end + code > kRoom) break;
    end += code;
  }
  encoded.resize(end);
  return encoded;
}

bool spelledLikeDerivedName(std::string_view name) {
  constexpr std::string_view kUpper = "_range2";
  return startsWithIgnoringCase(name, kPictureVariablePrefix) ||
         (name.size() >= kUpper.size() && equalIgnoringCase(name.substr(name.size() - kUpper.size()), kUpper));
}

std::string scriptVariableName(std::string_view name, ScriptLanguage language) {
  if (keepsItsName(name, language) && !startsWithIgnoringCase(name, "kf_") && !spelledLikeDerivedName(name))
    return std::string(name);
  return kfVariableName(name, language);
}

bool isPhpReservedName(std::string_view name) {
  return std::find(std::begin(kPhpReserved), std::end(kPhpReserved), name) != std::end(kPhpReserved);
}

std::string phpRequestKey(std::string_view field) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  std::string key(field);
  bool bracketOpen = false;
  for (std::size_t i = 0; i < key.size(); ++i) {
    if (key[i] == ' ' || key[i] == '.') key[i] = '_';
    if (key[i] == '[' && !bracketOpen) {
      // "a[b]" stays an array key; a "[" without its "]" becomes "_".
      if (key.find(']', i) == std::string::npos) {
        key[i] = '_';
      } else {
        bracketOpen = true;
      }
    }
  }
  return key;
}

}  // namespace kelo
