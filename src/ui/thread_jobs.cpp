#include "ui/thread_jobs.h"

#include <QMetaObject>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "ui/exception_boundary.h"

namespace kelo {

// What a worker posts its answer to: the receiver while this object lives.
struct ThreadJobs::Mailbox {
  std::mutex lock;
  ThreadJobs* owner = nullptr;
};

// One job's channel to the window's thread.
class ThreadJobs::Line : public JobChannel {
 public:
  Line(std::shared_ptr<Mailbox> mailbox, std::uint64_t ticket) : mailbox_(std::move(mailbox)), ticket_(ticket) {}

  void post(std::function<void()> onWindow) override {
    send([ticket = ticket_, onWindow = std::move(onWindow)](ThreadJobs& owner) {
      if (owner.waiting_ == ticket) runGuarded(onWindow);
    });
  }

  MessageAnswer ask(std::function<MessageAnswer()> onWindow) override {
    // The promise is kept by the queued call only: when that is dropped
    // or finds the job abandoned, it breaks and the wait ends.
    auto answer = std::make_shared<std::promise<MessageAnswer>>();
    std::future<MessageAnswer> future = answer->get_future();
    if (!send([ticket = ticket_, answer = std::move(answer), onWindow = std::move(onWindow)](ThreadJobs& owner) mutable {
          if (owner.waiting_ != ticket) return;
          try {
            answer->set_value(onWindow());
          } catch (...) {
            answer->set_exception(std::current_exception());
          }
          answer.reset();
        }))
      throw JobStopped{};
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
  // Queues `call` to the window's thread; false when the jobs object is gone.
  template <typename Call>
  bool send(Call call) {
    const std::lock_guard hold(mailbox_->lock);
    ThreadJobs* owner = mailbox_->owner;
    if (!owner) return false;
    QMetaObject::invokeMethod(
        &owner->receiver_, [owner, call = std::move(call)]() mutable { call(*owner); }, Qt::QueuedConnection);
    return true;
  }

  std::shared_ptr<Mailbox> mailbox_;
  std::uint64_t ticket_;
};

ThreadJobs::ThreadJobs() : mailbox_(std::make_shared<Mailbox>()) { mailbox_->owner = this; }

ThreadJobs::~ThreadJobs() {
  const std::lock_guard hold(mailbox_->lock);
  mailbox_->owner = nullptr;
}

void ThreadJobs::run(std::function<void()> work, Done done) {
  runTalking([work = std::move(work)](JobChannel&) { work(); }, std::move(done));
}

void ThreadJobs::runTalking(std::function<void(JobChannel&)> work, Done done) {
  // The pages hold their controls while a job runs: a second job means a
  // control was not held.
  if (waiting_ != 0) throw std::logic_error("a background job is already running");
  const std::uint64_t ticket = ++lastTicket_;
  waiting_ = ticket;
  std::thread([mailbox = mailbox_, ticket, work = std::move(work), done = std::move(done)]() mutable {
    std::exception_ptr failure;
    Line line(mailbox, ticket);
    try {
      work(line);
    } catch (const JobStopped&) {
      return;  // nobody waits for the answer
    } catch (...) {
      failure = std::current_exception();
    }
    const std::lock_guard hold(mailbox->lock);
    if (!mailbox->owner) return;
    ThreadJobs* owner = mailbox->owner;
    // Queued to the receiver: the answer is applied on the window's thread,
    // and dropped with the receiver if that goes first.
    QMetaObject::invokeMethod(
        &owner->receiver_,
        [owner, ticket, failure, done = std::move(done)]() mutable { owner->deliver(ticket, failure, done); },
        Qt::QueuedConnection);
  }).detach();
}

void ThreadJobs::deliver(std::uint64_t ticket, std::exception_ptr failure, Done& done) {
  if (ticket != waiting_) return;  // abandoned
  waiting_ = 0;
  runGuarded([&] { done(failure); });
}

}  // namespace kelo
