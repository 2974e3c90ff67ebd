#pragma once

// Bounds on what a desktop test waits for. A box opens in its own event loop
// inside the press that opened it: while it waits for a click that never
// reaches it (an X event lost on a loaded machine), no wait of the test
// below it on the stack can time out. Two bounds keep such a test from
// holding the run until ctest's timeout, which names nothing:
// - BoxBound closes a box left open past its bound and fails the test,
//   naming the box and what the test was waiting for;
// - TestBound ends the program when one test outlives its bound (a wait
//   outside any event loop), naming the test and what it was waiting for.
// WaitingFor says what that is while it lives.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ui/message_balloon.h"

namespace kelo::testing {

class WaitingFor {
 public:
  explicit WaitingFor(std::string what) {
    std::lock_guard lock(mutex());
    stack().push_back(std::move(what));
  }
  ~WaitingFor() {
    std::lock_guard lock(mutex());
    stack().pop_back();
  }
  WaitingFor(const WaitingFor&) = delete;
  WaitingFor& operator=(const WaitingFor&) = delete;

  // The innermost wait and those it waits inside, or "nothing named".
  static std::string now() {
    std::lock_guard lock(mutex());
    if (stack().empty()) return "nothing named";
    std::string said;
    for (auto it = stack().rbegin(); it != stack().rend(); ++it) said += (said.empty() ? "" : ", inside: ") + *it;
    return said;
  }

 private:
  static std::mutex& mutex() {
    static std::mutex m;
    return m;
  }
  static std::vector<std::string>& stack() {
    static std::vector<std::string> s;
    return s;
  }
};

class BoxBound {
 public:
  explicit BoxBound(std::chrono::seconds bound) : bound_(bound) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start(500);
  }

 private:
  void look() {
    QWidget* box = QApplication::activeModalWidget();
    if (box != box_) {
      box_ = box;
      open_.start();
      return;
    }
    if (!box || !box->isVisible() || open_.elapsed() < std::chrono::milliseconds(bound_).count()) return;
    std::string text = box->windowTitle().toStdString();
    if (auto* balloon = dynamic_cast<MessageBalloon*>(box)) text = balloon->messageLabel().text().toStdString();
    ADD_FAILURE() << "a box stayed open " << bound_.count() << " s, nothing answered it (\"" << text
                  << "\"); the test waited for: " << WaitingFor::now();
    box_ = nullptr;
    box->close();
  }

  std::chrono::seconds bound_;
  QTimer timer_;
  QPointer<QWidget> box_;
  QElapsedTimer open_;
};

class TestBound : public ::testing::EmptyTestEventListener {
 public:
  explicit TestBound(std::chrono::seconds bound) : bound_(bound) { watch_ = std::thread([this] { watch(); }); }
  ~TestBound() override {
    {
      std::lock_guard lock(mutex_);
      over_ = true;
    }
    changed_.notify_all();
    watch_.join();
  }

  void OnTestStart(const ::testing::TestInfo& test) override {
    std::lock_guard lock(mutex_);
    name_ = std::string(test.test_suite_name()) + "." + test.name();
    ends_ = std::chrono::steady_clock::now() + bound_;
    changed_.notify_all();
  }
  void OnTestEnd(const ::testing::TestInfo&) override {
    std::lock_guard lock(mutex_);
    name_.clear();
    changed_.notify_all();
  }

 private:
  void watch() {
    std::unique_lock lock(mutex_);
    while (!over_) {
      if (name_.empty()) {
        changed_.wait(lock);
        continue;
      }
      const std::string name = name_;
      if (changed_.wait_until(lock, ends_, [&] { return over_ || name_ != name; })) continue;
      std::fprintf(stderr, "%s did not end within %lld s; it waited for: %s\n", name.c_str(),
                   static_cast<long long>(bound_.count()), WaitingFor::now().c_str());
      std::fflush(stderr);
      std::_Exit(1);
    }
  }

  std::chrono::seconds bound_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string name_;
  std::chrono::steady_clock::time_point ends_;
  bool over_ = false;
  std::thread watch_;
};

}  // namespace kelo::testing
