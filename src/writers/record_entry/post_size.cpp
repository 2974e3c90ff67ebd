/*
 * Writes the PHP that estimates how many bytes the edit form would post for the record and, when
 * that passes keloPostLimit(), sets $keloPostNote to a message naming the total, the limit and the
 * largest field. writePostSizeNote prints that note on PHP pages. The check's code must run before
 * the note is printed, since the note shows only when $keloPostNote is not ''.
 */
#include "writers/record_entry/post_size.h"

#include "generate/run_context.h"
#include "generate/site_numbers.h"
#include "writers/common/label_text.h"
#include "writers/record_entry/long_values.h"

namespace kelo {

void writePhpPostSizeCheck(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  std::vector<Printer::VarList> fields;
  for (const auto& f : facts.fields) {
    // Only fields the form sends are counted: those in the form with an input, plus the login ID
    // field, which has none.
    if (!f.inForm() || (f.input() == FieldInput::None && !f.loginId)) continue;
    // A rich text is posted as the editor was given it, cleaned; one
    // longer than the form edits is not posted.
    const std::string value = editsOnlyPart(run, f) ? "isset($keloLong['" + f.posted() + "']) ? '' : kelo_clean_html((string)$" + f.var() + ")"
                                                    : "(string)$" + f.var();
    fields.push_back({{"posted", f.posted()}, {"label", labelText(f.facts())}, {"value", value}});
  }
  // With no field to count, the note is set empty, so the page shows none.
  if (fields.empty()) {
    out.line("$keloPostNote = '';");
    return;
  }
  // Example: a field body holding "a\nb" counts 4 for its name, plus kPostedFieldMarks, plus 8 for
  // "a%0D%0Ab", since the line break becomes CR LF before URL-encoding. A copy in $keloWas or a
  // digest in $keloSum adds its own share. A limit of 0 or less skips the estimate. The largest
  // starts at -1, so the first field always replaces it.
  out.print({{"fields", out.joined(fields, R"('«posted»' => array('«label:php»', «value»))", ", ")},
             {"copyMarks", std::to_string(kPostedFieldMarks)},
             {"shownValueOverhead", siteNumberText("shownValueOverhead")},
             {"shownDigestOverhead", siteNumberText("shownDigestOverhead")}},
            R"(
    // What the form would post: each value URL-encoded with its line
    // breaks as CR LF, as the browser sends it, and the copy or digest the
    // form carries beside it. A record past post_max_size cannot be saved
    // from a browser: the form says so now, naming its largest field.
    $keloPostNote = '';
    // The limit the page that names a refused post reads (kelo_post_limit.php).
    $keloPostMost = keloPostLimit();
    if ($keloPostMost > 0)
    {
         $keloPostSize = 0;
         $keloPostLargest = array('', -1);
         foreach (array(«fields») as $keloPostName => $keloPostField)
         {
              $keloPostOne = strlen($keloPostName) + «copyMarks» + strlen(urlencode(preg_replace('/\r\n?|\n/', "\r\n", $keloPostField[1])));
              if (isset($keloWas[$keloPostName]))
                   $keloPostOne += strlen($keloPostName) + «shownValueOverhead» + strlen(urlencode(preg_replace('/\r\n?|\n/', "\r\n", $keloWas[$keloPostName])));
              if (isset($keloSum[$keloPostName]))
                   $keloPostOne += strlen($keloPostName) + «shownDigestOverhead»;
              $keloPostSize += $keloPostOne;
              if ($keloPostOne > $keloPostLargest[1])
                   $keloPostLargest = array($keloPostField[0], $keloPostOne);
         }
         if ($keloPostSize > $keloPostMost)
              $keloPostNote = 'This record cannot be saved from this form: it would post ' . $keloPostSize . ' bytes, and the server takes at most '
                   . (int)$keloPostMost . ' (post_max_size); its largest field, ' . $keloPostLargest[0] . ', is ' . $keloPostLargest[1] . ' bytes.';
    })");
}

void writePostSizeNote(Printer& out, const RunContext& run) {
  // ASP pages get no note, since only the PHP check sets $keloPostNote.
  if (!run.dialect().php()) return;
  out.print(R"(
    <?php if ($keloPostNote != '') { ?>
    <p class="pagetext" align="center"><?=htmlspecialchars($keloPostNote, ENT_QUOTES, 'ISO-8859-1')?></p>
    <?php } ?>)");
}

}  // namespace kelo
