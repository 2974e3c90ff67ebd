/*
 * Writes the PHP and ASP page pieces that choose, when the page runs, between a free text box and
 * a full list for a look-up field. Each page counts the linked table's distinct values, reading at
 * most one past the site's "listOptionsMost", and shows the box only when that count is above the
 * most. The caller passes the box and the list as print callbacks.
 */
#include "writers/fields/long_list.h"

#include <string>

#include "generate/site_numbers.h"

namespace kelo {

namespace {

// "past" is most + 1, so the count never reads the whole table: with a most of 200, LIMIT 201
// gives 201 and the box, while 200 or fewer values give the list.
Printer::VarList probeVars(const LookupEntry& lookup, const Printer::Callback& box, const Printer::Callback& list) {
  const long long most = siteNumber("listOptionsMost").value;
  return {{"linked", lookup.linkedTable},
          {"value", lookup.valueField},
          {"most", std::to_string(most)},
          {"past", std::to_string(most + 1)},
          {"box", box},
          {"list", list}};
}

}  // namespace

void writePhpLongListChoice(Printer& out, const LookupEntry& lookup, const Printer::Callback& box,
                            const Printer::Callback& list) {
  // A failed probe query or a missing row leaves $keloProbeRow false, so the list is printed.
  out.print(probeVars(lookup, box, list), R"(
    <?php
    // A list too long to send is a box: one value past the most is read to know.
    $keloProbe = mysql_query("SELECT COUNT(*) FROM (SELECT DISTINCT «value:sqlid,phpq» FROM «linked:sqlid,phpq» LIMIT «past») AS keloProbe", $Link);
    $keloProbeRow = $keloProbe ? mysql_fetch_row($keloProbe) : false;
    if ($keloProbeRow && (int)$keloProbeRow[0] > «most»)
    {
    ?>
    «box»
    <?php
    }
    else
    {
    ?>
    «list»
    <?php
    }
    ?>)");
}

void writeAspLongListChoice(Printer& out, const LookupEntry& lookup, SqlNames server, const Printer::Callback& box,
                            const Printer::Callback& list) {
  // MySQL caps the inner read with LIMIT and the other servers with TOP; both stop at most + 1
  // distinct values.
  const long long most = siteNumber("listOptionsMost").value;
  // The distinct values up to one past the most, as the server limits a read.
  const std::string probe = out.filled(
      {{"linked", lookup.linkedTable}, {"value", lookup.valueField}, {"past", std::to_string(most + 1)}},
      server == SqlNames::MySql ? "SELECT DISTINCT «value:sqlid,vb» FROM «linked:sqlid,vb» LIMIT «past»"
                                : "SELECT DISTINCT TOP «past» «value:sqlid,vb» FROM «linked:sqlid,vb»");
  // The capped read is counted as a derived table, so COUNT(*) sees at most most + 1 rows.
  out.print({{"probe", probe}, {"most", std::to_string(most)}, {"box", box}, {"list", list}}, R"(
    <%
    ' A list too long to send is a box: one value past the most is read to know.
    Set keloProbe = Server.CreateObject("ADODB.Recordset")
    keloRead keloProbe, "SELECT COUNT(*) FROM («probe») AS keloProbe"
    keloLongList = CLng(keloProbe(0)) > «most»
    keloProbe.Close
    If keloLongList Then
    %>
    «box»
    <% Else %>
    «list»
    <% End If %>)");
}

// The box posts under the field's own name.
void writeLongListBox(Printer& out, const std::string& field, const std::string& value) {
  out.print({{"field", field}, {"value", value}},
            R"(<input class="fields" type="text" name="«field»" size="20" value="«value»">)");
}

}  // namespace kelo
