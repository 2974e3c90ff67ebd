// The kelogen program's command line, run as a user runs it: exit status,
// what goes to standard output and what to standard error.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "services/version.h"
#include "support/temp_dir.h"

namespace {

using kelo::testing::readFile;
using kelo::testing::TempDir;

// What one run left behind: status is the exit code, or -1 when the program did not exit normally,
// for example when a signal killed it, so a crash fails every status check; out and err hold the
// whole of each stream.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Wraps the text in POSIX shell single quotes, turning each embedded quote into '\'' (close,
// escaped quote, reopen): it's gives 'it'\''s'. A word with spaces, dashes or shell signs then
// reaches the program as one argument, unchanged.
std::string quoted(const std::string& text) {
  std::string q = "'";
  for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs kelogen without a display, so that a wrongly opened wizard fails
// instead of showing a window.
Outcome runProgram(const std::string& program, const std::vector<std::string>& args) {
  // The two streams are sent to files in a fresh temporary folder and read back before runProgram
  // returns.
  TempDir tmp;
  // env -u removes the display variables, so the GUI toolkit cannot find a screen. QT_QPA_PLATFORM
  // is removed too, so a platform chosen in the caller's environment cannot let the wizard start.
  std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + quoted(program);
  for (const auto& a : args) command += " " + quoted(a);
  // Standard input comes from /dev/null, so a program that reads input sees end of file instead of
  // waiting on the test's terminal.
  command += " >" + quoted((tmp / "out").string()) + " 2>" + quoted((tmp / "err").string()) + " </dev/null";
  // On POSIX, std::system returns a wait status, not the exit code. WIFEXITED and WEXITSTATUS
  // decode it below.
  const int raw = std::system(command.c_str());
  Outcome o;
  o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  o.out = readFile(tmp / "out");
  o.err = readFile(tmp / "err");
  return o;
}

// The two programs under test, at the paths the KELO_KELOGEN and KELO_KELOGEN_PUBLISH macros give.
Outcome runKelogen(const std::vector<std::string>& args) { return runProgram(KELO_KELOGEN, args); }
Outcome runPublish(const std::vector<std::string>& args) { return runProgram(KELO_KELOGEN_PUBLISH, args); }

// Checks that each fragment of the full help appears somewhere in the text, in any order. "Exit
// status:\n  0 " and "\n  2 " require the exit-status table to list codes 0 and 2 with a two-space
// indent. Each missing fragment fails on its own, with the whole text shown.
void expectFullUsage(const std::string& text) {
  for (const char* form : {"usage: kelogen [PROJECT.sss]", "kelogen --generate PROJECT.sss... [--out DIR] [--language php|asp]",
                           "kelogen --publish PROJECT.sss|FOLDER... [--out DIR] [--language php|asp]",
                           "kelogen --write-example KIND FOLDER", "-h, --help", "--version", "opens the wizard",
                           "Exit status:\n  0 ", "\n  2 ", "--option VALUE or --option=VALUE"})
    EXPECT_NE(text.find(form), std::string::npos) << "the usage lacks \"" << form << "\":\n" << text;
}

// Help wins wherever it stands: alone, after a command and its project, or after a bare project
// file. -h and --help are the same.
TEST(CommandLine, HelpPrintsTheUsageOnStandardOutputAndSucceeds) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--help"}, {"-h"}, {"--generate", "p.sss", "--help"}, {"some.sss", "-h"}}) {
    // Labels a failure with the first one or two words of the case.
    SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args[1] : ""));
    const Outcome o = runKelogen(args);
    EXPECT_EQ(o.status, 0);
    expectFullUsage(o.out);
    // Its first line says what the program is.
    EXPECT_EQ(o.out.substr(0, o.out.find('\n')).find(std::string("kelogen ") + std::string(kelo::versionString()) +
                                                      ": makes a web application"),
              0u)
        << o.out;
    // The help must go to standard output alone: standard error stays exactly empty.
    EXPECT_EQ(o.err, "");
  }
}

