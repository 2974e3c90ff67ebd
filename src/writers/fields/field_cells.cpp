// The modifiers' controls and cells, the same for every kind: the search
// form's inputs and the value in a results row.

#include "writers/fields/field_kind_writer.h"
#include "generate/literals.h"
#include "writers/common/spacer_image.h"
#include "writers/fields/long_list.h"
#include "writers/fields/lookup_option_list.h"
#include "writers/fields/lookup_options.h"

namespace kelo {
namespace {

// The look-up list reads its options from the linked table on every request
// (ASP's options: lookup_option_list.h).
void writeAspLookup(Printer& out, const std::string& optionsQuery, bool textIsValue) {
  out.print({{"optionsQuery", optionsQuery},
             {"options",
              [&] {
                writeAspOptionList(out, {.name = out.get("key"),
                                         .recordset = "recordset2",
                                         .textIsValue = textIsValue,
                                         .chosen = AspOptionList::Chosen::Searched,
                                         .sentBack = {},
                                         .recordValue = {},
                                         .notesRows = false});
              }}},
            R"(
                  <select name="«key»">
    «scriptOpen»
    query2 = "«optionsQuery»"
    keloRead recordset2, query2
    «scriptClose»
                    <option value="" selected>Choose</option>
    «scriptOpen»
    «options»
    «scriptClose»
    </select>
  )");
}

void writePhpLookup(Printer& out) {
  out.print(R"(
                  <select name="«key»">
    «scriptOpen»
    $Query2 = "Select DISTINCT «valueSelect»,«displayField:sqlid,phpq» from «linkedTable:sqlid,phpq» ORDER BY «orderBy»";
    $Recordset2 = mysql_query($Query2, $Link);

    «scriptClose»
                    <option value="" selected>Choose</option>
    «scriptOpen»
    while ($Row = mysql_fetch_assoc ($Recordset2))
    {
    «scriptClose»
                    <option value="«scriptOpen» echo htmlspecialchars((string) $Row['«valueKey»'], ENT_QUOTES); «scriptClose»"«scriptOpen» if (keloTyped('«key»') !== '' && keloTyped('«key»') === (string) $Row['«valueKey»']) echo ' selected'; «scriptClose»>«scriptOpen» echo htmlspecialchars((string) $Row['«displayField:php»'], ENT_QUOTES); «scriptClose»</option>
    «scriptOpen»
    } 
    mysql_free_result($Recordset2);
    «scriptClose»
    </select>
  )");
}

// The narrow cell after an amount, as under the headings.
void writeSpacer(Printer& out) {
  out.print({{"spacer", spacerImage()}}, R"(<td class="«rowClass»"><img src="«spacer»" width="4"></td>)");
}

// yes when the stored value is 1 (a BIT(1) column gives the byte 1), no
// otherwise, in the page variable named after the field.
void writeYesNo(Printer& out) {
  out.print(R"(
    «scriptOpen»
    if ($Row['«rowKey:php»'] == 1 || $Row['«rowKey:php»'] === chr(1))
    {
    «var» = 'yes';
    }
    else
    {
    «var» = 'no';
    }
    «scriptClose»
  )");
}

// A currency amount with two decimals, right-aligned in its own cell with a
// spacer after it; an empty value as it stands.
void writeCurrencyCell(Printer& out, const Dialect& dialect) {
  const Printer::VarList vars{{"spacer", [&] { writeSpacer(out); }}};
  if (dialect.php()) {
    out.print(vars, R"(
      «scriptOpen»
      if ($Row['«field»'] <> "")
      {
      «scriptClose»
                <td class="«rowClass»"><div align="right">$«scriptOpen» echo number_format((float) $Row['«field»'], 2, '.',','); «scriptClose»</div></td>
                «spacer»
      «scriptOpen»
      }
      else
      {
      «scriptClose»
                <td class="«rowClass»">«value»</td>
                «spacer»
      «scriptOpen»
      }
      «scriptClose»
    )");
    return;
  }
  // The ASP lines start nine blanks in.
  const auto indent = out.withIndent(9);
  out.print(vars, R"(
    <% If recordset("«field»") <> "" Then %>
     <td class="«rowClass»"><div align="right"><%=FormatCurrency(recordset("«field»"), -1)%></div></td>
     «spacer»
    <% Else %>
     <td class="«rowClass»">«value»</td>
     «spacer»
    <% End If %>
  )");
}

// The same as a line of the record's cell.
void writeCurrencyLine(Printer& out, const Dialect& dialect) {
  if (dialect.php()) {
    out.print(R"(
      «scriptOpen»
      if ($Row['«field»'] <> "")
      {
      «scriptClose»
                $«scriptOpen» echo number_format((float) $Row['«field»'], 2, '.',','); «scriptClose»<br>
      «scriptOpen»
      }
      else
      {
      «scriptClose»
                 «value»<br>
      «scriptOpen»
      }
      «scriptClose»
    )");
    return;
  }
  const auto indent = out.withIndent(9);
  out.print(R"(
    <% If recordset("«field»") <> "" Then %>
     <%=FormatCurrency(recordset("«field»"), -1)%><br>
    <% Else %>
     «value»<br>
    <% End If %>
  )");
}

// A yes/no value read from a MySQL check box, in its own cell or as a line
// of the record's cell.
void writeYesNoValue(Printer& out, Printer::VarList vars, bool columns) {
  const auto indent = out.withIndent(9);
  vars.emplace_back("yesNo", [&] { writeYesNo(out); });
  if (columns) {
    out.print(std::move(vars), R"(
      <td class="«rowClass»">
      «yesNo»
      «scriptOpen» echo «var»; «scriptClose»
      </td>
    )");
    return;
  }
  out.print(std::move(vars), R"(
    «yesNo»
    «scriptOpen» echo «var»; «scriptClose»<br>
  )");
}

// The look-up query names the linked table and its columns quoted for the
// server (a name with a blank or a reserved word), inside the script's
// string literal; the row keys are the bare column names in a string of
// the script. A date's value is offered in the project's date format
// (valueDatePattern), as the search reads it, under a name of its own
// (keloValue): the display column may be the same column, as stored.
void writeSearchLookup(Printer& out, const Dialect& dialect, const LookupEntry& lookup, std::string_view valueDatePattern) {
  const std::string value = out.inContexts(lookup.valueField, "sqlid,phpq");
  const auto lookupScope = out.withVars(
      {{"valueField", lookup.valueField},
       {"displayField", lookup.displayField},
       {"linkedTable", lookup.linkedTable},
       {"valueSelect", valueDatePattern.empty()
                           ? value
                           : lookupValueMatched(value, valueDatePattern, false, "date_format") + " AS keloValue"},
       {"valueKey", valueDatePattern.empty() ? out.inContexts(lookup.valueField, "php") : "keloValue"},
       {"orderBy", phpLookupOrder(out, lookup, valueDatePattern)}});
  if (dialect.php()) {
    writePhpLongListChoice(
        out, lookup,
        [&] { writeLongListBox(out, out.get("key"), out.filled({}, "<?=htmlspecialchars(keloTyped('«key»'), ENT_QUOTES)?>")); },
        [&] { writePhpLookup(out); });
  } else {
    const SqlNames server = dialect.sqlNames();
    writeAspLongListChoice(
        out, lookup, server,
        [&] { writeLongListBox(out, out.get("key"), out.filled({}, R"(<%=Server.HTMLEncode(keloTyped("«key»"))%>)")); },
        [&] {
          writeAspLookup(out, aspLookupOptionsQuery(out, server, lookup, valueDatePattern),
                         aspLookupTextIsValue(server, lookup, valueDatePattern));
        });
  }
}

// The list shows the value a refused search came back with when it is one
// of the list's own; Any otherwise.
void writeYesNoList(Printer& out, const Dialect& dialect) {
  out.print(dialect.pick(R"(
    <select name="«key»">
      <option value=""«scriptOpen» if (keloTyped('«key»') !== '1' && keloTyped('«key»') !== '0') echo ' selected'; «scriptClose»>Any</option>
      <option value="1"«scriptOpen» if (keloTyped('«key»') === '1') echo ' selected'; «scriptClose»>Yes</option>
      <option value="0"«scriptOpen» if (keloTyped('«key»') === '0') echo ' selected'; «scriptClose»>No</option>
    </select>
  )", R"(
    <select name="«key»">
      <option value=""«scriptOpen» If keloTyped("«key»") <> "1" And keloTyped("«key»") <> "0" Then Response.Write " selected" «scriptClose»>Any</option>
      <option value="1"«scriptOpen» If keloTyped("«key»") = "1" Then Response.Write " selected" «scriptClose»>Yes</option>
      <option value="0"«scriptOpen» If keloTyped("«key»") = "0" Then Response.Write " selected" «scriptClose»>No</option>
    </select>
  )"));
}

// A box holds what a refused search came back with, as text: a lower and
// an upper one for a range.
void writeSearchBoxes(Printer& out, const Dialect& dialect, bool range) {
  const auto indent = out.withIndent(13);
  if (range) {
    out.print(dialect.pick(R"(
      <input class="fields" type="text" name="«key»" value="«scriptOpen» echo htmlspecialchars(keloTyped('«key»'), ENT_QUOTES); «scriptClose»"><span class='data3'>-Lower</span><br>
      <input class="fields" type="text" name="«key2»" value="«scriptOpen» echo htmlspecialchars(keloTyped('«key2»'), ENT_QUOTES); «scriptClose»"><span class='data3'>-Upper</span>
    )", R"(
      <input class="fields" type="text" name="«key»" value="«exprOpen»Server.HTMLEncode(keloTyped("«key»"))«scriptClose»"><span class='data3'>-Lower</span><br>
      <input class="fields" type="text" name="«key2»" value="«exprOpen»Server.HTMLEncode(keloTyped("«key2»"))«scriptClose»"><span class='data3'>-Upper</span>
    )"));
    return;
  }
  out.print(dialect.pick(R"(
    <input class="fields" type="text" name="«key»" value="«scriptOpen» echo htmlspecialchars(keloTyped('«key»'), ENT_QUOTES); «scriptClose»">
  )", R"(
    <input class="fields" type="text" name="«key»" value="«exprOpen»Server.HTMLEncode(keloTyped("«key»"))«scriptClose»">
  )"));
}

}  // namespace

// The inputs carry the name the form posts the field under
// (PageNames::posted), which PHP and ASP keep as it is.
void FieldKindWriter::writeSearchInput(Printer& out, const Dialect& dialect, std::string_view datePattern) const {
  // «key» and «key2»: the posted names, the program's own, plain ASCII
  // (PageNames::posted): safe as they are in HTML and in either script's
  // strings, for the value a refused search came back with (keloTyped) too.
  // One control under each posted name (searchFieldFacts): a yes/no
  // field's Any/Yes/No list, else the first look-up list, else one range
  // pair, else a text box.
  if (rules_.yesNoSearch(dialect)) {
    writeYesNoList(out, dialect);
  } else if (facts().hasLookup()) {
    writeSearchLookup(out, dialect, facts().lookups.front(), rules_.phpRelatedValue(std::string(datePattern)).datePattern);
  } else {
    writeSearchBoxes(out, dialect, facts().isRange());
  }
}

// A MySQL check box shows yes or no on both languages.
void FieldKindWriter::writeResultCell(Printer& out, const Dialect& dialect, ResultLayout layout,
                                      const ResultCell& cell) const {
  // The stored value's key in the fetched row, inside a string of the script.
  const auto scope = out.withVars({{"field", out.inContexts(facts().name, dialect.php() ? "php" : "vb")},
                                   {"value", *cell.value},
                                   {"rowClass", *cell.rowClass}});
  const bool columns = layout == ResultLayout::Columns;
  if (facts().isBinary()) {
    // The note that stands for the bytes, as any value.
    out.line(columns ? "          <td class=\"«rowClass»\">«value»</td>" : "          «value»<br>");
  } else if (facts().isCurrency()) {
    if (columns) {
      writeCurrencyCell(out, dialect);
    } else {
      writeCurrencyLine(out, dialect);
    }
  } else if (dialect.php() && rules_.mysqlPageCheckBox()) {
    writeYesNoValue(out, {{"rowKey", facts().name}}, columns);
  } else if (rules_.mysqlPageCheckBox()) {
    // Yes or no, as the PHP page shows it (kelo_shown_numbers.asp).
    out.line(columns ? R"(          <td class="«rowClass»"><%=keloYesNo(recordset("«field»"))%></td>)"
                     : R"(          <%=keloYesNo(recordset("«field»"))%><br>)");
  } else {
    out.line(columns ? "          <td class=\"«rowClass»\">«value»</td>" : "          «value»<br>");
  }
}

}  // namespace kelo
