// Where the pages read a request value, one rule for both languages: the
// address's query (PHP's $HTTP_GET_VARS, ASP's Request.QueryString) or the
// posted form ($HTTP_POST_VARS, Request.Form). ASP's bare Request(...)
// would take the other one, or a cookie of the name, where PHP reads none.
#pragma once

#include <string>
#include <string_view>

#include "generate/printer.h"
#include "generate/run_options.h"

namespace kelo {

enum class RequestSource { Query, Form };

// The pages that read the record a request names.
enum class RecordPage { Detail, EditForm, Update, Delete };

// A record page's key and item number: the address's, but the delete
// page's, which its form posts. The frame and edit flags, a results
// page's order and the administration form's user are the address's.
RequestSource recordRequestSource(RecordPage page);

// The language's collection of the source: "$HTTP_GET_VARS",
// "Request.QueryString" ...
std::string requestCollection(Script script, RequestSource source);

// A search's values, the administration's user search's too, come from the
// posted form or the address (a link, the form's action): PHP reads both,
// the form's over the address's. ASP reads them through the page's
// keloRequestValue("name"), which the site's kelo_request_value.asp defines
// (included by the connection include): the same two, never a cookie of
// the name, as a bare Request(...) would.

}  // namespace kelo
