#include "ui/thread_jobs.h"

#include <QCoreApplication>
#include <QEvent>
#include <deque>
#include <future>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "ui/exception_boundary.h"

namespace kelo {

// What the workers hand to the window's thread. Each call goes through this
// queue under its lock, and a bare event only wakes the window's thread to
// drain it: what a worker leaves is seen whole by the window's thread.
struct ThreadJobs::Mailbox {
  struct Call {
    // A question waits while the questions are held; a report does not.
    bool question = false;
    std::function<void(ThreadJobs&)> run;
  };

  std::mutex lock;
  // Null once the jobs object is gone: nothing more is queued.
  ThreadJobs* owner = nullptr;
  std::deque<Call> calls;
  // Holds on the questions alive (set on the window's thread).
  int holds = 0;
  // A wake-up is on its way and no drain has taken a call since.
  bool wakeUpPosted = false;

  // Queues `call`; false when the jobs object is gone. Under `lock`.
  bool queue(std::function<void(ThreadJobs&)> call, bool question = false);
  // Posts a wake-up unless one is on its way. Under `lock`, with an owner.
  void wakeUp();
  // The first call the window's thread may run now, taken from the queue;
  // empty when none. Under `lock`.
  std::function<void(ThreadJobs&)> takeNext();
};

// Receives the wake-ups on the window's thread.
class ThreadJobs::Receiver : public QObject {
 public:
  explicit Receiver(ThreadJobs& jobs) : jobs_(jobs) {}

 protected:
  void customEvent(QEvent*) override { jobs_.drain(); }

 private:
  ThreadJobs& jobs_;
};

bool ThreadJobs::Mailbox::queue(std::function<void(ThreadJobs&)> call, bool question) {
  if (!owner) return false;
  calls.push_back({question, std::move(call)});
  wakeUp();
  return true;
}

void ThreadJobs::Mailbox::wakeUp() {
  // One wake-up at a time: the drain takes every call it may run.
  if (wakeUpPosted) return;
  wakeUpPosted = true;
  QCoreApplication::postEvent(owner->receiver_.get(), std::make_unique<QEvent>(QEvent::User).release());
}

std::function<void(ThreadJobs&)> ThreadJobs::Mailbox::takeNext() {
  // A call run now may open a box whose own event loop drains again: a
  // call queued meanwhile wakes that loop.
  wakeUpPosted = false;
  for (auto call = calls.begin(); call != calls.end(); ++call) {
    if (call->question && holds > 0) continue;
    std::function<void(ThreadJobs&)> next = std::move(call->run);
    calls.erase(call);
    return next;
  }
  return nullptr;
}

// One job's channel to the window's thread.
class ThreadJobs::Line : public JobChannel {
 public:
  Line(std::shared_ptr<Mailbox> mailbox, std::uint64_t ticket) : mailbox_(std::move(mailbox)), ticket_(ticket) {}

  void post(std::function<void()> onWindow) override {
    const std::lock_guard hold(mailbox_->lock);
    mailbox_->queue([ticket = ticket_, onWindow = std::move(onWindow)](ThreadJobs& owner) {
      if (owner.waiting_ == ticket) runGuarded(onWindow);
    });
  }

  MessageAnswer ask(std::function<MessageAnswer()> onWindow) override {
    // The promise is kept by the queued call only: when that is dropped
    // or finds the job abandoned, it breaks and the wait ends.
    auto answer = std::make_shared<std::promise<MessageAnswer>>();
    std::future<MessageAnswer> future = answer->get_future();
    bool queued = false;
    {
      const std::lock_guard hold(mailbox_->lock);
      queued = mailbox_->queue(
          [ticket = ticket_, answer = std::move(answer), onWindow = std::move(onWindow)](ThreadJobs& owner) mutable {
            if (owner.waiting_ != ticket) {
              answer.reset();
              return;
            }
            try {
              answer->set_value(onWindow());
            } catch (...) {
              answer->set_exception(std::current_exception());
            }
            answer.reset();
          },
          true);
    }
    if (!queued) throw JobStopped{};
    try {
      return future.get();
    } catch (const std::future_error&) {
      throw JobStopped{};
    }
  }

  bool stopped() const override {
    const std::lock_guard hold(mailbox_->lock);
    return !mailbox_->owner || mailbox_->owner->waiting_ != ticket_;
  }

