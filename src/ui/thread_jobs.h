#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "services/background_jobs.h"

namespace kelo {

// Background jobs on threads of their own: each job's work runs on a new
// thread and its answer is delivered through the event loop of the thread
// that made this object (the window's thread), through the exception
// boundary. An abandoned job's work runs on until it returns (or hears
// JobStopped) and its answer is dropped; this object owns every worker and
// joins the ended ones as they end and the rest when it goes.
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
  void abandon(std::function<void()> ended) override;
  // The questions wait in the mailbox while a hold lives; the reports and
  // the jobs' ends run on. The last hold's end wakes the window's thread
  // for the questions that waited.
  QuestionHold holdQuestions() override;
  // Questions asked and not yet shown (waiting for a hold's end, or for the
  // window's thread to drain them).
  std::size_t questionsWaiting() const;
  // Abandons the awaited job and joins every worker: what a job's work
  // still waits for on the window's thread is dropped (its question throws
  // JobStopped), and no answer or `ended` runs after. The destructor does
  // it; an owner calls it first when the work may use what goes before.
  void shutdown();
  // Workers not yet joined: running, or ended and not yet reaped.
  std::size_t workers() const { return workers_.size(); }

 private:
  struct Mailbox;
  class Line;
  class Receiver;
  // A worker's thread: runs `work`, then leaves its answer and its end in
  // the mailbox.
  static void workerMain(std::shared_ptr<Mailbox> mailbox, std::uint64_t ticket, std::function<void(JobChannel&)> work,
                         Done done);
  void deliver(std::uint64_t ticket, std::exception_ptr failure, Done& done);
  // Runs the calls the workers left in the mailbox, in order.
  void drain();
  // A worker's work has returned: joins its thread and runs what waited
  // for its end.
  void reap(std::uint64_t ticket);

  std::unique_ptr<Receiver> receiver_;
  std::shared_ptr<Mailbox> mailbox_;
  std::uint64_t lastTicket_ = 0;
  // The ticket of the awaited job; 0: none. Workers read it to learn that
  // they were abandoned.
  std::atomic<std::uint64_t> waiting_ = 0;
  // Touched on the window's thread only.
  std::map<std::uint64_t, std::thread> workers_;
  std::map<std::uint64_t, std::function<void()>> afterEnd_;
};

}  // namespace kelo
