#pragma once

// The names the pages keep in the visitor's session, and the cookies they
// set and read, each declared once here. A key is a prefix ended by a
// suffix: a table's pages end it in the table's session suffix
// («sessionKeySuffix»), the log-in side in the login table's
// (login_keys.h); one is a whole key, and one a tail after a column's name.
// The templates print a table's keys as «...Session»; the log-in keys are
// LoginKeys' members. The names check (tests/names) reads every key and
// cookie the generated pages use and finds each here.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "generate/declared_name.h"

namespace kelo {

struct SessionNames {
  // A table's search as the results page stored it: its WHERE clause, its
  // ORDER BY as SQL and as terms, ASP's whole query, the search's mark, the
  // count it found and whether a save changed it, and ASP's count of all
  // records.
  static constexpr std::string_view kWhereClause = KELO_DECLARED("whereclause_");
  static constexpr std::string_view kFullOrderBy = KELO_DECLARED("fullOrderBy_");
  static constexpr std::string_view kOrderTerms = KELO_DECLARED("keloOrder_");
  static constexpr std::string_view kQuery = KELO_DECLARED("SSS_query_");
  static constexpr std::string_view kUniqueId = KELO_DECLARED("uniqueID_");
  static constexpr std::string_view kTotalResults = KELO_DECLARED("total_results_");
  static constexpr std::string_view kTotalChanged = KELO_DECLARED("total_changed_");
  static constexpr std::string_view kAllRecords = KELO_DECLARED("allRecords_");
  // A refused search handed back to its form: PHP's both, ASP's apart.
  static constexpr std::string_view kSearchAgain = KELO_DECLARED("keloSearchAgain_");
  static constexpr std::string_view kSearchTyped = KELO_DECLARED("keloSearchTyped_");
  static constexpr std::string_view kSearchRefused = KELO_DECLARED("keloSearchRefused_");
  // ASP's edit form: the record and its place it was asked for.
  static constexpr std::string_view kKey = KELO_DECLARED("key_");
  static constexpr std::string_view kItemNumber = KELO_DECLARED("itemNumber_");
  // The token the forms that change a table's data carry (change_token.h).
  static constexpr std::string_view kChangeToken = KELO_DECLARED("keloToken_");
  // ASP's results page: a totalled column's query, under its total's stem
  // (TotalNames), this tail and the table's suffix.
  static constexpr std::string_view kTotalQueryTail = KELO_DECLARED("Query_");
  // ASP's menu page keeps its own address under this whole key, with no
  // suffix; no page of the site reads it (the log-in pages return to
  // kReturnPage's).
  static constexpr std::string_view kMenuPage = KELO_DECLARED("SSS_page");

  // The log-in side's (LoginKeys): the visitor's level, ID and user
  // fingerprint, the log-in forms' token, ASP's session cookie, the device
  // cookies, the mark of a visitor turned away, the page a log-in returns
  // to and (ASP) the company name of its project, and the administration
  // pages' return page, search and counts.
  static constexpr std::string_view kPrivilege = KELO_DECLARED("SSS_privilege_");
  static constexpr std::string_view kUser = KELO_DECLARED("SSS_user_");
  static constexpr std::string_view kFingerprint = KELO_DECLARED("SSS_pass_");
  static constexpr std::string_view kLoginToken = KELO_DECLARED("keloLogin_");
  static constexpr std::string_view kSessionCookie = KELO_DECLARED("keloSession_");
  static constexpr std::string_view kDevice = KELO_DECLARED("keloDevice_");
  static constexpr std::string_view kDenied = KELO_DECLARED("SSS_denied_");
  static constexpr std::string_view kReturnPage = KELO_DECLARED("SSS_page_");
  static constexpr std::string_view kReturnCompany = KELO_DECLARED("SSS_company_");
  static constexpr std::string_view kAdminPage = KELO_DECLARED("SSS_page_admin_");
  static constexpr std::string_view kAdminWhereClause = KELO_DECLARED("whereclause_admin_");
  static constexpr std::string_view kAdminTotalResults = KELO_DECLARED("total_results_admin_");
  static constexpr std::string_view kAdminQuery = KELO_DECLARED("SSS_query_admin_");
  static constexpr std::string_view kAdminCount = KELO_DECLARED("allRecords_admin_");
  // ASP's edit form where the database gives no digest
  // (kelo_record_fingerprint.asp): the long values it showed, each under
  // this prefix, the form's id and its place; the visitor's count of such
  // forms, and the ids of the latest kept.
  static constexpr std::string_view kKeptValue = KELO_DECLARED("keloKept_");
  static constexpr std::string_view kKeptCount = KELO_DECLARED("keloKeptCount");
  static constexpr std::string_view kKeptForms = KELO_DECLARED("keloKeptForms");

  // Every key above, once each: a prefix (ending in "_"), the whole key,
  // or the tail.
  struct Declared {
    std::string_view name;
    bool tail = false;
  };
  static std::vector<Declared> all() {
    return {{kWhereClause},   {kFullOrderBy},     {kOrderTerms},         {kQuery},        {kUniqueId},
            {kTotalResults},  {kTotalChanged},    {kAllRecords},         {kSearchAgain},  {kSearchTyped},
            {kSearchRefused}, {kKey},             {kItemNumber},         {kChangeToken},  {kTotalQueryTail, true},
            {kMenuPage},      {kPrivilege},       {kUser},               {kFingerprint},  {kLoginToken},
            {kSessionCookie}, {kDevice},          {kDenied},             {kReturnPage},   {kReturnCompany}, {kAdminPage},
            {kAdminWhereClause}, {kAdminTotalResults}, {kAdminQuery},    {kAdminCount},
            {kKeptValue},     {kKeptCount},       {kKeptForms}};
  }

  // The key a name keeps under one suffix.
  static std::string key(std::string_view name, std::string_view suffix) {
    return std::string(name) + std::string(suffix);
  }
  // The key of a totalled column's query: its total's stem, the tail, the
  // suffix.
  static std::string totalQueryKey(std::string_view stem, std::string_view suffix) {
    return std::string(stem) + std::string(kTotalQueryTail) + std::string(suffix);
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

// The cookies the pages set and read, each a prefix: PHP's session cookie
// (login_keys.h's sessionName: the login keys' suffix, or digits of the
// application's run token), and ASP's session cookie and the device tokens,
// named as their session keys are (the device's ends in "_" and the
// account's ID).
struct CookieNames {
  static constexpr std::string_view kPhpSession = KELO_DECLARED("kelo_");
  static std::vector<std::string_view> all() {
    return {kPhpSession, SessionNames::kSessionCookie, SessionNames::kDevice};
  }
};

}  // namespace kelo
