#include "model/model_snapshot.h"

#include <stdexcept>

#include "model/project_model.h"

namespace kelo {

ModelSnapshot::ModelSnapshot(const ProjectModel& model)
    : shared_(model.shared),
      colours_(model.designRgb),
      generatedThisVisit_(model.frmGenerate.generatedThisVisit),
      generating_(model.frmGenerate.generating) {
  for (const Page* page : model.pages())
    for (const Control* control : page->controls()) controls_.push_back(control->state());
}

void ModelSnapshot::restoreInto(ProjectModel& model) const {
  std::vector<Control*> controls;
  for (Page* page : model.pages()) controls.insert(controls.end(), page->controls().begin(), page->controls().end());
  if (controls.size() != controls_.size()) throw std::logic_error("a project snapshot of another shape");
  // Every value goes back before any view hears of it, so no view reads a
  // half-restored project.
  std::vector<Control*> changed;
  for (std::size_t i = 0; i < controls.size(); ++i)
    if (controls[i]->restore(controls_[i])) changed.push_back(controls[i]);
  model.shared = shared_;
  model.designRgb = colours_;
  model.frmGenerate.generatedThisVisit = generatedThisVisit_;
  model.frmGenerate.generating = generating_;
  for (Control* control : changed) control->notifyViews();
}

}  // namespace kelo