// The reason, then the command line's forms alone: the whole help is
// --help's.
TEST(CommandLine, AnUnknownOptionPrintsTheShortUsageOnStandardErrorAndExitsTwo) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--bogus"}, {"-x"}, {"project.sss", "--verbose"}, {"--help-me"}}) {
    SCOPED_TRACE(args.front());
    const Outcome o = runKelogen(args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    // Standard error must begin with the reason and then the usage's first line at once. The word
    // named is the last one, so for "project.sss --verbose" it is --verbose; in the single-word
    // cases the first and last words are the same.
    EXPECT_EQ(o.err.find("kelogen: unknown option " + args.back() + "\nusage: kelogen [PROJECT.sss]\n"), 0u) << o.err;
    for (const char* form : {"kelogen --generate PROJECT.sss...", "kelogen --publish PROJECT.sss|FOLDER...",
                             "kelogen --write-example KIND FOLDER", "kelogen --help | --version"})
      EXPECT_NE(o.err.find(form), std::string::npos) << form << "\n" << o.err;
    // The exit-status table belongs to the full help only, so its absence proves that the short
    // usage was printed.
    EXPECT_EQ(o.err.find("Exit status:"), std::string::npos) << o.err;
    // At most 12 newlines in the whole of standard error: the reason plus the command forms, with
    // nothing more.
    EXPECT_LE(std::count(o.err.begin(), o.err.end(), '\n'), 12) << o.err;
  }
}

// Run for both programs: each prints its own name with the shared version string.
TEST(CommandLine, VersionPrintsTheProgramsNameAndVersionAndTakesNoOtherWord) {
  for (const auto& [program, name] : {std::pair{KELO_KELOGEN, "kelogen"}, {KELO_KELOGEN_PUBLISH, "kelogen-publish"}}) {
    const Outcome o = runProgram(program, {"--version"});
    EXPECT_EQ(o.status, 0);
    // The exact text, one line with its newline, compared whole.
    EXPECT_EQ(o.out, std::string(name) + " " + std::string(kelo::versionString()) + "\n");
    EXPECT_EQ(o.err, "");
    // --version refuses any other word, before or after it, including a second --version, with
    // exit 2.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--version", "extra"}, {"extra", "--version"}, {"--version", "--version"}}) {
      // Each refused case has exactly two words, so args[1] is always there.
      SCOPED_TRACE(std::string(name) + " " + args[0] + " " + args[1]);
      const Outcome refused = runProgram(program, args);
      EXPECT_EQ(refused.status, 2);
      EXPECT_EQ(refused.out, "");
      EXPECT_EQ(refused.err.find(std::string(name) + ": --version takes no other word\nusage: "), 0u) << refused.err;
    }
  }
}

// One command a run: a command word after another is named, and a publish
// or generation without a project says what is missing.
TEST(CommandLine, ACommandNamesTheWordThatCannotFollowItAndWhatIsMissing) {
  // The project file is never created: every case is expected to fail while the words are read,
  // with exit 2, before any project would be opened.
  TempDir dir;
  const std::string project = (dir / "p.sss").string();
  const struct {
    std::vector<std::string> args;
    std::string said;
  } cases[] = {
      {{"--publish", project, "--generate"}, "kelogen: --generate cannot follow --publish: one command a run\nusage: "},
      {{"--generate", project, "--publish"}, "kelogen: --publish cannot follow --generate: one command a run\nusage: "},
      {{"--publish", project, "--write-example", "dogs97"},
       "kelogen: --write-example cannot follow --publish: one command a run\nusage: "},
      {{"--publish"}, "kelogen: no project to publish\nusage: kelogen --publish "},
      {{"--publish", "--all"}, "kelogen: no project to publish\nusage: kelogen --publish "},
      {{"--generate"}, "kelogen: no project to generate\nusage: kelogen --generate "},
      {{project, "--publish"}, "kelogen: " + project + " comes before --publish, whose projects follow it\nusage: "},
  };
  // Only the start of standard error is checked, through said, so the usage that follows may hold
  // anything.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.said);
    const Outcome o = runKelogen(c.args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.find(c.said), 0u) << o.err;
  }
}

