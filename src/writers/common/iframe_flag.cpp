#include "writers/common/iframe_flag.h"

namespace kelo {

void writeIframeFlag(Printer& out, const Dialect& d) {
  out.print(d.pick(R"(
    // iframe stuff here: for this request only ------
    if (isset($HTTP_GET_VARS['«frameParam»']))
        $keloIfr = 1;
  )",
                   R"(
    ' iframe stuff here: for this request only ------
    keloIfr = ""
    If Request("«frameParam»") <> "" Then
         keloIfr = "1"
    End If
  )"));
}

}  // namespace kelo
