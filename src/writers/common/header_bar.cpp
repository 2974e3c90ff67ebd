#include "writers/common/header_bar.h"

namespace kelo {

void writeHeaderBar(Printer& out, std::string_view table, const Printer::Callback& links) {
  out.print({{"table", table}, {"links", links}}, R"(
    «table»
      <tr>
         <td>
    «links»
         </td>
      </tr>
    </table>
    <br>
  )");
}

}  // namespace kelo
