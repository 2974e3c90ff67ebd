#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <utility>

namespace kelo {

// The order in which an FTP session does things: commands, each with what to
// do with the answer, and steps without a command, taken once every step
// before them is done. Nothing here waits: pump() sends the next command and
// returns, and commandEnded() (the command's answer) takes the steps after it
// up to the next command.
//
// A step's code may queue steps of its own; they come before the steps
// queued earlier, so a job's steps keep their order however deep they nest.
// stop() begins a new epoch: what older epochs queued is dropped, except the
// steps queued with cleanup() (an operation's end), which still run.
//
// `Command` is what the sender needs to send one; the sender may decline a
// command (the queue then goes on as if it had never been queued).
template <typename Command>
class StepQueue {
 public:
  // `admit` says whether a command goes out at all; `send` hands it over.
  // The command counts as running (waiting() true, current() set) before
  // `send` is called, so an answer can never find the queue unprepared.
  StepQueue(std::function<bool(const Command&)> admit, std::function<void(const Command&)> send)
      : admit_(std::move(admit)), send_(std::move(send)) {}
  StepQueue(const StepQueue&) = delete;
  StepQueue& operator=(const StepQueue&) = delete;

  // Queues a command, and what to do with its answer (carried out or not).
  void command(Command command, std::function<void(bool ok)> then = {}) {
    Step step;
    step.command = std::move(command);
    step.then = std::move(then);
    queue(std::move(step));
  }
  // Queues a step without a command; stop() drops it.
  void action(std::function<void()> code) {
    Step step;
    step.action = std::move(code);
    queue(std::move(step));
  }
  // Queues the end of an operation: taken whatever happened before it.
  void cleanup(std::function<void()> code) {
    Step step;
    step.action = std::move(code);
    step.always = true;
    queue(std::move(step));
  }

  // Takes the steps up to the next command and sends it, unless a command is
  // out already. Inside a step it does nothing: the loop that runs the step
  // goes on once the step's own steps are placed.
  void pump() {
    if (pumping_ || inserting_) return;
    pumping_ = true;
    struct Done {
      bool& flag;
      ~Done() { flag = false; }
    } done{pumping_};
    while (!waiting_ && !steps_.empty()) {
      Step step = std::move(steps_.front());
      steps_.pop_front();
      if (step.epoch < epoch_ && !step.always) continue;
      if (!step.command) {
        runStep(step.epoch, step.action);
        continue;
      }
      if (!admit_(*step.command)) continue;
      current_ = std::move(*step.command);
      then_ = std::move(step.then);
      currentEpoch_ = step.epoch;
      waiting_ = true;
      send_(current_);
    }
  }

  // The running command's answer: its `then` runs (in the epoch it was
  // queued in), then the queue goes on.
  void commandEnded(bool ok) {
    if (!waiting_) return;
    waiting_ = false;
    auto then = std::move(then_);
    then_ = nullptr;
    if (then) runStep(currentEpoch_, [&] { then(ok); });
    pump();
  }

  // Ends what is queued so far after the command that is out: its steps are
  // dropped, but for the cleanup steps. Called inside a step, the steps that
  // step queues afterwards belong to what was ended.
  void stop() {
    ++epoch_;
    if (!inserting_) adding_ = epoch_;
  }
  // True inside the steps of what stop() ended.
  bool stopped() const { return adding_ < epoch_; }

  // Forgets every step and the command that is out, cleanup steps too: for
  // an operation that cannot go on (its code failed). The running command's
  // answer, when it comes, is ignored. Safe from inside a step: what the
  // steps being run queue afterwards is dropped as well.
  void clear() {
    steps_.clear();
    ++generation_;
    waiting_ = false;
    then_ = nullptr;
  }

  // A command is out and its answer not yet taken.
  bool waiting() const { return waiting_; }
  bool empty() const { return steps_.empty(); }
  // The command sent last (still running while waiting()).
  const Command& current() const { return current_; }

 private:
  struct Step {
    std::optional<Command> command;
    std::function<void(bool ok)> then;
    std::function<void()> action;
    int epoch = 0;
    bool always = false;
  };

  // A step is queued in the epoch of the code that queues it: after the
  // steps queued so far, or inside a step after those it queued before.
  void queue(Step step) {
    step.epoch = adding_;
    (inserting_ ? *inserting_ : steps_).push_back(std::move(step));
  }

  // Runs a step's code; the steps it queues go in front of the queue (or of
  // the enclosing step's), in the order queued, once it returns or throws.
  void runStep(int epoch, const std::function<void()>& code) {
    std::deque<Step> inserted;
    struct Restore {
      StepQueue& queue;
      std::deque<Step>* outer;
      int epoch;
      long generation;
      std::deque<Step>& inserted;
      ~Restore() {
        queue.inserting_ = outer;
        // Back at the top, code queues in the current epoch, even when a
        // step called stop().
        queue.adding_ = outer ? epoch : queue.epoch_;
        if (generation != queue.generation_) return;  // cleared meanwhile
        auto& into = outer ? *outer : queue.steps_;
        into.insert(outer ? into.end() : into.begin(), std::make_move_iterator(inserted.begin()),
                    std::make_move_iterator(inserted.end()));
      }
    } restore{*this, inserting_, adding_, generation_, inserted};
    inserting_ = &inserted;
    adding_ = epoch;
    code();
  }

  std::function<bool(const Command&)> admit_;
  std::function<void(const Command&)> send_;
  std::deque<Step> steps_;
  std::deque<Step>* inserting_ = nullptr;  // where the running step's steps go
  bool pumping_ = false;
  bool waiting_ = false;
  int epoch_ = 0;
  int adding_ = 0;  // the epoch of the steps queued now
  int currentEpoch_ = 0;
  long generation_ = 0;  // grows with every clear()
  Command current_{};
  std::function<void(bool)> then_;
};

}  // namespace kelo