// "--option=value" is the same as "--option value".
TEST(CommandLine, AnOptionsValueMayFollowAnEqualsSign) {
  // missing.sss is never created. Exit 1 with "no project file" shows that the equals form was
  // read like the spaced one, since a misread word would give a usage error, exit 2.
  TempDir dir;
  const std::string missing = (dir / "missing.sss").string();
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"--generate=" + missing}, {"--generate", missing, "--out=" + (dir / "out").string()},
           {"--generate=" + missing, "--language=asp"}}) {
    SCOPED_TRACE(args.front());
    const Outcome o = runKelogen(args);
    EXPECT_EQ(o.status, 1) << o.err;
    // Compared whole: a missing project is not a usage error, so no usage follows the message.
    EXPECT_EQ(o.err, "kelogen: no project file " + missing + "\n");
  }
  // A value after an equals sign is checked like a spaced one: perl is still refused with exit 2.
  const Outcome wrong = runKelogen({"--generate=" + missing, "--language=perl"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find("--language takes php or asp"), std::string::npos) << wrong.err;
}

// --generate's words: each one it does not take is named before the usage
// (exit 2); after "--" every word is a project file, also one that begins
// with "-".
TEST(CommandLine, GenerateNamesEachWordItDoesNotTake) {
  TempDir dir;
  const std::string missing = (dir / "missing.sss").string();
  // A name that begins with "-" would be taken for an option unless it comes after "--".
  const std::string dashed = "-missing.sss";
  const struct {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string said;  // the start of standard error
  } cases[] = {
      {"a mistyped option", {"--generate", missing, "--outt", "x"}, 2, "kelogen: unknown option --outt\nusage: "},
      {"a mistyped option before the project", {"--langauge", "asp", "--generate", missing}, 2,
       "kelogen: unknown option --langauge\nusage: "},
      {"an empty value after an equals sign", {"--generate", missing, "--out="}, 2,
       "kelogen: --out was given an empty value\nusage: "},
      {"an option twice", {"--generate", missing, "--language", "php", "--language=asp"}, 2,
       "kelogen: --language is given twice\nusage: "},
      {"a missing value", {"--generate", missing, "--out"}, 2, "kelogen: --out takes a value\nusage: "},
      {"the end of options", {"--generate", missing, "--", dashed}, 1, "kelogen: no project file " + missing},
      {"the end of options before the first project", {"--out", "x", "--generate", "--", dashed}, 1,
       "kelogen: no project file " + dashed},
      {"--help after the end of options is a file", {"--generate", "--", "--help"}, 1,
       "kelogen: no project file --help"},
      {"an option right after --generate", {"--generate", "--out", (dir / "out").string(), missing}, 1,
       "kelogen: no project file " + missing},
      {"--generate twice", {"--generate", missing, "--generate", missing}, 2,
       "kelogen: --generate is given twice\nusage: "},
  };
  // Usage errors give 2 and a missing file gives 1. In the end-of-options case, missing comes
  // first and is the one named, with dashed accepted as a file; after --out's value, missing is
  // read as a project, not as an option's value.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome o = runKelogen(c.args);
    EXPECT_EQ(o.status, c.status) << o.err;
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.find(c.said), 0u) << o.err;
  }
}

