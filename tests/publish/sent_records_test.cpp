// The record of what earlier publishes sent: a file is left alone only when
// the local file is the one sent and the server still lists it as it listed
// it after the send.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "publish/sent_records.h"
#include "support/temp_dir.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

SessionSettings connection(std::string server = "ftp.example.com:21", std::string sub = "dogs") {
  SessionSettings s;
  s.server = std::move(server);
  s.userName = "kelo";
  s.serverFolder = "www/";
  s.subFolder = std::move(sub);
  return s;
}

class SentRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::writeFile(dir / "p.php", "<?php // the page ?>\r\n");
    testing::writeFile(dir / "shared.php", "<?php // every project's ?>\r\n");
  }
  std::string local(const std::string& name) const { return (dir / name).string(); }
  // One publish: each named file listed before with `before`, sent when
  // wanted, listed after with `after`; the names wanted.
  std::vector<std::string> publish(SentRecords& records, const std::vector<std::string>& names,
                                   const std::optional<RemoteEntry>& before, const RemoteEntry& after) {
    std::vector<std::string> wanted;
    for (const auto& name : names)
      if (records.wanted(name, local(name), before ? &*before : nullptr)) wanted.push_back(name);
    for (const auto& name : wanted) records.sent(name, &after);
    EXPECT_TRUE(records.save().empty());
    return wanted;
  }

  TempDir dir;
  const RemoteEntry listed{"p.php", false, 21u, "20240102030405"};
};

TEST_F(SentRecordsTest, AFileIsLeftAloneOnlyWhileTheServerHoldsWhatWasSent) {
  const std::string site = sentRecordSite(connection());
  {
    SentRecords first(site, false);
    first.addProject(dir / "dogs.published", {"p.php"});
    EXPECT_EQ(publish(first, {"p.php"}, std::nullopt, listed), (std::vector<std::string>{"p.php"}));
  }
  struct Case {
    const char* label;
    std::optional<RemoteEntry> remote;  // as the server lists it now
    std::string content;                // the local file now ("": as sent)
    std::string site;                   // the run's site ("": the same)
    bool sendAll;
    bool wanted;
  };
  const std::string otherSite = sentRecordSite(connection("ftp.example.com:21", "cats"));
  const Case cases[] = {
      {"unchanged", listed, "", "", false, false},
      {"changed here", listed, "<?php // changed ?>\r\n", "", false, true},
      {"gone from the server", std::nullopt, "", "", false, true},
      {"another size there", RemoteEntry{"p.php", false, 22u, "20240102030405"}, "", "", false, true},
      {"another time there", RemoteEntry{"p.php", false, 21u, "20240102030406"}, "", "", false, true},
      {"a folder of its name there", RemoteEntry{"p.php", true, 21u, "20240102030405"}, "", "", false, true},
      {"a server that tells nothing", RemoteEntry{"p.php", false, std::nullopt, ""}, "", "", false, true},
      {"a server that tells the time only", RemoteEntry{"p.php", false, std::nullopt, "20240102030405"}, "", "",
       false, false},
      {"another folder", listed, "", otherSite, false, true},
      {"every file asked for", listed, "", "", true, true},
  };
  const std::string sent = testing::readFile(dir / "p.php");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testing::writeFile(dir / "p.php", c.content.empty() ? sent : c.content);
    SentRecords records(c.site.empty() ? site : c.site, c.sendAll);
    records.addProject(dir / "dogs.published", {"p.php"});
    EXPECT_EQ(records.wanted("p.php", local("p.php"), c.remote ? &*c.remote : nullptr), c.wanted);
    EXPECT_EQ(records.unchanged().count(local("p.php")), c.wanted ? 0u : 1u);
  }
  // The record is its owner's only, and names no password.
  EXPECT_EQ(fs::status(dir / "dogs.published").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SentRecordsTest, AFileWantedAndNotSeenAfterItsSendIsSentAgainNextTime) {
  const std::string site = sentRecordSite(connection());
  {
    SentRecords first(site, false);
    first.addProject(dir / "dogs.published", {"p.php"});
    publish(first, {"p.php"}, std::nullopt, listed);
  }
  {
    // Wanted (the server lost it), then the send failed: no listing tells of it.
    SentRecords failed(site, false);
    failed.addProject(dir / "dogs.published", {"p.php"});
    EXPECT_TRUE(failed.wanted("p.php", local("p.php"), nullptr));
    failed.cut("p.php");
    EXPECT_TRUE(failed.save().empty());
  }
  SentRecords next(site, false);
  next.addProject(dir / "dogs.published", {"p.php"});
  EXPECT_TRUE(next.wanted("p.php", local("p.php"), &listed));
}

