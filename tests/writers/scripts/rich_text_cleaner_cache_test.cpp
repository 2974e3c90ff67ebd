// The generated site's rich-text cleaner keeps what it cleaned of a long
// value in a folder of the site's own, so a value shown again costs a hash
// instead of the cleaning. Run with the installed PHP: a kept value shows
// exactly what a fresh cleaning shows, a changed value (or cleaner) is
// cleaned anew, an entry or folder anyone else could have written is never
// trusted, and the folder stays bounded.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "writers/scripts/site_files.h"
#include "writers/support/cleaner_files.h"
#include "writers/support/php_check.h"

namespace kelo::testing {
namespace {

namespace fs = std::filesystem;

// The cleaner as a generated site gets it, in a folder kept for the run.
const fs::path& cleanerFile() {
  static const TempDir dir;
  static const fs::path file = [] {
    return writeCleanerInto(dir.path());
  }();
  return file;
}

// Runs a PHP script in `work` with the cleaner loaded; `defines` (PHP
// statements) run before the cleaner is; `options`, PHP's own. Its output,
// warnings included.
std::string runCleaner(const fs::path& work, const std::string& defines, const std::string& script,
                       const fs::path& cleaner = cleanerFile(), const std::string& options = "") {
  return runPhp(options + " -d error_reporting=-1 -d display_errors=1 -r " +
                    shellQuoted("chdir('" + work.string() + "'); " + defines + " require '" + cleaner.string() + "'; " +
                                "function sound_entry($key, $markup) { return kelo_clean_cache_header($key, $markup)"
                                " . \"\\n\" . $markup; } " + script),
                work);
}

std::string cacheIn(const fs::path& folder) { return "define('KELO_CLEAN_CACHE', '" + folder.string() + "');"; }

// The entries of a folder (its temporary files included).
std::vector<fs::path> entriesOf(const fs::path& folder) {
  std::vector<fs::path> entries;
  if (!fs::is_directory(folder)) return entries;
  for (const auto& entry : fs::directory_iterator(folder)) entries.push_back(entry.path());
  return entries;
}

// Values as PHP expressions: long ones of every shape that costs, one
// longer than the cleaner reads, and a short one that is never kept.
const std::vector<std::pair<std::string, std::string>> kValues = {
    {"nested tables, longer than the cleaner reads", "str_repeat('<table><tr><td>', 20000)"},
    {"nested bold", "str_repeat('<b>', 5000)"},
    {"editor markup",
     "str_repeat('<p>Some <b>bold</b> and <a href=\"http://example.com/?a=1&amp;b=2\">a link</a></p>', 300)"},
    {"hostile markup", "str_repeat('<img src=x onerror=alert(1)><script>alert(2)</script><a href=\"javascript:x\">y</a>', 200)"},
    {"words longer than the cleaner reads", "str_repeat(\"<i>word</i> caf\\xc3\\xa9 \", 20000)"},
    {"short", "'<b>short</b><script>x</script>'"},
};
constexpr std::size_t kLongValues = 5;

std::string valuesArray() {
  std::string php = "$values = array(";
  for (const auto& [what, value] : kValues) php += value + ", ";
  return php + ");";
}

// Each value cleaned fresh (no folder), then with the folder twice in one
// run and once more in another: the same markup every time.
TEST(RichTextCleanerCacheTest, AKeptValueShowsWhatAFreshCleaningShows) {
  KELO_REQUIRE_PHP();
  const TempDir dir;
  const fs::path cache = dir / "cache";
  const std::string write = valuesArray() + " foreach ($values as $i => $v) { file_put_contents($argv_prefix . $i, kelo_clean_html($v)); }";
  ASSERT_EQ(runCleaner(dir.path(), "define('KELO_CLEAN_CACHE', 'off');", "$argv_prefix = 'fresh_'; " + write), "");
  EXPECT_TRUE(entriesOf(cache).empty());
  ASSERT_EQ(runCleaner(dir.path(), cacheIn(cache), "$argv_prefix = 'first_'; " + write + " $argv_prefix = 'second_'; " + write), "");
  ASSERT_EQ(entriesOf(cache).size(), kLongValues);
  ASSERT_EQ(runCleaner(dir.path(), cacheIn(cache), "$argv_prefix = 'third_'; " + write), "");
  EXPECT_EQ(entriesOf(cache).size(), kLongValues);
  for (std::size_t i = 0; i < kValues.size(); ++i) {
    SCOPED_TRACE(kValues[i].first);
    const std::string fresh = readFile(dir / ("fresh_" + std::to_string(i)));
    EXPECT_FALSE(fresh.empty());
    for (const char* run : {"first_", "second_", "third_"}) EXPECT_EQ(readFile(dir / (run + std::to_string(i))), fresh) << run;
  }
  // The folder and its entries are the site's user's alone.
  struct stat info {};
  ASSERT_EQ(::lstat(cache.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  for (const auto& entry : entriesOf(cache)) {
    ASSERT_EQ(::lstat(entry.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u) << entry;
  }
}

// A value that differs anywhere the cleaner reads, or the same value under
// a changed cleaner, is cleaned anew; a difference past what it reads is
// not one.
TEST(RichTextCleanerCacheTest, AChangedValueOrCleanerIsCleanedAnew) {
  KELO_REQUIRE_PHP();
  const TempDir dir;
  const fs::path cache = dir / "cache";
  const std::string script = R"~(
    $base = str_repeat('<table><tr><td>x', 3000);
    $long = str_repeat('<b>w</b>', 40000);
    $cases = array(
        array($base, substr_replace($base, '<i>', 24000, 4)),
        array($base, $base . '<u>'),
        array($base, '<p>' . substr($base, 3)),
        array($long, substr($long, 0, KELO_CLEAN_MOST)),
        array($long, substr($long, 0, KELO_CLEAN_MOST - 8) . '<i>x</i>' . substr($long, KELO_CLEAN_MOST)),
        array($long, $long . '<i>past what is read</i>'));
    foreach ($cases as $n => $pair) {
        kelo_clean_html($pair[0]);
        $shown = kelo_clean_html($pair[1]);
        $fresh = kelo_clean_markup(strlen($pair[1]) > KELO_CLEAN_MOST ? substr($pair[1], 0, KELO_CLEAN_MOST) : $pair[1])
            . (strlen($pair[1]) > KELO_CLEAN_MOST ? '&#8230;' : '');
        echo $n, $shown === $fresh ? ' fresh' : ' STALE', "\n";
    })~";
  EXPECT_EQ(runCleaner(dir.path(), cacheIn(cache), script), "0 fresh\n1 fresh\n2 fresh\n3 fresh\n4 fresh\n5 fresh\n");

  // The same value under a cleaner that differs, in its first file or in
  // one of its parts: an entry of its own.
  fs::create_directories(dir / "changed");
  const fs::path changed = writeCleanerInto(dir / "changed");
  writeFile(changed, readFile(changed) + "\r\n// A later cleaner.\r\n");
  fs::create_directories(dir / "changed_part");
  const fs::path changedPart = writeCleanerInto(dir / "changed_part");
  const fs::path part = dir / "changed_part" / "kelo_clean_tree.php";
  writeFile(part, readFile(part) + "\r\n// A later tree.\r\n");
  const fs::path other = dir / "other";
  const std::string once = "kelo_clean_html(str_repeat('<b>x</b>', 2000)); echo count(scandir('" + other.string() + "')) - 2;";
  EXPECT_EQ(runCleaner(dir.path(), cacheIn(other), once), "1");
  EXPECT_EQ(runCleaner(dir.path(), cacheIn(other), once), "1");
  EXPECT_EQ(runCleaner(dir.path(), cacheIn(other), once, changed), "2");
  EXPECT_EQ(runCleaner(dir.path(), cacheIn(other), once, changedPart), "3");
}

// The key is a strong hash by whichever means PHP has (BLAKE2b through its
// sodium, else SHA-384): a value, the same value cut, and another value
// each have their own, and a value is found again under its key either way
// (a sound entry under it is what the page shows).
TEST(RichTextCleanerCacheTest, EachHashPhpMayHaveKeepsValuesApart) {
  KELO_REQUIRE_PHP();
  const std::string script = R"~(
    $v = str_repeat('<table><tr><td>x', 3000);
    $keys = array(kelo_clean_cache_key($v, false), kelo_clean_cache_key($v, true), kelo_clean_cache_key($v . 'x', false));
    $sodium = function_exists('sodium_crypto_generichash_init');
    $hex = preg_match($sodium ? '/^[0-9a-f]{64}$/D' : '/^[0-9a-f]{96}$/D', $keys[0]) === 1;
    echo $sodium ? 'blake2b' : 'sha384', ' ', $hex ? 'hex' : 'not hex', ' ', count(array_unique($keys)), ' ';
    $fresh = kelo_clean_markup($v);
    echo kelo_clean_html($v) === $fresh && kelo_clean_html($v) === $fresh ? 'same' : 'differs', ' ';
    file_put_contents(KELO_CLEAN_CACHE . '/' . $keys[0], sound_entry($keys[0], 'FORGED'));
    echo kelo_clean_html($v) === 'FORGED' ? 'found' : 'not found';)~";
  const std::vector<std::pair<std::string, std::string>> hashes = {
      {"", ""}, {"-d disable_functions=sodium_crypto_generichash_init", "sha384"}};
  for (const auto& [options, hash] : hashes) {
    SCOPED_TRACE(options);
    const TempDir dir;
    const std::string output = runCleaner(dir.path(), cacheIn(dir / "cache"), script, cleanerFile(), options);
    EXPECT_TRUE(output.ends_with(" hex 3 same found")) << output;
    if (!hash.empty()) {
      EXPECT_TRUE(output.starts_with(hash + " ")) << output;
    }
  }
}

struct HostileCase {
  const char* what;
  // PHP run before the value is shown: $dir is the cache folder named, $v
  // the value, $key its key, $entry its entry's path. "cannot" skips the
  // case (a step only the superuser may take).
  std::string setup;
  const char* shown;  // "forged" when the forged entry is used, else "fresh"
  std::string after = "";  // PHP printing more after the value is shown
  // The folder itself is refused: PHP's log says the cache is off, once.
  bool folderRefused = false;
};

const std::vector<HostileCase>& hostileCases() {
  static const std::vector<HostileCase> table = {
      // Without this one the others would prove nothing: a sound entry is used.
      {"a sound entry of the site's own", "mkdir($dir, 0700); file_put_contents($entry, sound_entry($key, 'FORGED'));", "forged"},
      {"an entry whose markup changed after it was written",
       "mkdir($dir, 0700); file_put_contents($entry, sound_entry($key, 'FORGED') . 'x');", "fresh"},
      {"an entry cut short", "mkdir($dir, 0700); file_put_contents($entry, 'kelo-clean ' . $key);", "fresh"},
      {"an empty entry", "mkdir($dir, 0700); touch($entry);", "fresh"},
      {"an entry of another value under this value's name",
       "mkdir($dir, 0700); file_put_contents($entry, sound_entry(kelo_clean_cache_key($v . 'x', false), 'FORGED'));", "fresh"},
      {"an entry that is a link to a sound entry",
       "mkdir($dir, 0700); file_put_contents('elsewhere', sound_entry($key, 'FORGED')); symlink(getcwd() . '/elsewhere', $entry);",
       "fresh"},
      {"an entry of another user",
       "mkdir($dir, 0700); file_put_contents($entry, sound_entry($key, 'FORGED'));"
       " if (!@chown($entry, 65534)) { echo 'cannot'; exit; }",
       "fresh"},
      {"a folder that is a link to a folder of sound entries",
       "mkdir('real', 0700); file_put_contents('real/' . $key, sound_entry($key, 'FORGED')); symlink(getcwd() . '/real', $dir);",
       "fresh", "echo ' ', count(scandir('real')) - 2;", true},
      {"a folder others may write in",
       "mkdir($dir, 0700); file_put_contents($entry, sound_entry($key, 'FORGED')); chmod($dir, 0777);", "fresh",
       "echo ' ', count(scandir($dir)) - 2;", true},
      {"a folder of another user",
       "mkdir($dir, 0700); file_put_contents($entry, sound_entry($key, 'FORGED'));"
       " if (!@chown($dir, 65534)) { echo 'cannot'; exit; }",
       "fresh", "echo ' ', count(scandir($dir)) - 2;", true},
      {"a file where the folder should be", "file_put_contents($dir, sound_entry($key, 'FORGED'));", "fresh", "", true},
  };
  return table;
}

TEST(RichTextCleanerCacheTest, OnlyAnEntryTheSiteWroteItselfIsTrusted) {
  KELO_REQUIRE_PHP();
  for (const HostileCase& c : hostileCases()) {
    SCOPED_TRACE(c.what);
    const TempDir dir;
    const fs::path cache = dir / "cache";
    const std::string script = "$dir = '" + cache.string() +
                               "'; $v = str_repeat('<b>x</b>', 2000); $key = kelo_clean_cache_key($v, false);"
                               " $entry = $dir . '/' . $key; " + c.setup +
                               " clearstatcache(); $shown = kelo_clean_html($v);"
                               " echo $shown === 'FORGED' ? 'forged' : ($shown === kelo_clean_markup($v) ? 'fresh' : 'other'); " +
                               c.after;
    std::string output = runCleaner(dir.path(), cacheIn(cache), script);
    if (output == "cannot") continue;  // not the superuser: no other user's files to make
    const std::string off = "kelo: the rich-text cache is off: " + cache.string() + " ";
    const bool said = output.starts_with(off);
    if (said) output.erase(0, output.find('\n') + 1);
    EXPECT_EQ(said, c.folderRefused);
    const std::string expected = std::string(c.shown) + (c.after.empty() ? "" : " 1");
    EXPECT_EQ(output, expected);
  }
}

// However many values are shown, the folder keeps at most so many entries
// and bytes: the oldest go, a new entry being written by another request
// stays, one left by a request that died goes.
TEST(RichTextCleanerCacheTest, TheFolderStaysBounded) {
  KELO_REQUIRE_PHP();
  const TempDir dir;
  const fs::path cache = dir / "cache";
  const std::string bounds = "define('KELO_CLEAN_KEPT', 5); define('KELO_CLEAN_KEPT_BYTES', 100000); ";
  // Five entries, an hour apart, and two unfinished ones.
  const std::string script = R"~(
    $dir = KELO_CLEAN_CACHE;
    mkdir($dir, 0700);
    for ($i = 1; $i <= 5; $i++) {
        file_put_contents("$dir/old$i", sound_entry("old$i", str_repeat('x', 1000)));
        touch("$dir/old$i", time() - 3600 * (10 - $i));
    }
    file_put_contents("$dir/.new-dead", 'x');
    touch("$dir/.new-dead", time() - 3600);
    file_put_contents("$dir/.new-busy", 'x');
    kelo_clean_html(str_repeat('<b>a</b>', 2000));
    $names = scandir($dir);
    echo implode(' ', array_slice($names, 2, 5)), "\n";
    for ($i = 0; $i < 40; $i++) {
        kelo_clean_html("<p>$i</p>" . str_repeat('<b>b</b>', 4000));
    }
    $bytes = 0;
    foreach (scandir($dir) as $name) {
        if ($name !== '.' && $name !== '..') $bytes += filesize("$dir/$name");
    }
    $last = kelo_clean_cache_key('<p>39</p>' . str_repeat('<b>b</b>', 4000), false);
    echo count(scandir($dir)) - 2 <= 5 ? 'count kept' : 'count PAST', ' ', $bytes <= 100000 ? 'bytes kept' : "bytes PAST $bytes",
        ' ', is_file("$dir/$last") ? 'newest kept' : 'newest GONE', "\n";)~";
  const std::string output = runCleaner(dir.path(), cacheIn(cache) + bounds, script);
  // The oldest and the dead one went; the busy one and the new entry stayed.
  const std::string firstLine = output.substr(0, output.find('\n'));
  EXPECT_NE(firstLine.find(".new-busy"), std::string::npos) << output;
  EXPECT_EQ(firstLine.find(".new-dead"), std::string::npos) << output;
  EXPECT_EQ(firstLine.find("old1"), std::string::npos) << output;
  EXPECT_EQ(firstLine.find("old2"), std::string::npos) << output;
  EXPECT_NE(firstLine.find("old3"), std::string::npos) << output;
  EXPECT_NE(firstLine.find("old5"), std::string::npos) << output;
  EXPECT_EQ(output.substr(output.find('\n') + 1), "count kept bytes kept newest kept\n");
}

// The default folder taken by another user, among decoys of every kind
// beside it (names of the kind the site's own folder takes, open to others,
// and names of any other kind, hundreds of each): the site makes a folder
// of its own whatever they are, says so once, and finds it again on the
// next run.
TEST(RichTextCleanerCacheTest, DecoysBesideATakenFolderNeverSwitchTheCacheOff) {
  KELO_REQUIRE_PHP();
  const TempDir dir;
  const fs::path taken = dir / "kelo-clean-0123456789abcdef";
  fs::create_directory(taken);
  fs::permissions(taken, fs::perms::all);
  for (int i = 0; i < 256; ++i) {
    fs::create_directory(dir / ("kelo-clean-0123456789abcdef-y" + std::to_string(i)));
    char hex[33];
    std::snprintf(hex, sizeof hex, "%032x", i);
    const fs::path open = dir / ("kelo-clean-0123456789abcdef-" + std::string(hex));
    fs::create_directory(open);
    fs::permissions(open, fs::perms::all);
  }
  const std::string script = "$made = kelo_clean_cache_elsewhere('" + taken.string() + "'); echo '[', $made, \"]\\n\";";
  const std::string first = runCleaner(dir.path(), "", script);
  std::smatch made;
  ASSERT_TRUE(std::regex_search(first, made, std::regex(R"(\[(.*-[0-9a-f]{32})\]\n)"))) << first;
  const fs::path own = made[1].str();
  struct stat info {};
  ASSERT_EQ(::lstat(own.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(info.st_uid, ::geteuid());
  EXPECT_NE(first.find("is not this site's own"), std::string::npos) << first;
  EXPECT_EQ(first.find("is not this site's own"), first.rfind("is not this site's own")) << first;
  EXPECT_EQ(runCleaner(dir.path(), "", script), "[" + own.string() + "]\n");
}

// A cache wanted but not to be had (the folder named is open to others, or
// another user's) is said once in PHP's log by each view that finds it so;
// one chosen off, or with no folder named on the command line, says nothing.
TEST(RichTextCleanerCacheTest, ACacheThatCannotBeHadIsSaidOnce) {
  KELO_REQUIRE_PHP();
  const TempDir dir;
  const fs::path open = dir / "open";
  fs::create_directory(open);
  fs::permissions(open, fs::perms::all);
  const std::string twice = "kelo_clean_html(str_repeat('<b>x</b>', 2000)); kelo_clean_html(str_repeat('<i>y</i>', 2000)); echo 'shown';";
  const std::string said = runCleaner(dir.path(), cacheIn(open), twice);
  std::size_t lines = 0;
  for (std::size_t at = said.find("the rich-text cache is off"); at != std::string::npos;
       at = said.find("the rich-text cache is off", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1u) << said;
  EXPECT_NE(said.find(open.string()), std::string::npos) << said;
  EXPECT_TRUE(said.ends_with("shown")) << said;
  EXPECT_TRUE(fs::is_empty(open));
  EXPECT_EQ(runCleaner(dir.path(), "define('KELO_CLEAN_CACHE', 'off');", twice), "shown");
  EXPECT_EQ(runCleaner(dir.path(), "", twice), "shown");
}

// Sixteen views at once, each keeping a value of its own, round after
// round: however their trims and writes interleave, the folder never holds
// more than its bytes or its number of entries once a round is over. The
// views of a round start together: each says it is ready and waits for the
// word to go; the folder is measured while all wait.
TEST(RichTextCleanerCacheTest, ViewsAtOnceKeepTheFolderWithinItsBounds) {
  KELO_REQUIRE_PHP();
  const TempDir dir;
  const fs::path cache = dir / "cache";
  constexpr int kViews = 16;
  constexpr int kRounds = 8;
  constexpr int kBytes = 200000;
  constexpr int kEntries = 20;
  const std::string defines = cacheIn(cache) + " define('KELO_CLEAN_KEPT', " + std::to_string(kEntries) +
                              "); define('KELO_CLEAN_KEPT_BYTES', " + std::to_string(kBytes) + ");";
  const fs::path script = dir / "view.php";
  writeFile(script, "<?php chdir('" + dir.path().string() + "'); " + defines + " require '" + cleanerFile().string() +
                        "'; for ($r = 0; $r < " + std::to_string(kRounds) + "; $r++) { touch(\"ready_{$r}_$argv[1]\");"
                        " while (!file_exists(\"go_$r\")) usleep(200);"
                        " kelo_clean_html(\"view $argv[1] round $r \" . str_repeat('v', 9000 + 100 * $argv[1])); }"
                        " touch(\"ready_" + std::to_string(kRounds) + "_$argv[1]\");\n");
  // Each round's folder, as "bytes entries" lines, in measured.
  const std::string measure = "echo $(cat cache/* 2>/dev/null | wc -c) $(ls -A cache 2>/dev/null | wc -l) >>measured";
  const std::string views =
      "cd " + shellQuoted(dir.path().string()) + " && for i in $(seq 1 " + std::to_string(kViews) + "); do php " +
      shellQuoted(script.string()) + " $i & done; for r in $(seq 0 " + std::to_string(kRounds) + "); do"
      " while [ $(ls ready_${r}_* 2>/dev/null | wc -l) -lt " + std::to_string(kViews) + " ]; do sleep 0.005; done; " +
      measure + "; touch go_$r; done; wait";
  ASSERT_EQ(std::system(("bash -c " + shellQuoted(views)).c_str()), 0);
  std::istringstream measured(readFile(dir / "measured"));
  int rounds = 0;
  for (long bytes = 0, entries = 0; measured >> bytes >> entries; ++rounds) {
    EXPECT_LE(bytes, kBytes) << "after round " << rounds;
    EXPECT_LE(entries, kEntries) << "after round " << rounds;
  }
  EXPECT_EQ(rounds, kRounds + 1);
}

}  // namespace
}  // namespace kelo::testing
