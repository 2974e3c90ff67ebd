#include "writers/common/saved_nothing.h"

namespace kelo {

void writeSavedNothingNote(Printer& out, const Dialect& dialect) {
  out.print({{"ifSaved", [&] {
               out.lines(dialect.ifBlock(dialect.pick("isset($HTTP_GET_VARS['keloSame'])", R"(Request.QueryString("keloSame") <> "")")));
             }},
             {"endIf", [&] { out.lines(dialect.endIfBlock()); }}},
            R"(
    «ifSaved»
    <p class="pagetext" align="center">Nothing was stored: no field was changed.</p>
    «endIf»)");
}

}  // namespace kelo
