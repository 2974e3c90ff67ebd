// kelogen --write-example: writes one example project file from the command
// line, for scripts that set up an example without the wizard.
//
//   kelogen --write-example KIND FOLDER [--host HOST] [--port PORT]
//           [--database NAME] [--user USER] [--password-file FILE]
//           [--company NAME]
//
// KIND is the project file's name without ".sss" (dogs97, dogs2000,
// dogsMySQL, painters, painters_mysql, photos, photos_mysql) or mysql-dogs.
// The server options fill in the MySQL examples' connection settings; the
// password is read from the first line of FILE ("-": standard input) so that
// it never shows in the process list.
#pragma once

namespace kelo {

// True when the command line asks for this command.
bool isExampleCommand(int argc, char** argv);

// Runs the command on the program's whole command line and returns the exit
// status: 0 written, 1 failed, 2 wrong usage. Messages go to standard error.
int runExampleCommand(int argc, char** argv);

}  // namespace kelo
