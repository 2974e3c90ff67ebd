/*
 * Prints the record navigation bar's HTML and the script tests around its PREVIOUS and NEXT
 * buttons, for PHP and ASP. writeNavigationBar lays out three cells and centres the outer two with
 * writeCentred. The button writers wrap writeNavigationButton in an if/else whose else prints a
 * borderless table of the same width. The layout structs and flags change only blanks and indents.
 */
#include "writers/common/record_navigation.h"

#include <string>

namespace kelo {

void writeNavigationButton(Printer& out, const NavigationButton& button) {
  // trailingBlanks adds one blank after the row, cell and centring tags together, never after just
  // one of them.
  out.print({{"width", std::to_string(button.width)},
             {"blank", button.trailingBlanks ? " " : ""},
             {"content", button.content}},
            R"(
            <table width="«width»" border="1" cellpadding="0" cellspacing="0" bordercolor="#000000" bgcolor="#CCCCCC">
              <tr>«blank»
                <td class="button">«blank»
                  <div align="center">«blank»
    «content»
                  </div>
                </td>
              </tr>
            </table>)");
}

void writeButtonLink(Printer& out, std::string_view href, std::string_view caption, std::size_t indent) {
  // The indent holds until this function returns; the default of 16 puts the link 16 blanks in.
  const auto in = out.withIndent(indent);
  out.print({{"href", href}, {"caption", caption}}, R"(<p><a class="button" href="«href»">«caption»</a></p>)");
}

void writePhpButtonOrSpacer(Printer& out, std::string_view condition, const NavigationButton& button,
                            const PhpSpacerLayout& layout) {
  // The button and the spacer share one width, so a width of 150 gives both a 150-wide table and
  // the bar keeps its columns.
  out.print({{"condition", condition},
             {"button", [&] { writeNavigationButton(out, button); }},
             {"width", std::to_string(button.width)},
             {"rowBlank", layout.rowBlank},
             {"cellBlank", layout.cellBlank},
             {"closeIndent", layout.closeIndent}},
            R"(
            <?php
    if («condition»)
    {
    ?>
    «button»
            <?php
    }
    else
    {
    ?>
            <table width="«width»" border="0">
              <tr>«rowBlank»
                <td>«cellBlank»</td>
              </tr>
            </table>
    «closeIndent»<?php
    }
    ?>)");
}

void writeAspButtonOrSpacer(Printer& out, std::string_view condition, const NavigationButton& button,
                            const AspTestLayout& layout) {
  // The indent is a count of blanks: 4 gives "    <%If … Then%>", with the If spelled as the
  // layout gives it.
  out.print({{"condition", condition},
             {"testIndent", std::string(layout.indent, ' ')},
             {"if", layout.ifWord},
             {"button", [&] { writeNavigationButton(out, button); }},
             {"width", std::to_string(button.width)}},
            R"(
    «testIndent»<%«if» «condition» Then%>
    «button»
                 <%Else%>
            <table width="«width»" border="0">
                 <tr>
                     <td>
                     </td>
                 </tr>
             </table>
                 <%End If%>)");
}

void writeCentred(Printer& out, std::string_view blank, const Printer::Callback& content) {
  // writeNavigationBar passes " " here for PREVIOUS and bar.nextBlank for NEXT.
  out.print({{"blank", blank}, {"content", content}}, R"(
          <div align="center">«blank»
    «content»
          </div>)");
}

void writeNavigationBar(Printer& out, const Dialect& d, const NavigationBar& bar) {
  // Each callback prints its tag only when bar.centred is set. It holds out and bar by reference,
  // so it is used only within the print below.
  const auto divLine = [&](std::string_view line) {
    return [&out, &bar, line] {
      if (bar.centred) out.raw(line);
    };
  };
  // Following the header's note that the PHP table centres itself, the first choice of each pick
  // is PHP's: the table's align attribute, one blank before the last </td> and two before </tr>.
  out.print({{"divOpen", divLine(R"(<div align="center">)")},
             {"align", d.pick(R"( align="center")", "")},
             {"previous", [&] { writeCentred(out, " ", bar.previous); }},
             {"middle", bar.middle},
             {"next", [&] { writeCentred(out, bar.nextBlank, bar.next); }},
             {"cellEnd", d.pick(" ", "")},
             {"rowEnd", d.pick("  ", "")},
             {"divClose", divLine("</div>")}},
            R"(
    «divOpen»
    <table border="0" cellspacing="0" cellpadding="0" class="detail"«align»>
      <tr> 
        <td> 
    «previous»
        </td>
        <td> 
    «middle»
        </td>
        <td> 
    «next»
        «cellEnd»</td>
      «rowEnd»</tr>
    </table>
    «divClose»)");
}

}  // namespace kelo