// A stop or a drop may come after a file was found to be sent and before
// its turn: the entries of every file the run did not send stay, those of
// files the run's projects do not name (the other language's pages) too,
// and so do entries another run wrote into the record meanwhile.
TEST_F(SentRecordsTest, AFileNotSentKeepsItsEntryAndTheRecordIsMergedNotRewritten) {
  const std::string site = sentRecordSite(connection());
  testing::writeFile(dir / "p.asp", "<% ' the page %>\r\n");
  const RemoteEntry aspListed{"p.asp", false, 17u, "20240102030409"};
  {
    SentRecords asp(site, false);
    asp.addProject(dir / "dogs.published", {"p.asp", "shared.php"});
    publish(asp, {"p.asp"}, std::nullopt, aspListed);
  }
  {
    SentRecords php(site, false);
    php.addProject(dir / "dogs.published", {"p.php", "shared.php"});
    publish(php, {"p.php", "shared.php"}, std::nullopt, listed);
  }
  {
    // Both changed here and found wanted; p.php arrived, and the run
    // stopped before shared.php went.
    testing::writeFile(dir / "shared.php", "<?php // changed ?>\r\n");
    testing::writeFile(dir / "p.php", "<?php // the page, changed ?>\r\n");
    SentRecords stopped(site, false);
    stopped.addProject(dir / "dogs.published", {"p.php", "shared.php"});
    EXPECT_TRUE(stopped.wanted("shared.php", local("shared.php"), &listed));
    EXPECT_TRUE(stopped.wanted("p.php", local("p.php"), &listed));
    stopped.arrived("p.php", fs::file_size(dir / "p.php"));
    // Another run writes its own entry into the record meanwhile.
    SentRecords other(sentRecordSite(connection("ftp.example.com:21", "cats")), false);
    other.addProject(dir / "dogs.published", {"p.php"});
    publish(other, {"p.php"}, std::nullopt, listed);
    EXPECT_TRUE(stopped.save().empty());
  }
  const std::string text = testing::readFile(dir / "dogs.published");
  EXPECT_NE(text.find("site\tftp.example.com:21\tkelo\twww\tcats\n"), std::string::npos) << text;
  for (const char* name : {"p.php", "p.asp", "shared.php"})
    EXPECT_NE(text.find(std::string("file\t") + name + "\t"), std::string::npos) << name << "\n" << text;
  // shared.php's entry is still what the server holds: the old file.
  testing::writeFile(dir / "shared.php", "<?php // every project's ?>\r\n");
  SentRecords back(site, false);
  back.addProject(dir / "dogs.published", {"shared.php"});
  EXPECT_FALSE(back.wanted("shared.php", local("shared.php"), &listed));
  SentRecords asp(site, false);
  asp.addProject(dir / "dogs.published", {"p.asp"});
  EXPECT_FALSE(asp.wanted("p.asp", local("p.asp"), &aspListed));
}

// A change is sent whatever the file's size and time: other bytes of the
// same size with the time put back (as some editors and copy tools leave
// them) are read and sent. The size and time are kept in the record all the
// same; the one written just now has none.
TEST_F(SentRecordsTest, AChangeIsSentWhateverItsSizeAndTime) {
  const std::string site = sentRecordSite(connection());
  const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
  fs::last_write_time(dir / "p.php", hourAgo);
  {
    SentRecords first(site, false);
    first.addProject(dir / "dogs.published", {"p.php", "shared.php"});
    publish(first, {"p.php", "shared.php"}, std::nullopt, listed);
  }
  const std::string text = testing::readFile(dir / "dogs.published");
  auto lastField = [&text](const std::string& name) {
    const auto start = text.find("file\t" + name + "\t");
    const auto end = text.find('\n', start);
    if (start == std::string::npos || end == std::string::npos) return std::string("(no line)");
    return text.substr(text.rfind('\t', end) + 1, end - text.rfind('\t', end) - 1);
  };
  EXPECT_NE(lastField("p.php").find(':'), std::string::npos) << text;
  EXPECT_EQ(lastField("shared.php"), "-") << text;

  auto wanted = [&] {
    SentRecords records(site, false);
    records.addProject(dir / "dogs.published", {"p.php"});
    return records.wanted("p.php", local("p.php"), &listed);
  };
  EXPECT_FALSE(wanted());
  std::string bytes = testing::readFile(dir / "p.php");
  bytes[0] = '#';
  testing::writeFile(dir / "p.php", bytes);
  fs::last_write_time(dir / "p.php", hourAgo);
  EXPECT_TRUE(wanted());
}

