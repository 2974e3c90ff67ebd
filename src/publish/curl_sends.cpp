// How the curl transfer sends a file: under a side name renamed into place,
// a file for its owner only given its mode before its first byte, and what a
// failed send leaves taken away (curl_transfer.h).
#include <curl/curl.h>
#include <sys/stat.h>

#include <cctype>
#include <cstddef>
#include <cstdio>
#include <filesystem>

#include "publish/curl_handle.h"
#include "publish/curl_transfer.h"
#include "publish/ftp_paths.h"

namespace kelo {
namespace {

// An upload's replies: the transfer command's preliminary answer (1xx),
// then its completion (2xx): the server holds the whole file.
bool transferEnded(const std::vector<std::string>& replies) {
  bool started = false;
  for (const auto& reply : replies) {
    if (reply.size() < 4 || reply[3] != ' ') continue;
    if (reply[0] == '1') started = true;
    else if (started && reply[0] == '2') return true;
  }
  return false;
}

// An upload's replies: RNFR's "350" and then RNTO's success.
bool renamedAfter(const std::vector<std::string>& replies) {
  bool from = false;
  for (const auto& reply : replies) {
    if (reply.size() < 4 || reply[3] != ' ') continue;
    if (reply.rfind("350", 0) == 0) from = true;
    else if (from) return reply[0] == '2';
  }
  return false;
}

// An upload's replies: RNFR's "350" and then RNTO's refusal "550", as IIS
// answers a rename onto a file that exists.
bool renameRefused(const std::vector<std::string>& replies) {
  bool from = false;
  for (const auto& reply : replies) {
    if (reply.size() < 4 || reply[3] != ' ') continue;
    if (reply.rfind("350", 0) == 0) from = true;
    else if (from) return reply.rfind("550", 0) == 0;
  }
  return false;
}

// A command the server does not have (500, 502, 504).
bool notImplemented(const std::string& reply) {
  return reply.rfind("500", 0) == 0 || reply.rfind("502", 0) == 0 || reply.rfind("504", 0) == 0;
}

bool refusal(const std::string& reply) { return !reply.empty() && (reply[0] == '4' || reply[0] == '5'); }

// A reply's last line ("226 Transfer complete."), not a line of a longer one.
bool finalLine(const std::string& reply) {
  return reply.size() >= 4 && reply[3] == ' ' && std::isdigit(static_cast<unsigned char>(reply[0])) &&
         std::isdigit(static_cast<unsigned char>(reply[1])) && std::isdigit(static_cast<unsigned char>(reply[2]));
}

// What the server answered to each command that puts a side file under its
// name: they are the request's last commands, and each was answered ("*":
// a refusal does not end the request).
struct RenameAnswers {
  std::string dele;
  std::string rnfr;
  std::string rnto;
};

RenameAnswers renameAnswers(const std::vector<std::string>& replies, const std::vector<std::string>& lines) {
  std::vector<const std::string*> finals;
  for (const auto& reply : replies)
    if (finalLine(reply)) finals.push_back(&reply);
  RenameAnswers answers;
  if (finals.size() < lines.size()) return answers;
  auto answer = finals.end() - static_cast<std::ptrdiff_t>(lines.size());
  for (const auto& line : lines) {
    const std::string verb = line.substr(line[0] == '*' ? 1 : 0, 4);
    if (verb == "DELE") answers.dele = **answer;
    if (verb == "RNFR") answers.rnfr = **answer;
    if (verb == "RNTO") answers.rnto = **answer;
    ++answer;
  }
  return answers;
}

// A server that has no rename at all says so by its answer to RNFR or RNTO;
// any other refusal is of this file only.
bool renameUnsupported(const RenameAnswers& answers) {
  return notImplemented(answers.rnfr) || notImplemented(answers.rnto);
}

// Why a whole side file could not take its name, in the server's words: the
// live file stays as it was.
std::string notReplaced(const std::string& target, const std::string& side, const RenameAnswers& answers) {
  const std::string after = ", so it stays on the server as it was; the next publish sends it again.";
  if (refusal(answers.dele))
    return target + " was not replaced: the server would not delete the file it holds (it answered \"" +
           answers.dele + "\")" + after;
  const std::string& said = refusal(answers.rnfr) ? answers.rnfr : answers.rnto;
  return target + " was not replaced: the server would not rename " + side + " onto it" +
         (said.empty() ? std::string() : " (it answered \"" + said + "\")") + after;
}

}  // namespace

int CurlTransfer::upload(const Job& job, std::FILE* file, std::uintmax_t size, const std::string& path,
                         const std::vector<std::string>& after, bool append) {
  Handle& h = *handle_;
  CURL* c = h.curl.get();
  if (file) std::rewind(file);
  h.prepare(job, urlPath(c, path, false), cancelRequested_, interrupt_);
  h.upload = file;
  curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(c, CURLOPT_READFUNCTION, &Handle::onRead);
  curl_easy_setopt(c, CURLOPT_READDATA, &h);
  curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(file ? size : 0));
  if (append) curl_easy_setopt(c, CURLOPT_APPEND, 1L);
  // After a whole transfer only; "*": a refused command is read from the
  // replies, with the connection kept.
  Handle::Slist list;
  for (const auto& line : after) list.reset(curl_slist_append(list.release(), line.c_str()));
  curl_easy_setopt(c, CURLOPT_POSTQUOTE, list.get());
  post(kStateRequestSent);
  const CURLcode code = h.perform();
  curl_easy_setopt(c, CURLOPT_POSTQUOTE, nullptr);
  h.upload = nullptr;
  return code;
}

