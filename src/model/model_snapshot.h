// The whole project as one value: every control's state, the values shared
// by the pages, the design colours and the Generate page's run marks.
#pragma once

#include <vector>

#include "model/controls.h"
#include "model/design_colours.h"
#include "model/shared_state.h"

namespace kelo {

class ProjectModel;

class ModelSnapshot {
 public:
  explicit ModelSnapshot(const ProjectModel& model);

  // Puts the project back as it was when the snapshot was taken, or makes
  // another project (built by the same program) hold the same. Raises no
  // change event: the rules already ran when the state was reached. The
  // views hear of every control that changes.
  void restoreInto(ProjectModel& model) const;

 private:
  std::vector<Control::State> controls_;
  SharedState shared_;
  DesignColours colours_;
  bool generatedThisVisit_ = false;
  bool generating_ = false;
};

}  // namespace kelo
