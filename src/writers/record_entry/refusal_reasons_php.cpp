// PHP's reasons why the database stored nothing.

#include "writers/record_entry/record_refusals.h"

#include "generate/page_sentences.h"
#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/common/own_text.h"
#include "writers/record_entry/refusal_texts.h"
#include "writers/common/value_patterns.h"

namespace kelo {
namespace {

// The page's fields as the PHP array literal of name => label.
std::string phpLabels(Printer& out, const RecordFacts& facts) {
  // Auto keys and fields that are not stored are left out, the same set the ASP tests cover.
  std::vector<Printer::VarList> items;
  for (const auto& f : facts.fields)
    if (!f.autoKey && f.stored()) items.push_back({{"name", f.name()}, {"label", f.label()}});
  // joined fills the pattern for each item. For example, a field title labelled Title gives
  // array('title' => 'Title'), and several fields are separated by ", ".
  return "array(" + out.joined(items, "'«name:php»' => '«label:php»'", ", ") + ")";
}

// The columns of a foreign key that found no parent, by their labels.
void writePhpParentColumns(Printer& out) {
  // The written code reads $keloLabels, so it must come after that array is set. 13 skips "FOREIGN
  // KEY ("; if no ")" follows, strpos returns false, (int) turns it into 0, and the list is empty.
  // A backtick inside a name is doubled so that it matches the quoted form in the error text.
  out.print(R"X(
    // The columns of a foreign key that found no parent: those of the
    // page's columns the key's column list names.
    $keloParent = array();
    if ($keloErrno == 1452 && ($keloAt = strpos($keloError, 'FOREIGN KEY (')) !== false)
    {
         $keloList = substr($keloError, $keloAt + 13);
         $keloList = substr($keloList, 0, (int)strpos($keloList, ')'));
         foreach ($keloLabels as $keloName => $keloLabel)
              if (strpos($keloList, '`' . str_replace('`', '``', $keloName) . '`') !== false)
                   $keloParent[] = $keloLabel;
    })X");
}

// The columns of the unique index a duplicate met, by their labels.
void writePhpTakenColumns(Printer& out, const DbName& table) {
  // If mysql_query fails it returns false, the loop does not run, and $keloTaken stays empty,
  // which leads to the plain «taken» reason. Keying by column name means a column is counted once
  // even if several rows match; its value is the label, or the raw name when the form has no label
  // for it.
  out.print({{"table", OutsideText{table}}}, R"X(
    // The columns of the unique index the database names, from the
    // catalogue's list of the table's unique indexes.
    $keloTaken = array();
    if ($keloErrno == 1062 || $keloErrno == 1586)
    {
         $keloIndexes = mysql_query("SELECT INDEX_NAME, COLUMN_NAME FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() AND TABLE_NAME = '«table:sqltext,phpq»' AND NON_UNIQUE = 0 ORDER BY INDEX_NAME, SEQ_IN_INDEX", $Link);
         while ($keloIndexes && ($keloIndex = mysql_fetch_row($keloIndexes)))
         {
              foreach (array("for key '" . $keloIndex[0] . "'", "for key '«table:phpq»." . $keloIndex[0] . "'") as $keloEnd)
                   if (substr($keloError, -strlen($keloEnd)) === $keloEnd)
                        $keloTaken[$keloIndex[1]] = isset($keloLabels[$keloIndex[1]]) ? $keloLabels[$keloIndex[1]] : $keloIndex[1];
         }
    })X");
}

// The reason itself: an expired form first, then the database's refusal by
// its error number, the fields named where the database names them.
void writePhpReasonsByErrno(Printer& out, const RunContext& run) {
  // named builds a PHP ternary. When $keloNamed holds "Price: ", the result is "Price: " joined to
  // the named sentence; otherwise it is the unnamed sentence whole.
  constexpr Script php = Script::Php;
  const auto named = [](const ColumnRefusal& refusal) {
    return "$keloNamed != '' ? $keloNamed . " + sentenceLiteral(php, refusal.named) + " : " +
           sentenceLiteral(php, refusal.unnamed);
  };
  // The token check comes first, so an expired form is reported as expired whatever the error
  // number. For 1406/1265, each posted text is checked again with keloUnfit, limited to the named
  // column when there is one; only if none is refused does the general tooLong sentence go in.
  // Every branch adds one entry to the array, and the last if supplies «notStored» when no branch
  // added one.
  out.print({{"tokenOk", phpChangeTokenMatches(out, run, "$HTTP_POST_VARS")},
             {"expired", std::string(ownText(kExpiredFormReason))},
             {"viewFixed", std::string(ownText(kViewFixedReason))},
             {"noParent", std::string(ownText(kNoParentReason))},
             {"taken", std::string(ownText(kTakenReason))},
             {"stillReferred", std::string(ownText(kStillReferredReason))},
             {"tooLong", named(kTooLongRefusal)},
             {"notStorable", named(kNotStorableRefusal)},
             {"outOfRange", named(kOutOfRangeRefusal)},
             {"notADate", named(kNotADateRefusal)},
             {"checkRefused", named(kCheckRefusal)},
             {"takenValue", sentenceExpression(php, kTakenValue.text, {{"columns", "implode('', $keloTaken)"}})},
             {"takenValues", sentenceExpression(php, kTakenValues.text, {{"columns", "implode(', ', $keloTaken)"}})},
             {"noParentValue", sentenceExpression(php, kNoParentValue.text, {{"columns", "$keloParent[0]"}})},
             {"noParentValues", sentenceExpression(php, kNoParentValues.text, {{"columns", "implode(', ', $keloParent)"}})},
             {"stillReferredIn",
              sentenceExpression(php, kStillReferredIn.text, {{"table", "str_replace('``', '`', $keloList[1])"}})},
             {"valueRequired", sentenceExpression(php, kValueRequired.text, {{"label", "$keloLabels[$keloList[1]]"}})},
             {"noBox", sentenceExpression(php, kNoBoxForValue.text, {{"column", "$keloList[1]"}})},
             {"leftEmpty", sentenceLiteral(php, kRequiredLeftEmpty)},
             {"notStored", sentenceLiteral(php, kNotStoredReason)},
             {"referringPattern", textPattern(TextPattern::MySqlReferringTable)}},
            R"X(
    if (!(«tokenOk»))
         $keloRefused[] = '«expired»';
    elseif ($keloErrno == 1406 || $keloErrno == 1265)
    {
         // The column the database names, when it names one: no other
         // was refused.
         foreach ($keloTexts as $keloName => $keloText)
              if (($keloNamedColumn === null || $keloName === $keloNamedColumn) && ($keloWhy = keloUnfit($keloColumns, $keloName, $keloText[1], false, null, $keloName === $keloNamedColumn)) != "")
                   $keloRefused[] = $keloText[0] . ': ' . $keloWhy;
         if (count($keloRefused) == 0)
              $keloRefused[] = «tooLong»;
    }
    elseif (($keloErrno == 1062 || $keloErrno == 1586) && count($keloTaken) == 1)
         $keloRefused[] = «takenValue»;
    elseif ($keloErrno == 1062 || $keloErrno == 1586)
         $keloRefused[] = count($keloTaken) > 1 ? «takenValues» : '«taken»';
    elseif ($keloErrno == 1452 || $keloErrno == 1216)
         $keloRefused[] = count($keloParent) == 1 ? «noParentValue» : (count($keloParent) > 1 ? «noParentValues» : '«noParent»');
    elseif (($keloErrno == 1451 || $keloErrno == 1217) && preg_match('/«referringPattern»/', $keloError, $keloList))
         $keloRefused[] = «stillReferredIn»;
    elseif ($keloErrno == 1451 || $keloErrno == 1217)
         $keloRefused[] = '«stillReferred»';
    elseif (in_array($keloErrno, array(1288, 1348, 1368, 1393, 1394, 1395, 1443, 1471)))
         $keloRefused[] = '«viewFixed»';
    elseif (($keloErrno == 1048 || $keloErrno == 1364) && preg_match("/(?:Field|Column) '(.*)' (?:doesn't have a default value|cannot be null)/", $keloError, $keloList))
         // The column the database names: by its label where the form
         // shows it.
         $keloRefused[] = isset($keloLabels[$keloList[1]]) ? «valueRequired» : «noBox»;
    elseif ($keloErrno == 1048 || $keloErrno == 1364)
         $keloRefused[] = «leftEmpty»;
    elseif ($keloErrno == 1366)
         $keloRefused[] = «notStorable»;
    elseif ($keloErrno == 1264)
         $keloRefused[] = «outOfRange»;
    elseif ($keloErrno == 1292)
         $keloRefused[] = «notADate»;
    elseif ($keloErrno == 4025 || $keloErrno == 3140)
         $keloRefused[] = «checkRefused»;
    if (count($keloRefused) == 0)
         $keloRefused[] = «notStored»;)X");
}

}  // namespace

// ran is a PHP expression that is true when the statement was run; when it is false, $keloErrno is
// 0 and only the token check and the generic reason can apply. The order matters: labels, named
// column, parent list and taken list are all set before the reasons that read them. For the named
// column, the last column that matches wins.
void writePhpRefusalReasons(Printer& out, const RunContext& run, const RecordFacts& facts, const std::string& ran) {
  out.print({{"ran", ran},
             {"table", OutsideText{facts.table}},
             {"parentColumns", [&] { writePhpParentColumns(out); }},
             {"takenColumns", [&] { writePhpTakenColumns(out, facts.table); }},
             {"labels", phpLabels(out, facts)},
             {"reasons", [&] { writePhpReasonsByErrno(out, run); }}},
            R"X(
    // Why nothing was stored, in the visitor's words; the database's
    // refusal is read from its error number, never from its text, in
    // which only the page's own column names and the table's own index
    // names (from the catalogue) are looked for, to name the fields by
    // their labels.
    if (count($keloRefused) == 0)
    {
    $keloErrno = «ran» ? mysql_errno($Link) : 0;
    $keloError = $keloErrno ? mysql_error($Link) : '';
    $keloLabels = «labels»;
    $keloNamed = '';
    $keloNamedColumn = null;
    if (in_array($keloErrno, array(1264, 1265, 1292, 1366, 1406)))
         foreach ($keloLabels as $keloName => $keloLabel)
              if (strpos($keloError, "'" . $keloName . "' at row") !== false || strpos($keloError, '`' . $keloName . '` at row') !== false)
              {
                   $keloNamed = $keloLabel . ': ';
                   $keloNamedColumn = $keloName;
              }
    // A value a column's own check refused: MariaDB names the check
    // `table.column` (a JSON column's json_valid too), MySQL's JSON
    // names the column.
    if ($keloErrno == 4025 || $keloErrno == 3140)
         foreach ($keloLabels as $keloName => $keloLabel)
              if (strpos($keloError, 'CONSTRAINT `«table:php».' . $keloName . '` failed') !== false || strpos($keloError, 'for column \'«table:php».' . $keloName . '\'') !== false)
                   $keloNamed = $keloLabel . ': ';
    «parentColumns»
    «takenColumns»
    «reasons»
    })X");
}

}  // namespace kelo
