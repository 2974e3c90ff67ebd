// The reasons shown and the way back to the form, in both languages.

#include "writers/record_entry/record_refusals.h"

#include "generate/run_context.h"
#include "writers/common/change_token.h"
#include "writers/common/own_text.h"
#include "writers/common/value_patterns.h"

namespace kelo {
namespace {

// An expired form is opened again as the record stands (or empty): what
// the visitor typed is not the session's to show again, and the button
// says so.
constexpr const char* kOpenAgain = "Open the form again (what you typed is not kept)";

// Said when a value refused for its length goes back to the form cut, of
// each such value: what comes back, in characters, and what was typed.
constexpr std::string_view kCutBefore = ownText("A value far too long for its field goes back to the form cut to its first ");
// The notice for a cut value is kCutBefore, the characters kept, kCutMiddle, the characters typed,
// then kCutAfter, joined in that order by writePhpTypedValuesBack; with 65536 kept of 70000 typed
// it ends "cut to its first 65536 characters (70000 typed): the rest was not kept."
constexpr std::string_view kCutMiddle = ownText(" characters (");
constexpr std::string_view kCutAfter = ownText(" typed): the rest was not kept.");

}  // namespace

// Writes the ASP refusal page. It shows the reasons in keloRefused, HTML-encoded with each CR LF
// turned into a <br>. Then comes a form that posts every field of this request back to formPage,
// except the retry marker, which is added once with the value 1. The button says "Back to the
// form" only while the change token still matches when the page runs; otherwise it offers
// kOpenAgain. With staleForm the form sits in the Else of an If keloChanged, so a changed record
// shows the side-by-side table instead.
void writeAspRefusalView(Printer& out, const RunContext& run, const std::string& formPage, bool staleForm) {
  // Opens the If keloChanged ... Else block and staleEnd closes it; both test staleForm, so the
  // VBScript If and its End If are written together or not at all.
  const auto staleView = [&] {
    if (!staleForm) return;
    out.print({{"formPage", formPage}}, R"X(
      <% If keloChanged Then %>
      <table class="report" align="center" cellpadding="4" cellspacing="0">
      <tr><td class="strip">&nbsp;</td><td class="strip">Your value</td><td class="strip">Stored now</td></tr>
      <%=keloBoth%>
      </table>
      <p><div align='center'><a class="links" href="<%=Server.HTMLEncode(«formPage»)%>">Open the record as it is now</a></div>
      <% Else %>)X");
  };
  const auto staleEnd = [&] {
    if (staleForm) out.line("<% End If %>");
  };
  out.print({{"formPage", formPage}, {"staleView", staleView}, {"staleEnd", staleEnd}, {"kept", aspChangeTokenMatches(out, run)},
             {"openAgain", std::string(ownText(kOpenAgain))}},
            R"X(
    <div class='pagetext' align='center'><%=Replace(Server.HTMLEncode(keloRefused & ""), vbCrLf, "<br>")%></div>
    «staleView»
    <form method="post" action="<%=Server.HTMLEncode(«formPage»)%>" name="«backFormName»">
    <%
    ' What the visitor typed goes back to the form, which shows it again.
    For Each keloParam In Request.Form
         If keloParam <> "«retryParam»" Then
              Response.Write "<input type=""hidden"" name=""" & Server.HTMLEncode(keloParam) & """ value=""" & Server.HTMLEncode(keloPosted(keloParam)) & """>" & vbCrLf
         End If
    Next
    %>
    <input type="hidden" name="«retryParam»" value="1">
    <p><div align='center'><input type="submit" value="<%If «kept» Then%>Back to the form<%Else%>«openAgain»<%End If%>"></div>
    </form>
    «staleEnd»)X");
}

// The VBScript test that a post came back from this page: the hidden retry field equals "1" and
// the change token still matches, the same token test that picks the button's label.
std::string aspRetryCondition(Printer& out, const RunContext& run) {
  return out.filled({{"tokenMatches", aspChangeTokenMatches(out, run)}},
                    R"(Request.Form("«retryParam»") = "1" And «tokenMatches»)");
}

namespace {

// A record changed since its form was read: the visitor's values beside
// the stored ones, and a link to the record as it is now. The page's other
// refusals follow in the else branch.
void writePhpChangedRecordView(Printer& out, const std::string& formPage) {
  // Leaves the else branch's brace open: the staleEnd of writePhpRefusalView writes the closing
  // brace after the form, so the two must be written as a pair.
  out.print({{"formPage", formPage}}, R"X(
    <?php
    if ($keloChanged)
    {
    ?>
    <table class="report" align="center" cellpadding="4" cellspacing="0">
    <tr><td class="strip">&nbsp;</td><td class="strip">Your value</td><td class="strip">Stored now</td></tr>
    <?=$keloBoth?>
    </table>
    <p><div align='center'><a class="links" href="<?=htmlspecialchars(«formPage», ENT_QUOTES, 'ISO-8859-1')?>">Open the record as it is now</a></div>
    <?php
    }
    else
    {
    ?>)X");
}

// What the visitor typed goes back to the form as hidden fields, a value
// far too long cut and said so.
void writePhpTypedValuesBack(Printer& out) {
  // Only string names and values are echoed, and the retry marker is skipped because the view adds
  // its own. A value is cut when it equals an entry of $keloTooLong (value, limit) and is longer
  // in bytes than max(2 × limit, 65536). It then keeps max(limit, 65536) bytes, moved back while
  // the byte there is a UTF-8 continuation byte. Since that threshold is never below the kept
  // length, $keloValue[$keloKeep] lies inside the value. With limit 1000 and 200000 bytes, 65536
  // bytes stay; with limit 40000 and 70000 bytes, 70000 ≤ 80000, so the value is kept whole.
  out.print({{"cutBefore", kCutBefore},
             {"cutMiddle", kCutMiddle},
             {"cutAfter", kCutAfter},
             {"continuation", textPattern(TextPattern::Utf8Continuation)}},
            R"X(
    <?php
    // What the visitor typed goes back to the form, which shows it again. A
    // value refused for its length is kept whole while it is at most twice
    // its field's limit or 64 KB, to be mended; a longer one only up to its
    // limit or 64 KB, whichever is more (at a character's start), so a
    // refusal costs no more than the request.
    // Each value cut: the characters kept and typed.
    $keloCut = array();
    foreach ($HTTP_POST_VARS as $keloName => $keloValue)
    {
         if (!is_string($keloName) || !is_string($keloValue) || $keloName === '«retryParam»')
              continue;
         foreach (isset($GLOBALS['keloTooLong']) ? $GLOBALS['keloTooLong'] : array() as $keloLong)
         {
              $keloKeep = max($keloLong[1], 65536);
              if (strlen($keloValue) > max(2 * $keloLong[1], 65536) && $keloValue === $keloLong[0])
              {
                   while ($keloKeep > 0 && (ord($keloValue[$keloKeep]) & 0xC0) == 0x80)
                        $keloKeep--;
                   $keloCutTyped = strlen($keloValue) - preg_match_all('/«continuation»/', $keloValue);
                   $keloValue = substr($keloValue, 0, $keloKeep);
                   $keloCut[] = array(strlen($keloValue) - preg_match_all('/«continuation»/', $keloValue), $keloCutTyped);
              }
         }
         echo '<input type="hidden" name="' . htmlspecialchars($keloName, ENT_QUOTES, 'ISO-8859-1') . '" value="' . htmlspecialchars($keloValue, ENT_QUOTES, 'ISO-8859-1') . '">' . "\n";
    }
    foreach ($keloCut as $keloKept)
         echo "<div class='pagetext' align='center'>«cutBefore»" . $keloKept[0] . "«cutMiddle»" . $keloKept[1] . "«cutAfter»</div>\n";
    ?>)X");
}

}  // namespace

// The PHP counterpart of writeAspRefusalView. Each reason in the $keloRefused array gets its own
// escaped div, and the typed values come from writePhpTypedValuesBack, which may cut long ones and
// says so. The stale branch is an if/else over $keloChanged, closed by staleEnd.
void writePhpRefusalView(Printer& out, const RunContext& run, const std::string& formPage, bool staleForm) {
  const auto staleView = [&] {
    if (staleForm) writePhpChangedRecordView(out, formPage);
  };
  const auto staleEnd = [&] {
    if (!staleForm) return;
    out.print(R"X(
      <?php
      }
      ?>)X");
  };
  out.print({{"formPage", formPage}, {"staleView", staleView}, {"staleEnd", staleEnd}, {"kept", phpChangeTokenMatches(out, run, "$HTTP_POST_VARS")},
             {"openAgain", std::string(ownText(kOpenAgain))},
             {"typedValues", [&] { writePhpTypedValuesBack(out); }}},
            R"X(
    <?php
    foreach ($keloRefused as $keloReason)
    {
    ?>
    <div class='pagetext' align='center'><?=htmlspecialchars($keloReason, ENT_QUOTES, 'ISO-8859-1')?></div>
    <?php
    }
    ?>
    «staleView»
    <form method="post" action="<?=htmlspecialchars(«formPage», ENT_QUOTES, 'ISO-8859-1')?>" name="«backFormName»">
    «typedValues»
    <input type="hidden" name="«retryParam»" value="1">
    <p><div align='center'><input type="submit" value="<?=(«kept») ? 'Back to the form' : '«openAgain»'?>"></div>
    </form>
    «staleEnd»)X");
}

// True when the post carries the retry field, whatever its value, and the change token read from
// $HTTP_POST_VARS still matches.
std::string phpRetryCondition(Printer& out, const RunContext& run) {
  return out.filled({{"tokenMatches", phpChangeTokenMatches(out, run, "$HTTP_POST_VARS")}},
                    "isset($HTTP_POST_VARS['«retryParam»']) && «tokenMatches»");
}

}  // namespace kelo
