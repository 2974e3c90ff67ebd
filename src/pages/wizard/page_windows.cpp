#include "pages/wizard/page_windows.h"

#include <algorithm>

#include "base/errors.h"
#include "model/project_model.h"

namespace kelo {

PageWindows::PageWindows() {
  for (const char* name :
       {"frmStart", "frmLoad", "frmDatabase", "frmTables", "frmFields", "frmMySQL", "frmFormatting", "frmAdvanced",
        "frmDropDown", "frmRelations", "frmDesign", "frmOptions", "frmGenerate", "frmFTP", "frmSave"})
    states_.emplace(name, State{});
}

PageWindows::State& PageWindows::at(std::string_view page) {
  auto it = states_.find(page);
  if (it == states_.end())
    throw KeloError(ErrorNumber::InvalidPropertyValue, "PageWindows", "No such page: " + std::string(page));
  return it->second;
}

const PageWindows::State& PageWindows::state(std::string_view page) const {
  return const_cast<PageWindows*>(this)->at(page);
}

std::string PageWindows::shownPage() const {
  for (const auto& [name, s] : states_)
    if (s.shown) return name;
  return {};
}

void PageWindows::notify(std::string_view page) {
  const std::string name(page);
  for (std::size_t i = 0; i < observers_.size(); ++i) observers_[i](name);
}

void PageWindows::move(std::string_view page, int left, int top) {
  State& s = at(page);
  if (s.left == left && s.top == top) return;
  s.left = left;
  s.top = top;
  notify(page);
}

void PageWindows::show(std::string_view page) {
  State& s = at(page);
  if (s.shown) return;
  s.shown = true;
  notify(page);
}

void PageWindows::hide(std::string_view page) {
  State& s = at(page);
  if (!s.shown) return;
  s.shown = false;
  notify(page);
}

void PageWindows::setBusy(std::string_view page, bool busy) {
  State& s = at(page);
  if (s.busy == busy) return;
  s.busy = busy;
  notify(page);
}

void PageWindows::setHeld(std::string_view page, bool held) {
  State& s = at(page);
  if (s.held == held) return;
  s.held = held;
  notify(page);
}

std::string PageWindows::heldPage() const {
  for (const auto& [name, s] : states_)
    if (s.held) return name;
  return {};
}

void PageWindows::change(std::string_view from, std::string_view to) {
  const State& origin = at(from);
  move(to, origin.left, origin.top);
  if (from == "frmStart") {
    hide(from);
    show(to);
  } else {
    show(to);
    hide(from);
  }
}

namespace {

std::vector<std::string_view> rowOf(const ProjectModel& m) {
  std::vector<std::string_view> row;
  const bool mysql = m.frmLoad.mySqlOption.value() || m.frmDatabase.MySQLCheck.ticked();
  for (const Page* p : m.pages())
    if (p->name() != "frmMySQL" || mysql) row.push_back(p->name());
  return row;
}

}  // namespace

std::string nextInRow(const ProjectModel& model, std::string_view page) {
  const auto row = rowOf(model);
  auto it = std::find(row.begin(), row.end(), page);
  if (it == row.end() || it + 1 == row.end()) return {};
  return std::string(*(it + 1));
}

std::string previousInRow(const ProjectModel& model, std::string_view page) {
  const auto row = rowOf(model);
  auto it = std::find(row.begin(), row.end(), page);
  if (it == row.end() || it == row.begin()) return {};
  return std::string(*(it - 1));
}

}  // namespace kelo
