#pragma once

namespace kelo {

class RunContext;

// login_form«ext», login«ext» and login_invalid«ext»: the visitor's login
// to the generated application, written when the login pages are chosen.
void writeLoginFormPage(RunContext& run);
void writeLoginCheckPage(RunContext& run);
void writeLoginInvalidPage(RunContext& run);

}  // namespace kelo
