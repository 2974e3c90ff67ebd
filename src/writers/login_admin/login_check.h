#pragma once

// The check behind both login forms (the visitor's and the administrator's):
// the posted user name and password looked up in the login table, the
// privilege stored in the session and the visitor sent on; and the page a
// failed login shows. The two logins differ only in the parameters below.

#include <functional>
#include <string>

#include "generate/printer.h"

namespace kelo {

class RunContext;

struct LoginCheck {
  // The connection include, without its extension.
  std::string connectFile;
  // The session value holding the page a guard sent the visitor from.
  std::string returnPageKey;
  // Where a login goes when no page is stored, and where a failed one goes
  // (with their extensions).
  std::string defaultPage;
  std::string invalidPage;
  // ASP: what follows the opening "<%" of the check's script, and what the
  // password test adds ("" or " and ...").
  std::string aspOpenerTail;
  std::string aspExtraTest;
  // PHP: what the password test adds ("" or " && ...").
  std::string phpExtraTest;
  // PHP: the lines from the script opener to the magic-quotes test, the
  // lines after "$typed = ..." and before the stored page is read (none
  // when empty), and the indent of the lines taken on a successful login
  // (the redirect too when indentPhpRedirect). The lines may use
  // «postedUsername» and «postedPassword», the posted texts.
  std::function<void(Printer&)> phpHead;
  std::function<void(Printer&)> phpBeforeStoredPage;
  int phpFoundIndent = 5;
  bool indentPhpRedirect = false;
};

void writeLoginCheck(Printer& out, const RunContext& run, const LoginCheck& check);
// The site's files a log-in check includes (the store of failed log-ins and
// the device tokens' signature), each written once in a run.
void writeLoginCheckIncludedFiles(RunContext& run);

// A failed login's page: the stylesheet and body opening are the caller's,
// then the note and the link back to the form (its name without extension).
struct LoginFailedPage {
  std::string fileName;
  // Lines after the page's opening, before any output (none when empty).
  std::function<void(Printer&)> preamble;
  std::function<void(Printer&)> styleAndBodyOpen;
  std::string note;
  std::string formName;
};
void writeLoginFailedPage(RunContext& run, const LoginFailedPage& page);

}  // namespace kelo
