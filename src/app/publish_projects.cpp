#include "app/publish_projects.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <unordered_set>

#include "app/batch_project.h"
#include "app/command_options.h"
#include "app/console_dialogs.h"
#include "app/publish_links.h"
#include "app/usage.h"
#include "base/text.h"
#include "model/project_model.h"
#include "model/related_pages.h"
#include "model/relations_lookups.h"
#include "base/page_file_name.h"
#include "pages/ftp/upload_plan.h"
#include "run/folder_upload_list.h"
#include "run/page_includes.h"
#include "writers/scripts/html_area_file_set.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;

// The first line of a file ("-": standard input), without its line end.
std::optional<std::string> readPassword(const std::string& file) {
  std::string line;
  if (file == "-") {
    if (!std::getline(std::cin, line)) return std::nullopt;
  } else {
    std::ifstream in(file);
    if (!in || !std::getline(in, line)) return std::nullopt;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

bool holdsOwnPage(const std::set<std::string>& there, const std::string& base, const std::string& extension);

// The project files in a folder, by name.
std::vector<fs::path> projectFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError) && lowerAscii(it->path().extension().string()) == ".sss")
      files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The project files a word names: the file itself, each project file in a
// folder, or, for an output folder, which holds none (it is served), each
// project file in a folder beside it (~/shop/cities beside ~/shop/site)
// whose pages the folder holds, which sends them from there, and each
// project file beside it that sends from that folder.
struct NamedProjects {
  std::vector<fs::path> files;
  std::optional<fs::path> outputFolder;
  std::vector<bool> pagesThere;  // for each file: the output folder holds its pages
};

NamedProjects projectFiles(const std::string& word) {
  std::error_code ec;
  if (!fs::is_directory(word, ec)) return {{fs::path(word)}, std::nullopt, {false}};
  if (auto files = projectFilesIn(word); !files.empty()) {
    std::vector<bool> pagesThere(files.size(), false);
    return {std::move(files), std::nullopt, std::move(pagesThere)};
  }
  fs::path folder = fs::absolute(word).lexically_normal();
  if (folder.filename().empty()) folder = folder.parent_path();
  NamedProjects named{projectFilesIn(folder.parent_path()), folder, {}};
  const std::set<std::string> there = filesInFolder(folder);
  auto holdsPages = [&there](const std::string& base) {
    return !base.empty() && (holdsOwnPage(there, base, ".php") || holdsOwnPage(there, base, ".asp"));
  };
  // One beside it sends from it by its Generate Path only: another project
  // of the same table there may send the same pages from elsewhere.
  named.pagesThere.assign(named.files.size(), false);
  for (const ProjectPages& pages : projectsBeside(folder)) {
    if (std::find(named.files.begin(), named.files.end(), pages.file) != named.files.end() ||
        !holdsPages(pages.baseName))
      continue;
    named.files.push_back(pages.file);
    named.pagesThere.push_back(true);
  }
  return named;
}

bool sameConnection(const SessionSettings& a, const SessionSettings& b) {
  return a.server == b.server && a.userName == b.userName && a.password == b.password &&
         a.serverFolder == b.serverFolder && a.subFolder == b.subFolder;
}

bool sameFolder(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  return fs::weakly_canonical(fs::absolute(a), ec) == fs::weakly_canonical(fs::absolute(b), ec);
}

