// Each way a database name could slip into a page unescaped, one per
// KELO_MISUSE value: the build of every one must fail, with the compiler's
// message for that way (tests/CMakeLists.txt names each). KELO_MISUSE 0 is
// the same code written as the writers write it, which must build, so a
// failure of the others is the type's doing and not a broken file.

#include <string>
#include <string_view>

#include "generate/dialect.h"
#include "generate/literals.h"
#include "generate/printer.h"
#include "generate/run_options.h"
#include "writers/common/field_facts.h"

namespace kelo {

void takesPageCode(const std::string& code);

void write(Printer& out, const FieldFacts& f, const RelatedTable& r, const Dialect& d) {
#if KELO_MISUSE == 0
  out.print({{"col", f.name}, {"label", f.label}, {"related", r.relatedTable}, {"foreign", r.foreignField}},
            "«col:sqlid,phpq» «label:html» «related:url» «foreign:php»");
  takesPageCode(out.inContexts(f.name, "sqlid,phpq") + d.inContexts(r.foreignField, "vb"));
  // Outside text joins more outside text, the program's words made so.
  out.print({{"pair", r.relatedTable + OutsideText{"."} + r.foreignField}}, "«pair:html»");
#elif KELO_MISUSE == 1
  // Through a local.
  const std::string name = f.name;
  out.print({{"col", name}}, "«col»");
#elif KELO_MISUSE == 2
  // Through a parameter.
  takesPageCode(f.name);
#elif KELO_MISUSE == 3
  // A related table's name.
  out.print({{"related", std::string(r.relatedTable)}}, "«related»");
#elif KELO_MISUSE == 4
  // The related table's field.
  takesPageCode(r.foreignField);
#elif KELO_MISUSE == 5
  // Outside text's own text.
  takesPageCode(OutsideText{f.name}.text_);
#elif KELO_MISUSE == 6
  // A label that defaults to the column's name.
  const std::string label = f.label;
  takesPageCode(label);
#elif KELO_MISUSE == 7
  // A string literal of the language made of a name by its routine, past
  // the printer that knows the page.
  takesPageCode(phpSingleQuotedText(f.name));
#elif KELO_MISUSE == 8
  // Page code after a name, escaped with it as one name.
  out.print({{"order", f.name + " DESC"}}, "«order:sqlid»");
#elif KELO_MISUSE == 9
  // A name written as a line.
  out.line(f.name);
#elif KELO_MISUSE == 10
  // The escaping routine with a quoting chosen by hand.
  takesPageCode(EscapingContexts::written(f.name, "sqlid", SqlNames::MySql));
#elif KELO_MISUSE == 11
  // A spelling asked for without the right to it.
  takesPageCode(std::string(f.name.spelling({})));
#elif KELO_MISUSE == 12
  // Page code before a name: the query would be quoted whole as a name.
  out.print({{"query", "SELECT " + f.name}}, "«query:sqlid,phpq»");
#endif
}

}  // namespace kelo
