#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "base/colour.h"
#include "schema/wizard_connection.h"
#include "pages/wizard/page_logic.h"

namespace kelo {

class ProjectModel;
class ExitWizard;
namespace schema {
struct ScriptStatement;
}
struct WizardServices;

// The two example projects the welcome page offers.
enum class WelcomeExample { Dogs, Painters };
std::ostream& operator<<(std::ostream& out, WelcomeExample example);  // by name

// Copy buttons: grey until a copy, light green after one that went through.
inline constexpr ColorValue kCopyIdleColour = 0xC0C0C0;
inline constexpr ColorValue kCopyDoneColour = 0xC0FFC0;

inline constexpr const char* kWelcomeImportTitle = "MySQL Data Import";
inline constexpr const char* kWelcomeImportFailed = "There was an error importing data.";
inline constexpr const char* kWelcomeImportDone = "Finished Importing Data";

// What the welcome page reaches beyond the model and the usual services.
struct WelcomeEnv {
  // The installed media folder: the welcome document.
  std::filesystem::path mediaDir;
  // The installed example folders "dogs" and "painters" (read-only).
  std::filesystem::path examplesRoot;
  // The maker's site (ending with "/"), under which the example installers lie.
  std::string siteRoot;
  // Opens the MySQL server that receives the sample data.
  schema::BackendOpener open;
  // Copies an example into folder (or its sub folder newDir) and writes its
  // project files there; true when everything went through. It reports its
  // own failures.
  std::function<bool(WelcomeExample, const std::string& folder, const std::string& newDir)> copy;
  // Where a failed import's driver diagnostic goes (never shown); may be empty.
  std::function<void(const std::string&)> diagnostic;
};

// How a press of "Load Dogs Data" or "Load Painters Data" ended.
enum class ImportOutcome { NotInstalled, NothingToRun, Unreadable, NoConnection, Refused, Finished };
std::ostream& operator<<(std::ostream& out, ImportOutcome outcome);  // by name

// The welcome page's handlers beyond the page chrome: the sample-data import,
// the example copies, Next, Help and Close. The "Do not show this at startup"
// box is set by start-up and stored by the exit routine.
class WelcomePageLogic : public PageLogic {
 public:
  WelcomePageLogic(ProjectModel& model, WizardServices& services, ExitWizard& exit, WelcomeEnv env);

  ImportOutcome loadDogsData() { return loadData(WelcomeExample::Dogs); }
  ImportOutcome loadPaintersData() { return loadData(WelcomeExample::Painters); }
  ImportOutcome loadData(WelcomeExample example);

  void copyDogs() { copy(WelcomeExample::Dogs); }
  void copyArtists() { copy(WelcomeExample::Painters); }
  void copy(WelcomeExample example);
  // Colours of "Copy Dogs" and "Copy Artists".
  ColorValue copyColour(WelcomeExample example) const;
  // Runs after a copy button changed its colour.
  void onCopyColours(std::function<void()> changed) { coloursChanged_ = std::move(changed); }

  // The copy's target: a drive (the folder list follows it) or a folder.
  void changeDrive(const std::string& drive);
  void changeFolder(const std::string& folder);

  // The welcome document shown beside the tabs.
  std::filesystem::path welcomeDocument() const;

  void next();

 private:
  void greyCopyButtons();
  void offerDownload(WelcomeExample example);
  void tellImport(const std::string& prompt, MessageStyle style);
  bool readExampleScript(const std::filesystem::path& script, std::vector<schema::ScriptStatement>& statements);
  ImportOutcome runExampleScript(const std::vector<schema::ScriptStatement>& statements);

  WelcomeEnv env_;
  ColorValue dogsColour_ = kCopyIdleColour;
  ColorValue artistsColour_ = kCopyIdleColour;
  std::function<void()> coloursChanged_;
};

}  // namespace kelo
