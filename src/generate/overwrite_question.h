// The File Exists question before a page replaces its earlier copy, with
// the answers that end the questions: Yes to all, No to all, and Cancel,
// which ends the run as Close's Stop does.
#pragma once

#include <string>

namespace kelo {

class RunContext;
struct OverwriteQuestion;

// Thrown by a writer when the user ended the run at a File Exists box: no
// further file is written, the files written so far stay.
struct RunCancelled {};

// Asks `question` about the existing page `fileName` (named in the box),
// unless an earlier "Yes to all" or "No to all" of the run answers it.
// True when the page is to be replaced. A box closed without a button asks
// the run's Stop question: Yes ends the run, No asks about the file again.
// Throws RunCancelled when the run is to end.
bool replaceExistingPage(RunContext& run, const std::string& fileName, const OverwriteQuestion& question);

}  // namespace kelo
