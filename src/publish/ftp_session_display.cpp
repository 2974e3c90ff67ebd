// The FTP page's elapsed-time counter and busy animation, as the session
// shows them while it works.
#include <algorithm>
#include <chrono>

#include "publish/ftp_session.h"

namespace kelo {

void FtpSession::startCounter() {
  counterStart_ = now_();
  display_.seconds = 0;
  display_.counting = true;
  changed();
}

int FtpSession::secondsCounted() const {
  const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now_() - counterStart_).count();
  return static_cast<int>(std::clamp<long long>(elapsed, 0, 32767));
}

void FtpSession::counterTick() {
  if (!display_.counting) return;
  display_.seconds = secondsCounted();
  changed();
}

// The counter keeps the time it reached.
void FtpSession::stopCounter() {
  if (!display_.counting) return;
  display_.seconds = secondsCounted();
  display_.counting = false;
  changed();
}

void FtpSession::startAnimation() {
  display_.animation = true;
  changed();
}

void FtpSession::stopFtpAnimation() {
  display_.animation = false;
  // An upload that logged on first goes on counting until it ends.
  if (busy_ == 0) stopCounter();
  changed();
}

}  // namespace kelo
