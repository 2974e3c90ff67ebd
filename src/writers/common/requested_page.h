// The page a guard sends the visitor back to after log-in: a page of the
// site with this request's whole query (every part of a record's key, the
// place, a search's own parameters), so the log-in returns to the very
// record asked for. The query is the browser's own, already URL-encoded;
// the log-in check still takes only a page beside itself.
#pragma once

#include <string>

namespace kelo {

class RunContext;

// A script expression of the run's language: `file` (with its extension)
// and "?" and the query when the request has one.
std::string requestedPage(const RunContext& run, const std::string& file);

}  // namespace kelo