void addOnce(std::vector<std::string>& list, const std::string& item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

std::vector<std::string> sitePathsOf(const UploadPlan& plan) {
  std::vector<std::string> paths = plan.uploadList;
  if (plan.htmlAreaWanted)
    for (const auto& file : plan.htmlAreaFiles) paths.push_back(sitePath(file.folder, file.name));
  if (plan.accessProject && !plan.databaseFile.empty()) paths.push_back(sitePath(plan.databasePath, plan.databaseFile));
  return paths;
}

bool sameDatabase(const UploadPlan& a, const UploadPlan& b) {
  return sitePath(a.databasePath, a.databaseFile) == sitePath(b.databasePath, b.databaseFile) &&
         sameFolder(fs::path(a.databaseFolder) / a.databaseFile, fs::path(b.databaseFolder) / b.databaseFile);
}

// Adds a project's files to the run, each file, database and folder once;
// the first project's plan is the run's. `listed`: the names the run's
// upload list holds.
void merge(PublishRun& run, const UploadPlan& plan, std::unordered_set<std::string>& listed) {
  if (run.projects.empty()) {
    run.plan = plan;
    listed.insert(plan.uploadList.begin(), plan.uploadList.end());
  } else {
    for (const auto& name : plan.uploadList)
      if (listed.insert(name).second) run.plan.uploadList.push_back(name);
    run.plan.htmlAreaWanted = run.plan.htmlAreaWanted || plan.htmlAreaWanted;
    if (plan.accessProject && !plan.databaseFile.empty()) {
      const bool known = (run.plan.accessProject && sameDatabase(run.plan, plan)) ||
                         std::any_of(run.moreDatabases.begin(), run.moreDatabases.end(),
                                     [&plan](const UploadPlan& more) { return sameDatabase(more, plan); });
      if (!known) run.moreDatabases.push_back(plan);
    }
    if (run.plan.pictureField.empty() && !plan.pictureField.empty()) {
      run.plan.pictureField = plan.pictureField;
      run.plan.picturesFolder = plan.picturesFolder;
    }
  }
  if (!plan.pictureField.empty()) addOnce(run.picturesFolders, plan.picturesFolder);
  if (!plan.thumbnailField.empty()) addOnce(run.thumbnailsFolders, plan.thumbnailsFolder);
}

// The names of each output folder's files, read once for all its projects
// (by the first project that needs them, the others waiting).
class FolderFiles {
 public:
  const std::set<std::string>& of(const fs::path& folder) {
    std::lock_guard lock(mutex_);
    auto there = files_.find(folder);
    if (there == files_.end()) there = files_.emplace(folder, filesInFolder(folder)).first;
    return there->second;
  }

 private:
  std::mutex mutex_;
  std::map<fs::path, std::set<std::string>> files_;  // a map: what `of` hands out stays where it is
};

// True when the folder holds a page of the project's (named after it) in the
// language of the extension.
bool holdsOwnPage(const std::set<std::string>& there, const std::string& base, const std::string& extension) {
  const std::string prefix = base + "_";
  for (auto it = there.lower_bound(prefix); it != there.end() && it->starts_with(prefix); ++it)
    if (it->ends_with(extension)) return true;
  return false;
}

// The pages a project sends, in the language --language names; else in the
// one whose pages of the project the folder holds; where it holds both (or
// neither), in the project's line's, said when both are there. The model's
// line is set to it; nullopt, once said why, when it cannot be.
std::optional<FolderPages> pagesToSend(ProjectModel& model, Dialogs& dialogs, const PublishArgs& args,
                                       const fs::path& folder, const std::set<std::string>& there,
                                       std::ostream& said) {
  auto& line = model.frmGenerate.PHP;
  const bool mysql = model.frmDatabase.MySQLCheck.ticked();
  if (args.language) {
    if (*args.language == "php" && !mysql) {
      batchFailure("--language php: the PHP pages talk to MySQL only, and this project's database is not a MySQL "
                   "one; its pages are ASP pages (--language asp)",
                   said);
      return std::nullopt;
    }
    line.setValue(*args.language == "php" ? 1 : 0);
    return folderPages(model, dialogs, folder, there);
  }
  FolderPages byLine = folderPages(model, dialogs, folder, there);
  // PHP pages are made for a MySQL project only; the other language's pages
  // are looked for only where a page of the project's has its extension.
  const bool phpLine = line.ticked() && mysql;
  if (!mysql || !holdsOwnPage(there, byLine.pageBaseName, phpLine ? ".asp" : ".php")) return byLine;
  line.setValue(phpLine ? 0 : 1);
  FolderPages other = folderPages(model, dialogs, folder, there);
  if (other.ownPages > 0 && byLine.ownPages == 0) return other;
  line.setValue(phpLine ? 1 : 0);
  if (other.ownPages > 0)
    said << programName() << ": " << folder.string() << " holds both PHP and ASP pages of this project; the "
         << (phpLine ? "PHP" : "ASP") << " pages go, as its language line says (--language "
         << (phpLine ? "asp" : "php") << " sends the others)\n";
  return byLine;
}

// One project as read: its plan, connection and output folder, and what
// reading it said (its messages and refusals, in order).
struct ReadProject {
  bool ok = false;
  UploadPlan plan;
  SessionSettings settings;
  fs::path folder;
  SentRecord record;
  std::string said;
  bool pagesMissing = false;  // read, but its folder lacks some of its pages
};

ReadProject readProject(const fs::path& file, const PublishArgs& args, const std::optional<std::string>& password,
                        FolderFiles& folderFiles) {
  ReadProject read;
  std::ostringstream said;
  ConsoleDialogs dialogs(said);
  try {
    ProjectModel model;
    if (!loadBatchProject(model, dialogs, file.string(), said)) {
      read.said = said.str();
      return read;
    }
    if (password) model.frmFTP.ftpPassword.setText(*password);
    const auto out = batchOutputFolder(model, args.out, said);
    if (!out) {
      read.said = said.str();
      return read;
    }
    read.folder = *out;
    if (!fs::is_directory(read.folder)) {
      batchFailure("no output folder " + read.folder.string() + "; generate the project first", said);
      read.said = said.str();
      return read;
    }
    const std::set<std::string>& there = folderFiles.of(read.folder);
    std::optional<FolderPages> chosen = pagesToSend(model, dialogs, args, read.folder, there, said);
    if (!chosen) {
      read.said = said.str();
      return read;
    }
    FolderPages& pages = *chosen;
    if (!pages.missing.empty()) {
      std::string names;
      for (const auto& name : pages.missing) names += (names.empty() ? "" : ", ") + name;
      const bool php = model.frmGenerate.PHP.ticked() && model.frmDatabase.MySQLCheck.ticked();
      // Generated elsewhere, the pages are published from there; generated
      // here, with the projects whose pages its frames show, which go with
      // them.
      std::string projects = file.string();
      const std::vector<ProjectPages> beside = projectsBeside(file.parent_path());
      for (const Relation& relation : relationsOf(model.frmRelations.relatedTablesFieldsList)) {
        const std::string base = pageNameSlug(relation.relatedTable);
        for (const ProjectPages& other : beside)
          if (other.baseName == base && other.file != file && projects.find(other.file.string()) == std::string::npos)
            projects += " " + other.file.string();
      }
      batchFailure(file.string() + ": the output folder " + read.folder.string() + " lacks " +
                       (pages.missing.size() == 1 ? "a page" : "pages") + " of its " + (php ? "PHP" : "ASP") +
                       " site: " + names + "; publish the folder its pages were generated into (kelogen --publish "
                       "FOLDER publishes the projects whose pages it holds), or generate them there (kelogen "
                       "--generate " + projects + " --out " + read.folder.string() + " --language " +
                       (php ? "php" : "asp") + "), or name the pages' language with --language",
                   said);
      read.pagesMissing = true;
      read.said = said.str();
      return read;
    }
    // The pages they link to or show (a related table's frame, a look-up,
    // the log-in pages) and the editor's files they load must be there too;
    // a page the list lacks goes with them.
    {
      const bool php = model.frmGenerate.PHP.ticked() && model.frmDatabase.MySQLCheck.ticked();
      std::vector<std::string> linked;
      if (const auto refusal = linkedPagesRefusal(file, read.folder, pages.list, php, linked)) {
        batchFailure(*refusal, said);
        read.pagesMissing = true;
        read.said = said.str();
        return read;
      }
      for (auto& name : linked)
        if (name.find('/') == std::string::npos) pages.list.push_back(std::move(name));
    }
    // What the pages include, require, link or load must be there too (a
    // shared file of the site, as kelo_page.php, or an include); one the
    // list lacks goes with them.
    std::vector<std::string> needed;
    const auto lacking = missingIncludes(read.folder, pages.list, needed);
    if (!lacking.empty()) {
      std::string names;
      for (const auto& [name, page] : lacking) names += (names.empty() ? "" : ", ") + name + " (" + page + " needs it)";
      const bool php = model.frmGenerate.PHP.ticked() && model.frmDatabase.MySQLCheck.ticked();
      batchFailure(file.string() + ": the output folder " + read.folder.string() + " lacks " +
                       (lacking.size() == 1 ? "a file" : "files") + " its pages include: " + names +
                       "; generate it there (kelogen --generate " + file.string() + " --out " +
                       read.folder.string() + " --language " + (php ? "php" : "asp") + ")",
                   said);
      read.pagesMissing = true;
      read.said = said.str();
      return read;
    }
    for (auto& name : needed)
      if (name.find('/') == std::string::npos && std::find(pages.list.begin(), pages.list.end(), name) == pages.list.end())
        pages.list.push_back(std::move(name));
    model.frmFTP.ftpUploadList.setItems(std::move(pages.list));
    read.plan = ftpUploadPlan(model, read.folder.string(), htmlAreaManifest());
    read.plan.pictureInstructions = false;
    read.settings = ftpSessionSettings(model, "30");
    read.record = SentRecord::read(sentRecordFile(file));
    read.ok = true;
  } catch (const std::exception& e) {
    batchFailure(file.string() + " could not be read: " + e.what(), said);
  }
  read.said = said.str();
  return read;
}

// Reads the projects on a few threads, each project on its own (its own
// model and messages); every thread has ended when this returns. A publish
// of many projects whose pages changed little spends much of its time here.
// `outs`: for each file, the output folder it sends from when the command
// line gave none (an output folder named for it).
std::vector<ReadProject> readProjects(const std::vector<fs::path>& files, const PublishArgs& args,
                                      const std::vector<std::optional<std::string>>& outs,
                                      const std::optional<std::string>& password) {
  std::vector<ReadProject> read(files.size());
  FolderFiles folderFiles;
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < files.size(); i = next++) {
      PublishArgs own = args;
      if (!own.out && outs[i]) own.out = outs[i];
      read[i] = readProject(files[i], own, password, folderFiles);
    }
  };
  const std::size_t helpers = std::min<std::size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u),
                                                    files.size()) - 1;
  {
    std::vector<std::jthread> threads;
    for (std::size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
    work();
  }
  return read;
}

}  // namespace

