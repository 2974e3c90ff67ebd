#include "writers/common/label_cell.h"

namespace kelo {

void writeRightAlignedLabelCell(Printer& out, std::size_t indent, const Printer::Callback& label,
                                const Printer::Callback& under) {
  {
    const auto cell = out.withIndent(indent);
    out.print({{"labelCell", label}}, R"(
      <td width="18%" valign="top"> 
        <div align="right"> 
          <table cellpadding="1" cellspacing="0" width="100%">
            <tr> 
              «labelCell»
            </tr>
          </table>
    )");
  }
  if (under) under();
  const auto cell = out.withIndent(indent);
  out.print(R"(
      </div>
    </td>
    <td width="2%" valign="top"></td>
  )");
}

}  // namespace kelo
