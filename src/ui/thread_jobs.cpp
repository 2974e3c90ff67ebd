#include "ui/thread_jobs.h"

#include <QMetaObject>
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

ThreadJobs::ThreadJobs() : mailbox_(std::make_shared<Mailbox>()) { mailbox_->owner = this; }

ThreadJobs::~ThreadJobs() {
  const std::lock_guard hold(mailbox_->lock);
  mailbox_->owner = nullptr;
}

void ThreadJobs::run(std::function<void()> work, Done done) {
  // The pages hold their controls while a job runs: a second job means a
  // control was not held.
  if (waiting_ != 0) throw std::logic_error("a database job is already running");
  const std::uint64_t ticket = ++lastTicket_;
  waiting_ = ticket;
  std::thread([mailbox = mailbox_, ticket, work = std::move(work), done = std::move(done)]() mutable {
    std::exception_ptr failure;
    try {
      work();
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
