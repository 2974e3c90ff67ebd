/*
 * Writes the text checks pages share: PHP's UTF-8 and control-character tests, the marker line
 * that places them, VBScript's control-character RegExp, and a line-end normaliser.
 */
#include "writers/common/text_checks.h"
#include "writers/common/value_patterns.h"

namespace kelo {

void writePhpTextChecks(Printer& out) {
  // '//u' fails on invalid UTF-8, so the control test only ever sees valid text.
  out.print({{"pattern", textPattern(TextPattern::ControlCharacter)}, {"notUtf8", kNotUtf8Reason}, {"control", kControlCharacterReason}}, R"(
    if (!preg_match('//u', $value))
         return '«notUtf8»';
    if (preg_match('/«pattern»/', $value))
         return '«control»';
  )");
}

bool phpTextChecksMarkedBy(std::string_view line) { return line == "// kelo:text-checks"; }

void writeAspControlPattern(Printer& out) {
  out.print({{"pattern", textPattern(TextPattern::ControlCharacter)}}, R"(
    Set keloControl = New RegExp
    keloControl.Pattern = "«pattern»"
  )");
}

std::string richTextLineEnds(Script script, const std::string& value) {
  // CR LF and a lone CR both become LF; VBScript replaces vbCrLf first, so a pair gives one LF and
  // not two.
  if (script == Script::Php) return "preg_replace('/\\r\\n?/', \"\\n\", " + value + ")";
  return "Replace(Replace(" + value + ", vbCrLf, vbLf), vbCr, vbLf)";
}

}  // namespace kelo
