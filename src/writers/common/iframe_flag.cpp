#include "writers/common/iframe_flag.h"

#include "writers/common/request_source.h"

namespace kelo {

void writeIframeFlag(Printer& out, const Dialect& d) {
  // The flag is the address's, in both languages.
  out.print({{"query", requestCollection(d.php() ? Script::Php : Script::Asp, RequestSource::Query)}}, d.pick(R"(
    // iframe stuff here: for this request only ------
    if (isset(«query»['«frameParam»']))
        $keloIfr = 1;
  )",
                   R"(
    ' iframe stuff here: for this request only ------
    keloIfr = ""
    If «query»("«frameParam»") <> "" Then
         keloIfr = "1"
    End If
  )"));
}

}  // namespace kelo
