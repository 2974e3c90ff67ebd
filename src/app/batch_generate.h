#pragma once

namespace kelo {

// kelogen --generate PROJECT.sss [--out DIR]: loads the project, reads its
// table from the database as the wizard does, generates the web application
// without a window and prints each file written. Returns the exit status.
int runBatchGenerate(int argc, char** argv);

}  // namespace kelo
