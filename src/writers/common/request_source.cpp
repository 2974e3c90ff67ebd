/*
 * Maps a record page to the source it reads its key from, and a source to each language's request
 * collection.
 */
#include "writers/common/request_source.h"

namespace kelo {

RequestSource recordRequestSource(RecordPage page) {
  // Only the delete page reads the posted form; the detail, edit form and update pages read the
  // query.
  return page == RecordPage::Delete ? RequestSource::Form : RequestSource::Query;
}

std::string requestCollection(Script script, RequestSource source) {
  // Script::Php gets PHP's arrays; any other script gets ASP's collections.
  if (script == Script::Php) return source == RequestSource::Query ? "$HTTP_GET_VARS" : "$HTTP_POST_VARS";
  return source == RequestSource::Query ? "Request.QueryString" : "Request.Form";
}

}  // namespace kelo
