#pragma once

// The names the pages keep in the visitor's session, each declared once
// here. Every one is a prefix: a table's pages end it in the table's
// session suffix («sessionKeySuffix»), the log-in side in the login table's
// (login_keys.h). The templates print a table's keys as «...Session»; the
// log-in keys are LoginKeys' members. scripts/check-writers reads this
// declaration and refuses a session key spelled anywhere else.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelo {

struct SessionNames {
  // A table's search as the results page stored it: its WHERE clause, its
  // ORDER BY as SQL and as terms, ASP's whole query, the search's mark, the
  // count it found and whether a save changed it, and ASP's count of all
  // records.
  static constexpr std::string_view kWhereClause = "whereclause_";
  static constexpr std::string_view kFullOrderBy = "fullOrderBy_";
  static constexpr std::string_view kOrderTerms = "keloOrder_";
  static constexpr std::string_view kQuery = "SSS_query_";
  static constexpr std::string_view kUniqueId = "uniqueID_";
  static constexpr std::string_view kTotalResults = "total_results_";
  static constexpr std::string_view kTotalChanged = "total_changed_";
  static constexpr std::string_view kAllRecords = "allRecords_";
  // A refused search handed back to its form: PHP's both, ASP's apart.
  static constexpr std::string_view kSearchAgain = "keloSearchAgain_";
  static constexpr std::string_view kSearchTyped = "keloSearchTyped_";
  static constexpr std::string_view kSearchRefused = "keloSearchRefused_";
  // ASP's edit form: the record and its place it was asked for.
  static constexpr std::string_view kKey = "key_";
  static constexpr std::string_view kItemNumber = "itemNumber_";

  // The log-in side's (LoginKeys): the visitor's level, ID and user
  // fingerprint, the log-in forms' token, ASP's session cookie, the device
  // cookies, the mark of a visitor turned away, the page a log-in returns
  // to, and the administration pages' return page, search and counts.
  static constexpr std::string_view kPrivilege = "SSS_privilege_";
  static constexpr std::string_view kUser = "SSS_user_";
  static constexpr std::string_view kFingerprint = "SSS_pass_";
  static constexpr std::string_view kLoginToken = "keloLogin_";
  static constexpr std::string_view kSessionCookie = "keloSession_";
  static constexpr std::string_view kDevice = "keloDevice_";
  static constexpr std::string_view kDenied = "SSS_denied_";
  static constexpr std::string_view kReturnPage = "SSS_page_";
  static constexpr std::string_view kAdminPage = "SSS_page_admin_";
  static constexpr std::string_view kAdminWhereClause = "whereclause_admin_";
  static constexpr std::string_view kAdminTotalResults = "total_results_admin_";
  static constexpr std::string_view kAdminQuery = "SSS_query_admin_";
  static constexpr std::string_view kAdminCount = "allRecords_admin_";

  // The key a name keeps under one suffix.
  static std::string key(std::string_view name, std::string_view suffix) {
    return std::string(name) + std::string(suffix);
  }

  // A table's keys for its templates, under its session suffix:
  // «whereClauseSession», «fullOrderBySession», «orderTermsSession»,
  // «querySession», «uniqueIdSession», «totalResultsSession»,
  // «totalChangedSession», «allRecordsSession», «searchAgainSession»,
  // «searchTypedSession», «searchRefusedSession», «keySession»,
  // «itemNumberSession».
  static std::vector<std::pair<std::string, std::string>> templateNames(std::string_view suffix) {
    return {{"whereClauseSession", key(kWhereClause, suffix)},   {"fullOrderBySession", key(kFullOrderBy, suffix)},
            {"orderTermsSession", key(kOrderTerms, suffix)},     {"querySession", key(kQuery, suffix)},
            {"uniqueIdSession", key(kUniqueId, suffix)},         {"totalResultsSession", key(kTotalResults, suffix)},
            {"totalChangedSession", key(kTotalChanged, suffix)}, {"allRecordsSession", key(kAllRecords, suffix)},
            {"searchAgainSession", key(kSearchAgain, suffix)},   {"searchTypedSession", key(kSearchTyped, suffix)},
            {"searchRefusedSession", key(kSearchRefused, suffix)}, {"keySession", key(kKey, suffix)},
            {"itemNumberSession", key(kItemNumber, suffix)}};
  }
};

}  // namespace kelo
