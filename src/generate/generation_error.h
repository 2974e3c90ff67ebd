#pragma once

#include <stdexcept>
#include <string>

namespace kelo {

// A failure inside a generation run: the run stops where it happened and
// says "There was an error generating files."; the detail goes to stderr in
// batch runs only.
class GenerationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace kelo
