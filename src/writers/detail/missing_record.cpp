// A link that names its record by key when no record has that key (a
// bookmark to a record deleted since, say): the page says so, answered
// "404 Not Found", instead of sending the visitor to the whole list.

#include "generate/page_fragments.h"
#include "generate/run_context.h"
#include "writers/detail/detail_parts.h"

namespace kelo {

void writeMissingRecordPage(Printer& out, const RunContext& run) {
  const bool php = run.dialect().php();
  out.print({{"status", php ? R"(<?php header("HTTP/1.0 404 Not Found"); ?>)"
                            : R"(<% Response.Status = "404 Not Found" %>)"},
             {"style", [&] { writeStyleLink(out, run); }},
             {"back", php ? R"(<?=htmlspecialchars($backToSearch, ENT_QUOTES, 'ISO-8859-1')?>)"
                          : R"(<%=Server.HTMLEncode(backToSearch)%>)"},
             {"gone", std::string(kMissingRecordText)}},
            R"(
    «status»
    <html>
    <head>
    <title>Record not found</title>
    «style»
    </head>
    <body>
    <p class="pagetext" align="center">«gone»</p>
    <div align="center">
    <a class='links' href='«back»'>Back to search results</a>
    </div>
    </body>
    </html>
  )");
}

}  // namespace kelo
