#pragma once

namespace kelo::testing {

class XvfbDisplay;
// The server the tests' windows are on, and whether a compositor runs on it.
extern XvfbDisplay* screenDisplay;
extern bool withCompositor;

}  // namespace kelo::testing
