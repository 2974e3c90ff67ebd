#pragma once

#include <functional>

namespace kelo {

class RunContext;

// Waits the given seconds (the real one lets the program's events run).
using PauseFunction = std::function<void(double seconds)>;

// Rebuilds the rich-text editor's folder htmlarea in the output folder:
// the old files of the set go, the folders are made where missing, the 32
// toolbar pictures are copied from the data folder's images and the script
// and its eight dialog pages are written. Waits a second after removing an
// old set. Never throws: whatever failed is reported in one warning box and
// the rest is still written.
void rebuildHtmlAreaFiles(RunContext& run, const PauseFunction& pause);

// The same with the real one-second pause; the Generate button's writer.
void writeHtmlAreaFiles(RunContext& run);

}  // namespace kelo
