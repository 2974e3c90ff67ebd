#include "writers/common/saved_nothing.h"

namespace kelo {

void writeSavedNothingNote(Printer& out, const Dialect& dialect) {
  const std::string saved =
      out.filled({}, dialect.pick("isset($HTTP_GET_VARS['«savedNothingParam»'])",
                                  R"(Request.QueryString("«savedNothingParam»") <> "")"));
  out.print({{"ifSaved", [&] { out.lines(dialect.ifBlock(saved)); }},
             {"endIf", [&] { out.lines(dialect.endIfBlock()); }}},
            R"(
    «ifSaved»
    <p class="pagetext" align="center">Nothing was stored: no field was changed.</p>
    «endIf»)");
}

}  // namespace kelo
