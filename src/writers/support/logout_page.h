#pragma once

namespace kelo {

class RunContext;

// logout«ext»: ends the visitor's session and sends the browser to the
// project's return address or to a menu page of this folder. One logout
// page serves every project generated into the folder.
void writeLogoutPage(RunContext& run);

}  // namespace kelo