// kelogen --publish and kelogen-publish read their words as --generate
// does: each one they do not take is named before the usage (exit 2), an
// option may stand right after --publish, and after "--" every word is a
// project.
TEST(CommandLine, PublishNamesEachWordItDoesNotTake) {
  TempDir dir;
  const std::string missing = (dir / "missing.sss").string();
  const struct {
    const char* what;
    std::vector<std::string> args;  // after the project
    int status;
    std::string said;  // standard error's start, after "PROGRAM: "
  } cases[] = {
      {"an unknown option", {"--bogus"}, 2, "unknown option --bogus\nusage: "},
      {"a mistyped option with its value", {"--outt", "x"}, 2, "unknown option --outt\nusage: "},
      {"a language twice", {"--language", "php", "--language", "asp"}, 2, "--language is given twice\nusage: "},
      {"--all twice", {"--all", "--all"}, 2, "--all is given twice\nusage: "},
      {"a language without its value", {"--language"}, 2, "--language takes a value\nusage: "},
      {"an empty language", {"--language="}, 2, "--language was given an empty value\nusage: "},
      {"an empty password file", {"--password-file="}, 2, "--password-file was given an empty value\nusage: "},
      {"an empty output folder", {"--out="}, 2, "--out was given an empty value\nusage: "},
      {"an empty certificate file", {"--ca-file="}, 2, "--ca-file was given an empty value\nusage: "},
      {"a language that is none", {"--language", "perl"}, 2, "--language takes php or asp, not perl\nusage: "},
      {"every option once", {"--all", "--language", "asp", "--out", (dir / "out").string()}, 1, "no project file"},
      {"the end of options", {"--", "-x.sss"}, 1, "no project file"},
  };
  // Each case is run twice: as kelogen --publish PROJECT, and as kelogen-publish PROJECT, where
  // the project stands first.
  for (const bool own : {false, true}) {
    const std::string program = own ? "kelogen-publish" : "kelogen";
    for (const auto& c : cases) {
      SCOPED_TRACE(program + ": " + c.what);
      std::vector<std::string> args = own ? std::vector<std::string>{missing} : std::vector<std::string>{"--publish", missing};
      args.insert(args.end(), c.args.begin(), c.args.end());
      const Outcome o = own ? runPublish(args) : runKelogen(args);
      EXPECT_EQ(o.status, c.status) << o.err;
      EXPECT_EQ(o.out, "");
      // Every message, of either kind, begins with the name of the program actually run.
      EXPECT_EQ(o.err.find(program + ": " + c.said), 0u) << o.err;
      // A usage error must also print that same program's own usage.
      if (c.status == 2) {
        EXPECT_NE(o.err.find("usage: " + program + " "), std::string::npos) << o.err;
      }
    }
  }
  // An option right after --publish is an option.
  const Outcome first = runKelogen({"--publish", "--all", missing});
  // "every option once" and this run show that --all, even right after --publish, is taken as an
  // option, so missing is the project that gets reported.
  EXPECT_EQ(first.status, 1) << first.err;
  EXPECT_EQ(first.err.find("kelogen: no project file " + missing), 0u) << first.err;
}

// A help or version that could not be written (a full disk) is a failure.
TEST(CommandLine, AHelpThatCannotBeWrittenFails) {
  // Writing to /dev/full fails with "no space left on device", so a program that does not check
  // its output writes would still exit 0.
  for (const std::string& program : {std::string(KELO_KELOGEN), std::string(KELO_KELOGEN_PUBLISH)})
    for (const char* option : {"--help", "--version"}) {
      SCOPED_TRACE(program + " " + option);
      const int raw = std::system((quoted(program) + " " + option + " >/dev/full 2>/dev/null").c_str());
      // Asserted first, so WEXITSTATUS is never read from a status that a signal ended.
      ASSERT_TRUE(WIFEXITED(raw));
      EXPECT_NE(WEXITSTATUS(raw), 0);
    }
}

// kelogen-publish is a program of its own: its help, its name in its
// messages, publishing only; kelogen --publish still speaks as kelogen.
TEST(CommandLine, KelogenPublishIsAProgramOfItsOwn) {
  // kelogen-publish's help names the program itself and describes uploading, not generating.
  const Outcome help = runPublish({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.find(std::string("kelogen-publish ") + std::string(kelo::versionString()) + ": uploads the web application"),
            0u)
      << help.out;
  for (const char* part : {"usage: kelogen-publish PROJECT.sss|FOLDER... [--out DIR]", "--password-file FILE",
                           "--ca-file FILE", "--all", "Exit status:"})
    EXPECT_NE(help.out.find(part), std::string::npos) << part << "\n" << help.out;
  // Words that belong to kelogen alone must be absent. "usage: kelogen [" is kelogen's first usage
  // line, which "usage: kelogen-publish" does not contain.
  for (const char* other : {"--generate", "--write-example", "wizard", "usage: kelogen ["})
    EXPECT_EQ(help.out.find(other), std::string::npos) << other << "\n" << help.out;

  TempDir dir;
  const std::string missing = (dir / "missing.sss").string();
  const struct {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string said;
  } cases[] = {
      {"nothing", {}, 2, "kelogen-publish: no project to publish\nusage: kelogen-publish PROJECT.sss|FOLDER..."},
      {"a generation", {"--generate", missing}, 2, "kelogen-publish: unknown option --generate"},
      {"kelogen's word for it", {"--publish", missing}, 2, "kelogen-publish: unknown option --publish"},
      {"a missing project", {missing}, 1, "kelogen-publish: "},
      {"a missing value", {missing, "--out"}, 2,
       "kelogen-publish: --out takes a value\nusage: kelogen-publish PROJECT.sss|FOLDER..."},
      {"a value after an equals sign", {missing, "--password-file=" + missing}, 1,
       "kelogen-publish: cannot read the password file " + missing},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Outcome o = runPublish(c.args);
    EXPECT_EQ(o.status, c.status) << o.err;
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.find(c.said), 0u) << o.err;
    // "kelogen:" never matches "kelogen-publish:", since a hyphen follows the name there, so this
    // catches any message that speaks as kelogen.
    EXPECT_EQ(o.err.find("kelogen:"), std::string::npos) << o.err;
  }
  // The same publish run through kelogen speaks as kelogen.
  const Outcome throughKelogen = runKelogen({"--publish", missing});
  EXPECT_EQ(throughKelogen.status, 1);
  EXPECT_EQ(throughKelogen.err.find("kelogen: "), 0u) << throughKelogen.err;
}

