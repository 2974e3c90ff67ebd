// The inputs of the edit form's field rows: look-up lists, text areas, check
// boxes and text inputs, each holding the record's value. Its changed lines
// are listed at the top of edit_detail_page.cpp.

#include "generate/run_context.h"
#include "writers/fields/entry_input.h"
#include "writers/common/date_order.h"
#include "writers/fields/field_generator_table.h"
#include "writers/fields/long_list.h"
#include "writers/fields/lookup_option_list.h"
#include "writers/fields/lookup_options.h"
#include "writers/record_entry/edit_detail_parts.h"
#include "writers/record_entry/long_values.h"
#include "writers/record_entry/record_values.h"
#include "generate/literals.h"

namespace kelo {
namespace {

void writePhpLookupList(Printer& out, const EditField& f, const std::string& datePattern);
void writeAspLookupList(Printer& out, const EditField& f, SqlNames server, const std::string& datePattern);

// A date column's list speaks the project's date format, as the form's
// value does (datePattern, MySQL's): the linked row is found by the date
// as shown, and a choice posts a date the update reads.
void writePhpLookup(Printer& out, const EditDetailFacts&, const EditField& f, const std::string& datePattern) {
  const LookupEntry& l = f.lookup();
  const std::string shownAs = f.generator().phpRelatedValue(datePattern).datePattern;
  const std::string name = out.inContexts(l.valueField, "sqlid,phpq");
  const auto box = [&] {
    writeLongListBox(out, f.posted(), out.filled({{"v", "$" + f.var()}}, "<?=htmlspecialchars((string)«v», ENT_QUOTES, 'ISO-8859-1')?>"));
    out.print({{"lookupText", "$" + f.lookupVar}},
              R"( <span class="data3"><?=htmlspecialchars((string)«lookupText», ENT_QUOTES, 'ISO-8859-1')?></span>)");
  };
  out.print({{"valueMatch", lookupValueMatched(name, shownAs, lookupComparesFloat(f.facts()), "date_format")},
             {"v", "$" + f.var()},
             {"lookupText", "$" + f.lookupVar},
             {"displayColumn", l.displayField},
             {"linkedTable", l.linkedTable},
             {"choice", [&] { writePhpLongListChoice(out, l, box, [&] { writePhpLookupList(out, f, datePattern); }); }}},
            R"(
    <?php
    «lookupText» = '';
    if («v» <> '' && «v» <> ' ')
    {
         $Query2 = "Select * from «linkedTable:sqlid,phpq» WHERE «valueMatch» = '" . mysql_real_escape_string(«v», $Link) . "'";
         $Recordset2 = mysql_query($Query2, $Link);
         while ($Row = mysql_fetch_assoc ($Recordset2))
         {
             «lookupText» = $Row['«displayColumn:php»'];
         }
         mysql_free_result($Recordset2);
    }
    else
    {
         «lookupText» = 'unknown';
    }
    ?>
    «choice»)");
}

// The list of the edit form, its first option the record's own value with
// its text (read before it).
void writePhpLookupList(Printer& out, const EditField& f, const std::string& datePattern) {
  const LookupEntry& l = f.lookup();
  Printer::VarList vars = phpLookupReadVars(out, l, f.generator().phpRelatedValue(datePattern).datePattern);
  vars.insert(vars.end(), {{"field", f.posted()}, {"v", "$" + f.var()}, {"lookupText", "$" + f.lookupVar}});
  out.print(std::move(vars),
            R"(
                  <select name="«field»">
    <?php
    $Query3 = "Select DISTINCT «valueSelect»,«displayColumn:sqlid,phpq» from «linkedTable:sqlid,phpq» ORDER BY «orderBy»";
    $Recordset3 = mysql_query($Query3, $Link);
    ?>
                    <option value="<?=htmlspecialchars((string)«v», ENT_QUOTES, 'ISO-8859-1')?>" selected><?=htmlspecialchars((string)«lookupText», ENT_QUOTES, 'ISO-8859-1')?></option>
    <?php
    while ($Row = mysql_fetch_assoc ($Recordset3))
    {
         // An empty value is the first choice already ("unknown").
         if ((string)$Row['«valueKey»'] === '' && (string)«v» === '')
              continue;
    ?>
                    <option value="<?php echo htmlspecialchars((string)$Row['«valueKey»'], ENT_QUOTES, 'ISO-8859-1'); ?>"><?php echo htmlspecialchars((string)$Row['«displayColumn:php»'], ENT_QUOTES, 'ISO-8859-1'); ?></option>
    <?php
    }
    mysql_free_result($Recordset3);
    ?>
    </select>)");
}

// The list and the record's own value's text as MySQL spells them
// (lookup_options.h), a date compared and offered in the project's date
// format (datePattern), as the form shows it and the update reads it.
void writeAspLookup(Printer& out, const EditDetailFacts& facts, const EditField& f, SqlNames server,
                    const std::string& datePattern) {
  const LookupEntry& l = f.lookup();
  const std::string shownAs = f.generator().phpRelatedValue(datePattern).datePattern;
  out.print({{"lookupText", f.lookupVar},
             {"lookup",
              [&] {
                f.generator().writeAspLookupBranch(
                    out, {.linkedTable = l.linkedTable,
                          .columns = aspLookupTextColumns(out, server, l),
                          .matched = aspLookupMatched(out, server, l, shownAs, lookupComparesFloat(f.facts())),
                          .text = aspSqlText(f.var(), facts.database)},
                    [&] {
                      out.print(R"(
                        keloRead recordset2, query2
                        Do While Not recordset2.EOF
                            NoResults = False
                        «lookupText» = recordset2("«displayColumn:vb»")
                        recordset2.MoveNext
                        Loop
                        recordset2.Close
                      )");
                    },
                    [&] { out.line("«lookupText» = \"unknown\""); });
              }},
             {"displayColumn", l.displayField},
             {"choice",
              [&] {
                const auto box = [&] {
                  writeLongListBox(out, f.posted(), out.filled({{"v", f.var()}}, R"(<%=Server.HTMLEncode(«v» & "")%>)"));
                  out.print({{"lookupText", f.lookupVar}},
                            R"( <span class="data3"><%=Server.HTMLEncode(«lookupText» & "")%></span>)");
                };
                writeAspLongListChoice(out, l, server, box,
                                       [&] { writeAspLookupList(out, f, server, datePattern); });
              }}},
            R"(
    <%
    «lookup»
    %>
    «choice»)");
}

// The list of the edit form, its first option the record's own value with
// its text (read before it).
void writeAspLookupList(Printer& out, const EditField& f, SqlNames server, const std::string& datePattern) {
  const LookupEntry& l = f.lookup();
  const std::string shownAs = f.generator().phpRelatedValue(datePattern).datePattern;
  out.print({{"field", f.posted()},
             {"v", f.var()},
             {"lookupText", f.lookupVar},
             {"optionsQuery", aspLookupOptionsQuery(out, server, l, shownAs)},
             {"options",
              [&] {
                writeAspOptionList(out, {.name = f.posted(),
                                         .recordset = "recordset3",
                                         .textIsValue = aspLookupTextIsValue(server, l, shownAs),
                                         .chosen = AspOptionList::Chosen::None,
                                         .sentBack = {},
                                         .recordValue = f.var(),
                                         .notesRows = true});
              }}},
            R"(
                  <select name="«field»">
    <%
    query3 = "«optionsQuery»"
    keloRead recordset3, query3
    %>
                    <option value="<%=Server.HTMLEncode(«v» & "")%>" selected><%=Server.HTMLEncode(«lookupText» & "")%></option>
    <%
    «options»
    %>
    </select>)");
}

// The check box, ticked or not, after a hidden input: an unticked box posts
// 0, so an update tells it from a field the form did not send, which keeps
// its value. A yes/no that is not set (NULL) shows unticked and "not set",
// its hidden input off until the visitor clicks the box: unchanged, the
// form sends nothing for it and it stays NULL.
void writePhpCheckBox(Printer& out, const EditField& f) {
  out.print({{"field", f.posted()}, {"v", "$" + f.var()}, {"off", kCheckBoxOff}, {"on", kCheckBoxOn}}, R"(
    <?php
    if ( «v» === null )
    {
    ?>
        <input type="hidden" name="«field»" value="«off»" disabled>
        <input type="checkbox" name="«field»" value="«on»" onclick="this.previousElementSibling.disabled = false"> <span class='data3'>(not set)</span>
    <?php
    }
    elseif ( «v» == 1 )
    {
    ?>
        <input type="hidden" name="«field»" value="«off»">
        <input type="checkbox" name="«field»" value="«on»" checked>
    <?php
    }
    else
    {
    ?>
        <input type="hidden" name="«field»" value="«off»">
        <input type="checkbox" name="«field»" value="«on»">
    <?php
    }
    ?>)");
}

void writeAspCheckBox(Printer& out, const EditField& f) {
  out.print({{"field", f.posted()},
             {"test", aspCheckBoxTicked(f.input(), f.var())},
             {"v", f.var()},
             {"off", kCheckBoxOff},
             {"on", kCheckBoxOn}},
            R"(
    <%
    If IsNull(«v») Then%>
        <input type="hidden" name="«field»" value="«off»" disabled>
        <input type="checkbox" name="«field»" value="«on»" onclick="this.previousElementSibling.disabled = false"> <span class='data3'>(not set)</span>
    <%ElseIf «test» Then%>
        <input type="hidden" name="«field»" value="«off»">
        <input type="checkbox" name="«field»" value="«on»" checked>
    <%Else%>
        <input type="hidden" name="«field»" value="«off»">
        <input type="checkbox" name="«field»" value="«on»">
    <%End If
    %>)");
}

}  // namespace

std::string editValue(const RunContext& run, const std::string& var, bool richText) {
  const Dialect d = run.dialect();
  const std::string value = d.pageVariable(var);
  return d.echo(d.htmlEncode(richText ? d.cleanRichText(value) : value));
}

void writeEditFieldInput(Printer& out, const RunContext& run, const EditDetailFacts& facts, const EditField& f) {
  const Dialect dialect = run.dialect();
  writeLongValueOr(out, run, f, [&] {
    writeFieldInput(out, run.options().richText, f.input(), f.posted(), editValue(run, f.var(), f.input() == FieldInput::RichTextArea),
                    {[&] {
                       if (dialect.php())
                         writePhpLookup(out, facts, f, std::string(mysqlDatePattern(run.options().dateFormat)));
                       else
                         writeAspLookup(out, facts, f, dialect.sqlNames(), std::string(mysqlDatePattern(run.options().dateFormat)));
                     },
                     [&] { dialect.pick(writePhpCheckBox, writeAspCheckBox)(out, f); }});
  });
}

}  // namespace kelo
