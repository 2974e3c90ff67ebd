#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelo {

class Control;

// A wizard page: a named set of controls, found by their names.
class Page {
 public:
  explicit Page(std::string name) : name_(std::move(name)) {}
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  const std::string& name() const { return name_; }
  const std::vector<Control*>& controls() const { return controls_; }
  Control* find(std::string_view control) const;

 private:
  friend class Control;
  void add(Control* control) { controls_.push_back(control); }

  std::string name_;
  std::vector<Control*> controls_;
};

}  // namespace kelo
