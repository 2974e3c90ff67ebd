// The ADO data types the ASP pages and site files compare a field's Type
// with, by the VBScript constants the site defines once
// (media/site/kelo_ado_types.asp, its values "[kelo:NAME]" marks filled
// from this table): a page or site file names a type, never its number.
#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/ado_types.h"

namespace kelo {

struct AspAdoType {
  std::string_view name;  // the site's VBScript constant
  int value;
};

inline constexpr std::array<AspAdoType, 18> kAspAdoTypes{{
    {"keloAdSmallInt", ado::kSmallInt},
    {"keloAdInteger", ado::kInteger},
    {"keloAdSingle", ado::kSingle},
    {"keloAdDouble", ado::kDouble},
    {"keloAdDecimal", ado::kDecimal},
    {"keloAdTinyInt", ado::kTinyInt},
    {"keloAdUnsignedTinyInt", ado::kUnsignedTinyInt},
    {"keloAdUnsignedSmallInt", ado::kUnsignedSmallInt},
    {"keloAdUnsignedInt", ado::kUnsignedInt},
    {"keloAdBigInt", ado::kBigInt},
    {"keloAdUnsignedBigInt", ado::kUnsignedBigInt},
    {"keloAdChar", ado::kChar},
    {"keloAdWChar", ado::kWChar},
    {"keloAdNumeric", ado::kNumeric},
    {"keloAdVarChar", ado::kVarChar},
    {"keloAdLongVarChar", ado::kLongVarChar},
    {"keloAdVarWChar", ado::kVarWChar},
    {"keloAdLongVarWChar", ado::kLongVarWChar},
}};

// The constant that names the type; throws std::logic_error for a type the
// site names not.
inline std::string_view aspAdoTypeName(int type) {
  for (const auto& [name, value] : kAspAdoTypes)
    if (value == type) return name;
  throw std::logic_error("the ASP site names no ADO type " + std::to_string(type));
}

}  // namespace kelo
