// The small routines under the session: path pieces, listings, command texts.
#include <gtest/gtest.h>

#include "publish/ftp_command.h"
#include "publish/internet_transfer.h"
#include "publish/listing.h"
#include "publish/remote_path.h"

namespace kelo {
namespace {

using Names = std::vector<std::string>;

TEST(RemotePath, CountsClimbsAndCutsText) {
  EXPECT_EQ(countChar("../../www"), 2);
  EXPECT_EQ(countChar("www"), 0);
  EXPECT_EQ(countChar("../"), 1);
  EXPECT_EQ(removeStrLeft("abc", 5), "abc");
  EXPECT_EQ(removeStrLeft("abc", 0), "");
  EXPECT_EQ(removeStrLeft("abcd", 1), "bcd");
  EXPECT_EQ(removeStrRight("abc", 3), "");
  EXPECT_EQ(removeStrRight("abcd", 1), "abc");
  EXPECT_EQ(removeStrRight("abcd", -1), "abcd");
}

TEST(RemotePath, SplitsPathsIntoPieces) {
  EXPECT_EQ(strSplit("/a//b/", '/'), (Names{"a", "", "b"}));
  EXPECT_EQ(strSplit("root/www/shop", '/'), (Names{"root", "www", "shop"}));
  EXPECT_EQ(strSplit("../data/", '/'), (Names{"..", "data"}));
  EXPECT_TRUE(strSplit("", '/').empty());
  EXPECT_TRUE(strSplit("/", '/').empty());
}

TEST(RemotePath, WalksFromFolderToFolder) {
  using Pieces = std::vector<std::string>;
  EXPECT_EQ(folderPieces("htmlarea//images/"), (Pieces{"htmlarea", "images"}));
  EXPECT_TRUE(folderPieces("").empty());
  struct Case {
    Pieces from, to;
    std::string walk;
  };
  const Case cases[] = {
      {{}, {"htmlarea"}, "htmlarea/"},
      {{"htmlarea"}, {"htmlarea", "images"}, "images/"},
      {{"htmlarea", "images"}, {"htmlarea", "popups"}, "../popups/"},
      {{"htmlarea", "popups"}, {}, "../../"},
      {{"a", "b"}, {"a", "b"}, ""},
      {{"a", "b", "c"}, {"a", "x", "c"}, "../../x/c/"},
  };
  for (const auto& c : cases) EXPECT_EQ(walkBetween(c.from, c.to), c.walk) << c.walk;
}

TEST(RemotePath, BareNamesOnly) {
  for (const char* good : {"index.php", "a b.txt", "ünï.gif", ".htaccess"}) EXPECT_TRUE(isBareName(good)) << good;
  for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "x\r\nDELE y"}) EXPECT_FALSE(isBareName(bad)) << bad;
  EXPECT_FALSE(isBareName(std::string("a\0b", 3)));
}

TEST(Listing, ReadsMlsdWithBlanksAndFolderFacts) {
  const std::string reply =
      "type=cdir;modify=20240101000000; .\r\n"
      "type=pdir;modify=20240101000000; ..\r\n"
      "modify=20240101000000;perm=el;size=4096;type=dir;unique=1; my docs\r\n"
      "modify=20240101000000;perm=r;size=3;type=file;unique=2; f \xC3\xBC.txt\r\n"
      "Type=DIR;Size=0; Upper\r\n";
  EXPECT_EQ(parseMlsd(reply), (Names{"my docs/", "f \xC3\xBC.txt", "Upper/"}));
}

TEST(Listing, ReadsUnixAndDosListings) {
  const std::string unixReply =
      "total 12\r\n"
      "drwxr-xr-x   2 owner group     4096 Jan 01 10:00 .\r\n"
      "drwxr-xr-x   2 owner group     4096 Jan 01 10:00 site files\r\n"
      "-rw-r--r--   1 owner group      123 Jan 01  2023 read  me.txt\r\n"
      "lrwxrwxrwx   1 owner group        4 Jan 01 10:00 www -> html\r\n";
  EXPECT_EQ(parseList(unixReply), (Names{"site files/", "read  me.txt", "www"}));
  const std::string dosReply =
      "01-02-24  10:00AM       <DIR>          images\r\n"
      "01-02-24  10:00AM                  512 index.asp\r\n";
  EXPECT_EQ(parseList(dosReply), (Names{"images/", "index.asp"}));
}

