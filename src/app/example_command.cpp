/*
 * Writes one example project file from the command line. isExampleCommand spots --write-example
 * among the words before "--", and runExampleCommand hands the words after it to parse. parse
 * picks the example, the folder and the connection settings, and refuses bad ones with a
 * UsageError. A project file already in the folder stops the run unless --replace is given;
 * otherwise the folder is made and writeExample writes the file, whose path goes to standard
 * output. Usage errors exit 2 with the usage text, other failures exit 1.
 */
#include "app/example_command.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "startup/example_projects.h"

namespace kelo {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOption = "--write-example";

struct UsageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// mysql-dogs is a second name for DogsMySql. Any other name is matched against a Dogs or Painters
// file name less its last four characters, the extension, so dogs97 matches dogs97.sss.
std::optional<ExampleFile> exampleByName(std::string_view name) {
  if (name == "mysql-dogs") return ExampleFile::DogsMySql;
  for (ExampleSet set : {ExampleSet::Dogs, ExampleSet::Painters})
    for (ExampleFile file : exampleFilesOf(set)) {
      const std::string_view fileName = exampleFileName(file);
      if (fileName.substr(0, fileName.size() - 4) == name) return file;
    }
  return std::nullopt;
}

std::string readPassword(const std::string& file) {
  std::string line;
  if (file == "-") {
    std::getline(std::cin, line);
  } else {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read the password file " + file);
    std::getline(in, line);
  }
  // A line from a CRLF file keeps its carriage return after getline, so it is dropped here.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// A project file holds a setting on one line of its own.
void checkSetting(std::string_view what, const std::string& value) {
  if (value.find_first_of("\r\n") != std::string::npos)
    throw UsageError(std::string(what) + " cannot hold a line break: a project file could not keep it");
}

struct Request {
  ExampleFile file = ExampleFile::DogsMySql;
  std::string folder;
  ExampleSettings settings;
  // A project file of the example's name in the folder is replaced only
  // when asked: it may hold the user's own edits.
  bool replace = false;
};

// The first word is the example and the second the folder. Every option but --replace takes the
// following word as its value, so a last option without one is refused.
Request parse(const std::vector<std::string_view>& args) {
  if (args.size() < 2) throw UsageError("an example name and a folder are needed");
  const auto file = exampleByName(args[0]);
  if (!file) throw UsageError("no example is called " + std::string(args[0]));
  Request r;
  r.file = *file;
  r.folder = std::string(args[1]);
  std::string host;
  std::string port;
  std::optional<std::string> database;
  std::string passwordFile;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::string_view option = args[i];
    if (option == "--replace") {
      r.replace = true;
      continue;
    }
    if (i + 1 >= args.size()) throw UsageError("no value after " + std::string(option));
    const std::string value(args[++i]);
    if (option == "--host") host = value;
    else if (option == "--port") port = value;
    else if (option == "--database") database = value;
    else if (option == "--user") r.settings.server.user = value;
    else if (option == "--password-file") passwordFile = value;
    else if (option == "--company") r.settings.companyName = value;
    else throw UsageError("unknown option " + std::string(option));
  }
  if (!port.empty() && port.find_first_not_of("0123456789") != std::string::npos)
    throw UsageError("the port must be a number");
  // The server name takes the port the way the generated pages pass it on.
  r.settings.server.host = port.empty() ? host : (host.empty() ? "127.0.0.1" : host) + ":" + port;
  // Without --database, a run that names no host or port leaves the database empty, while one that
  // names either takes the example set's folder name.
  r.settings.server.database =
      database ? *database : (host.empty() && port.empty() ? "" : std::string(exampleFolderName(exampleSetOf(r.file))));
  if (!passwordFile.empty()) r.settings.server.password = readPassword(passwordFile);
  checkSetting("The server name", r.settings.server.host);
  checkSetting("The database name", r.settings.server.database);
  checkSetting("The user name", r.settings.server.user);
  checkSetting("The password", r.settings.server.password);
  // Unlike the connection settings, a company name with line breaks is not refused: each break
  // becomes a space.
  for (char& c : r.settings.companyName)
    if (c == '\r' || c == '\n') c = ' ';
  return r;
}

}  // namespace

bool isExampleCommand(int argc, char** argv) {
  // Words after "--" are not looked at.
  for (int i = 1; i < argc && argv[i] != std::string_view("--"); ++i)
    if (argv[i] == kOption) return true;
  return false;
}

int runExampleCommand(int argc, char** argv) {
  std::vector<std::string_view> args;
  bool found = false;
  // Only the words after the first --write-example reach parse; the words before it are dropped.
  for (int i = 1; i < argc; ++i) {
    if (found) args.emplace_back(argv[i]);
    if (argv[i] == kOption) found = true;
  }
  try {
    Request r = parse(args);
    const fs::path existing = fs::path(r.folder) / exampleFileName(r.file);
    // This is checked before the folder is made, so a refused run creates nothing.
    if (!r.replace && fs::exists(existing)) {
      std::cerr << "kelogen: " << fs::absolute(existing).lexically_normal().string()
                << " exists and is left as it is (it may hold your own edits); --replace writes the example over it\n";
      return 1;
    }
    std::error_code ec;
    fs::create_directories(r.folder, ec);
    const fs::path folder = fs::absolute(r.folder).lexically_normal();
    std::string text = folder.string();
    // A trailing slash is dropped unless the path is the root, so the folder setting ends without
    // one.
    if (text.size() > 1 && text.back() == '/') text.pop_back();
    checkSetting("The folder name", text);
    const fs::path written = writeExample(r.file, text, r.settings);
    std::cout << written.string() << '\n';
    return 0;
  } catch (const UsageError& e) {
    std::cerr << "kelogen: " << e.what() << "\n"
              << "usage: kelogen --write-example KIND FOLDER [--host HOST] [--port PORT] [--database NAME]\n"
                 "                [--user USER] [--password-file FILE] [--company NAME] [--replace]\n"
                 "KIND: dogs97 dogs2000 dogsMySQL (or mysql-dogs) painters painters_mysql photos photos_mysql\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "kelogen: the example could not be written: " << e.what() << '\n';
    return 1;
  }
}

}  // namespace kelo
