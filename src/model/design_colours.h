#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace kelo {

// One design colour: red, green and blue, each 0 to 255.
struct RgbTriple {
  int red = 0;
  int green = 0;
  int blue = 0;
  friend bool operator==(const RgbTriple&, const RgbTriple&) = default;
};

// The 20 design elements in their fixed order.
enum class DesignElement : std::size_t {
  menuButtonRgb,
  menuButtonHoverRgb,
  pageBackgroundRgb,
  tableBorderRgb,
  menuRgb,
  menuFontRgb,
  menuHyperlinkRgb,
  menuHyperlinkHoverRgb,
  pageFontRgb,
  pageHyperlinkRgb,
  data1Rgb,
  data2Rgb,
  datalink1Rgb,
  datalink2Rgb,
  datalink1HoverBackRgb,
  datalink2HoverBackRgb,
  datalink1HoverTextRgb,
  datalink2HoverTextRgb,
  detailBackRgb,
  detailTextRgb,
};

inline constexpr std::size_t kDesignElementCount = 20;

struct DesignElementInfo {
  DesignElement element;
  std::string_view name;           // menuButtonRgb
  std::string_view key;            // "menubutton", the colour tools' name for it
  RgbTriple start;                 // start-up value
  std::string_view sampleElement;  // the Design page control that shows it
};

const std::array<DesignElementInfo, kDesignElementCount>& designElements();
const DesignElementInfo& designElementInfo(DesignElement element);
std::optional<DesignElement> designElementByKey(std::string_view key);

// The design colours of the project, indexed by element.
class DesignColours {
 public:
  DesignColours();
  RgbTriple& operator[](DesignElement e) { return values_[static_cast<std::size_t>(e)]; }
  const RgbTriple& operator[](DesignElement e) const { return values_[static_cast<std::size_t>(e)]; }
  void resetToStart();
  friend bool operator==(const DesignColours&, const DesignColours&) = default;

 private:
  std::array<RgbTriple, kDesignElementCount> values_;
};

}  // namespace kelo
