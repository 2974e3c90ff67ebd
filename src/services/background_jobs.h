// Long work off the window's thread: database reads and writes run as jobs,
// and only their answers are applied to the project, on the window's thread.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "services/dialogs.h"

namespace kelo {

// What a job's work may ask of the window's thread while it runs.
class JobChannel {
 public:
  virtual ~JobChannel() = default;
  // Runs `onWindow` on the window's thread, later (a progress report);
  // dropped once the window stopped waiting for the job.
  virtual void post(std::function<void()> onWindow) = 0;
  // Runs `onWindow` on the window's thread and waits for its answer (a
  // question to the user). Throws JobStopped when the window stopped
  // waiting for the job instead.
  virtual MessageAnswer ask(std::function<MessageAnswer()> onWindow) = 0;
  // True once the window stopped waiting for this job: the work should end.
  virtual bool stopped() const = 0;
};

// Thrown in a job's work to end it once the window stopped waiting for it.
// Not a std::exception, so the work's own handlers of failures let it pass.
struct JobStopped {};

// While alive, a job's questions wait instead of being shown; its reports
// still run. Going, it lets the waiting questions be shown, in order (a
// question of a job abandoned meanwhile is never shown: its work hears
// JobStopped). Empty for runners whose work runs on the window's thread:
// their questions are met where they are asked.
class [[nodiscard]] QuestionHold {
 public:
  QuestionHold() = default;
  explicit QuestionHold(std::function<void()> release) : release_(std::move(release)) {}
  QuestionHold(QuestionHold&& other) noexcept : release_(std::exchange(other.release_, nullptr)) {}
  QuestionHold& operator=(QuestionHold&& other) noexcept {
    if (this != &other) {
      letGo();
      release_ = std::exchange(other.release_, nullptr);
    }
    return *this;
  }
  QuestionHold(const QuestionHold&) = delete;
  QuestionHold& operator=(const QuestionHold&) = delete;
  ~QuestionHold() { letGo(); }

 private:
  void letGo() noexcept {
    if (auto release = std::exchange(release_, nullptr)) release();
  }
  std::function<void()> release_;
};

class BackgroundJobs {
 public:
  // Told how the work ended: null when it returned, else what it threw.
  using Done = std::function<void(std::exception_ptr failure)>;

  virtual ~BackgroundJobs() = default;
  // Runs `work` away from the window's thread, then `done` on the window's
  // thread. `work` must touch nothing the window's thread uses: it takes
  // copies of what it needs and leaves its answer for `done` to apply.
  virtual void run(std::function<void()> work, Done done) = 0;
  // As run, and `work` gets a channel to the window's thread. The default
  // serves runners whose work runs on the window's thread (at once, or
  // held by a test): each request of the channel is met where it is made.
  virtual void runTalking(std::function<void(JobChannel&)> work, Done done) {
    run(
        [work = std::move(work)] {
          struct AtOnce : JobChannel {
            void post(std::function<void()> onWindow) override { onWindow(); }
            MessageAnswer ask(std::function<MessageAnswer()> onWindow) override { return onWindow(); }
            bool stopped() const override { return false; }
          } line;
          work(line);
        },
        std::move(done));
  }
  // True while a job runs and its answer is awaited.
  virtual bool busy() const = 0;
  // Stops waiting for the running job: its `done` never runs, and what it
  // gives when it ends is dropped. `ended` (may be empty) runs on the
  // window's thread once the job's work has returned, so that what the
  // work touched may be used again: at once where the work is not running,
  // never when the runner goes first.
  virtual void abandon(std::function<void()> ended) = 0;
  // Keeps the jobs' questions from being shown while the hold lives: a box
  // that asks about the job itself is not to have the job's next question
  // opened over it.
  [[nodiscard]] virtual QuestionHold holdQuestions() { return QuestionHold{}; }
};

// Runs each job at once on the caller's thread: the commands without a
// window and the tests.
class InlineJobs : public BackgroundJobs {
 public:
  void run(std::function<void()> work, Done done) override {
    std::exception_ptr failure;
    try {
      work();
    } catch (...) {
      failure = std::current_exception();
    }
    done(failure);
  }
  bool busy() const override { return false; }
  void abandon(std::function<void()> ended) override {
    if (ended) ended();
  }
};

// A job with an answer of type T: `work` computes it, `apply` takes it on
// the window's thread. A failure of `work` is thrown again there, in
// place of `apply`.
template <typename T, typename Work, typename Apply>
void runJob(BackgroundJobs& jobs, Work work, Apply apply) {
  auto answer = std::make_shared<std::optional<T>>();
  jobs.run([answer, work = std::move(work)]() mutable { answer->emplace(work()); },
           [answer, apply = std::move(apply)](std::exception_ptr failure) mutable {
             if (failure) std::rethrow_exception(failure);
             apply(std::move(**answer));
           });
}

}  // namespace kelo