int CurlTransfer::store(const Job& job, std::FILE* file, std::uintmax_t size, const std::string& target,
                        bool rename) {
  Handle& h = *handle_;
  const std::string name = rename ? sideName(target) : target;
  // A file for its owner only is made empty and given its mode before any
  // of it is sent: under no name does the server hold its bytes readable by
  // others. The bytes are then appended, which keeps the mode.
  bool append = false;
  // A Windows server has no modes: there the site folder's permissions
  // guard the file, and it goes as any other.
  if (job.command.ownerOnly && !windowsServer_) {
    const auto made = static_cast<CURLcode>(upload(job, nullptr, 0, name, {"*SITE CHMOD 600 " + name}, false));
    if (made != CURLE_OK) {
      if (rename) removeSideFile(job, name, made);
      return made;
    }
    // A server that refuses the mode would serve the password to anyone
    // who can read its files: the empty file goes and nothing is sent.
    if (lastReplyCode(h.replies) / 100 != 2) {
      const std::string answer = h.lastReply();
      removeSideFile(job, name, CURLE_QUOTE_ERROR);
      h.refusal = "The server refused SITE CHMOD 600 for " + target + (answer.empty() ? "" : " (\"" + answer + "\")") +
                  ", so this file, which holds the database password, was not sent: on the server others could "
                  "read it. Allow SITE CHMOD on the server (vsftpd: chmod_enable=YES), or send the file another way "
                  "and make it readable by its owner only.";
      return CURLE_QUOTE_ERROR;
    }
    append = true;
  }
  std::vector<std::string> after;
  if (rename) after = renameLines(name, target);
  auto code = static_cast<CURLcode>(upload(job, file, size, name, after, append));
  // A server without APPE: STOR into the file keeps its mode too.
  if (code != CURLE_OK && append && notImplemented(h.lastReply()))
    code = static_cast<CURLcode>(upload(job, file, size, name, after, false));
  if (code != CURLE_OK) {
    if (!rename) return code;
    // A stop or a drop may fall after the server took the whole file, in
    // the rename: a file that took its name is sent, and a rerun must not
    // send it again. It took it when the server said so, or when the side
    // file of a whole transfer is no longer there.
    const bool whole = transferEnded(h.replies);
    if (whole && renamedAfter(h.replies)) return CURLE_OK;
    // Where the live file is deleted before the rename, the stop may have
    // come between the two: the whole side file is put into place, so the
    // name holds the new file rather than none.
    if (whole && deletesBeforeRename_ && renameOver(job, name, target, code, true) == CURLE_OK)
      return CURLE_OK;
    const bool sideGone = removeSideFile(job, name, code);
    if (whole && sideGone) return CURLE_OK;
    // Otherwise the page itself was never touched.
    return code;
  }
  if (!rename) return CURLE_OK;
  if (lastReplyCode(h.replies) / 100 == 2) return CURLE_OK;
  RenameAnswers answers = renameAnswers(h.replies, after);
  // A server that has no rename: the side file goes and the file is sent
  // straight to its name, from now on.
  if (renameUnsupported(answers)) {
    renames_ = false;
    quote(job, {"DELE " + name});
    return store(job, file, size, target, false);
  }
  // The server renames onto no existing name (and did not say it is
  // Windows): the live file goes just before the rename, from now on. The
  // side file is whole, so it is not sent again.
  if (!deletesBeforeRename_ && renameRefused(h.replies)) {
    deletesBeforeRename_ = true;
    std::vector<std::string> replies;
    const int placed = renameOver(job, name, target, CURLE_OK, false, &replies);
    if (placed == CURLE_OK) return CURLE_OK;
    if (placed != CURLE_QUOTE_ERROR) {
      removeSideFile(job, name, placed);
      return placed;
    }
    answers = renameAnswers(replies, {"*DELE " + target, "*RNFR " + name, "*RNTO " + target});
  }
  // The live file could not be replaced (a host that holds it open refuses
  // its deletion): it stays whole, the side file goes, and nothing is sent
  // to the live name; the other files still go under side names.
  const std::string why = notReplaced(target, name, answers);
  removeSideFile(job, name, CURLE_QUOTE_ERROR);
  h.refusal = why;
  return CURLE_QUOTE_ERROR;
}

