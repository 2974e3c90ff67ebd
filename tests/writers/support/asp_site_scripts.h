#pragma once

// The site's ASP files as the run writes them, as VBScript a test's script
// runs (Wine's cscript): without CRs and without the script block's marks.

#include <string>
#include <string_view>

#include "generate/asp_site_includes.h"
#include "writers/scripts/site_files.h"

namespace kelo::testing {

inline std::string aspSiteScript(std::string_view name) {
  std::string text;
  for (const char c : siteFileAsWritten(name))
    if (c != '\r') text += c;
  for (const char* mark : {"<%", "%>"})
    for (std::size_t at; (at = text.find(mark)) != std::string::npos;) text.erase(at, 2);
  return text;
}

// The procedures the connection include includes (keloClose, keloTrim,
// keloShownNumber): keloClose needs no ASP object until it is called.
inline std::string aspConnectionProcedures() {
  std::string text;
  for (const AspInclude include : kAspConnectionIncludes) text += aspSiteScript(aspIncludeFile(include));
  return text;
}

}  // namespace kelo::testing