// Each case ends in exit 2 with the usage of the command given first; the trace shows the last
// word, the one left without a value.
TEST(CommandLine, CommandsWithMissingValuesAreUsageErrors) {
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--generate"}, {"--publish"}, {"--publish", "p.sss", "--out"},
                                            {"--write-example"}, {"--write-example", "dogs97"}}) {
    SCOPED_TRACE(args.back());
    const Outcome o = runKelogen(args);
    EXPECT_EQ(o.status, 2);
    EXPECT_NE(o.err.find("usage: kelogen " + args.front()), std::string::npos) << o.err;
  }
}

// A project file the user has edited is never written over unasked: the
// command names the file and fails, and --replace writes the example anew.
TEST(CommandLine, WriteExampleLeavesAnEditedProjectFileUnlessToldToReplaceIt) {
  TempDir dir;
  const std::string folder = (dir / "project").string();
  const std::string file = folder + "/dogs97.sss";
  // Asserted, since every case below depends on the example file having been written.
  ASSERT_EQ(runKelogen({"--write-example", "dogs97", folder}).status, 0);
  const std::string written = readFile(file);
  // Replaces everything before the first ", Company Name" with "My Company", so the file differs
  // from what the example writes.
  const std::string edited = "My Company" + written.substr(written.find(", Company Name"));
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int status;
    bool keepsTheEdit;
  };
  // keepsTheEdit says whether the file must still hold the edit afterwards. Writing another
  // example beside it leaves dogs97.sss alone, and --replace overwrites wherever it stands among
  // the words.
  const Case cases[] = {
      {"again, as before", {"--write-example", "dogs97", folder}, 1, true},
      {"with server options", {"--write-example", "dogs97", folder, "--host", "db.example", "--port", "3307"}, 1, true},
      {"another example beside it", {"--write-example", "painters", folder}, 0, true},
      {"--replace after the folder", {"--write-example", "dogs97", folder, "--replace"}, 0, false},
      {"--replace among the options", {"--write-example", "dogs97", folder, "--replace", "--company", "X"}, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts again from the edited file, so a case that replaced it cannot hide the next
    // case's result.
    kelo::testing::writeFile(file, edited);
    const Outcome o = runKelogen(c.args);
    EXPECT_EQ(o.status, c.status) << o.err;
    EXPECT_EQ(readFile(file) == edited, c.keepsTheEdit);
    if (c.status != 0) {
      EXPECT_EQ(o.out, "");
      // A refusal must name the existing file and point to --replace as the way to overwrite it.
      EXPECT_NE(o.err.find(file + " exists"), std::string::npos) << o.err;
      EXPECT_NE(o.err.find("--replace"), std::string::npos) << o.err;
    }
  }
}

TEST(CommandLine, TheWizardWithoutADisplaySaysSoInsteadOfFailingSilently) {
  // With no arguments kelogen opens the wizard. With the display variables removed, it must report
  // "no display" and exit 2.
  const Outcome o = runKelogen({});
  EXPECT_EQ(o.status, 2);
  EXPECT_NE(o.err.find("no display"), std::string::npos) << o.err;
}

}  // namespace
