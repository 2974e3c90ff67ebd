#include "writers/record_entry/long_values.h"

#include "generate/run_context.h"
#include "writers/common/rich_text_box.h"

namespace kelo {

bool editsOnlyPart(const RunContext& run, const EditField& field) {
  (void)run;
  return field.inForm() && field.input() == FieldInput::RichTextArea;
}

std::string phpLongValueLengths(const Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  std::string text;
  const std::string table = out.inContexts(facts.table, "sqlid,phpq");
  // The posted name is the program's own, plain ASCII: safe as an alias.
  for (const auto& f : facts.fields)
    if (editsOnlyPart(run, f))
      text += ", LENGTH(" + table + "." + out.inContexts(f.name(), "sqlid,phpq") + ") AS keloLength_" + f.posted();
  return text;
}

void writePhpLongValues(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  out.line("$keloLong = array();");
  for (const auto& f : facts.fields) {
    if (!editsOnlyPart(run, f)) continue;
    // The page reads a rich text as far as the cleaner reads it and a
    // byte more: a value that long is longer than the form edits.
    out.print({{"posted", f.posted()}, {"v", "$" + f.var()}}, R"(
      if (strlen((string)«v») > KELO_CLEAN_MOST)
           $keloLong['«posted»'] = (int)$Row['keloLength_«posted»'];)");
  }
}

void writeAspLongValues(Printer& out, const RunContext& run, const EditDetailFacts& facts) {
  out.line(R"(Set keloLong = Server.CreateObject("Scripting.Dictionary"))");
  out.line(R"(Set keloTooCostly = Server.CreateObject("Scripting.Dictionary"))");
  for (const auto& f : facts.fields) {
    if (!editsOnlyPart(run, f)) continue;
    // The cleaner reads KeloCleanMost characters: a value longer than that
    // is longer than the form edits. One within it whose markup costs
    // more to clean than a page can pay (stored by another program) would
    // stand in the editor as its text, every "<" escaped: posted back, it
    // would pass the post's limit, and saved it would store the markup as
    // text. Both are shown read-only and left as stored.
    out.print({{"posted", f.posted()}, {"v", f.var()}}, R"(
      If Len(«v» & "") > KeloCleanMost Then
           keloLong("«posted»") = keloUtf8Length(«v» & "")
      ElseIf Not KeloCleanAffordable(«v» & "") Then
           keloTooCostly("«posted»") = KeloCleanCost(«v» & "")
      End If)");
  }
}

void writeLongValueOr(Printer& out, const RunContext& run, const EditField& field, const std::function<void()>& input) {
  if (!editsOnlyPart(run, field)) {
    input();
    return;
  }
  if (!run.dialect().php()) {
    const std::string clean = out.filled({{"clean", run.dialect().cleanRichText(field.var() + " & \"\"")}}, "<%=«clean»%>");
    out.print({{"posted", field.posted()}, {"input", input}, {"box", richTextBox(clean)}}, R"(
      <% If keloLong.Exists("«posted»") Then %>
      «box»
      <span class="data3">longer than this form edits: <%=keloLong("«posted»")%> bytes, left as stored</span>
      <% ElseIf keloTooCostly.Exists("«posted»") Then %>
      «box»
      <span class="data3">too much markup to clean in time (as much work as <%=keloTooCostly("«posted»")%> tags, at most <%=KeloCleanWorkMost%>), left as stored</span>
      <% Else %>
      «input»
      <% End If %>)");
    return;
  }
  const std::string clean = out.filled({{"clean", run.dialect().cleanRichText("$" + field.var())}}, "<?=«clean»?>");
  out.print({{"posted", field.posted()}, {"input", input}, {"box", richTextBox(clean)}}, R"(
    <?php if (isset($keloLong['«posted»'])) { ?>
    «box»
    <span class="data3">longer than this form edits: <?=$keloLong['«posted»']?> bytes, left as stored</span>
    <?php } else { ?>
    «input»
    <?php } ?>)");
}

}  // namespace kelo