 private:
  std::shared_ptr<Mailbox> mailbox_;
  std::uint64_t ticket_;
};

ThreadJobs::ThreadJobs() : receiver_(std::make_unique<Receiver>(*this)), mailbox_(std::make_shared<Mailbox>()) {
  mailbox_->owner = this;
}

ThreadJobs::~ThreadJobs() { shutdown(); }

void ThreadJobs::shutdown() {
  waiting_ = 0;
  std::deque<Mailbox::Call> dropped;
  {
    const std::lock_guard hold(mailbox_->lock);
    mailbox_->owner = nullptr;
    dropped.swap(mailbox_->calls);
  }
  // Dropping the queued calls breaks the promises of the questions that
  // wait in them: their workers hear JobStopped.
  dropped.clear();
  afterEnd_.clear();
  for (auto& [ticket, worker] : workers_) worker.join();
  workers_.clear();
}

void ThreadJobs::run(std::function<void()> work, Done done) {
  runTalking([work = std::move(work)](JobChannel&) { work(); }, std::move(done));
}

void ThreadJobs::runTalking(std::function<void(JobChannel&)> work, Done done) {
  // The pages hold their controls while a job runs: a second job means a
  // control was not held.
  if (waiting_ != 0) throw std::logic_error("a background job is already running");
  {
    const std::lock_guard hold(mailbox_->lock);
    if (!mailbox_->owner) throw std::logic_error("the background jobs have been shut down");
  }
  const std::uint64_t ticket = ++lastTicket_;
  // Awaited before the worker starts: its first look at stopped() finds
  // it so.
  waiting_ = ticket;
  std::thread worker;
  try {
    worker = std::thread(&ThreadJobs::workerMain, mailbox_, ticket, std::move(work), std::move(done));
  } catch (...) {
    waiting_ = 0;
    throw;
  }
  workers_.emplace(ticket, std::move(worker));
}

void ThreadJobs::workerMain(std::shared_ptr<Mailbox> mailbox, std::uint64_t ticket,
                            std::function<void(JobChannel&)> work, Done done) {
  std::exception_ptr failure;
  bool answered = true;
  {
    Line line(mailbox, ticket);
    try {
      work(line);
    } catch (const JobStopped&) {
      answered = false;  // nobody waits for the answer
    } catch (...) {
      failure = std::current_exception();
    }
  }
  // What the work holds goes before its end is told.
  work = nullptr;
  if (!answered) done = nullptr;
  const std::lock_guard hold(mailbox->lock);
  if (answered)
    mailbox->queue(
        [ticket, failure, done = std::move(done)](ThreadJobs& owner) mutable { owner.deliver(ticket, failure, done); });
  mailbox->queue([ticket](ThreadJobs& owner) { owner.reap(ticket); });
}

void ThreadJobs::abandon(std::function<void()> ended) {
  const std::uint64_t ticket = waiting_.exchange(0);
  if (!ended) return;
  if (ticket != 0 && workers_.count(ticket))
    afterEnd_[ticket] = std::move(ended);
  else
    runGuarded(ended);
}

void ThreadJobs::drain() {
  for (;;) {
    std::function<void(ThreadJobs&)> call;
    {
      const std::lock_guard hold(mailbox_->lock);
      call = mailbox_->takeNext();
    }
    if (!call) return;
    call(*this);
  }
}

QuestionHold ThreadJobs::holdQuestions() {
  {
    const std::lock_guard hold(mailbox_->lock);
    ++mailbox_->holds;
  }
  // The mailbox, not this object: a hold may outlive the jobs.
  return QuestionHold([mailbox = mailbox_] {
    const std::lock_guard hold(mailbox->lock);
    if (--mailbox->holds > 0 || !mailbox->owner) return;
    for (const Mailbox::Call& call : mailbox->calls)
      if (call.question) {
        mailbox->wakeUp();
        return;
      }
  });
}

std::size_t ThreadJobs::questionsWaiting() const {
  const std::lock_guard hold(mailbox_->lock);
  std::size_t waiting = 0;
  for (const Mailbox::Call& call : mailbox_->calls) waiting += call.question ? 1 : 0;
  return waiting;
}

void ThreadJobs::deliver(std::uint64_t ticket, std::exception_ptr failure, Done& done) {
  if (ticket != waiting_) return;  // abandoned
  waiting_ = 0;
  runGuarded([&] { done(failure); });
}

void ThreadJobs::reap(std::uint64_t ticket) {
  if (auto worker = workers_.find(ticket); worker != workers_.end()) {
    worker->second.join();
    workers_.erase(worker);
  }
  if (auto after = afterEnd_.find(ticket); after != afterEnd_.end()) {
    std::function<void()> ended = std::move(after->second);
    afterEnd_.erase(after);
    runGuarded(ended);
  }
}

}  // namespace kelo
