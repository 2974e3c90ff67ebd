// ADO's data type numbers (DataTypeEnum), named once for the program: the
// types the schema readers give a column (as the ODBC provider and Access
// give them), and those the ASP pages compare a field's Type with. The ASP
// site names the same numbers once, as VBScript constants
// (media/site/kelo_ado_types.asp); the ASP runner's are
// scripts/asp/ado_types.py.
#pragma once

namespace kelo::ado {

inline constexpr int kEmpty = 0;
inline constexpr int kSmallInt = 2;
inline constexpr int kInteger = 3;
inline constexpr int kSingle = 4;
inline constexpr int kDouble = 5;
inline constexpr int kCurrency = 6;
inline constexpr int kDate = 7;
inline constexpr int kBstr = 8;
inline constexpr int kIDispatch = 9;
inline constexpr int kError = 10;
inline constexpr int kBoolean = 11;
inline constexpr int kVariant = 12;
inline constexpr int kIUnknown = 13;
inline constexpr int kDecimal = 14;
inline constexpr int kTinyInt = 16;
inline constexpr int kUnsignedTinyInt = 17;
inline constexpr int kUnsignedSmallInt = 18;
inline constexpr int kUnsignedInt = 19;
inline constexpr int kBigInt = 20;
inline constexpr int kUnsignedBigInt = 21;
inline constexpr int kGuid = 72;
inline constexpr int kBinary = 128;
inline constexpr int kChar = 129;
inline constexpr int kWChar = 130;
inline constexpr int kNumeric = 131;
inline constexpr int kUserDefined = 132;
inline constexpr int kDbDate = 133;
inline constexpr int kDbTime = 134;
inline constexpr int kDbTimeStamp = 135;
inline constexpr int kVarChar = 200;
inline constexpr int kLongVarChar = 201;
inline constexpr int kVarWChar = 202;
inline constexpr int kLongVarWChar = 203;
inline constexpr int kVarBinary = 204;
inline constexpr int kLongVarBinary = 205;

}  // namespace kelo::ado
