#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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
  using Observer = std::function<void(const std::string& page)>;

  PageWindows();

  const State& state(std::string_view page) const;
  // The page that is shown, or "" when none is.
  std::string shownPage() const;

  void move(std::string_view page, int left, int top);
  void show(std::string_view page);
  void hide(std::string_view page);
  void setBusy(std::string_view page, bool busy);
  void setHeld(std::string_view page, bool held);
  // The page a background job holds, or "" when none is held.
  std::string heldPage() const;

  // Leaving `from` for `to`: `to` takes the place of `from`, is shown, and
  // `from` is hidden (the welcome page hides itself before the next shows).
  void change(std::string_view from, std::string_view to);

  void onUpdate(Observer observer) { observers_.push_back(std::move(observer)); }

 private:
  State& at(std::string_view page);
  void notify(std::string_view page);

  std::map<std::string, State, std::less<>> states_;
  std::vector<Observer> observers_;
};

// The wizard row: the pages in the order Next walks them. The MySQL page is
// part of it only for MySQL projects. "" past either end.
std::string nextInRow(const ProjectModel& model, std::string_view page);
std::string previousInRow(const ProjectModel& model, std::string_view page);

// Twips per pixel of the pages' layout (96 dots per inch): stored window
// positions are in twips.
inline constexpr int kTwipsPerPixel = 15;

}  // namespace kelo
