#pragma once

#include "services/background_jobs.h"
#include "services/dialogs.h"

namespace kelo {

// The message boxes of work on a worker: each is shown on the window's
// thread, and the work waits for its answer.
class AskingDialogs : public Dialogs {
 public:
  AskingDialogs(JobChannel& line, Dialogs& window) : line_(line), window_(window) {}
  MessageAnswer msgBox(const MessageBoxRequest& request) override {
    return line_.ask([&window = window_, request] { return window.msgBox(request); });
  }

 private:
  JobChannel& line_;
  Dialogs& window_;
};

}  // namespace kelo
