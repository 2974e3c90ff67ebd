#pragma once

// The projects one kelogen --publish run sends as one site: read from the
// command line, each loaded with its own choices, and merged into one
// upload over one connection that sends each file once.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "publish/sent_records.h"
#include "publish/session_settings.h"
#include "publish/upload_jobs.h"

namespace kelo {

// kelogen --publish PROJECT... [--out DIR] [--language php|asp]
// [--password-file FILE] [--ca-file FILE] [--all]: each PROJECT a project
// file, a folder that stands for every project file in it, or an output
// folder, which stands for the project files beside it that send from it.
struct PublishArgs {
  std::vector<std::string> projects;
  std::optional<std::string> out;
  // "php" or "asp": the pages' language, as --generate takes it; none: the
  // language of the project's pages the folder holds.
  std::optional<std::string> language;
  std::optional<std::string> passwordFile;
  std::optional<std::string> caFile;
  bool all = false;  // every file, changed or not
};

// The options after `command` ("--publish"; "" for kelogen-publish, whose
// every word that is no option is a project), read as --generate's are
// (command_options.h): nullopt for a command line it does not take, with
// the reason naming the word, or "" where the usage alone says it (a
// language other than php or asp is left for the caller to refuse).
struct PublishArgsRead {
  std::optional<PublishArgs> args;
  std::string refusal;
};
PublishArgsRead parsePublishArgs(int argc, char** argv, std::string_view command);

// One project of the run.
struct PublishedProject {
  std::filesystem::path file;
  UploadPlan plan;                     // its own files
  std::vector<std::string> sitePaths;  // the same, below the remote project folder
  SentRecord record;                   // what earlier runs sent of it (sentRecordFile)
};

struct PublishRun {
  SessionSettings settings;      // the connection every project names
  std::filesystem::path folder;  // the output folder every project sends from
  std::vector<PublishedProject> projects;
  // The first project's plan with the others' pages and the editor's files
  // added, each file once.
  UploadPlan plan;
  // The databases and the picture and thumbnail folders of the projects
  // beyond those of `plan`, each once: jobs of their own after it.
  std::vector<UploadPlan> moreDatabases;
  std::vector<std::string> picturesFolders;    // every project's, each once, `plan`'s first
  std::vector<std::string> thumbnailsFolders;  // likewise
};

// Loads the named projects (the password read from the password file, when
// given; a few at a time) and checks that they make one site: one
// connection and one output folder, which holds every page each project's
// language makes (a page missing is refused, named). What loading them says
// goes to standard error, project by project in order; nullopt, once said
// why.
std::optional<PublishRun> loadPublishRun(const PublishArgs& args);

}  // namespace kelo
