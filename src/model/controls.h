#pragma once

// The value objects every wizard page is made of. Setting a value from code
// runs the control's change or click handlers exactly as a user's edit would,
// and only when the value really changes; views observe the same objects.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/colour.h"

namespace kelo {

class Page;

class Control {
 public:
  using Handler = std::function<void()>;

  Control(Page& page, std::string name);
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  const Page& page() const { return page_; }
  // "page.control", the address other parts use.
  std::string key() const;

  bool visible() const { return visible_; }
  void setVisible(bool visible);

  // The control's own event handling (Change or Click): runs after each real change.
  void onChange(Handler handler) { handlers_.push_back(std::move(handler)); }
  // Repaint notifications for views: runs after any change of state.
  void onUpdate(Handler handler) { observers_.push_back(std::move(handler)); }

  // The control's whole state as a value, and putting such a value back
  // (into this control or the same control of another project): how a
  // failed reaction's changes are undone and how a run gets a copy of the
  // project. Putting back raises no event and tells no view: true when it
  // changed anything, and then the caller tells the views once every control
  // is back.
  struct State {
    bool visible = true;
    std::any own;
  };
  State state() const { return {visible_, ownState()}; }
  bool restore(const State& state);
  // Tells the views the control's state changed.
  void notifyViews() { updated(); }

 protected:
  // What the kind of control holds beyond its visibility, and putting
  // it back: true when that changed anything.
  virtual std::any ownState() const { return {}; }
  virtual bool restoreOwn(const std::any&) { return false; }

  // A real change of the control's value: event handlers, then views.
  void changed();
  // A change of state that raises no event (items added, visibility).
  void updated();

 private:
  Page& page_;
  std::string name_;
  bool visible_ = true;
  std::vector<Handler> handlers_;
  std::vector<Handler> observers_;
};

// A shown value only; setting it raises no event.
class Label : public Control {
 public:
  Label(Page& page, std::string name, std::string caption = {});
  const std::string& caption() const { return caption_; }
  void setCaption(std::string caption);

 private:
  std::any ownState() const override;
  bool restoreOwn(const std::any& saved) override;
  std::string caption_;
};

// Pictures, picture buttons and frames: only shown, hidden or moved.
class Picture : public Control {
 public:
  using Control::Control;
};
using Frame = Picture;

class TextBox : public Control {
 public:
  TextBox(Page& page, std::string name, std::string text = {});
  const std::string& text() const { return text_; }
  void setText(std::string text);

 private:
  std::any ownState() const override;
  bool restoreOwn(const std::any& saved) override;
  std::string text_;
};

// 0 unticked, 1 ticked, 2 greyed; any other value is refused.
class CheckBox : public Control {
 public:
  CheckBox(Page& page, std::string name, int value = 0);
  int value() const { return value_; }
  bool ticked() const { return value_ == 1; }
  void setValue(int value);

 protected:
  std::any ownState() const override;
  bool restoreOwn(const std::any& saved) override;

 private:
  int value_;
};

class OptionButton;

// The options that exclude each other. None selected is a valid state.
class OptionGroup {
 public:
  void add(OptionButton& option) { options_.push_back(&option); }
  const std::vector<OptionButton*>& options() const { return options_; }
  OptionButton* selected() const;

 private:
  std::vector<OptionButton*> options_;
};

// Selecting an option deselects the others of its group and raises Click on
// the one selected only; deselecting raises nothing.
class OptionButton : public Control {
 public:
  OptionButton(Page& page, std::string name, OptionGroup& group);
  bool value() const { return value_; }
  void setValue(bool selected);
  void select() { setValue(true); }

 private:
  std::any ownState() const override;
  bool restoreOwn(const std::any& saved) override;
  friend class OptionGroup;
  OptionGroup& group_;
  bool value_ = false;
};

// Ordered texts with one selected position (-1 for none). Setting the
// position raises Click; changing the items raises nothing.
class ListBox : public Control {
 public:
  using Control::Control;

  const std::vector<std::string>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }
  const std::string& item(std::size_t i) const { return items_.at(i); }
  bool empty() const { return items_.empty(); }
  void addItem(std::string item);
  void removeItem(std::size_t index);
  void clear();
  void setItems(std::vector<std::string> items);

  int listIndex() const { return listIndex_; }
  // -1 clears the selection; an index the list does not have is refused.
  void setListIndex(int index);
  std::string selectedText() const;