// The size and time the server gives are what tells whether it still holds
// a file as it was sent.
TEST(Listing, KeepsEachFilesSizeAndTimeAsTheServerGaveThem) {
  using Entries = std::vector<RemoteEntry>;
  const std::string mlsd =
      "modify=20240102030405;perm=r;size=1234;type=file; a b.php\r\n"
      "Modify=20240102030406;Type=dir; docs\r\n"
      "type=file;perm=r; no facts.txt\r\n"
      "type=file;size=12x; odd size\r\n";
  EXPECT_EQ(parseMlsdEntries(mlsd), (Entries{{"a b.php", false, 1234u, "20240102030405"},
                                             {"docs", true, std::nullopt, "20240102030406"},
                                             {"no facts.txt", false, std::nullopt, ""},
                                             {"odd size", false, std::nullopt, ""}}));
  const std::string unixList =
      "-rw-------   1 owner group   123456 Mar  5 10:07 dogs_connect.php\r\n"
      "drwxr-xr-x   2 owner group     4096 Jan 01  2023 htmlarea\r\n";
  EXPECT_EQ(parseListEntries(unixList), (Entries{{"dogs_connect.php", false, 123456u, "Mar  5 10:07"},
                                                 {"htmlarea", true, 4096u, "Jan 01  2023"}}));
  const std::string dosList = "01-02-24  10:00AM                  512 index.asp\r\n";
  EXPECT_EQ(parseListEntries(dosList), (Entries{{"index.asp", false, 512u, "01-02-24  10:00AM"}}));
  const auto entries = parseMlsdEntries(mlsd);
  ASSERT_NE(listedFile(entries, "a b.php"), nullptr);
  EXPECT_EQ(listedFile(entries, "docs"), nullptr);  // a folder is no file
  EXPECT_EQ(listedFile(entries, "missing"), nullptr);
}

TEST(Listing, SplitsTheDirReplyAsThePageDoes) {
  EXPECT_EQ(splitListingReply("docs/\r\nindex.asp\r\n"), (Names{"docs/", "index.asp"}));
  EXPECT_EQ(splitListingReply("a\r\n  \r\n\r\nb"), (Names{"a"}));  // no final CR: the last line is lost
  EXPECT_EQ(splitListingReply(listingReply({"x y/", "z"})), (Names{"x y/", "z"}));
}

TEST(FtpCommandText, ParsesAndWritesTheCommandTable) {
  struct Case {
    const char* text;
    FtpCommand command;
  } cases[] = {
      {"DIR", dirCommand()},
      {"CD www", cdCommand("www")},
      {"CD \"a b\"", cdCommand("a b")},
      {"CDUP", cdUpCommand()},
      {"MKDIR \"x\"", mkDirCommand("x")},
      {"RMDIR \"docs/\"", rmDirCommand("docs/")},
      {"DELETE \"index.asp\"", deleteCommand("index.asp")},
      {"RENAME \"a\" \" b \"", renameCommand("a", " b ")},
      {"SIZE \"f\"", sizeCommand("f")},
      {"PUT \"/tmp/ftp.log\" \"ftp.log\"", putCommand("/tmp/ftp.log", "ftp.log")},
      {"GET \"a.txt\" \"/out/a.txt\"", getCommand("a.txt", "/out/a.txt")},
      {"close", closeCommand()},
  };
  for (const auto& c : cases) {
    const auto parsed = parseFtpCommand(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(*parsed, c.command) << c.text;
  }
  EXPECT_EQ(putCommand("/l/a", "a").text(), "PUT \"/l/a\" \"a\"");
  EXPECT_FALSE(parseFtpCommand("PUT \"a\""));
  EXPECT_FALSE(parseFtpCommand("FORMAT C:"));
  EXPECT_TRUE(breaksCommandLine("a\nb"));
  EXPECT_FALSE(breaksCommandLine("a b"));
}

TEST(FtpErrors, ServerTextsLoseTheirCredentials) {
  EXPECT_EQ(withoutCredentials("550 ftp://bob:s3cret@host/x refused"), "550 ftp://host/x refused");
  EXPECT_EQ(withoutCredentials("login bob:pw@example.com failed"), "login example.com failed");
  EXPECT_EQ(withoutCredentials("550 No such file."), "550 No such file.");
}

}  // namespace
}  // namespace kelo