std::vector<std::string> CurlTransfer::renameLines(const std::string& side, const std::string& target) const {
  // "*": the live name may hold no file yet (550 to DELE).
  if (deletesBeforeRename_) return {"*DELE " + target, "*RNFR " + side, "*RNTO " + target};
  return {"*RNFR " + side, "*RNTO " + target};
}

bool CurlTransfer::mayAskAgain(int why) const {
  const auto code = static_cast<CURLcode>(why);
  return code != CURLE_OPERATION_TIMEDOUT && code != CURLE_COULDNT_CONNECT && !certificateFailure(code) &&
         !stopRequested_;
}

int CurlTransfer::renameOver(const Job& job, const std::string& side, const std::string& target, int why,
                             bool sideUnsure, std::vector<std::string>* answered) {
  if (!mayAskAgain(why)) return why;
  Handle& h = *handle_;
  const auto replies = h.replies;
  const std::string error = h.error;
  // After a stop or a drop, only while the side file is there (MDTM, which
  // must not fail: a side file the server renamed already leaves the live
  // file alone); the others may fail, the rename's own answer decides.
  std::vector<std::string> lines = {"*DELE " + target, "*RNFR " + side, "*RNTO " + target};
  if (sideUnsure) lines.insert(lines.begin(), "MDTM " + side);
  Handle::Slist list;
  for (const auto& line : lines) list.reset(curl_slist_append(list.release(), line.c_str()));
  CURL* c = h.curl.get();
  h.prepare(job, "", stopRequested_, nullptr);
  curl_easy_setopt(c, CURLOPT_QUOTE, list.get());
  curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
  const CURLcode done = h.perform();
  curl_easy_setopt(c, CURLOPT_QUOTE, nullptr);
  if (done == CURLE_OK && renamedAfter(h.replies)) return CURLE_OK;
  if (answered) *answered = h.replies;
  h.replies = replies;
  h.refusal.clear();
  std::snprintf(h.error, sizeof h.error, "%s", error.c_str());
  return done == CURLE_OK ? CURLE_QUOTE_ERROR : done;
}

// The server may hold an empty or partial side file. It is taken away, and
// the reason of the failure kept; when the connection dropped (or a cancel
// closed it) curl opens a new one and logs on as before. A server that
// stopped answering would hold the run for another timeout, and one that
// could not be reached holds nothing.
bool CurlTransfer::removeSideFile(const Job& job, const std::string& side, int why) {
  if (!mayAskAgain(why)) return false;
  Handle& h = *handle_;
  const auto replies = h.replies;
  const std::string error = h.error;
  const auto deleted = static_cast<CURLcode>(quote(job, {"DELE " + side}, &stopRequested_));
  // 550: no such file (a server answers a missing file so).
  const bool none = deleted == CURLE_QUOTE_ERROR && h.refusal.rfind("550", 0) == 0;
  h.replies = replies;
  h.refusal.clear();
  std::snprintf(h.error, sizeof h.error, "%s", error.c_str());
  return none;
}

void CurlTransfer::put(const Job& job) {
  const FtpCommand& command = job.command;
  Handle::File file(std::fopen(command.first.c_str(), "rb"));
  // The size of the file opened, not of whatever the name holds by now.
  struct stat info {};
  const bool plain = file && ::fstat(::fileno(file.get()), &info) == 0 && S_ISREG(info.st_mode);
  const auto size = static_cast<std::uintmax_t>(plain ? info.st_size : 0);
  if (!plain) {
    finishError(kCodeLocalFile, transferCodeText(kCodeLocalFile) + " (" + command.first + ")");
    return;
  }
  const CURLcode code = static_cast<CURLcode>(
      store(job, file.get(), size, resolvePath(cwd_, command.second), renames_));
  if (code != CURLE_OK) return fail(code, command.text());
  succeeded();
}

}  // namespace kelo
