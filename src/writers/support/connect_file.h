#pragma once

namespace kelo {

class RunContext;

// «base»_connect«ext»: the one place the project's pages take their
// database connection from.
void writeConnectFile(RunContext& run);

// admin_connect«ext»: the same for the administration pages.
void writeAdminConnectFile(RunContext& run);

}  // namespace kelo
