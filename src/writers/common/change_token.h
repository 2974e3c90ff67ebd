// The per-session token that every page changing data asks for. The page
// leading to a change (the edit form, the delete button's form) carries it; the page
// that changes the record compares it with the session's before it touches
// the database, so a link or form planted on another site changes nothing.
// The token is made once per session, from a strong random source where the
// server has one.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "generate/page_names.h"
#include "generate/printer.h"

namespace kelo {

class RunContext;

// The request parameter (form field or link parameter) that carries it is
// PageParameters::kToken.

// The session key of the token: "keloToken_" and the run token.
std::string changeTokenSessionKey(const RunContext& run);

// Server script lines that make the token when the session has none and
// leave it in the page variable keloToken ($keloToken in PHP). PHP lines go
// after session_start().
void writePhpChangeToken(Printer& out, const RunContext& run);
void writeAspChangeToken(Printer& out, const RunContext& run);

// A new random token as a server-script expression (PHP, ASP): from the
// system's strong random source where the server has one.
std::string phpNewToken();
std::string aspNewToken();

// The hidden form field that carries the token ("<input type="hidden" ...>").
std::string changeTokenField(Printer& out, const RunContext& run);

// A delete is a POST: the delete button's link asks the confirm question
// and submits the hidden form "keloDelete", which carries the token (never
// a link). The link's href, and the form with its action page and hidden
// fields (name, then the field's value as page text).
std::string deleteLinkScript(Printer& out);
std::string deleteForm(Printer& out, const RunContext& run, const std::string& action,
                       const std::vector<std::pair<std::string, std::string>>& fields);

// The record pages' delete control: a form of its own whose button posts
// the hidden fields (name, then the value as page text) and the token to the
// action page, with or without script; where script runs, the browser asks
// "Delete this record?" first.
std::string deleteButtonForm(Printer& out, const RunContext& run, const std::string& action,
                             const std::vector<std::pair<std::string, std::string>>& fields);

// What a page says when its form came without the session's token (expired,
// or from another site).
inline constexpr const char* kExpiredFormReason =
    "The form has expired or did not come from this site: open it again and send it once more.";

// A server-script condition that is true only when the request carries the
// session's token. PHP: the array to read it from ("$HTTP_POST_VARS" or
// "$HTTP_GET_VARS"). ASP: false as well for a request the page's
// single-value check refused (keloBadRequest).
std::string phpChangeTokenMatches(Printer& out, const RunContext& run, const std::string& requestArray);
std::string aspChangeTokenMatches(Printer& out, const RunContext& run);

}  // namespace kelo
