/*
 * Uploads five fixed test pages to the user's FTP sub folder and opens the first in the browser,
 * so the user can see whether the host runs ASP or PHP pages. HostTest owns its own FtpSession,
 * and that session reads its settings from the Start page's boxes each time it asks for them. go
 * checks the boxes, asks for consent and logs on when needed, then hands off to sendFiles, which
 * hands off to openPage. Each step continues only from the previous step's callback, and the last
 * step always logs off before reporting.
 */
#include "pages/start/host_test.h"

#include <cctype>

#include "base/text.h"
#include "base/web_address.h"
#include "model/project_model.h"
#include "pages/ftp/upload_plan.h"
#include "services/dialogs.h"

namespace kelo {
namespace {

// Letters, digits and "-._~" pass; every other byte becomes %XX. The "/"
// between folders stays.
std::string encodePath(const std::string& path) {
  // Indexed by a nibble from 0 to 15, each entry giving one hex digit; a space (0x20) becomes
  // "%20" through its high nibble 2 and low nibble 0.
  static const char* const kHex = "0123456789ABCDEF";
  std::string out;
  // Iterating as unsigned char keeps bytes above 127 non-negative, which std::isalnum requires and
  // which keeps c >> 4 inside the table.
  for (const unsigned char c : path) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// Read afresh on each call, so the session and go both see what the boxes hold at that moment,
// including the timeout box.
SessionSettings hostTestSettings(const StartPage& page) { return serverBoxSettings(page, page.setTimeout.text()); }

}  // namespace

const std::vector<std::string>& hostTestFiles() {
  static const std::vector<std::string> files = {"host_test.htm", "host_test_main.htm", "host_test_menu.htm",
                                                 "host_test_asp.asp", "host_test_php.php"};
  return files;
}

std::optional<std::string> hostTestAddress(const std::string& server, const std::string& subFolder) {
  std::string host = server;
  if (startsWithIgnoringCase(host, "ftp://")) host.erase(0, 6);
  while (!host.empty() && host.back() == '/') host.pop_back();
  std::string sub = subFolder;
  while (!sub.empty() && sub.front() == '/') sub.erase(0, 1);
  while (!sub.empty() && sub.back() == '/') sub.pop_back();
  std::string address = host;
  if (!sub.empty()) address += "/" + encodePath(sub);
  address += "/host_test.htm";
  // When webAddress can make no web address of the text, the result is empty and openPage shows a
  // message naming the server box's text.
  return webAddress(address);
}

// options_ is declared before session_, so it has already been moved in when session_ reads
// options_.logFile here.
HostTest::HostTest(ProjectModel& model, Dialogs& dialogs, InputBoxes& inputs, UrlOpener& urls,
                   InternetTransfer& transfer, HostTestOptions options)
    : m_(model),
      dialogs_(dialogs),
      urls_(urls),
      options_(std::move(options)),
      session_(transfer, SessionServices{dialogs, inputs, options_.logFile},
               [this] { return hostTestSettings(m_.frmStart); }) {
  // The test only uploads, so its session keeps no remote listing.
  session_.setKeepsListing(false);
  StartPage& start = m_.frmStart;
  FtpPage& ftp = m_.frmFTP;
  const std::pair<TextBox*, TextBox*> mirrored[] = {{&start.ftpServer, &ftp.ftpServer},
                                                   {&start.ftpServerFolder, &ftp.ftpServerFolder},
                                                   {&start.ftpSubFolder, &ftp.ftpSubFolder},
                                                   {&start.ftpUserName, &ftp.ftpUserName},
                                                   {&start.ftpPassword, &ftp.ftpPassword}};
  // Copying runs one way only, from Start box to FTP box on each change; edits made on the FTP
  // page do not come back.
  for (const auto& pair : mirrored)
    pair.first->onChange([from = pair.first, to = pair.second] { to->setText(from->text()); });
}

void HostTest::go(std::function<void(bool)> done) {
  // Wraps done so every exit path can report, even when the caller passed no callback.
  auto tell = [done](bool ok) {
    if (done) done(ok);
  };
  const SessionSettings s = hostTestSettings(m_.frmStart);
  // Server, user name and password must all be non-empty; the sub folder may be empty.
  if (s.server.empty() || s.userName.empty() || s.password.empty()) {
    dialogs_.msgBox(
        messageBox("You have not specified all of the necessary information to login to your remote "
                   "server.   Please fill in the required fields and try to logon again.",
                   MessageStyle::Critical, "FTP Setup", ShadowLevel::Light));
    return tell(false);
  }
  auto question = messageBox(
      "This will upload 5 files to your server subfolder as you have indicated in your FTP setup.   This will help "
      "you to determine whether your host supports either ASP or PHP technology.   Do you want to continue?",
      MessageStyle::YesNo | MessageStyle::Information, "Host Test", ShadowLevel::Lighter);
  if (dialogs_.msgBox(question) != MessageButton::Yes) return tell(false);
  // The test goes no further while ftpIdle reports the session busy.
  if (!session_.ftpIdle(true)) return tell(false);
  // When already logged on the files go straight away; otherwise the log-on completes later, so s
  // and tell are captured by value to outlive this call.
  if (session_.loggedOn()) return sendFiles(s, tell);
  // The log-on says itself why it failed.
  session_.logOn([this, s, tell](bool on) {
    if (!on || !session_.loggedOn()) return tell(false);
    sendFiles(s, tell);
  });
}

void HostTest::sendFiles(const SessionSettings& s, const std::function<void(bool)>& done) {
  session_.send(options_.filesFolder.string(), hostTestFiles(), [this, s, done](bool sent) {
    // Checked before sent, so a dropped connection is handled as a lost session and not reported
    // as an upload error.
    if (session_.connectionLost() || !session_.loggedOn()) {
      // The state handler has reset the tab and said why.
      session_.logOff();
      return done(false);
    }
    if (!sent) {
      MessageBoxRequest box;
      box.prompt = "there was an error uploading the test files";
      box.title = "Kelo!";
      box.plainBox = true;
      dialogs_.msgBox(box);
      return done(false);
    }
    // Only a complete upload leads to opening the page.
    openPage(s, done);
  });
}

void HostTest::openPage(const SessionSettings& s, const std::function<void(bool)>& done) {
  bool opened = false;
  if (const auto address = hostTestAddress(s.server, s.subFolder)) {
    opened = urls_.openUrl(*address);
  } else {
    dialogs_.msgBox(messageBox("Only web addresses (http:// or https://) can be opened in your Browser: " + s.server,
                               MessageStyle::Exclamation, "Host Test", ShadowLevel::Lighter));
  }
  // The session is logged off whether or not the page opened; done gets the opening's result, not
  // the log-off's, and only once the log-off completes.
  session_.logOff([done, opened](bool) { done(opened); });
}

void HostTest::logOff() {
  // A test under way ends by itself; closing the session under it would
  // send its remaining files nowhere.
  if (!session_.ftpIdle(true)) return;
  session_.logOff();
}

}  // namespace kelo
