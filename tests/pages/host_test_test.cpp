// The welcome page's host test on the scripted transfer: GO's checks and
// question, the commands it sends, the address it opens, the mirrored boxes
// and a session of its own.
#include "pages/start/host_test.h"

#include <gtest/gtest.h>

#include "model/project_model.h"
#include "pages/ftp/ftp_page_logic.h"
#include "pages/wizard/exit_wizard.h"
#include "support/fake_transfer.h"
#include "support/session_events.h"
#include "support/temp_dir.h"
#include "support/wizard_fakes.h"

namespace kelo {
namespace {

namespace fs = std::filesystem;
using testing::FakeTransfer;
using testing::FakeWizardServices;
using testing::TempDir;
using Names = std::vector<std::string>;

TEST(HostTestAddress, IsAWebAddressWithTheSubFolderEncoded) {
  const std::tuple<const char*, const char*, std::optional<std::string>> cases[] = {
      {"example.com", "test", "http://example.com/test/host_test.htm"},
      {"example.com", "", "http://example.com/host_test.htm"},
      {"example.com/", "/my test/ä/", "http://example.com/my%20test/%C3%A4/host_test.htm"},
      {"ftp://example.com", "t", "http://example.com/t/host_test.htm"},
      {"https://example.com", "t", "https://example.com/t/host_test.htm"},
      {"127.0.0.1:8080", "a#b?c", "http://127.0.0.1:8080/a%23b%3Fc/host_test.htm"},
      {"file:///etc", "t", std::nullopt},
      {"", "t", std::nullopt},
  };
  // Streaming server and sub into the failure message names the failing row, since every row
  // shares one EXPECT.
  for (const auto& [server, sub, address] : cases) EXPECT_EQ(hostTestAddress(server, sub), address) << server << sub;
}

class HostTestTest : public ::testing::Test {
 protected:
  // The body gives every name from hostTestFiles() a small HTML file in media, and the upload test
  // reads that same text back from the fake server.
  HostTestTest()
      : test(model, fakes.dialogs, fakes.inputs, fakes.urls, transfer,
             HostTestOptions{dir / "state/ftp.log", dir / "media"}) {
    fs::create_directories(dir / "media");
    for (const auto& name : hostTestFiles()) testing::writeFile(dir / "media" / name, "<p>" + name + "</p>\r\n");
    // The uploads start from this fake home folder and end up under /home/kelo/www/test.
    transfer.addFolder("/home/kelo/www");
    StartPage& page = model.frmStart;
    page.ftpServer.setText("example.com");
    page.ftpServerFolder.setText("www");
    page.ftpSubFolder.setText("test");
    page.ftpUserName.setText("kelo");
    page.ftpPassword.setText("secret");
  }
  bool go() {
    // Returns what testing::finished reports for the run that test.go starts with its completion
    // callback.
    return testing::finished(transfer, [&](SessionDone done) { test.go(done); });
  }
  Names prompts() const {
    Names out;
    for (const auto& box : fakes.dialogs.shown) out.push_back(box.prompt);
    return out;
  }

