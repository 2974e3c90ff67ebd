#pragma once

// VBScript run by Wine's cscript (Debian's wine64): plain VBScript (RegExp,
// DateSerial, Err, the string functions), no ASP objects. The prefix is the
// test run's (scripts/wine-start: $KELO_TEST_RUNDIR/wine.env, its server
// kept up), or else a folder of the test program's own, made on the first
// run (slow: tens of seconds on a busy machine), reused after it. A test
// without Wine skips, or fails under KELO_REQUIRE_SERVICES=1.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/temp_dir.h"

namespace kelo::testing {

inline const char* kWine64 = "/usr/lib/wine/wine64";

inline bool wineInstalled() { return std::filesystem::exists(kWine64); }

// A setting of the test run's Wine prefix (its wine.env: KELO_WINEPREFIX,
// KELO_WINE_TMPDIR), or "".
inline std::string runWineSetting(const std::string& name) {
  const char* rundir = std::getenv("KELO_TEST_RUNDIR");
  std::ifstream in(std::filesystem::path(rundir ? rundir : "/tmp/kelo-test-services") / "wine.env");
  for (std::string line; std::getline(in, line);) {
    const std::string key = name + "='";
    if (line.rfind(key, 0) == 0 && line.size() > key.size()) return line.substr(key.size(), line.size() - key.size() - 1);
  }
  return "";
}

// The script's output (lines parted by "\n", carriage returns dropped);
// none when Wine could not be started. Wine's cscript writes nothing for a
// script it cannot compile, so a script should end by writing a line of its
// own that the caller looks for. The extension says the script's language:
// "vbs", or "js" for JScript (an ASP page's <script language="JScript">).
// A locale ("de_DE.UTF-8") runs the script as a server set to it would:
// Wine takes its numbers' and dates' forms from LANG.
inline std::optional<std::string> runWineScript(const std::string& script, const std::string& extension,
                                                const std::string& locale = "") {
  static TempDir prefix;
  const std::string name = "script." + extension;
  const auto file = prefix.path() / name;
  {
    std::ofstream out(file, std::ios::binary);
    for (char c : script) {
      if (c == '\n') out << '\r';
      out << c;
    }
  }
  // The run's prefix with the TMPDIR its server was started with (Wine
  // finds the server there).
  static const std::string shared = runWineSetting("KELO_WINEPREFIX");
  static const std::string sharedTmp = runWineSetting("KELO_WINE_TMPDIR");
  const std::string winePrefix = shared.empty() ? (prefix.path() / "wine").string() : shared;
  const std::string tmp = shared.empty() || sharedTmp.empty() ? "" : "TMPDIR='" + sharedTmp + "' ";
  const std::string language = locale.empty() ? std::string() : "LANG='" + locale + "' LC_ALL='" + locale + "' ";
  const std::string command = "cd '" + prefix.path().string() + "' && " + tmp + language + "WINEPREFIX='" +
                              winePrefix + "' WINEDEBUG=-all " + kWine64 + " 'C:\\windows\\system32\\cscript.exe' //nologo " + name + " 2>/dev/null";
  // Now and then, on a busy machine, Wine's loader fails to start cscript
  // at all: it says so ("ShellExecuteEx failed"), or the process ends
  // having written nothing. Nothing of the script ran, so it is run again
  // (a script that cannot compile writes nothing each time, and its caller
  // still sees no line of its own).
  std::string clean;
  for (int attempt = 0; attempt < 3; ++attempt) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string output;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    pclose(pipe);
    clean.clear();
    for (char c : output)
      if (c != '\r') clean += c;
    if (!clean.empty() && clean.find("ShellExecuteEx failed") == std::string::npos) break;
  }
  return clean;
}

inline std::optional<std::string> runVbscript(const std::string& script, const std::string& locale = "") {
  return runWineScript(script, "vbs", locale);
}

}  // namespace kelo::testing
