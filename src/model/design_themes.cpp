/*
 * Builds a theme's 20 design colours from a small table of named palettes. Each theme gives a
 * primary, a light and a medium colour, and kColouredRoles says which of those, or fixed white,
 * black or cream, each element takes; the Clear theme uses its own fixed kClear array instead.
 * themeColours returns both the colours the sample shows and the ones stored in the project.
 * applyColorTheme paints the first set and stores the second.
 */
#include "model/design_themes.h"

#include "model/design_samples.h"
#include "model/pages/design_page.h"

namespace kelo {

namespace {

struct Theme {
  std::string_view name;
  RgbTriple primary, light, medium;
};

constexpr RgbTriple kWhite{255, 255, 255};
constexpr RgbTriple kBlack{0, 0, 0};
constexpr RgbTriple kCream{255, 247, 206};
constexpr RgbTriple kBlue{0, 0, 255};
// "Green with Envy" has always stored this in place of cream.
constexpr RgbTriple kEnvyCream{255, 226, 170};

// Through the role table, Cool Blue gives exactly the start colours of design_colours.cpp; for
// example menuRgb takes the primary {0, 52, 101}.
constexpr std::array<Theme, kThemeCount> kThemes{{
    {"Cool Blue", {0, 52, 101}, {210, 223, 234}, {157, 181, 209}},
    {"Green with Envy", {0, 109, 33}, {214, 247, 179}, {159, 232, 107}},
    {"Silver Lining", {78, 91, 112}, {204, 204, 204}, {153, 153, 153}},
    {"Autumn", {185, 92, 0}, {253, 234, 168}, {252, 225, 135}},
    {"Olive", {72, 71, 3}, {220, 221, 185}, {183, 184, 129}},
    {"Rose", {136, 78, 87}, {240, 215, 218}, {221, 183, 190}},
    {"True Blue", {4, 52, 177}, {214, 232, 250}, {124, 179, 241}},
    {"Clear", {}, {}, {}},
    {"Custom Colors", {}, {}, {}},
    {"Grapes of Wrath", {87, 8, 97}, {175, 159, 185}, {149, 126, 162}},
    {"Root Beer", {158, 11, 14}, {219, 193, 181}, {207, 167, 151}},
    {"Pure Pink", {214, 0, 127}, {242, 215, 227}, {233, 164, 195}},
}};

// Written out by position so that an index into this list is the same index into kThemes; these
// entries must grow along with kThemes.
constexpr std::array<std::string_view, kThemeCount> kNames{
    kThemes[0].name, kThemes[1].name, kThemes[2].name, kThemes[3].name, kThemes[4].name,  kThemes[5].name,
    kThemes[6].name, kThemes[7].name, kThemes[8].name, kThemes[9].name, kThemes[10].name, kThemes[11].name};

// The role of each element in a theme, in designRgb order.
enum class Role { White, Light, Medium, Primary, Black, Cream };
constexpr std::array<Role, kDesignElementCount> kColouredRoles{
    Role::White,   Role::Light,   Role::White,   Role::Black,   Role::Primary, Role::Cream,   Role::Primary,
    Role::Primary, Role::Black,   Role::Primary, Role::Light,   Role::Medium,  Role::Primary, Role::Primary,
    Role::Primary, Role::Primary, Role::Cream,   Role::Cream,   Role::Light,   Role::Primary};
constexpr std::array<RgbTriple, kDesignElementCount> kClear{
    kWhite, kWhite, kWhite, kBlack, kWhite, kBlack, kBlue, kBlue,  kBlack, kBlue,
    kWhite, kWhite, kBlue,  kBlue,  kWhite, kWhite, kBlue, kBlue, kWhite, kBlack};

// The switch covers every role; the final return is reached only for a value outside the enum.
RgbTriple colourFor(const Theme& t, Role role) {
  switch (role) {
    case Role::White: return kWhite;
    case Role::Light: return t.light;
    case Role::Medium: return t.medium;
    case Role::Primary: return t.primary;
    case Role::Black: return kBlack;
    case Role::Cream: return kCream;
  }
  return kBlack;
}

}  // namespace

const std::array<std::string_view, kThemeCount>& themeNames() { return kNames; }

std::optional<ThemeColours> themeColours(int position) {
  // Positions out of range and Custom Colors give nullopt, which applyColorTheme treats as nothing
  // to do.
  if (position < 0 || position >= kThemeCount || position == kCustomColoursTheme) return std::nullopt;
  ThemeColours out;
  if (position == kClearTheme) {
    out.shown = kClear;
  } else {
    const Theme& theme = kThemes[static_cast<std::size_t>(position)];
    for (std::size_t i = 0; i < kDesignElementCount; ++i) out.shown[i] = colourFor(theme, kColouredRoles[i]);
  }
  out.stored = out.shown;
  // Position 1 is Green with Envy: its three cream elements (the menu font and both hover texts)
  // are shown in kCream but stored as kEnvyCream.
  if (position == 1) {
    for (DesignElement e : {DesignElement::menuFontRgb, DesignElement::datalink1HoverTextRgb,
                            DesignElement::datalink2HoverTextRgb})
      out.stored[static_cast<std::size_t>(e)] = kEnvyCream;
  }
  return out;
}

// The table border is not painted but still receives the stored triple, so a theme that applies
// overwrites all 20 project colours.
void applyColorTheme(DesignPage& page, DesignColours& colours, int position) {
  const auto theme = themeColours(position);
  if (!theme) return;
  for (const DesignElementInfo& info : designElements()) {
    const auto i = static_cast<std::size_t>(info.element);
    // The table border has no sample control a theme paints.
    if (info.element != DesignElement::tableBorderRgb) paintElement(page, info.key, colourValueOf(theme->shown[i]));
    colours[info.element] = theme->stored[i];
  }
}

}  // namespace kelo
