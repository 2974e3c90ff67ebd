/*
 * Implements the page controls. Each control registers with its Page when constructed, and errors
 * name it by its page and control name. Setters validate first and throw KeloError on a bad value;
 * they then store the value only when it differs, and only a real change notifies. changed() runs
 * the control's handlers and then its observers, while updated() runs observers alone. User-like
 * edits such as text, check values, list selection and clicks therefore reach handlers, and
 * display-only changes do not. File and folder lists read the local file system and refuse Windows
 * drive paths.
 */
#include "model/controls.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <utility>

#include "base/errors.h"
#include "model/page.h"

namespace kelo {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void refuse(const Control& c, const std::string& what) {
  // The message carries the control's key, for example "Options.Check1" for control "Check1" on
  // page "Options".
  throw KeloError(ErrorNumber::InvalidPropertyValue, c.key(), "Invalid property value: " + what);
}

// Stores value unless the field holds it already; true when it changed,
// the only case that notifies anyone.
template <class T, class V>
bool store(T& field, V&& value) {
  // The comparison comes before the assignment, so setting an equal value returns false and fires
  // no handlers or observers.
  if (field == value) return false;
  field = std::forward<V>(value);
  return true;
}

// Refuses a position a list does not have; what names it in the message.
void requirePosition(const Control& c, std::size_t index, std::size_t size, std::string_view what) {
  // index is unsigned, so one test rejects anything past the end. Removing index 3 from 3 items
  // throws "Invalid property value: index 3".
  if (index >= size) refuse(c, std::string(what) + " " + std::to_string(index));
}

// Refuses a list index other than -1 (none) or a position of the list.
void requireListIndex(const Control& c, int index, std::size_t size, std::string_view what) {
  // For a list of 2 items, -1, 0 and 1 pass, while -2 and 2 throw.
  if (index < -1 || index >= static_cast<int>(size)) refuse(c, std::string(what) + " " + std::to_string(index));
}

// Empties a list and its selection; false when both were so already.
template <class Items>
bool clearList(Items& items, int& listIndex) {
  // Clearing a list that is already empty, with no selection, returns false, so no observers run.
  if (items.empty() && listIndex == -1) return false;
  items.clear();
  listIndex = -1;
  return true;
}

// "C:", "c:\web" and the like: a drive of the machine the file was written on.
bool isWindowsDrivePath(std::string_view path) {
  // Only the first two characters are looked at: "C:" and "d:\x" match, while "/C:" and "1:" do
  // not.
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// Refuses a path that is not a folder of this machine.
void requireFolder(const Control& c, const std::string& path) {
  // A drive path gets DeviceUnavailable rather than PathNotFound, before any file-system lookup.
  if (isWindowsDrivePath(path))
    throw KeloError(ErrorNumber::DeviceUnavailable, c.key(), "Device unavailable: " + path);
  std::error_code ec;
  // is_directory with an error code does not throw, so a missing path, a file, an unreadable path
  // or an empty path all end as PathNotFound.
  if (path.empty() || !fs::is_directory(path, ec))
    throw KeloError(ErrorNumber::PathNotFound, c.key(), "Path not found: " + path);
}

}  // namespace

Control::Control(Page& page, std::string name) : page_(page), name_(std::move(name)) {
  // The Page receives this while the derived control is still being constructed.
  page_.add(this);
}

std::string Control::key() const { return page_.name() + "." + name_; }

void Control::setVisible(bool visible) {
  // A visibility change notifies observers only.
  if (store(visible_, visible)) updated();
}

void Control::changed() {
  // Handlers may register further handlers; iterate by index.
  for (std::size_t i = 0; i < handlers_.size(); ++i) handlers_[i]();
  // Observers run after all handlers, so they see whatever the handlers changed.
  updated();
}

void Control::updated() {
  // The loop goes by index, as in changed(), so an observer added during the loop also runs.
  for (std::size_t i = 0; i < observers_.size(); ++i) observers_[i]();
}

Label::Label(Page& page, std::string name, std::string caption)
    : Control(page, std::move(name)), caption_(std::move(caption)) {}

void Label::setCaption(std::string caption) {
  if (store(caption_, std::move(caption))) updated();
}

TextBox::TextBox(Page& page, std::string name, std::string text)
    : Control(page, std::move(name)), text_(std::move(text)) {}

void TextBox::setText(std::string text) {
  // Text edits go through changed(), so handlers run as well as observers; a caption change only
  // updates.
  if (store(text_, std::move(text))) changed();
}

CheckBox::CheckBox(Page& page, std::string name, int value)
    : Control(page, std::move(name)), value_(value) {}

void CheckBox::setValue(int value) {
  // Check values are 0, 1 or 2. Anything else throws before the value is touched; 3 gives "Invalid
  // property value: 3".
  if (value < 0 || value > 2) refuse(*this, std::to_string(value));
  if (store(value_, value)) changed();
}

OptionButton* OptionGroup::selected() const {
  // Returns the first selected option in group order, or null when none is selected.
  for (OptionButton* o : options_)
    if (o->value()) return o;
  return nullptr;
}

OptionButton::OptionButton(Page& page, std::string name, OptionGroup& group)
    : Control(page, std::move(name)), group_(group) {
  // Joining the group at construction lets selected() and setValue see this option.
  group_.add(*this);
}

void OptionButton::setValue(bool selected) {
  if (value_ == selected) return;
  // Deselecting only updates observers. No handlers run and no other option is selected instead,
  // so the group can end with none selected.
  if (!selected) {
    value_ = false;
    updated();
    return;
  }
  // Selecting first clears every other selected option of the group. Each of those notifies only
  // its observers; only the newly selected option runs handlers.
  for (OptionButton* other : group_.options()) {
    if (other != this && other->value_) {
      other->value_ = false;
      other->updated();
    }
  }
  value_ = true;
  changed();
}

void ListBox::addItem(std::string item) {
  items_.push_back(std::move(item));
  updated();
}

void ListBox::removeItem(std::size_t index) {
  requirePosition(*this, index, items_.size(), "index");
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  // Only a selection now past the new end is cleared. With 3 items and index 2, any removal leaves
  // 2 items and the selection at -1.
  if (listIndex_ >= static_cast<int>(items_.size())) listIndex_ = -1;
  updated();
}

void ListBox::clear() {
  if (clearList(items_, listIndex_)) updated();
}

void ListBox::setItems(std::vector<std::string> items) {
  // Replacing the items always drops the selection and notifies observers, even when the new list
  // equals the old one.
  items_ = std::move(items);
  listIndex_ = -1;
  updated();
}

void ListBox::setListIndex(int index) {
  requireListIndex(*this, index, items_.size(), "list index");
  if (store(listIndex_, index)) changed();
}

void ListBox::scrollTo(int row) {
  // Acts only when oneRow_ is set and row is a real position. Any other row is ignored rather than
  // refused.
  if (oneRow_ && row >= 0 && static_cast<std::size_t>(row) < items_.size()) setListIndex(row);
}

std::string ListBox::selectedText() const {
  // With no selection the result is an empty string.
  return listIndex_ < 0 ? std::string() : items_[static_cast<std::size_t>(listIndex_)];
}

void CheckList::addItem(std::string text, bool checked) {
  items_.push_back({std::move(text), checked});
  updated();
}

void CheckList::setText(std::size_t index, std::string text) {
  requirePosition(*this, index, items_.size(), "item");
  // Text and mark edits made here only update observers; only clickItem runs handlers.
  if (store(items_[index].text, std::move(text))) updated();
}

void CheckList::removeItem(std::size_t index) {
  requirePosition(*this, index, items_.size(), "item");
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  const int removed = static_cast<int>(index);
  if (listIndex_ == removed) listIndex_ = -1;
  else if (listIndex_ > removed) --listIndex_;
  updated();
}

void CheckList::clear() {
  if (clearList(items_, listIndex_)) updated();
}

bool CheckList::checked(std::size_t index) const {
  // An index out of range reads as unchecked rather than throwing.
  if (index >= items_.size()) return false;
  return items_[index].checked;
}

void CheckList::setChecked(std::size_t index, bool checked) {
  requirePosition(*this, index, items_.size(), "item");
  if (store(items_[index].checked, checked)) updated();
}

void CheckList::setListIndex(int index) {
  requireListIndex(*this, index, items_.size(), "item");
  // Unlike ListBox, a CheckList selection change runs no handlers.
  if (store(listIndex_, index)) updated();
}

void CheckList::clickItem(std::size_t index) {
  requirePosition(*this, index, items_.size(), "item");
  // Toggles the mark and always calls changed(), so handlers, a bound mirror's refresh among them,
  // run on every click.
  items_[index].checked = !items_[index].checked;
  changed();
}

void CheckList::clickText(std::size_t index) {
  requirePosition(*this, index, items_.size(), "item");
  setListIndex(static_cast<int>(index));
  // A click on the text always selects the item; in AnyClick mode it also toggles the mark.
  if (mode_ == ToggleMode::AnyClick) clickItem(index);
}

void CheckList::doubleClickItem(std::size_t index) {
  requirePosition(*this, index, items_.size(), "item");
  setListIndex(static_cast<int>(index));
  // A double click selects the item and toggles the mark only in DoubleClick mode.
  if (mode_ == ToggleMode::DoubleClick) clickItem(index);
}

// Precondition: upper and upper + 1 must both be positions; the callers check this before calling.
bool CheckList::exchange(std::size_t upper) {
  // The texts and marks travel together: the mark belongs to the field.
  std::swap(items_[upper], items_[upper + 1]);
  updated();
  return true;
}

bool CheckList::moveUp() {
  const int i = listIndex_;
  // Nothing happens with no selection or with the first item selected. With index 2 of 4, items 1
  // and 2 swap and the selection moves to 1.
  if (i <= 0 || i >= static_cast<int>(items_.size())) return false;
  listIndex_ = i - 1;
  return exchange(static_cast<std::size_t>(i - 1));
}

bool CheckList::moveDown() {
  const int i = listIndex_;
  // The last item cannot move down; for 4 items, index 3 returns false.
  if (i < 0 || i >= static_cast<int>(items_.size()) - 1) return false;
  listIndex_ = i + 1;
  return exchange(static_cast<std::size_t>(i));
}

std::vector<std::string> CheckList::checkedItems() const {
  std::vector<std::string> out;
  // Keeps the list's order.
  for (const Item& i : items_)
    if (i.checked) out.push_back(i.text);
  return out;
}

void CheckList::bindMirror(ListBox& mirror) {
  mirror_ = &mirror;
  // The mirror is refreshed from the checked texts whenever this list's change handlers run.
  onChange([this] { syncMirror(); });
}

void CheckList::syncMirror() {
  // Replacing the mirror's items also clears its selection and notifies its observers.
  if (mirror_) mirror_->setItems(checkedItems());
}

DriveList::DriveList(Page& page, std::string name) : Control(page, std::move(name)) {}

void DriveList::setDrive(const std::string& drive) {
  // Only a path that begins with "/" counts as a drive; "C:" or "" throws DeviceUnavailable.
  if (drive.empty() || drive.front() != '/')
    throw KeloError(ErrorNumber::DeviceUnavailable, key(), "Device unavailable: " + drive);
  // "/" is the only drive and always selected: nothing changes.
}

void FolderList::setPath(const std::string& path) {
  requireFolder(*this, path);
  // Validation comes before the store, so a bad path leaves the old one in place.
  if (store(path_, path)) changed();
}

FileList::FileList(Page& page, std::string name, std::string pattern)
    : Control(page, std::move(name)), pattern_(std::move(pattern)) {}

void FileList::setPath(const std::string& path) {
  requireFolder(*this, path);
  // An unchanged path keeps the chosen file and notifies no one. A new folder forgets the chosen
  // file before the handlers run.
  if (!store(path_, path)) return;
  fileName_.clear();
  changed();
}

void FileList::setPattern(std::string pattern) {
  if (!store(pattern_, std::move(pattern))) return;
  fileName_.clear();
  // A new pattern also forgets the chosen file, but it only updates observers.
  updated();
}

std::vector<std::string> FileList::files() const {
  std::vector<std::string> out;
  std::error_code ec;
  // With no folder set, the list is empty and the file system is never touched.
  if (path_.empty()) return out;
  // Stepping with an error code: the folder may vanish or turn unreadable
  // while it is read, and a list then simply holds what was read.
  for (fs::directory_iterator it(path_, ec), end; !ec && it != end; it.increment(ec)) {
    // Entries whose type cannot be read are skipped, like non-files.
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    // Several patterns may be given, separated by ";"; matching ignores case
    // as it did on the file systems project files come from.
    std::string_view rest = pattern_;
    while (!rest.empty()) {
      // With pattern "*.mdb;*.txt", each part is tried in turn, and "Notes.TXT" matches the second
      // part. A name is added once, at its first matching part.
      const auto semi = rest.find(';');
      const std::string one(rest.substr(0, semi));
      if (fnmatch(one.c_str(), name.c_str(), FNM_CASEFOLD) == 0) {
        out.push_back(name);
        break;
      }
      // After the last ";" rest becomes empty, so a trailing ";" ends the loop.
      rest = semi == std::string_view::npos ? std::string_view() : rest.substr(semi + 1);
    }
  }
  // Sorted by byte value, so uppercase names come before lowercase ones.
  std::sort(out.begin(), out.end());
  return out;
}

void FileList::setFileName(const std::string& name) {
  // The folder is read again on each call. Only a name the current pattern lists is accepted,
  // compared exactly.
  const auto names = files();
  if (std::find(names.begin(), names.end(), name) == names.end())
    throw KeloError(ErrorNumber::FileNotFound, key(), "File not found: " + name);
  if (store(fileName_, name)) changed();
}

void FileList::clearFileName() {
  // Clearing runs handlers only when a file was chosen.
  if (store(fileName_, std::string())) changed();
}

void SampleElement::setBackColor(ColorValue colour) {
  // Colour changes update observers only.
  if (store(backColor_, colour)) updated();
}

void SampleElement::setForeColor(ColorValue colour) {
  if (store(foreColor_, colour)) updated();
}

}  // namespace kelo
