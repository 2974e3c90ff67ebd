#include "writers/record_entry/form_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelo {
namespace {

// A layout as a short text: "S" separator, "R" row start, "P" pad, "H" half,
// "F" full, "E" empty half, "L1" label of field 1, "C" label column of a
// one-column row, "I1" input slot of field 1, "/" cell end, "]" row end,
// "}" late row end.
std::string text(const std::vector<LayoutOp>& ops) {
  std::string out;
  for (const auto& op : ops) {
    if (!out.empty()) out += ' ';
    switch (op.step) {
      case LayoutStep::Separator: out += "S"; break;
      case LayoutStep::RowStart: out += "R"; break;
      case LayoutStep::Pad: out += "P"; break;
      case LayoutStep::Half: out += "H"; break;
      case LayoutStep::Full: out += "F"; break;
      case LayoutStep::EmptyHalf: out += "E"; break;
      case LayoutStep::Label: out += "L" + std::to_string(op.field); break;
      case LayoutStep::LabelColumn: out += "C" + std::to_string(op.field); break;
      case LayoutStep::Slot: out += "I" + std::to_string(op.field); break;
      case LayoutStep::CellEnd: out += "/"; break;
      case LayoutStep::RowEnd: out += "]"; break;
      case LayoutStep::LateRowEnd: out += "}"; break;
    }
  }
  return out;
}

// Fields from a short text: "." ordinary, "h" rich text (full row), "x" left
// out (auto-numbered key), "l" no row (loginID).
std::vector<LayoutField> fields(const std::string& kinds) {
  std::vector<LayoutField> out;
  for (char k : kinds) out.push_back({k != 'x', k == 'l', k == 'h'});
  return out;
}

TEST(FormLayoutTest, TwoColumns) {
  struct Case {
    const char* what;
    std::string kinds;
    std::string steps;
  };
  const std::vector<Case> cases = {
      {"a pair, then a last field left open", "...",
       "S R P H L0 I0 / P H L1 I1 / ] S R P H L2 I2 /"},
      {"rich text at 0, then two fields", "h..",
       "S R P F L0 I0 / ] S P E P H L1 I1 / ] S R P H L2 I2 /"},
      {"rich text last at an even position: closed, nothing after", ".h.h",
       "S R P H L0 I0 / P E } S R P F L1 I1 / ] S R P H L2 I2 / P E } S R P F L3 I3 / ]"},
      {"rich text alone, last", "h", "S R P F L0 I0 / ]"},
      {"two rich-text fields at 2k and 2k+1", "hh",
       "S R P F L0 I0 / ] S P E P E } S R P F L1 I1 / ]"},
      {"key left out on the left: the right half starts no row", "x..",
       "P H L1 I1 / ] S R P H L2 I2 /"},
      {"key left out on the right: the row stays open", ".x.",
       "S R P H L0 I0 / S R P H L2 I2 /"},
      {"loginID enters only its slot, keeping the sides", ".l..",
       "S R P H L0 I0 / I1 S R P H L2 I2 / P H L3 I3 / ]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(text(twoColumnLayout(fields(c.kinds))), c.steps);
  }
}

TEST(FormLayoutTest, OneColumnTreatsRichTextLikeAnyField) {
  EXPECT_EQ(text(oneColumnLayout(fields("xh.l"))), "S R P C1 I1 / ] S R P C2 I2 / ] I3");
}

}  // namespace
}  // namespace kelo