// A file the server took whole is recorded as it arrived, before any
// listing (a run stopped after it keeps it): the next run leaves it alone
// while the server lists its size, and learns its time then.
TEST_F(SentRecordsTest, AFileRecordedAsItArrivedIsLeftAloneWhileTheServerListsItsSize) {
  const std::string site = sentRecordSite(connection());
  const auto size = fs::file_size(dir / "p.php");
  {
    SentRecords stopped(site, false);
    stopped.addProject(dir / "dogs.published", {"p.php"});
    ASSERT_TRUE(stopped.wanted("p.php", local("p.php"), nullptr));
    stopped.arrived("p.php", size);
    EXPECT_TRUE(stopped.save().empty());
  }
  const RemoteEntry same{"p.php", false, size, "20240102030405"};
  const RemoteEntry other{"p.php", false, size + 1, "20240102030405"};
  for (const auto& [entry, wanted] : {std::pair{&other, true}, std::pair{&same, false}}) {
    SentRecords next(site, false);
    next.addProject(dir / "dogs.published", {"p.php"});
    EXPECT_EQ(next.wanted("p.php", local("p.php"), entry), wanted) << entry->size.value_or(0);
    if (!wanted) {
      EXPECT_TRUE(next.save().empty());
    }
  }
  EXPECT_NE(testing::readFile(dir / "dogs.published").find("20240102030405"), std::string::npos);
}

// Projects published together keep each their own files; a file they share
// is left alone when any record vouches for it, and recorded in all. Other
// sites' files and lines the record cannot read change nothing.
TEST_F(SentRecordsTest, ProjectsPublishedTogetherShareWhatTheyShare) {
  const std::string site = sentRecordSite(connection());
  const std::string otherSite = sentRecordSite(connection("other.example.com", "dogs"));
  {
    SentRecords elsewhere(otherSite, false);
    elsewhere.addProject(dir / "dogs.published", {"p.php"});
    publish(elsewhere, {"p.php"}, std::nullopt, listed);
  }
  const RemoteEntry sharedListed{"shared.php", false, 30u, "20240102030407"};
  {
    // Only the first project was published alone before.
    SentRecords alone(site, false);
    alone.addProject(dir / "dogs.published", {"p.php", "shared.php"});
    publish(alone, {"p.php", "shared.php"}, std::nullopt, sharedListed);
  }
  {
    SentRecords together(site, false);
    together.addProject(dir / "dogs.published", {"p.php", "shared.php"});
    together.addProject(dir / "cats.published", {"shared.php"});
    EXPECT_FALSE(together.wanted("shared.php", local("shared.php"), &sharedListed));
    EXPECT_TRUE(together.save().empty());
  }
  const std::string cats = testing::readFile(dir / "cats.published");
  EXPECT_NE(cats.find("file\tshared.php\t"), std::string::npos) << cats;
  EXPECT_EQ(cats.find("p.php"), std::string::npos) << cats;
  const std::string dogs = testing::readFile(dir / "dogs.published");
  EXPECT_NE(dogs.find("site\tother.example.com\t"), std::string::npos) << dogs;

  // A spoilt line is a file not recorded: it is sent.
  std::string spoilt = cats;
  spoilt.replace(spoilt.find("\t30\t"), 4, "\t3x\t");
  testing::writeFile(dir / "cats.published", spoilt);
  SentRecords again(site, false);
  again.addProject(dir / "cats.published", {"shared.php"});
  EXPECT_TRUE(again.wanted("shared.php", local("shared.php"), &sharedListed));
}

TEST(SentRecordSites, NameTheServerUserAndFoldersAsTheyStand) {
  EXPECT_EQ(sentRecordSite(connection("FTP.Example.com:21")), sentRecordSite(connection("ftp://ftp.example.com:21/")));
  SessionSettings trailing = connection();
  trailing.serverFolder = "/www";
  trailing.subFolder = "dogs/";
  EXPECT_EQ(sentRecordSite(trailing), sentRecordSite(connection()));
  EXPECT_NE(sentRecordSite(connection("ftp.example.com:2121")), sentRecordSite(connection()));
  EXPECT_EQ(sentRecordFile("/p/dogs.sss"), fs::path("/p/dogs.published"));
  EXPECT_EQ(sitePath("../data/", "dogs.mdb"), "../data/dogs.mdb");
  EXPECT_EQ(sitePath("", "index.php"), "index.php");
  EXPECT_EQ(sitePath("htmlarea//images", "a.gif"), "htmlarea/images/a.gif");
}

}  // namespace
}  // namespace kelo
