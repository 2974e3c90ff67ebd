#include "pages/wizard/page_windows.h"

#include <algorithm>

#include "model/project_model.h"

namespace kelo {

template <typename Test>
std::optional<PageId> PageWindows::firstWhere(Test test) const {
  for (PageId page : allPages())
    if (test(states_[index(page)])) return page;
  return std::nullopt;
}

std::optional<PageId> PageWindows::shownPage() const {
  return firstWhere([](const State& s) { return s.shown; });
}

std::optional<PageId> PageWindows::heldPage() const {
  return firstWhere([](const State& s) { return s.held; });
}

void PageWindows::notify(PageId page) {
  for (std::size_t i = 0; i < observers_.size(); ++i) observers_[i](page);
}

void PageWindows::move(PageId page, int left, int top) {
  State& s = states_[index(page)];
  if (s.left == left && s.top == top) return;
  s.left = left;
  s.top = top;
  notify(page);
}

void PageWindows::show(PageId page) {
  State& s = states_[index(page)];
  if (s.shown) return;
  s.shown = true;
  notify(page);
}

void PageWindows::hide(PageId page) {
  State& s = states_[index(page)];
  if (!s.shown) return;
  s.shown = false;
  notify(page);
}

void PageWindows::setBusy(PageId page, bool busy) {
  State& s = states_[index(page)];
  if (s.busy == busy) return;
  s.busy = busy;
  notify(page);
}

void PageWindows::setHeld(PageId page, bool held) {
  State& s = states_[index(page)];
  if (s.held == held) return;
  s.held = held;
  notify(page);
}

void PageWindows::change(PageId from, PageId to) {
  const State& origin = state(from);
  move(to, origin.left, origin.top);
  if (from == PageId::Start) {
    hide(from);
    show(to);
  } else {
    show(to);
    hide(from);
  }
}

namespace {

std::vector<PageId> rowOf(const ProjectModel& m) {
  std::vector<PageId> row;
  const bool mysql = m.frmLoad.mySqlOption.value() || m.frmDatabase.MySQLCheck.ticked();
  for (PageId page : allPages())
    if (page != PageId::MySQL || mysql) row.push_back(page);
  return row;
}

}  // namespace

std::optional<PageId> nextInRow(const ProjectModel& model, PageId page) {
  const auto row = rowOf(model);
  auto it = std::find(row.begin(), row.end(), page);
  if (it == row.end() || it + 1 == row.end()) return std::nullopt;
  return *(it + 1);
}

std::optional<PageId> previousInRow(const ProjectModel& model, PageId page) {
  const auto row = rowOf(model);
  auto it = std::find(row.begin(), row.end(), page);
  if (it == row.end() || it == row.begin()) return std::nullopt;
  return *(it - 1);
}

}  // namespace kelo
