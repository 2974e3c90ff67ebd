// "New Folder" beside the Generate and Save pages' folder lists.
#pragma once

#include <optional>
#include <string>

namespace kelo {

struct WizardServices;

// Asks for a name and makes that folder inside `parent`. Gives the new
// folder's path; nothing when the user cancelled, or when the name was
// refused or the folder could not be made (the user is told why). A name is
// one folder's name: no "/", not "." or "..", no control characters.
std::optional<std::string> makeNewFolder(WizardServices& services, const std::string& parent);

}  // namespace kelo