PublishArgsRead parsePublishArgs(int argc, char** argv, std::string_view command) {
  static constexpr OptionRule kRules[] = {
      {"--out"}, {"--language"}, {"--password-file"}, {"--ca-file"}, {"--all", false}};
  OptionsRead read = readOptions(argc, argv, command, kRules);
  if (!read.ok) return PublishArgsRead{std::nullopt, std::move(read.refusal)};
  PublishArgs args;
  args.projects = std::move(read.files);
  args.out = read.value("--out");
  args.language = read.value("--language");
  args.passwordFile = read.value("--password-file");
  args.caFile = read.value("--ca-file");
  args.all = read.has("--all");
  return PublishArgsRead{std::move(args), {}};
}

std::optional<PublishRun> loadPublishRun(const PublishArgs& args) {
  std::optional<std::string> password;
  if (args.passwordFile) {
    password = readPassword(*args.passwordFile);
    if (!password) {
      batchFailure("cannot read the password file " + *args.passwordFile);
      return std::nullopt;
    }
  }
  std::vector<fs::path> files;
  std::vector<std::optional<fs::path>> onlyFrom;  // for each file, the output folder it must send from
  std::vector<std::optional<std::string>> outs;    // for each file, the output folder whose pages it sends
  std::set<fs::path> seen;
  for (const auto& word : args.projects) {
    const auto named = projectFiles(word);
    if (named.files.empty()) {
      batchFailure("no project file (.sss) in the folder " + word + (named.outputFolder ? " nor beside it" : ""));
      return std::nullopt;
    }
    for (std::size_t f = 0; f < named.files.size(); ++f) {
      const fs::path& file = named.files[f];
      std::error_code ec;
      if (!seen.insert(fs::weakly_canonical(fs::absolute(file), ec)).second) continue;
      files.push_back(file);
      onlyFrom.push_back(named.outputFolder);
      outs.push_back(named.pagesThere[f] && named.outputFolder ? std::optional(named.outputFolder->string())
                                                                : std::nullopt);
    }
  }
  PublishRun run;
  std::unordered_set<std::string> listed;
  auto read = readProjects(files, args, outs, password);
  for (std::size_t i = 0; i < files.size(); ++i) {
    const fs::path& file = files[i];
    ReadProject& project = read[i];
    // A project beside an output folder that sends from another is no
    // project of that folder's; one that could not be read is left out (one
    // whose pages the folder lacks is refused).
    if (onlyFrom[i] && ((!project.ok && !project.pagesMissing) || !sameFolder(project.folder, *onlyFrom[i]))) {
      if (!project.ok && !project.pagesMissing)
        std::cerr << project.said << programName() << ": " << file.string() << " is left out\n";
      continue;
    }
    std::cerr << project.said << std::flush;
    if (!project.ok) return std::nullopt;
    if (run.projects.empty()) {
      run.settings = project.settings;
      run.folder = project.folder;
    } else if (!sameConnection(project.settings, run.settings)) {
      batchFailure(file.string() + " names another FTP server, user, password or remote folder than " +
                   run.projects.front().file.string() + ": publish them in runs of their own");
      return std::nullopt;
    } else if (!sameFolder(project.folder, run.folder)) {
      batchFailure(file.string() + " sends from " + project.folder.string() + ", not from " + run.folder.string() +
                   " as " + run.projects.front().file.string() + " does: publish them in runs of their own");
      return std::nullopt;
    }
    merge(run, project.plan, listed);
    run.projects.push_back({file, project.plan, sitePathsOf(project.plan), std::move(project.record)});
  }
  if (run.projects.empty()) {
    batchFailure("no project beside the folder " + args.projects.front() + " sends from it");
    return std::nullopt;
  }
  return run;
}

}  // namespace kelo
