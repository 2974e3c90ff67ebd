/*
 * Shows one help balloon as a plain message box built from its four fields.
 */
#include "pages/wizard/help_texts.h"

#include <string>

#include "services/dialogs.h"

namespace kelo {

void showHelpText(Dialogs& dialogs, const HelpText& help) {
  dialogs.msgBox(messageBox(std::string(help.text), help.style, std::string(help.title), help.shadow));
}

}  // namespace kelo