  TempDir dir;
  ProjectModel model;
  FakeWizardServices fakes;
  FakeTransfer transfer;
  // Declared last, so dir, model, fakes and transfer are all built before the constructor passes
  // them to test.
  HostTest test;
};

TEST_F(HostTestTest, GoUploadsTheFilesOpensThePageAndLogsOff) {
  fakes.dialogs.answer(MessageButton::Yes);
  EXPECT_TRUE(go());
  const std::string log = (dir / "state/ftp.log").string();
  // The expected exchange lists, enters www, lists, then creates and enters the sub-folder, which
  // the fake lacks. It uploads the local log as ftp.log, lists, and sends one PUT per test file in
  // hostTestFiles order. A final listing and CLOSE end it.
  Names expected = {"DIR", "CD \"www\"", "DIR", "MKDIR \"test\"", "CD \"test\"", "PUT \"" + log + "\" \"ftp.log\"",
                    "DIR"};
  for (const auto& name : hostTestFiles())
    expected.push_back("PUT \"" + (dir / "media" / name).string() + "\" \"" + name + "\"");
  expected.insert(expected.end(), {"DIR", "CLOSE"});
  EXPECT_EQ(transfer.commands, expected);
  for (const auto& name : hostTestFiles())
    EXPECT_EQ(transfer.files["/home/kelo/www/test/" + name], "<p>" + name + "</p>\r\n");
  EXPECT_EQ(fakes.urls.opened, (Names{"http://example.com/test/host_test.htm"}));
  ASSERT_EQ(fakes.dialogs.shown.size(), 1u);  // the question only
  EXPECT_EQ(fakes.dialogs.shown[0].title, "Host Test");
  // The question box combines YesNo with Information through operator|.
  EXPECT_EQ(fakes.dialogs.shown[0].style, MessageStyle::YesNo | MessageStyle::Information);
  // After a good run the session is logged off, and its display is back to Not Connected with
  // log-on enabled again.
  EXPECT_FALSE(test.session().loggedOn());
  EXPECT_EQ(test.session().display().status, "Not Connected");
  EXPECT_TRUE(test.session().display().logOnEnabled);
}

TEST_F(HostTestTest, NothingIsSentWithoutTheBoxesOrWithoutAYes) {
  // Each required box is blanked in turn and then restored, so a single missing field must stop
  // go() with the same message.
  for (TextBox* box : {&model.frmStart.ftpServer, &model.frmStart.ftpUserName, &model.frmStart.ftpPassword}) {
    const std::string kept = box->text();
    box->setText("");
    fakes.dialogs.shown.clear();
    EXPECT_FALSE(go());
    EXPECT_EQ(prompts(), (Names{"You have not specified all of the necessary information to login to your remote "
                                "server.   Please fill in the required fields and try to logon again."}));
    box->setText(kept);
  }
  fakes.dialogs.shown.clear();
  // Commands and opened addresses are checked only after this No run, so the checks cover the
  // blank-box runs as well.
  fakes.dialogs.answer(MessageButton::No);
  EXPECT_FALSE(go());
  EXPECT_EQ(fakes.dialogs.shown.size(), 1u);
  EXPECT_TRUE(transfer.commands.empty());
  EXPECT_TRUE(fakes.urls.opened.empty());
}

TEST_F(HostTestTest, ARefusedFileKeepsTheSessionOpenAndOpensNothing) {
  // Putting the exact PUT text into transfer.refuse makes the fake fail the upload of
  // host_test_php.php.
  transfer.refuse.insert("PUT \"" + (dir / "media/host_test_php.php").string() + "\" \"host_test_php.php\"");
  fakes.dialogs.answer(MessageButton::Yes);
  EXPECT_FALSE(go());
  EXPECT_TRUE(fakes.urls.opened.empty());
  ASSERT_FALSE(fakes.dialogs.shown.empty());
  EXPECT_EQ(fakes.dialogs.shown.back().prompt, "there was an error uploading the test files");
  // prompts()[0] is the Yes/No question. The box after it must name the refused file, and the last
  // box is the summary.
  EXPECT_NE(prompts()[1].find("host_test_php.php"), std::string::npos) << prompts()[1];
  // A failed upload leaves the session logged on with log-on disabled, so logOff and settle are
  // needed before the flags reset.
  EXPECT_TRUE(test.session().loggedOn());
  EXPECT_FALSE(test.session().display().logOnEnabled);
  test.logOff();
  testing::settle(transfer);
  EXPECT_FALSE(test.session().loggedOn());
  EXPECT_TRUE(test.session().display().logOnEnabled);
}

TEST_F(HostTestTest, ALostConnectionOpensNothing) {
  fakes.dialogs.answer(MessageButton::Yes);
  // The connection drops after the first test file.
  bool armed = false;
  // armed keeps the drop to a single time, even if the callback sees host_test.htm again.
  test.session().setOnCompleted([&](const FtpCommand& command) {
    if (command.verb == FtpVerb::Put && command.second == "host_test.htm" && !armed) {
      armed = true;
      transfer.dropOnNext = true;
    }
  });
  EXPECT_FALSE(go());
  EXPECT_TRUE(fakes.urls.opened.empty());
  EXPECT_FALSE(test.session().loggedOn());
  // rfind with position 0 is a starts-with test: the second box must begin with 12030.
  EXPECT_NE(prompts()[1].rfind("12030", 0), std::string::npos) << prompts()[1];
}

TEST_F(HostTestTest, TheBoxesAreCopiedIntoTheFtpPage) {
  // projectChanged is cleared first, so the later check proves that copying a box into the FTP
  // page marks the project changed.
  model.shared.projectChanged = false;
  model.frmStart.ftpServer.setText("ftp.other.org");
  model.frmStart.ftpPassword.setText("pw2");
  EXPECT_EQ(model.frmFTP.ftpServer.text(), "ftp.other.org");
  EXPECT_EQ(model.frmFTP.ftpPassword.text(), "pw2");
  // The sub-folder was set in the fixture and is already mirrored.
  EXPECT_EQ(model.frmFTP.ftpSubFolder.text(), "test");
  EXPECT_TRUE(model.shared.projectChanged);
  // One way only.
  model.frmFTP.ftpUserName.setText("someone");
  EXPECT_EQ(model.frmStart.ftpUserName.text(), "kelo");
}

TEST_F(HostTestTest, EachSessionKeepsItsOwnLoggedOnFlag) {
  // The FTP page gets its own FakeTransfer, so its commands are counted apart from the host
  // test's.
  ExitWizard exit(model, fakes.services);
  FakeTransfer pageTransfer;
  pageTransfer.addFolder("/home/kelo/www");
  FtpPageLogic page(model, fakes.services, exit, pageTransfer, FtpPageOptions{dir / "state/ftp.log", {}});
  page.logOn();
  testing::settle(pageTransfer);
  ASSERT_TRUE(page.session().loggedOn());

  // The FTP page's open session does not stand in for the test's log-on.
  fakes.dialogs.answer(MessageButton::Yes);
  EXPECT_TRUE(go());
  EXPECT_EQ(transfer.commands.front(), "DIR");
  EXPECT_EQ(transfer.commands.back(), "CLOSE");
  // And the test's log-off leaves the page's session open.
  EXPECT_TRUE(page.session().loggedOn());
  // The count taken before Next shows the page sends exactly one more command, its own CLOSE,
  // after asking.
  const auto before = pageTransfer.commands.size();
  fakes.dialogs.shown.clear();
  fakes.windows.show(PageId::FTP);
  fakes.dialogs.answer(MessageButton::Yes);
  page.next();
  testing::settle(pageTransfer);
  ASSERT_FALSE(fakes.dialogs.shown.empty());  // the page still asks
  EXPECT_EQ(pageTransfer.commands.size(), before + 1);
  EXPECT_EQ(pageTransfer.commands.back(), "CLOSE");
  EXPECT_EQ(fakes.windows.shownPage(), PageId::Save);
}

}  // namespace
}  // namespace kelo
