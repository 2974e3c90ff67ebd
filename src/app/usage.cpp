#include "app/usage.h"

namespace kelo {

void printUsage(std::ostream& out) {
  out << "usage: kelogen [PROJECT.sss]\n"
         "       kelogen --generate PROJECT.sss [--out DIR]\n"
         "       kelogen --publish PROJECT.sss|FOLDER... [--out DIR] [--password-file FILE] [--ca-file FILE]\n"
         "                         [--all]\n"
         "       kelogen --write-example KIND FOLDER [--host HOST] [--port PORT] [--database NAME]\n"
         "                               [--user USER] [--password-file FILE] [--company NAME]\n"
         "                               [--replace]\n"
         "       kelogen --help | --version\n"
         "\n"
         "Without options kelogen opens the wizard (it needs a display), on PROJECT.sss when given.\n"
         "\n"
         "  --generate PROJECT.sss   generate the project's web application without a window, into\n"
         "                           the project's output folder (or DIR); prints each file written\n"
         "  --publish PROJECT.sss|FOLDER...\n"
         "                           upload the generated site to the project's FTP server without a\n"
         "                           window, from the output folder (or DIR), the FTP password read\n"
         "                           from FILE (\"-\": standard input) when given; prints each file sent.\n"
         "                           Several projects (a FOLDER: each project file in it; an output\n"
         "                           folder: the project files beside it that generate into it) that\n"
         "                           name one server folder and one output folder go as one site over\n"
         "                           one connection, each file once. Only the files the server does not\n"
         "                           hold as the last publish there sent them go; --all sends all.\n"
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
         "  --version                print the version and exit\n";
}

bool looksLikeOption(std::string_view arg) { return arg.size() > 1 && arg.front() == '-'; }

}  // namespace kelo
