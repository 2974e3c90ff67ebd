#pragma once

#include <functional>
#include <memory>

namespace kelo {

class Dialogs;
class InputBoxes;
class HelpViewer;
class UrlOpener;
class SettingsStore;
class PageWindows;
class BackgroundJobs;
class BoxCloser;

// What the page logic needs from outside the model: the boxes, the help, the
// browser, the settings store, the page windows, and waiting and ending the
// program. The views supply the real ones, tests their fakes.
struct WizardServices {
  Dialogs& dialogs;
  InputBoxes& inputs;
  HelpViewer& help;
  UrlOpener& urls;
  SettingsStore& settings;
  PageWindows& windows;
  // Waits the given seconds while window events are delivered.
  std::function<void(double seconds)> pause;
  // Ends the program (returns to the caller, which leaves the event loop).
  std::function<void()> quit;
  // Where database work runs; none: at once, on the caller's thread.
  BackgroundJobs* jobs = nullptr;
  // What the running job puts right when Close stops the wait for it.
  std::function<void()> jobStopped = nullptr;
  // Set for a job whose work writes what the next one would write too (the
  // site's files): Close's stop then keeps the page held until the work
  // has returned, and this shows meanwhile that the page is finishing.
  std::function<void()> jobFinishing = nullptr;
  // Close's question about the running job while it is open: the job's end
  // closes it, so what the end has to say is never shown over it.
  std::shared_ptr<BoxCloser> waitQuestion = nullptr;
};

}  // namespace kelo
