#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "model/page_id.h"

namespace kelo {

class ProjectModel;

// Where each wizard page's window stands and whether it is shown. The page
// logic moves pages through it; the views follow it and report drags back.
// Places are in pixels.
class PageWindows {
 public:
  struct State {
    int left = 0;
    int top = 0;
    bool shown = false;
    bool busy = false;  // the hourglass
    // A background job runs for the page: its controls wait for the
    // answer, and only Close answers (it offers to stop waiting).
    bool held = false;
  };
  using Observer = std::function<void(PageId page)>;

  const State& state(PageId page) const { return states_[index(page)]; }
  // The page that is shown; none when no page is.
  std::optional<PageId> shownPage() const;

  void move(PageId page, int left, int top);
  void show(PageId page);
  void hide(PageId page);
  void setBusy(PageId page, bool busy);
  void setHeld(PageId page, bool held);
  // The page a background job holds; none when no page is held.
  std::optional<PageId> heldPage() const;

  // Leaving `from` for `to`: `to` takes the place of `from`, is shown, and
  // `from` is hidden (the welcome page hides itself before the next shows).
  void change(PageId from, PageId to);

  void onUpdate(Observer observer) { observers_.push_back(std::move(observer)); }

 private:
  static std::size_t index(PageId page) { return static_cast<std::size_t>(page); }
  // The first page whose state passes the test.
  template <typename Test>
  std::optional<PageId> firstWhere(Test test) const;
  void notify(PageId page);

  std::array<State, kPageCount> states_{};
  std::vector<Observer> observers_;
};

// The wizard row: the pages in the order Next walks them. The MySQL page is
// part of it only for MySQL projects. None past either end.
std::optional<PageId> nextInRow(const ProjectModel& model, PageId page);
std::optional<PageId> previousInRow(const ProjectModel& model, PageId page);

// Twips per pixel of the pages' layout (96 dots per inch): stored window
// positions are in twips.
inline constexpr int kTwipsPerPixel = 15;

}  // namespace kelo
