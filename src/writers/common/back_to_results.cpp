/*
 * Writes a centred link back to the search results, prefix before it, in the PHP or ASP form the
 * dialect picks; either hides the link when keloIfr is set or non-empty.
 */
#include "writers/common/back_to_results.h"

namespace kelo {

void writeBackToResults(Printer& out, const Dialect& d, std::string_view prefix, std::string_view href) {
  out.print({{"prefix", prefix}, {"href", href}}, d.pick(R"(
    <br>
    <div align="center">
    <?php
    if (!isset($keloIfr))
    {
    ?>
    «prefix»<a class='links' href='«href»'>Back to search results</a>
    <?php
    }
    ?>
    </div>
  )",
                                                          R"(
    <br>
    <div align="center">
    <%
    If keloIfr = "" Then
    %>
    «prefix»<a class='links' href='«href»'>Back to search results</a>
    <%
    End If
    %>
    </div>
  )"));
}

}  // namespace kelo
