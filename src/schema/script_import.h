// The Database page's "Load MySQL Data": runs the script file named on the
// page against the page's MySQL server and tells the user how it went.
#pragma once

#include "schema/wizard_connection.h"

namespace kelo::schema {

inline constexpr const char* kImportFailedText = "There was an error importing the sql data.";
inline constexpr const char* kImportDoneText = "Your sql data has been successfully imported.";

// True when every statement of the script ran.
bool loadMySqlData(const SchemaReaderContext& context);

}  // namespace kelo::schema
