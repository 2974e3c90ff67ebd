// Each kind of control's state as one value, and putting it back.
#include <tuple>

#include "model/controls.h"

namespace kelo {

namespace {

// Packs copies of the given members into a tuple held in std::any. The matching restoreOwn must
// name the same members in the same order, because putBack casts back to exactly that tuple type.
template <typename... Members>
std::any keep(const Members&... members) {
  return std::tuple<Members...>(members...);
}

// Puts the kept members back; true when any of them differed.
template <typename... Members>
bool putBack(const std::any& saved, Members&... members) {
  // A reference any_cast throws std::bad_any_cast when the saved state came from a different
  // member list.
  const auto& was = std::any_cast<const std::tuple<Members...>&>(saved);
  // std::tie gives a tuple of references, so the comparison checks every member and the assignment
  // writes the saved values straight into the control's fields.
  auto now = std::tie(members...);
  if (now == was) return false;
  // Assigning bypasses the setters, so no handlers or observers run; the change shows only in the
  // return value.
  now = was;
  return true;
}

}  // namespace

// Visibility is restored first, then the kind's own members if the state carries any. The result
// is true when either part differed.
bool Control::restore(const State& state) {
  bool differs = visible_ != state.visible;
  visible_ = state.visible;
  // A state with an empty own leaves the kind's members untouched.
  if (state.own.has_value() && restoreOwn(state.own)) differs = true;
  return differs;
}

std::any Label::ownState() const { return keep(caption_); }
bool Label::restoreOwn(const std::any& saved) { return putBack(saved, caption_); }

std::any TextBox::ownState() const { return keep(text_); }
bool TextBox::restoreOwn(const std::any& saved) { return putBack(saved, text_); }

std::any CheckBox::ownState() const { return keep(value_); }
bool CheckBox::restoreOwn(const std::any& saved) { return putBack(saved, value_); }

std::any OptionButton::ownState() const { return keep(value_); }
bool OptionButton::restoreOwn(const std::any& saved) { return putBack(saved, value_); }

// The selection is kept together with the items, so a restored index refers to the restored list.
std::any ListBox::ownState() const { return keep(items_, listIndex_); }
bool ListBox::restoreOwn(const std::any& saved) { return putBack(saved, items_, listIndex_); }

std::any CheckList::ownState() const { return keep(items_, listIndex_, mode_); }
bool CheckList::restoreOwn(const std::any& saved) { return putBack(saved, items_, listIndex_, mode_); }

std::any DriveList::ownState() const { return keep(drive_); }
bool DriveList::restoreOwn(const std::any& saved) { return putBack(saved, drive_); }

std::any FolderList::ownState() const { return keep(path_); }
bool FolderList::restoreOwn(const std::any& saved) { return putBack(saved, path_); }

std::any FileList::ownState() const { return keep(path_, pattern_, fileName_); }
bool FileList::restoreOwn(const std::any& saved) { return putBack(saved, path_, pattern_, fileName_); }

std::any SampleElement::ownState() const { return keep(backColor_, foreColor_); }
bool SampleElement::restoreOwn(const std::any& saved) { return putBack(saved, backColor_, foreColor_); }

}  // namespace kelo
