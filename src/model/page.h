#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/page_id.h"

namespace kelo {

class Control;

// A wizard page: a named set of controls, found by their names.
class Page {
 public:
  explicit Page(std::string name) : name_(std::move(name)) {}
  // A page of the wizard, named by its form name.
  explicit Page(PageId id) : id_(id), name_(pageName(id)) {}
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  const std::string& name() const { return name_; }
  // Which wizard page this is; none for a page outside the wizard.
  std::optional<PageId> id() const { return id_; }
  const std::vector<Control*>& controls() const { return controls_; }
  Control* find(std::string_view control) const;

 private:
  friend class Control;
  void add(Control* control) { controls_.push_back(control); }

  std::optional<PageId> id_;
  std::string name_;
  std::vector<Control*> controls_;
};

}  // namespace kelo
