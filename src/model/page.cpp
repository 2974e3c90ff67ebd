#include "model/page.h"

#include "model/controls.h"

namespace kelo {

Control* Page::find(std::string_view control) const {
  for (Control* c : controls_)
    if (c->name() == control) return c;
  return nullptr;
}

}  // namespace kelo
