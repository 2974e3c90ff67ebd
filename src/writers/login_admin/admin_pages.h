#pragma once

namespace kelo {

class RunContext;

// The administration area of the generated application, with which a user
// of privilege 5 keeps the login table. Written when the login pages and
// the administration pages are both chosen.
void writeAdminLoginForm(RunContext& run);  // also writes the spacer image
void writeAdminLogin(RunContext& run);
void writeAdminLoginInvalid(RunContext& run);
void writeAdminMenu(RunContext& run);
void writeAdminHeader(RunContext& run);
void writeAdminAddForm(RunContext& run);
void writeAdminAdd(RunContext& run);
void writeAdminSearchForm(RunContext& run);
void writeAdminSearchResults(RunContext& run);
void writeAdminEditDetail(RunContext& run);
void writeAdminEditUpdate(RunContext& run);
void writeAdminDelete(RunContext& run);

}  // namespace kelo
