#pragma once

namespace kelo {

class RunContext;

// «base»_readme.txt: one line, for the site owner's own notes.
void writeReadmeFile(RunContext& run);

}  // namespace kelo
