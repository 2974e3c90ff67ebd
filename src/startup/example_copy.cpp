/*
 * Copies an installed example project, dogs or painters, into a folder the user chose.
 * copyExampleSamples leads the work: it asks for confirmation, offers a download when the example
 * is not installed, checks and creates the target, copies the files, writes the project files and
 * points the Load and Generate pages at the copy. Each step that fails throws a CopyFailure, which
 * is caught in one place and shown in one error box, so the caller sees only an outcome value.
 */
#include "startup/example_copy.h"

#include <stdexcept>
#include <system_error>

#include "base/app_paths.h"
#include "services/dialogs.h"
#include "base/errors.h"
#include "model/project_model.h"
#include "base/web_address.h"
#include "base/enum_names.h"

namespace kelo {

namespace fs = std::filesystem;

namespace {

constexpr MessageStyle kStyleYesNoInformation = MessageStyle::YesNo | MessageStyle::Information;

struct CopyTexts {
  std::string_view firstLine;
  std::string_view secondLine;
  std::string_view notInstalled;
  std::string_view downloadPath;
};

constexpr CopyTexts kDogsTexts{
    "This will copy the dogs project including database and images folder to the following location.",
    "  Do you want to continue?",
    "The dogs example project is not currently installed.   Would you like to download it from our website? If "
    "yes then once downloaded, close Kelo, unzip the project and run the project install file.",
    "downloads/install_dogs.zip"};

constexpr CopyTexts kPaintersTexts{
    "This will copy the artists project including database and images folder to the following location.  ",
    "Do you want to continue?",
    "The painters example project is not currently installed.   Would you like to download it from our website? "
    "If yes then once downloaded, close Kelo, unzip the project and run the project install file.",
    "downloads/install_painters.zip"};

// A copy step that failed, with what the user is told about it.
struct CopyFailure {
  std::string text;
};

// Adds owner read and write, and entry for folders, to the existing permissions, so that copies of
// read-only installed files can be overwritten and edited; a failure throws filesystem_error.
void makeOwnerWritable(const fs::path& p, bool folder) {
  auto perms = fs::perms::owner_read | fs::perms::owner_write;
  if (folder) perms |= fs::perms::owner_exec;
  fs::permissions(p, perms, fs::perm_options::add);
}

// True when `inner` is `outer` or lies somewhere below it.
bool isWithin(const fs::path& inner, const fs::path& outer) {
  std::error_code ec;
  const fs::path a = fs::weakly_canonical(inner, ec);
  // A path that cannot be resolved counts as outside.
  if (ec) return false;
  const fs::path b = fs::weakly_canonical(outer, ec);
  if (ec) return false;
  auto ai = a.begin();
  // Each part of outer must match the same part of inner. For inner /a/b and outer /a, outer runs
  // out first and the result is true; for inner /a and outer /a/b, inner ends first and the result
  // is false.
  for (auto bi = b.begin(); bi != b.end(); ++bi, ++ai) {
    if (bi->empty()) continue;  // the trailing separator of a folder path
    if (ai == a.end() || *ai != *bi) return false;
  }
  return true;
}

void tellFailure(const ExampleCopyContext& c, const std::string& text) {
  MessageBoxRequest box;
  box.prompt = text;
  box.style = MessageStyle::Critical;
  box.title = "Copy Files";
  box.shadowLevel = ShadowLevel::Light;
  c.dialogs.msgBox(box);
}

bool confirmed(const ExampleCopyContext& c, const CopyTexts& texts, const std::string& target) {
  const std::string& crlf = c.model.shared.crlf;
  MessageBoxRequest box;
  box.prompt = std::string(texts.firstLine) + crlf + crlf + target + crlf + crlf + std::string(texts.secondLine);
  box.style = kStyleYesNoInformation;
  box.title = "Copy Files";
  box.shadowLevel = ShadowLevel::Light;
  // Only Yes counts as consent; No or a box closed without a button declines.
  return c.dialogs.msgBox(box) == MessageButton::Yes;
}

void offerDownload(const ExampleCopyContext& c, const CopyTexts& texts) {
  MessageBoxRequest box;
  box.prompt = std::string(texts.notInstalled);
  box.style = kStyleYesNoInformation;
  box.title = "Project Folder Not Installed";
  box.noPointer = true;
  box.shadowLevel = ShadowLevel::Faint;
  // The download page opens only on Yes; either way the caller gets NotInstalled.
  if (c.dialogs.msgBox(box) == MessageButton::Yes)
    c.urls.openUrl(std::string(kMakerSiteRoot) + std::string(texts.downloadPath));
}

// Project files keep a folder on one line; a folder whose name breaks the
// line would leave them pointing somewhere else.
void checkTarget(const std::string& target) {
  // A target that does not start with '/' counts as not chosen; this also covers the empty target
  // left by an empty folder and newDir.
  if (target.empty() || target.front() != '/')
    throw CopyFailure{"Please choose the folder to copy the example into."};
  if (target.find_first_of("\r\n") != std::string::npos)
    throw CopyFailure{"The example cannot be copied to " + target +
                      " because project files cannot name a folder whose name holds a line break. Please choose "
                      "another folder."};
}

void createTarget(const fs::path& target) {
  std::error_code ec;
  if (fs::is_directory(target, ec)) return;
  // create_directory may fail because the folder has appeared meanwhile, and the second
  // is_directory accepts that case.
  if (!fs::create_directory(target, ec) && !fs::is_directory(target))
    throw CopyFailure{"The folder " + target.string() + " could not be created" +
                      (ec ? ": " + ec.message() : std::string()) + "."};
}

void writeProjects(ExampleSet set, const std::string& target, const ExampleCopyContext& c) {
  ExampleSettings settings;
  // Line breaks in the company name become blanks before it goes into the written projects.
  for (char ch : c.model.frmDesign.companyName.text()) settings.companyName += (ch == '\r' || ch == '\n') ? ' ' : ch;
  for (ExampleFile file : exampleFilesOf(set)) {
    try {
      writeExample(file, target, settings);
    } catch (const std::exception& e) {
      throw CopyFailure{"The project file " + std::string(exampleFileName(file)) + " could not be written into " +
                        target + ": " + e.what()};
    }
  }
}

void pointPagesAt(const std::string& target, ProjectModel& m) {
  try {
    m.frmLoad.LoadDrive.setDrive("/");
    m.frmLoad.LoadDir.setPath(target);
    m.frmGenerate.generateDrive.setDrive("/");
    // The Generate folder is the site subfolder inside the copy.
    m.frmGenerate.generateDir.setPath((fs::path(target) / kSiteFolder).string());
  } catch (const KeloError& e) {
    throw CopyFailure{"The example was copied, but the Load and Generate pages could not be pointed at " + target +
                      ": " + e.what()};
  }
}

}  // namespace

fs::path installedExamplesDir() { return installedDataDir() / "examples"; }

std::string exampleCopyTarget(const std::string& folder, const std::string& newDir) {
  if (newDir.empty()) return folder;
  // Folder "/home/a/" with newDir "ex" gives "/home/a/ex", and folder "/home/a" gets the slash
  // added; an empty newDir gives the folder itself.
  if (!folder.empty() && folder.back() == '/') return folder + newDir;
  return folder + "/" + newDir;
}

void copyExampleFolder(const fs::path& from, const fs::path& to) {
  fs::create_directories(to);
  makeOwnerWritable(to, true);
  for (auto it = fs::recursive_directory_iterator(from); it != fs::recursive_directory_iterator(); ++it) {
    // Each entry's path relative to the source is rebuilt under the target, so the tree keeps its
    // shape.
    const fs::path dest = to / it->path().lexically_relative(from);
    if (it->is_directory()) {
      fs::create_directories(dest);
      makeOwnerWritable(dest, true);
    } else if (it->is_regular_file()) {
      std::error_code ec;
      // An existing destination file is made writable first, so overwrite_existing can replace a
      // read-only copy left by an earlier run.
      if (fs::exists(dest, ec)) makeOwnerWritable(dest, false);
      fs::copy_file(it->path(), dest, fs::copy_options::overwrite_existing);
      makeOwnerWritable(dest, false);
    }
  }
}

ExampleCopyOutcome copyExampleSamples(ExampleSet set, const std::string& folder, const std::string& newDir,
                                      const ExampleCopyContext& c) {
  // Any set other than Dogs takes the painters texts.
  const CopyTexts& texts = set == ExampleSet::Dogs ? kDogsTexts : kPaintersTexts;
  const std::string target = exampleCopyTarget(folder, newDir);
  if (!confirmed(c, texts, target)) return ExampleCopyOutcome::Declined;

  const fs::path source = c.examplesRoot / exampleFolderName(set);
  std::error_code ec;
  if (!fs::is_directory(source, ec)) {
    // Nothing is created when there is nothing to copy.
    offerDownload(c, texts);
    return ExampleCopyOutcome::NotInstalled;
  }

  try {
    checkTarget(target);
    // A target equal to the installed example folder, or inside it, is refused before anything is
    // created.
    if (isWithin(target, source))
      throw CopyFailure{"The example cannot be copied into its own installed folder " + source.string() +
                        ". Please choose another folder."};
    createTarget(target);
    try {
      copyExampleFolder(source, target);
    } catch (const fs::filesystem_error& e) {
      // Only filesystem_error from the copy is turned into a message here; the other steps throw
      // CopyFailure themselves.
      throw CopyFailure{"The example could not be copied to " + target + ": " + e.what()};
    }
    writeProjects(set, target, c);
    pointPagesAt(target, c.model);
  } catch (const CopyFailure& failure) {
    tellFailure(c, failure.text);
    return ExampleCopyOutcome::Failed;
  }
  // The pause runs only after a full copy, and only when a pause was supplied.
  if (c.pause) c.pause(0.5);
  return ExampleCopyOutcome::Copied;
}

ExampleCopyOutcome copyDogsSamples(const std::string& folder, const std::string& newDir,
                                   const ExampleCopyContext& context) {
  return copyExampleSamples(ExampleSet::Dogs, folder, newDir, context);
}

ExampleCopyOutcome copyPaintersSamples(const std::string& folder, const std::string& newDir,
                                       const ExampleCopyContext& context) {
  return copyExampleSamples(ExampleSet::Painters, folder, newDir, context);
}

std::ostream& operator<<(std::ostream& out, ExampleCopyOutcome outcome) {
  return writeEnumName(out, outcome, std::array<std::string_view, 4>{"Declined", "NotInstalled", "Failed", "Copied"});
}

}  // namespace kelo
