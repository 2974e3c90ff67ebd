#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "ui/pages/choice_step.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
class RelationsPageLogic;

// The Relations page: four numbered steps that build a relation and list
// them, and how the detail page shows the related records.
class RelationsView : public WizardPage {
 public:
  RelationsView(ProjectModel& model, RelationsPageLogic& logic, PageWindows& windows);

  QListWidget& fieldList() { return field_.list; }
  QListWidget& tableList() { return table_.list; }
  QListWidget& foreignList() { return foreign_.list; }
  QListWidget& relationList() { return relations_; }
  QPushButton& projectButton() { return project_; }
  PictureButton& addButton() { return add_; }
  QRadioButton& iframeOption() { return iframe_; }
  QRadioButton& linkOption() { return link_; }

 private:
  RelationsPageLogic& logic_;
  ChoiceStep field_, table_, foreign_;
  QGroupBox step4_, display_;
  QListWidget relations_;
  QPushButton project_;
  PictureButton add_;
  QRadioButton iframe_, link_;
  QGroupBox iframeFrame_, linkFrame_;
  QLabel sizeLabel_, targetLabel_;
  QLineEdit width_, height_, target_;
  QCheckBox scrolling_;
  PictureButton addHelp_, displayHelp_;
  QLabel optional_;
};

}  // namespace kelo
