// The one place where Qt calls into the core. Every slot, lambda, timer and
// event handler of the views runs through runGuarded: the core reports
// failures by throwing, and no exception may unwind through Qt's event
// delivery. A failure is shown in the program's message box and goes no
// further.
//
// What is put back: the project. It is restored from a snapshot taken
// before the reaction, so its controls, lists and shared state are as they
// were and the pages show them so.
// Reactions nest: a box a reaction opens runs an event loop of its own, and
// what it delivers (a job's answer, a timer, the transfer's states) runs
// through here inside the reaction that opened the box. An inner reaction
// that ends without failure keeps its effects: the snapshot of every
// reaction around it is taken again where it left the project, so an outer
// reaction that fails afterwards puts the project back to that point, with
// the job's answer applied, as the page (let go by that answer) shows it.
// What the outer reaction changed before the inner one ran stays then too:
// it cannot be taken back without what was built on it. An inner reaction
// that fails puts back its own snapshot only, and the outer ones keep
// theirs. When a snapshot cannot be taken again, the outer reaction's
// failure leaves the project as it stands and says so.
//
// What is ended where it was started, before the failure gets here: a page
// held for a background job that could not start is let go by the job's
// start (pages/wizard/page_jobs), and an FTP operation whose step throws is
// ended by the FTP session (its queue dropped, busy cleared, the page shown
// idle); each then throws on.
// What is not put back: anything outside the project that the reaction did
// before it failed: files and folders written or removed, settings stored,
// boxes already shown, FTP commands already sent, jobs already started, and
// the state of widgets that is not the project's (a status text, a scroll
// position).
#pragma once

#include <concepts>
#include <functional>
#include <utility>

namespace kelo {

class Dialogs;
class ProjectModel;

// Where failures are shown: the wizard installs its message box while it
// lives; without one they go to the standard error stream.
void setBoundaryDialogs(Dialogs* dialogs);
Dialogs* boundaryDialogs();
// The project a failed reaction's changes are taken back from; the wizard
// installs its own while it lives.
void setBoundaryModel(ProjectModel* model);
ProjectModel* boundaryModel();

// Runs one reaction of a view; nothing it throws gets past this call.
void runGuarded(const std::function<void()>& reaction) noexcept;

// A callable for QObject::connect (or a timer, or a view's own callback)
// that runs `f` with the signal's arguments through runGuarded. It takes
// only the arguments `f` accepts, so Qt drops the rest as it would for `f`.
template <typename F>
auto guarded(F f) {
  return [f = std::move(f)]<typename... Args>(Args&&... args) mutable -> void
    requires std::invocable<F&, Args...>
  {
    runGuarded([&] { f(std::forward<Args>(args)...); });
  };
}

}  // namespace kelo
