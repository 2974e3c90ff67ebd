#pragma once

// A control a page moves between a few named places. The model says which
// place (what the place means); each view maps the place to its own layout.

#include <any>
#include <utility>

#include "model/controls.h"

namespace kelo {

template <typename Base, typename Place>
class Placed : public Base {
 public:
  using Base::Base;

  Place place() const { return place_; }
  // Moving raises no event; the views follow.
  void setPlace(Place place) {
    if (place_ == place) return;
    place_ = place;
    this->updated();
  }

 protected:
  // The place is kept and put back with the rest of the control's state.
  std::any ownState() const override { return Kept{Base::ownState(), place_}; }
  bool restoreOwn(const std::any& saved) override {
    const auto& [own, place] = std::any_cast<const Kept&>(saved);
    bool differs = own.has_value() && Base::restoreOwn(own);
    if (place_ != place) {
      place_ = place;
      differs = true;
    }
    return differs;
  }

 private:
  using Kept = std::pair<std::any, Place>;
  Place place_{};
};

}  // namespace kelo
