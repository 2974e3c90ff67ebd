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

void runGuarded(const std::function<void()>& reaction) noexcept {
  // Taken before the reaction: what a failure puts back. The project the
  // reaction started from is whole, so the snapshot is too.
  std::optional<ModelSnapshot> before;
  ProjectModel* model = project;
  std::string failure;
  try {
    if (model) before.emplace(*model);
    reaction();
    return;
  } catch (const std::exception& e) {
    failure = std::string("The action could not be completed: ") + e.what();
  } catch (...) {
    failure = "The action could not be completed because of an unexpected failure.";
  }
  // The model is put back before the box shows, so the pages behind it
  // already show the project as it was.
  if (before && model == project) {
    try {
      before->restoreInto(*model);
    } catch (const std::exception& e) {
      failure += std::string(" The project could not be put back: ") + e.what();
    } catch (...) {
      failure += " The project could not be put back.";
    }
  }
  show(failure);
}

}  // namespace kelo
