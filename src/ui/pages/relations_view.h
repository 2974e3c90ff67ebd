/*
 * Declares the Relations page's widgets. Three ChoiceStep lists pick the relational field, the
 * related table and the foreign field. A fourth group holds the relation list with its add button,
 * and a last group holds the display options. Accessors hand the lists, buttons and options to
 * outside code.
 */
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "ui/page_art.h"
#include "ui/pages/choice_step.h"
#include "ui/picture_button.h"
#include "ui/wizard_page.h"

namespace kelo {

class ProjectModel;
struct RelationsPage;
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
  // The page's sections, built in the order they sit on the page.
  void buildChoiceLists(RelationsPage& r);
  void buildRelationList(RelationsPage& r);
  void buildDisplayOptions(RelationsPage& r);

  // Members are built in declaration order and destroyed in reverse, so each Qt parent below is
  // declared before the widgets it parents; declared after them, it would be destroyed first and
  // delete members it does not own.
  RelationsPageLogic& logic_;
  ChoiceStep field_{content(), "1 Choose Relational Field (optional)", "chooseRelatedFieldhelp"},
      table_{content(), "2 Choose Related Table", "chooseRelatedTablehelp"},
      foreign_{content(), "3 Choose Foreign Field", "chooseForeignFieldhelp"};
  QGroupBox step4_{"4 Relational Field, Related Table, Foreign Field", &content()},
      display_{"Related Display Preference ", &content()};
  QListWidget relations_{&step4_};
  // Sits inside the box of step 2, so it has to follow table_.
  QPushButton project_{"/", &table_.box};
  PictureButton add_{&step4_, "addRelation", art::pictureButton("Add Relation", art::ButtonTone::Normal, {96, 28})};
  // Sharing display_ as their parent makes the two options exclude each other, as Qt does for
  // radio buttons under one parent.
  QRadioButton iframe_{"Iframe", &display_}, link_{"Link", &display_};
  QGroupBox iframeFrame_{&display_}, linkFrame_{&display_};
  QLabel sizeLabel_{&iframeFrame_}, targetLabel_{&linkFrame_};
  QLineEdit width_{&iframeFrame_}, height_{&iframeFrame_}, target_{&linkFrame_};
  QCheckBox scrolling_{"Scrolling", &iframeFrame_};
  PictureButton addHelp_{&step4_, "addRelationHelp", art::questionMark(), PictureButton::Acts::OnClick},
      displayHelp_{&display_, "IframeHelp", art::questionMark(), PictureButton::Acts::OnClick};
  QLabel optional_{&content()};
};

}  // namespace kelo
