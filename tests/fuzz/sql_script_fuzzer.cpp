// Feeds arbitrary scripts to the MySQL script splitter. Besides crashes and
// sanitizer reports it checks what the import's messages rely on: every
// statement starts on a line of the script, in order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "schema/sql_script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view script(reinterpret_cast<const char*>(data), size);
  int lines = 1;
  for (std::size_t i = 0; i < script.size(); ++i) {
    if (script[i] == '\n' || (script[i] == '\r' && (i + 1 == script.size() || script[i + 1] != '\n'))) ++lines;
  }
  int previous = 0;
  for (const auto& statement : kelo::schema::splitSqlScript(script)) {
    if (statement.line < 1 || statement.line > lines || statement.line < previous) std::abort();
    if (statement.text.empty()) std::abort();
    previous = statement.line;
  }
  return 0;
}
