#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

#include "ui/picture_button.h"

namespace kelo {

class FocusGroups;
class Label;
class ListBox;
class TextBox;

// One numbered step of the pages that build a link between two tables (the
// Drop-down and Relations pages): in its frame the list to choose from,
// under it the caption and the locked text that show the choice, and the
// step's help mark. The list and its text light up together.
struct ChoiceStep {
  ChoiceStep(QWidget& parent, const QString& title, const char* helpName);

  // Places inside the frame; the frame's own place on the page.
  struct Places {
    QRect frame, list, label, text;
    QPoint help;
  };
  struct Tips {
    QString list, text;
  };
  // Shows the model's choices, caption and choice text at their places; a
  // click on a row of the list runs `choose` with that row, the help mark
  // runs `explain`.
  void show(ListBox& choices, Label& caption, TextBox& choice, const Places& at, const Tips& tips,
            FocusGroups& focus, std::function<void(int)> choose, std::function<void()> explain);

  QGroupBox box;
  QListWidget list;
  QLabel label;
  QLineEdit text;
  PictureButton help;
};

}  // namespace kelo
