#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <memory>

#include "services/background_jobs.h"

namespace kelo {

// Background jobs on threads of their own: each job's work runs on a new
// thread and its answer is delivered through the event loop of the thread
// that made this object (the window's thread), through the exception
// boundary. A job that is abandoned, or outlives this object, finishes on
// its own and its answer is dropped.
class ThreadJobs : public BackgroundJobs {
 public:
  ThreadJobs();
  ~ThreadJobs() override;
  ThreadJobs(const ThreadJobs&) = delete;
  ThreadJobs& operator=(const ThreadJobs&) = delete;

  void run(std::function<void()> work, Done done) override;
  // The channel's reports and questions go through the window's event loop
  // (and the exception boundary); a question the window no longer waits
  // for is never shown, and the work hears JobStopped instead.
  void runTalking(std::function<void(JobChannel&)> work, Done done) override;
  bool busy() const override { return waiting_ != 0; }
  void abandon() override { waiting_ = 0; }

 private:
  struct Mailbox;
  class Line;
  void deliver(std::uint64_t ticket, std::exception_ptr failure, Done& done);

  QObject receiver_;
  std::shared_ptr<Mailbox> mailbox_;
  std::uint64_t lastTicket_ = 0;
  // The ticket of the awaited job; 0: none. Workers read it to learn that
  // they were abandoned.
  std::atomic<std::uint64_t> waiting_ = 0;
};

}  // namespace kelo
