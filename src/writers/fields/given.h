#pragma once

// A value the caller must give, for the structs a page hands the field
// kinds (field_kind_inputs.h, field_rules.h): no default, so a page that
// leaves one out does not compile.

#include <concepts>
#include <type_traits>
#include <utility>

namespace kelo {

// What a Given<T> is taken from: a flag or a number from its own type
// alone (2.5 or 1 is no flag), anything else from what becomes T
// implicitly and without narrowing (a string_view is made a string only
// when asked).
template <class U, class T>
concept GivenSource =
    (std::is_arithmetic_v<T> && std::same_as<std::remove_cvref_t<U>, T>) ||
    (!std::is_arithmetic_v<T> && std::convertible_to<U, T> && requires(U&& value) { T{std::forward<U>(value)}; });

// A value the caller must give: no default, taken from T's own sources
// only.
template <class T>
class Given {
 public:
  template <class U>
    requires(!std::same_as<std::remove_cvref_t<U>, Given> && GivenSource<U, T>)
  Given(U&& value) : value_(std::forward<U>(value)) {}  // NOLINT: the point is brace-initialising from T's sources

  const T& operator*() const { return value_; }
  const T* operator->() const { return &value_; }
  // A given callback is called as itself.
  template <class... Args>
    requires std::invocable<const T&, Args...>
  decltype(auto) operator()(Args&&... args) const {
    return value_(std::forward<Args>(args)...);
  }

 private:
  T value_;
};

}  // namespace kelo
