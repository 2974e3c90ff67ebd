// PHP's checks of a value against its column, before any SQL.

#include "writers/record_entry/column_facts.h"

#include "generate/page_sentences.h"
#include "generate/site_numbers.h"
#include "writers/common/number_ranges.h"
#include "writers/common/number_refusals.h"
#include "writers/common/text_checks.h"
#include "writers/common/value_patterns.h"

namespace kelo {
namespace {

// The refusals keloUnfit says with the numbers it counts, and the forms of
// a number it takes.
Printer::VarList phpUnfitSentences() {
  const auto say = [](const PageSentence& sentence, std::initializer_list<SentencePlace> places) {
    return sentenceExpression(Script::Php, sentence.text, places);
  };
  const std::string typedDecimals = "(strlen($value) - $point - 1)";
  const std::string typedCharacters = "(strlen($typed) - preg_match_all('/[\\x80-\\xBF]/', $typed))";
  return {{"notWhole", std::string(kNotAWholeNumber)},
          {"notANumber", std::string(kNotANumber)},
          {"isWhole", phpHasForm(ValueForm::WholeNumber, "$value")},
          {"isWholeWithZeros", phpHasForm(ValueForm::WholeWithZeros, "$value")},
          {"isNumber", phpHasForm(ValueForm::TypedNumber, "$value")},
          {"tooManyDecimal", say(kTooManyDecimal, {{"typed", typedDecimals}})},
          {"tooManyDecimals", say(kTooManyDecimals, {{"most", "$column[4]"}, {"typed", typedDecimals}})},
          {"tooLongCharacters", say(kTooLongCharacters, {{"most", "$column[2]"}, {"typed", "$length"}})},
          {"tooLongCharactersCleaned",
           say(kTooLongCharactersCleaned, {{"most", "$column[2]"}, {"typed", typedCharacters}, {"cleaned", "$length"}})},
          {"tooLongBytes", say(kTooLongBytes, {{"most", "$column[3]"}, {"typed", "strlen($value)"}})},
          {"tooLongBytesCleaned",
           say(kTooLongBytesCleaned, {{"most", "$column[3]"}, {"typed", "strlen($typed)"}, {"cleaned", "strlen($value)"}})}};
}

// keloUnfit itself, over the columns' facts.
void writePhpUnfitFunction(Printer& out) {
  Printer::VarList vars = phpUnfitSentences();
  vars.emplace_back("numberRange", Printer::Callback([&] { writePhpNumberRange(out); }));
  vars.emplace_back("textChecks", Printer::Callback([&] { writePhpTextChecks(out); }));
  vars.emplace_back("richTextUnit", richTextLengthUnit(Script::Php));
  out.print(std::move(vars),
            R"X(
    // Why a value does not fit its column, in the visitor's words; "" when it
    // fits. typed: a rich text as the visitor typed it, before cleaning;
    // refused: the database refused the value, naming its column.
    function keloUnfit($columns, $name, $value, $number, $typed = null, $refused = false)
    {
         $column = isset($columns[$name]) ? $columns[$name] : array($name, '', null, null, null, null, null, '', null);
         $type = strtolower($column[1]);
         $decimal = in_array($type, array('decimal', 'numeric')) && $column[4] !== null;
         if ($number)
         {
              // A decimal is judged by its value: zeros after its last
              // digit lose nothing (93.60 is 93.6, 93.0 a whole 93).
              if (in_array($type, array('tinyint', 'smallint', 'mediumint', 'int', 'integer', 'bigint', 'year')) || ($decimal && (int)$column[4] == 0))
              {
                   if (!«isWhole» && !($decimal && «isWholeWithZeros»))
                        return '«notWhole»';
              }
              else
              {
                   if (!«isNumber»)
                        return '«notANumber»';
                   $point = strpos($value, '.');
                   if ($decimal && $point !== false && strlen(rtrim(substr($value, $point + 1), '0')) > (int)$column[4])
                        return (int)$column[4] == 1 ? «tooManyDecimal» : «tooManyDecimals»;
              }
              «numberRange»
              return '';
         }
         «textChecks»
         // Outside an ENUM's or SET's list (the site's kelo_column_checks.php);
         // null: left to the database.
         $outside = keloOutside($column, $value, $refused);
         if ($outside === null)
              return '';
         if ($outside !== '')
              return $outside;
         if ($column[2] !== null)
         {
              // Characters of the UTF-8 checked above: its bytes but those
              // that continue a character (a long text costs no more to
              // count than to read).
              $length = strlen($value) - preg_match_all('/[\x80-\xBF]/', $value);
              // A value refused for its length goes back to the form cut,
              // far past its field's limit (the refusal view cuts it).
              if ($length > (int)$column[2])
                   $GLOBALS['keloTooLong'][] = array($typed !== null ? $typed : $value, (int)$column[2]);
              elseif ($column[3] !== null && strlen($value) > (int)$column[3] && strncmp(strtolower((string)$column[5]), 'utf8', 4) == 0)
                   $GLOBALS['keloTooLong'][] = array($typed !== null ? $typed : $value, (int)$column[3]);
              if ($length > (int)$column[2] && $typed !== null && $typed !== $value)
                   return «tooLongCharactersCleaned»;
              if ($length > (int)$column[2])
                   return «tooLongCharacters»;
              if ($column[3] !== null && strlen($value) > (int)$column[3] && strncmp(strtolower((string)$column[5]), 'utf8', 4) == 0 && $typed !== null && $typed !== $value)
                   return «tooLongBytesCleaned»;
              if ($column[3] !== null && strlen($value) > (int)$column[3] && strncmp(strtolower((string)$column[5]), 'utf8', 4) == 0)
                   return «tooLongBytes»;
         }
         // A rich text longer than the cleaner reads, refused as typed, or
         // once cleaned: the pages would show only its beginning.
         if ($typed !== null && (strlen($typed) > KELO_CLEAN_MOST || strlen($value) > KELO_CLEAN_MOST))
              $GLOBALS['keloTooLong'][] = array($typed, KELO_CLEAN_MOST);
         if ($typed !== null && strlen($typed) > KELO_CLEAN_MOST)
              return 'too long for rich text, at most ' . KELO_CLEAN_MOST . ' «richTextUnit» (' . strlen($typed) . ' typed).';
         if ($typed !== null && strlen($value) > KELO_CLEAN_MOST)
              return 'too long for rich text, at most ' . KELO_CLEAN_MOST . ' «richTextUnit» (' . strlen($typed) . ' typed, ' . strlen($value) . ' after cleaning).';
         return '';
    })X");
}

}  // namespace

void writePhpColumnFacts(Printer& out, const DbName& table) {
  out.print({{"table", OutsideText{table}}, {"unfitFunction", [&] { writePhpUnfitFunction(out); }}}, R"X(
    // What each column takes, from the database's catalogue: a value that
    // does not fit is refused, its field and the reason named, before any
    // SQL runs.
    $keloColumns = array();
    $keloFacts = mysql_query("SELECT COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, CHARACTER_OCTET_LENGTH, NUMERIC_SCALE, CHARACTER_SET_NAME, NUMERIC_PRECISION, COLUMN_TYPE, COLLATION_NAME FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '«table:sqltext,phpq»'", $Link);
    while ($keloFacts && ($keloFact = mysql_fetch_row($keloFacts)))
         $keloColumns[$keloFact[0]] = $keloFact;
    «unfitFunction»)X");
}

void writePhpColumnFacts(Printer& out, const RecordFacts& facts) { writePhpColumnFacts(out, facts.table); }

}  // namespace kelo
