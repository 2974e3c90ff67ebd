// The rich-text editor's files: its scripts htmlarea/*.js, its pictures
// htmlarea/images/*.gif and its dialogs htmlarea/popups/*.html.
//
// How the set is rebuilt, and why:
// - Only the set's own files are deleted; a user's own file or folder in
//   htmlarea/images stays, missing folders are made, and every file of the
//   set is written even when one of them fails, so the rebuild never stops
//   halfway with the set deleted and nothing in its place.
// - Any failure (a file that cannot be deleted, copied or written, a folder
//   that cannot be made) shows one warning after the rebuild, so a broken
//   editor folder is never reported as written.
// - The script and the pages are the program's own editor, written for
//   today's browsers; they are carried in the program (media/site/htmlarea).

#include "writers/scripts/html_area_files.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "generate/line_sink.h"
#include "generate/run_context.h"
#include "services/dialogs.h"
#include "base/text.h"
#include "writers/scripts/html_area_file_set.h"
#include "writers/scripts/site_files.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCopyErrorText = "There was an error copying one of the HTML area resource files. ";

// Deletes the set's own files from an earlier run; entries of other names
// stay. False when a file of the set could not be deleted.
bool removeOldSet(const fs::path& site) {
  bool ok = true;
  const auto& names = htmlAreaFileNames();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const fs::path path = site / std::string(htmlAreaFolderOf(i)) / std::string(names[i]);
    std::error_code ec;
    const auto status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status)) continue;
    if (fs::is_directory(status)) {
      ok = false;  // a folder in a file's place: the write below fails too
      continue;
    }
    if (!fs::remove(path, ec) || ec) ok = false;
  }
  return ok;
}

bool makeFolders(const fs::path& site) {
  bool ok = true;
  for (const char* folder : {"htmlarea", "htmlarea/popups", "htmlarea/images"}) {
    std::error_code ec;
    fs::create_directories(site / folder, ec);
    if (ec || !fs::is_directory(site / folder, ec)) ok = false;
  }
  return ok;
}

bool copyPicture(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!fs::is_regular_file(from, ec)) return false;
  return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec) && !ec;
}

// Writes the carried file htmlarea/<folder>/name (media/site/htmlarea).
bool writeCarried(const fs::path& site, std::string_view folder, const std::string& name) {
  try {
    FileLineSink sink(site / std::string(folder) / name);
    writeSiteFile(sink, std::string(folder) + "/" + name);
    sink.close();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void warnCopyFailed(Dialogs& dialogs) {
  MessageBoxRequest box;
  box.prompt = kCopyErrorText;
  box.style = MessageStyle::Information;
  box.title = "File Copy Error";
  box.noPointer = true;
  box.shadowLevel = ShadowLevel::Light;
  dialogs.msgBox(box);
}

}  // namespace

void rebuildHtmlAreaFiles(RunContext& run, const PauseFunction& pause) {
  // What failed, by its path in the output folder.
  std::vector<std::string> failed;
  try {
    const fs::path site = run.outputDir();
    std::error_code ec;
    if (fs::is_directory(site / "htmlarea", ec)) {
      if (!removeOldSet(site)) failed.emplace_back("htmlarea (an earlier editor file could not be deleted)");
      if (pause) pause(1);
    }
    if (!makeFolders(site)) failed.emplace_back("htmlarea (a folder could not be made)");

    const auto& names = htmlAreaFileNames();
    const fs::path pictures = run.dataDir() / "images";
    for (std::size_t i = kHtmlAreaFirstImage; i < kHtmlAreaFirstPopup; ++i) {
      const std::string name(names[i]);
      if (!copyPicture(pictures / name, site / "htmlarea" / "images" / name))
        failed.push_back("htmlarea/images/" + name);
    }

    for (std::size_t i = 0; i < names.size(); ++i) {
      if (i >= kHtmlAreaFirstImage && i < kHtmlAreaFirstPopup) continue;
      if (!writeCarried(site, htmlAreaFolderOf(i), std::string(names[i])))
        failed.push_back(std::string(htmlAreaFolderOf(i)) + "/" + std::string(names[i]));
    }
  } catch (const std::exception& e) {
    failed.push_back(std::string("htmlarea (") + e.what() + ")");
  }
  if (failed.empty()) return;
  warnCopyFailed(run.dialogs);
  run.failedFiles.insert(run.failedFiles.end(), failed.begin(), failed.end());
}

void writeHtmlAreaFiles(RunContext& run) {
  rebuildHtmlAreaFiles(run, [](double seconds) { pause(seconds, {}); });
}

}  // namespace kelo
