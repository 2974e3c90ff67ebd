#include "ui/exception_boundary.h"

#include <exception>
#include <iostream>
#include <optional>
#include <string>

#include "model/model_snapshot.h"
#include "model/project_model.h"
#include "services/dialogs.h"

namespace kelo {

namespace {

Dialogs* installed = nullptr;
ProjectModel* project = nullptr;

void show(const std::string& text) noexcept {
  try {
    if (installed) {
      MessageBoxRequest box = messageBox(text, MessageStyle::Critical, "Kelo Error", ShadowLevel::Soft);
      box.noPointer = true;
      installed->msgBox(box);
      return;
    }
  } catch (...) {
    // The box itself failed: the standard error stream still hears of it.
  }
  std::cerr << "kelogen: " << text << '\n';
}

}  // namespace

void setBoundaryDialogs(Dialogs* dialogs) { installed = dialogs; }

Dialogs* boundaryDialogs() { return installed; }

void setBoundaryModel(ProjectModel* model) { project = model; }

ProjectModel* boundaryModel() { return project; }

namespace {

// One running reaction: what its failure puts back, and the reaction it
// runs inside. Reactions run on the window's thread only.
struct ReactionFrame {
  std::optional<ModelSnapshot> before;
  ProjectModel* model = nullptr;
  // False once the snapshot could not follow an inner reaction's effects.
  bool restorable = true;
  ReactionFrame* outer = nullptr;
};

ReactionFrame* innermost = nullptr;

// An inner reaction ended without failure: every reaction around it that
// would put back the same project now puts it back to here.
void keepInnerEffects(const ReactionFrame& inner) noexcept {
  if (!inner.outer || !inner.model || inner.model != project) return;
  std::optional<ModelSnapshot> now;
  try {
    now.emplace(*inner.model);
  } catch (...) {
  }
  for (ReactionFrame* frame = inner.outer; frame; frame = frame->outer) {
    if (frame->model != inner.model || !frame->before) continue;
    try {
      if (now) {
        frame->before = *now;
        continue;
      }
    } catch (...) {
    }
    frame->restorable = false;
  }
}

}  // namespace

void runGuarded(const std::function<void()>& reaction) noexcept {
  // Taken before the reaction: what a failure puts back. The project the
  // reaction started from is whole, so the snapshot is too.
  ReactionFrame frame;
  frame.model = project;
  frame.outer = innermost;
  innermost = &frame;
  struct Pop {
    ReactionFrame& frame;
    ~Pop() { innermost = frame.outer; }
  } pop{frame};
  std::string failure;
  try {
    if (frame.model) frame.before.emplace(*frame.model);
    reaction();
    keepInnerEffects(frame);
    return;
  } catch (const std::exception& e) {
    failure = std::string("The action could not be completed: ") + e.what();
  } catch (...) {
    failure = "The action could not be completed because of an unexpected failure.";
  }
  // Over: what runs while the box shows runs outside this reaction.
  innermost = frame.outer;
  // The model is put back before the box shows, so the pages behind it
  // already show the project as it was.
  if (frame.before && frame.model == project && !frame.restorable) {
    failure += " The project was left as it stands.";
  } else if (frame.before && frame.model == project) {
    try {
      frame.before->restoreInto(*frame.model);
    } catch (const std::exception& e) {
      failure += std::string(" The project could not be put back: ") + e.what();
    } catch (...) {
      failure += " The project could not be put back.";
    }
  }
  show(failure);
}

}  // namespace kelo
