// The example projects: the dogs example (one table) and the painters example
// (two related tables), and the seven project files written into a copy of
// their folders so that they point at that copy.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "startup/example_records.h"

namespace kelo {

enum class ExampleSet { Dogs, Painters };
std::ostream& operator<<(std::ostream& out, ExampleSet set);  // by name

enum class ExampleFile { Dogs97, Dogs2000, DogsMySql, Painters, PaintersMySql, Photos, PhotosMySql };

// The MySQL server a MySQL example is set up for. The examples as installed
// leave it empty: the user fills it in on the Database page.
struct ExampleServer {
  std::string host;  // "host" or "host:port"
  std::string database;
  std::string user;
  std::string password;
};

struct ExampleSettings {
  // The Design page's company name, which the painters and photos files name
  // in their banner line.
  std::string companyName;
  // Put into the MySQL examples' connection settings.
  ExampleServer server;
};

// "dogs" or "painters": the example's folder among the installed examples.
std::string_view exampleFolderName(ExampleSet set);
// The example's project files in the order they are written.
std::span<const ExampleFile> exampleFilesOf(ExampleSet set);
// "dogs97.sss" and so on.
std::string_view exampleFileName(ExampleFile file);
ExampleSet exampleSetOf(ExampleFile file);

// Every record of one example project file whose drives, folders and
// template point at `folder`.
ExampleRecords buildExample(ExampleFile file, const std::string& folder, const ExampleSettings& settings = {});

// The folder beside an example's project files that its pages are generated
// into.
inline constexpr std::string_view kSiteFolder = "site";

// Writes one example project file into `folder`, replacing an existing one,
// and returns its path. Throws std::filesystem::filesystem_error when the
// file cannot be written and std::logic_error when a setting cannot be held
// by a project file (a comma in a folder name, for one).
std::filesystem::path writeExample(ExampleFile file, const std::string& folder,
                                   const ExampleSettings& settings = {});

// The seven writers, one per example project file.
void writeDogs97Example(const std::string& folder);
void writeDogs2000Example(const std::string& folder);
void writeDogsMySqlExample(const std::string& folder, const ExampleServer& server = {});
void writePaintersExample(const std::string& folder, const std::string& companyName);
void writePaintersMySqlExample(const std::string& folder, const std::string& companyName,
                               const ExampleServer& server = {});
void writePhotosExample(const std::string& folder, const std::string& companyName);
void writePhotosMySqlExample(const std::string& folder, const std::string& companyName,
                             const ExampleServer& server = {});

}  // namespace kelo
