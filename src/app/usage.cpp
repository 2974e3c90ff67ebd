#include "app/usage.h"

#include <algorithm>
#include <array>

#include "services/version.h"

namespace kelo {

namespace {

std::string& nameHeld() {
  static std::string name = "kelogen";
  return name;
}

// The options that take a value, which "--option=value" may give.
constexpr std::array<std::string_view, 12> kValueOptions = {
    "--generate", "--publish", "--out",  "--language", "--password-file", "--ca-file",
    "--write-example", "--host", "--port", "--database", "--user", "--company"};

// The ways kelogen is called, which the help and a refused command line
// both open with.
constexpr const char* kSynopsis =
    "usage: kelogen [PROJECT.sss]\n"
    "       kelogen --generate PROJECT.sss... [--out DIR] [--language php|asp]\n"
    "       kelogen --publish PROJECT.sss|FOLDER... [--out DIR] [--language php|asp]\n"
    "                         [--password-file FILE] [--ca-file FILE] [--all]\n"
    "       kelogen --write-example KIND FOLDER [--host HOST] [--port PORT] [--database NAME]\n"
    "                               [--user USER] [--password-file FILE] [--company NAME]\n"
    "                               [--replace]\n"
    "       kelogen --help | --version\n";

constexpr const char* kPublishOptions =
    "  --out DIR                send from DIR instead of the project's output folder\n"
    "  --language php|asp       send the PHP or the ASP pages, whatever the project's language line\n"
    "                           says; without it, the language of the project's pages the folder\n"
    "                           holds (both there: the language line's); that language's files\n"
    "                           only. A file the site needs missing from the folder is refused,\n"
    "                           named\n"
    "  --password-file FILE     read the FTP password from the first line of FILE (\"-\": standard input)\n"
    "  --ca-file FILE           trust the certificates of the PEM file FILE besides the system's (as\n"
    "                           CURL_CA_BUNDLE or SSL_CERT_FILE do); it, like those variables and a\n"
    "                           server address that begins with ftps:// or ftpes://, requires TLS: a\n"
    "                           server that refuses it gets no password\n"
    "  --all                    send every file, also those the server holds as the last publish sent them\n";

}  // namespace

void printUsage(std::ostream& out) {
  out << "kelogen " << versionString()
      << ": makes a web application (PHP or ASP pages) for a table of your database from a .sss project\n"
         "file, in a wizard or on the command line, and uploads it over FTP.\n"
         "\n"
      << kSynopsis
      << "\n"
         "Without options kelogen opens the wizard (it needs a display), on PROJECT.sss when given.\n"
         "Every option that takes a value takes it as --option VALUE or --option=VALUE; every word\n"
         "after -- is a project file, also one that begins with -.\n"
         "\n"
         "  --generate PROJECT.sss...\n"
         "                           generate each project's web application without a window, in the\n"
         "                           order given, into the project's output folder (or DIR); prints each\n"
         "                           file written. A relation whose related pages neither the folder\n"
         "                           holds nor a project beside this one (or given after it) makes is\n"
         "                           refused\n"
         "  --language php|asp       write PHP or ASP pages, whatever the project's language line says\n"
         "                           (PHP pages need a MySQL project)\n"
         "  --publish PROJECT.sss|FOLDER...\n"
         "                           upload the generated site to the project's FTP server without a\n"
         "                           window (as kelogen-publish does; see kelogen-publish --help): from\n"
         "                           the output folder (or DIR), the FTP password read from FILE (\"-\":\n"
         "                           standard input) when given; prints each file sent. Several projects\n"
         "                           (a FOLDER: each project file in it; an output folder: the project\n"
         "                           files beside it that generate into it) that name one server folder\n"
         "                           and one output folder go as one site over one connection, each file\n"
         "                           once. The pages go in the language --language names, else in\n"
         "                           the one of the project's pages the folder holds, and that\n"
         "                           language's files only; a file the site needs missing from the\n"
         "                           folder is refused, named. Only the files the server does not hold\n"
         "                           as the last publish there sent them go; --all sends all.\n"
         "                           --ca-file names a PEM file of certificates to trust besides the\n"
         "                           system's (as CURL_CA_BUNDLE or SSL_CERT_FILE do); it, like those\n"
         "                           variables and a server address that begins with ftps:// or\n"
         "                           ftpes://, requires TLS: a server that refuses it gets no password\n"
         "  --write-example KIND FOLDER\n"
         "                           write an example project file into FOLDER; KIND is one of\n"
         "                           dogs97 dogs2000 dogsMySQL painters painters_mysql photos\n"
         "                           photos_mysql; the server options fill in a MySQL example's\n"
         "                           connection, its password read from FILE (\"-\": standard input);\n"
         "                           a project file of that name in FOLDER is left as it is, and the\n"
         "                           command fails, unless --replace is given\n"
         "  -h, --help               print this help and exit\n"
         "  --version                print the program's name and version and exit\n"
         "\n"
         "Exit status:\n"
         "  0    done (the wizard: closed)\n"
         "  1    a project refused or a run, an upload or an example that failed (said why)\n"
         "  2    a command line kelogen does not take (an unknown option, a missing value)\n"
         "  127  kelogen-full (the wizard) not found beside kelogen\n"
         "  130, 143  --publish stopped by SIGINT or SIGTERM (what arrived is recorded)\n";
}

void printShortUsage(std::ostream& out) {
  out << kSynopsis << "kelogen --help says what each does.\n";
}

void printPublishUsage(std::ostream& out) {
  out << "kelogen-publish " << versionString()
      << ": uploads the web application kelogen generated to the project's FTP server.\n"
         "\n"
         "usage: kelogen-publish PROJECT.sss|FOLDER... [--out DIR] [--language php|asp]\n"
         "                       [--password-file FILE] [--ca-file FILE] [--all]\n"
         "       kelogen-publish --help | --version\n"
         "\n"
         "Sends the generated site of each project from its output folder (or DIR) and prints each file\n"
         "sent. A FOLDER stands for each project file in it, or, for an output folder, the project\n"
         "files beside it that generate into it. Projects that name one server folder and one output\n"
         "folder go as one site over one connection, each file once. Only the files the server does not\n"
         "hold as the last publish there sent them go. Every option that takes a value takes it as\n"
         "--option VALUE or --option=VALUE. kelogen --publish runs this program.\n"
         "\n"
      << kPublishOptions
      << "  -h, --help               print this help and exit\n"
         "  --version                print the program's name and version and exit\n"
         "\n"
         "Exit status:\n"
         "  0  every file sent, or on the server as last sent\n"
         "  1  a project that could not be loaded, or an upload that did not complete (said what is left)\n"
         "  2  a command line kelogen-publish does not take\n"
         "  130, 143  stopped by SIGINT or SIGTERM (what arrived is recorded; the next publish sends the rest)\n";
}

std::string publishUsageLine() {
  const std::string options =
      " PROJECT.sss|FOLDER... [--out DIR] [--language php|asp] [--password-file FILE] [--ca-file FILE] [--all]";
  return programName() == "kelogen" ? "usage: kelogen --publish" + options : "usage: " + programName() + options;
}

bool looksLikeOption(std::string_view arg) { return arg.size() > 1 && arg.front() == '-'; }

std::vector<std::string> splitOptionValues(int argc, char** argv) {
  std::vector<std::string> args;
  bool optionsEnded = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto eq = arg.find('=');
    if (i > 0 && arg == "--") optionsEnded = true;
    const bool valued = i > 0 && !optionsEnded && arg.starts_with("--") && eq != std::string_view::npos &&
                        std::find(kValueOptions.begin(), kValueOptions.end(), arg.substr(0, eq)) != kValueOptions.end();
    if (!valued) {
      args.emplace_back(arg);
      continue;
    }
    args.emplace_back(arg.substr(0, eq));
    args.emplace_back(arg.substr(eq + 1));
  }
  return args;
}

const std::string& programName() { return nameHeld(); }

void setProgramName(std::string name) { nameHeld() = std::move(name); }

}  // namespace kelo
