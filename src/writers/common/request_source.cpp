#include "writers/common/request_source.h"

namespace kelo {

RequestSource recordRequestSource(RecordPage page) {
  return page == RecordPage::Delete ? RequestSource::Form : RequestSource::Query;
}

std::string requestCollection(Script script, RequestSource source) {
  if (script == Script::Php) return source == RequestSource::Query ? "$HTTP_GET_VARS" : "$HTTP_POST_VARS";
  return source == RequestSource::Query ? "Request.QueryString" : "Request.Form";
}

void writeAspRequestValueFunction(Printer& out) {
  out.print(R"(
    Function keloRequestValue(keloName)
         If Request.Form(keloName).Count > 0 Then
              keloRequestValue = Request.Form(keloName) & ""
         Else
              keloRequestValue = Request.QueryString(keloName) & ""
         End If
    End Function
  )");
}

}  // namespace kelo
