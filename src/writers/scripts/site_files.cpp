#include "writers/scripts/site_files.h"

#include <stdexcept>
#include <string>

#include "generate/line_sink.h"
#include "generate/printer.h"

namespace kelo {

std::string_view siteFile(std::string_view path) {
  for (const auto& file : siteFiles()) {
    if (file.path == path) return file.bytes;
  }
  throw std::logic_error("no site file " + std::string(path) + " is built into the program");
}

void writeSiteFile(LineSink& sink, std::string_view path) {
  std::string_view bytes = siteFile(path);
  Printer out(sink, {});
  // The sink ends every line with CR LF itself; a test holds every carried
  // file to CR LF lines, so what is written equals the file.
  while (!bytes.empty()) {
    const auto end = bytes.find("\r\n");
    if (end == std::string_view::npos) throw std::logic_error("site file " + std::string(path) + " ends without CR LF");
    out.raw(bytes.substr(0, end));
    bytes.remove_prefix(end + 2);
  }
}

}  // namespace kelo
