// "Copy Projects" on the welcome page: copies an installed example folder to
// a folder of the user's, writes the example's project files into the copy
// and points the Load and Generate pages at it. The installed examples stay
// untouched; project files are only ever written into the copy.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "base/colour.h"
#include "startup/example_projects.h"

namespace kelo {

class Dialogs;
class ProjectModel;
class UrlOpener;

// Where the example installers can be downloaded when an example is missing.
inline constexpr std::string_view kMakerSiteRoot = "https://kelo.example.org/";

// Colours of the copy buttons: grey until a copy, light green after one that
// went through.
inline constexpr ColorValue kCopyButtonIdle = 0xC0C0C0;
inline constexpr ColorValue kCopyButtonDone = 0xC0FFC0;

// The installed example folders "dogs" and "painters" (read-only).
std::filesystem::path installedExamplesDir();

struct ExampleCopyContext {
  ProjectModel& model;  // its Load and Generate pages follow the copy
  Dialogs& dialogs;
  UrlOpener& urls;
  std::function<void(double seconds)> pause;  // waits while window events are delivered
  std::filesystem::path examplesRoot = installedExamplesDir();
};

enum class ExampleCopyOutcome {
  Declined,      // the user said No: nothing happened
  NotInstalled,  // the example is missing: the download was offered, nothing written
  Failed,        // a step failed and was reported; the button stays as it was
  Copied,        // everything done: the pressed button turns kCopyButtonDone
};
std::ostream& operator<<(std::ostream& out, ExampleCopyOutcome outcome);  // by name

// The folder that receives the copy: `folder` itself, or its sub folder
// `newDir` when one is named.
std::string exampleCopyTarget(const std::string& folder, const std::string& newDir);

ExampleCopyOutcome copyExampleSamples(ExampleSet set, const std::string& folder, const std::string& newDir,
                                      const ExampleCopyContext& context);

// The "Copy Dogs" and "Copy Artists" buttons.
ExampleCopyOutcome copyDogsSamples(const std::string& folder, const std::string& newDir,
                                   const ExampleCopyContext& context);
ExampleCopyOutcome copyPaintersSamples(const std::string& folder, const std::string& newDir,
                                       const ExampleCopyContext& context);

// Copies the example folder `from` into `to` (created when missing): every
// file and sub folder, replacing files of the same names. The copies are
// writable by the user even when the installed files are read-only.
// Throws std::filesystem::filesystem_error.
void copyExampleFolder(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace kelo
