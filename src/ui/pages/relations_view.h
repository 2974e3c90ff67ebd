#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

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

  QListWidget& fieldList() { return fields_; }
  QListWidget& tableList() { return tables_; }
  QListWidget& foreignList() { return foreign_; }
  QListWidget& relationList() { return relations_; }
  QPushButton& projectButton() { return project_; }
  PictureButton& addButton() { return add_; }
  QRadioButton& iframeOption() { return iframe_; }
  QRadioButton& linkOption() { return link_; }

 private:
  RelationsPageLogic& logic_;
  QGroupBox step1_, step2_, step3_, step4_, display_;
  QListWidget fields_, tables_, foreign_, relations_;
  QLabel fieldLabel_, tableLabel_, foreignLabel_;
  QLineEdit field_, table_, foreignField_;
  QPushButton project_;
  PictureButton add_;
  QRadioButton iframe_, link_;
  QGroupBox iframeFrame_, linkFrame_;
  QLabel sizeLabel_, targetLabel_;
  QLineEdit width_, height_, target_;
  QCheckBox scrolling_;
  PictureButton fieldHelp_, tableHelp_, foreignHelp_, addHelp_, displayHelp_;
  QLabel optional_;
};

}  // namespace kelo
