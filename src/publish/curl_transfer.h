#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "publish/internet_transfer.h"

namespace kelo {

// The transfer over libcurl: one curl handle whose FTP connection is reused
// from command to command, run on a thread of its own so that the caller's
// event loop never blocks. The remote folder is kept here, checked on the
// server (CWD, then PWD) before it counts, and every command names its file
// by absolute path, so a connection that curl has to open again after a
// Cancel goes on in the same folder.
//
// Every log-on asks for TLS (AUTH TLS) and verifies the certificate. A
// server that refuses it is logged on to in plain FTP, said first
// (kStatePlainFtp), unless TLS is required: then the log-on stops before the
// user name is sent (kCodeTlsRefused), naming what requires it.
//
// A file is sent under a side name and renamed into place, so a page on the
// server is replaced whole or not at all (a server that renames onto no
// existing name, as IIS, has the live file deleted just before the rename;
// where it refuses that deletion, as IIS does for a file its web server
// holds open, the file is not replaced and the send fails with the
// server's words, the side file taken away); a send that fails takes its side
// file away again, over a new connection when the old one dropped. A file
// that took its name counts as sent, whatever cut the request short after.
//
// A file for its owner only is given mode 600 before its first byte; a
// Windows server (SYST "215 Windows_NT", as IIS answers) has no modes: the
// file goes as any other (kStateWindowsServer tells the session).
class CurlTransfer final : public InternetTransfer {
 public:
  CurlTransfer();
  ~CurlTransfer() override;
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  // Further certificates to trust (a PEM file). Each file CURL_CA_BUNDLE
  // and SSL_CERT_FILE name is trusted, whichever others are set (the
  // system's store too when one of them names it); SSL_CERT_DIR names a
  // folder of them.
  void addCaFile(std::string path) { caFiles_.push_back(std::move(path)); }
  // TLS is required, for the reason given ("--ca-file names ..."); a CA
  // file or folder named by a variable requires it from the start, and so
  // does a server address that begins with ftps:// or ftpes://.
  void requireTls(std::string because) { tlsRequiredBecause_ = std::move(because); }

  // A flag a signal handler sets (a Ctrl-C): the running command is
  // cancelled at once, as by cancel(), and no other starts; a side file it
  // leaves is still taken away. Outlives the transfer.
  void cancelOn(const std::atomic<bool>& interrupt) { interrupt_ = &interrupt; }

  // Ends the transfer's thread (a running command is abandoned); the
  // destructor does it too. Afterwards no state is posted or woken for.
  void stop();

  void execute(const FtpCommand& command) override;
  void cancel() override;
  std::string loginFolder() const override;

 private:
  struct Job {
    FtpCommand command;
    std::string url;
    std::string user;
    std::string password;
    int timeout = 30;
    std::vector<std::string> caFiles;
    std::string caFolder;
    std::string tlsRequiredBecause;
  };
  struct Handle;

  void run();
  void perform(const Job& job);
  bool logOn(const Job& job);
  // One log-on request (a connection, its TLS as the handle asks, USER and
  // PASS); the curl code.
  int tryLogOn(const Job& job);
  // True unless the log-on's answer to FEAT lists no MLST.
  static bool mlsdOffered(const std::vector<std::string>& replies);
  // True when the log-on's answer to SYST names Windows.
  static bool windowsSystem(const std::vector<std::string>& replies);
  void fail(int curlCode, const std::string& what);

  // One function per verb; each ends the command with finishOk() or a
  // failure.
  void close();
  void list(const Job& job);
  // The sizes and times of some files of the current folder.
  void facts(const Job& job);
  void changeFolder(const Job& job);
  void quoteCommand(const Job& job);
  void put(const Job& job);
  // Sends the file to `target`, renamed there from a side name when
  // `rename`; the curl code.
  int store(const Job& job, std::FILE* file, std::uintmax_t size, const std::string& target, bool rename);
  // One upload to `path` (none of the file when `file` is null), appended
  // when `append`, with the quoted commands `after` once it is whole.
  int upload(const Job& job, std::FILE* file, std::uintmax_t size, const std::string& path,
             const std::vector<std::string>& after, bool append);
  // The commands that put a whole side file under its name.
  std::vector<std::string> renameLines(const std::string& side, const std::string& target) const;
  // Deletes the live file and renames the side file into place, over a new
  // connection when the last one dropped (a failure for curl code `why`, or
  // CURLE_OK), when `sideUnsure` only if the side file is still there; the
  // curl code, CURLE_OK once the rename was answered. `answered`, when
  // given, is told the server's replies to a rename that failed.
  int renameOver(const Job& job, const std::string& side, const std::string& target, int why, bool sideUnsure,
                 std::vector<std::string>* answered = nullptr);
  // Takes away a side file a failed send may have left (curl code `why`);
  // true when the server said there was none.
  bool removeSideFile(const Job& job, const std::string& side, int why);
  // Whether a failure left a server worth another command: not one that
  // timed out, could not be reached, failed its certificate, or a stop.
  bool mayAskAgain(int why) const;
  void get(const Job& job);
  // Sends the lines as quoted commands on a request that moves no data,
  // abandoned when `cancel` is set (by default: a cancel()).
  int quote(const Job& job, const std::vector<std::string>& lines, const std::atomic<bool>* cancel = nullptr);
  void succeeded(std::string reply = {});

  std::vector<std::string> caFiles_;
  std::string caFolder_;
  std::string tlsRequiredBecause_;
  std::thread worker_;
  std::mutex jobMutex_;
  std::condition_variable jobReady_;
  std::optional<Job> job_;
  bool stopping_ = false;
  std::atomic<bool> cancelRequested_{false};
  const std::atomic<bool>* interrupt_ = nullptr;
  bool interrupted() const { return interrupt_ && interrupt_->load(); }
  // Set by stop() only: what a cancel leaves to do (a side file to take
  // away) is still done, but not once the transfer stops.
  std::atomic<bool> stopRequested_{false};

  mutable std::mutex folderMutex_;
  std::string loginFolder_;

  // Used by the worker thread only.
  std::unique_ptr<Handle> handle_;
  bool loggedOn_ = false;
  bool useMlsd_ = true;
  // False once the server said it has no rename (RNFR or RNTO answered
  // 500, 502 or 504); a rename refused otherwise is of that file only.
  bool renames_ = true;
  // The server said it is Windows (SYST): no file modes to set.
  bool windowsServer_ = false;
  // The server renames onto no existing name (IIS; said by SYST or by its
  // refusal): the live file is deleted just before the rename.
  bool deletesBeforeRename_ = false;
  std::string cwd_;
};

}  // namespace kelo
