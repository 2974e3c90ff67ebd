#pragma once

namespace kelo {

// The wizard needs Qt and --publish libcurl, whose loading costs more than
// a command-line generation of a wide table takes to write its pages.
// kelogen therefore carries neither: it runs kelogen-full (the same program
// with everything linked in) for the wizard, and kelogen-publish (without
// Qt, whose loading would cost a publish of one changed page more than its
// sending) for --publish, from its own folder, with the same arguments.
// Each returns only when the program could not be started (exit status
// 127, with the reason on standard error).
int runFullProgram(char** argv);
int runPublishProgram(char** argv);

}  // namespace kelo