  // A list one row high is a chooser, as a spin box is: the row it shows is
  // the row chosen. A taller list shows rows without choosing them.
  void setOneRow(bool oneRow) { oneRow_ = oneRow; }
  bool oneRow() const { return oneRow_; }
  // The user scrolled the list to show `row` at its top: a one-row list
  // chooses that row (raising its Click); a taller list keeps its choice.
  void scrollTo(int row);

 private:
  std::any ownState() const override;
  bool restoreOwn(const std::any& saved) override;
  std::vector<std::string> items_;
  int listIndex_ = -1;
  bool oneRow_ = false;
};

// Items with ticks and a current item (-1 for none). Code sets ticks
// silently; a user's toggle of an item raises Click, which keeps a bound
// mirror list in step. How a user toggles depends on the list's mode: a click
// on the mark always does; a double click on the item in DoubleClick mode,
// any click on it in AnyClick mode.
class CheckList : public Control {
 public:
  using Control::Control;

  struct Item {
    std::string text;
    bool checked = false;
    bool operator==(const Item&) const = default;
  };
  enum class ToggleMode { DoubleClick, AnyClick };

  const std::vector<Item>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }
  void addItem(std::string text, bool checked = false);
  // A new text for a position keeps that position's mark.
  void setText(std::size_t index, std::string text);
  void removeItem(std::size_t index);
  void clear();
  bool checked(std::size_t index) const;
  void setChecked(std::size_t index, bool checked);
  std::vector<std::string> checkedItems() const;

  int listIndex() const { return listIndex_; }
  // -1 for none; a position the list does not have is refused. Raises nothing.
  void setListIndex(int index);

  ToggleMode toggleMode() const { return mode_; }
  void setToggleMode(ToggleMode mode) { mode_ = mode; }

  // The user's click on an item's mark: toggles it.
  void clickItem(std::size_t index);
  // The user's click on an item's text: makes it current and, in AnyClick
  // mode, toggles it.
  void clickText(std::size_t index);
  // The user's double click on an item: toggles it in DoubleClick mode.
  void doubleClickItem(std::size_t index);

  // Exchange the current item with its neighbour, each item keeping its
  // mark; the moved item stays current. False (nothing changes) without a
  // current item or at the edge.
  bool moveUp();
  bool moveDown();

  // The hidden list that holds the ticked texts in list order.
  void bindMirror(ListBox& mirror);
  // Rebuilds the mirror whole from the ticks.
  void syncMirror();

 private:
  std::any ownState() const override;
  bool restoreOwn(const std::any& saved) override;
  bool exchange(std::size_t upper);

  std::vector<Item> items_;
  int listIndex_ = -1;
  ToggleMode mode_ = ToggleMode::DoubleClick;
  ListBox* mirror_ = nullptr;
};

// Drive list: on Linux the one drive is "/". A Windows drive from an old
// project file cannot be reached.
class DriveList : public Control {
 public:
  DriveList(Page& page, std::string name);
  const std::string& drive() const { return drive_; }
  void setDrive(const std::string& drive);

 private:
  std::any ownState() const override;
  bool restoreOwn(const std::any& saved) override;
  std::string drive_ = "/";
};

// Folder list: its path is always an existing folder.
class FolderList : public Control {
 public:
  using Control::Control;
  const std::string& path() const { return path_; }
  void setPath(const std::string& path);

 private:
  std::any ownState() const override;
  bool restoreOwn(const std::any& saved) override;
  std::string path_;
};

// File list: the files of a folder that match a pattern, one of them picked.
class FileList : public Control {
 public:
  FileList(Page& page, std::string name, std::string pattern = "*.*");
  const std::string& path() const { return path_; }
  void setPath(const std::string& path);
  const std::string& pattern() const { return pattern_; }
  void setPattern(std::string pattern);
  const std::string& fileName() const { return fileName_; }
  // Picks a file of the folder; a name the folder does not hold is refused.
  void setFileName(const std::string& name);
  // Picks no file; the folder's files stay listed.
  void clearFileName();
  std::vector<std::string> files() const;

 private:
  std::any ownState() const override;
  bool restoreOwn(const std::any& saved) override;
  std::string path_;
  std::string pattern_;
  std::string fileName_;
};

// A control of the Design page's sample page: it shows a design colour as its
// back or fore colour.
class SampleElement : public Control {
 public:
  using Control::Control;
  ColorValue backColor() const { return backColor_; }
  ColorValue foreColor() const { return foreColor_; }
  void setBackColor(ColorValue colour);
  void setForeColor(ColorValue colour);

 private:
  std::any ownState() const override;
  bool restoreOwn(const std::any& saved) override;
  ColorValue backColor_ = 0;
  ColorValue foreColor_ = 0;
};

}  // namespace kelo
