// Script lines the record pages share: the PHP connection, the position of
// a record read from the request, the results page that holds it, and
// VBScript's control-character test.
#pragma once

#include <string_view>

#include "generate/printer.h"
#include "writers/common/item_number.h"

namespace kelo {

class RunContext;

// Includes the connection settings and opens the connection ($Link).
void writePhpRecordConnect(Printer& out, const RunContext& run);

// The record the request names ($itemNumber and $key, a key that is not a
// single string read as none) and the stored search the session holds
// ($whereclause, $fullOrderBy, $total_results). The update page (updatePage)
// braces its reads and reads the search's condition before its order.
void writePhpRecordRequest(Printer& out, bool updatePage);

// keloControl: the regular expression of a control character (a NUL among
// them), which a text may not hold; tab and line breaks are text. A
// required field's blanks are read by the site's keloBlank
// (kelo_blank.asp, included by the connection include).
void writeAspControlTest(Printer& out);

}  // namespace kelo
