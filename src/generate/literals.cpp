/*
 * Turns a designer's text into the inside of a literal, or into markup, for each target language
 * by walking it one byte at a time and writing each byte or its replacement. The two PHP forms
 * share one helper that puts an escape before each special byte; the other forms make their own
 * substitutions. jsFormInput uses plainJsName to choose between dot access and an elements lookup,
 * and quotes the name with jsSingleQuotedText.
 */
#include "generate/literals.h"

#include "schema/connection_recipe.h"

#include <algorithm>

namespace kelo {
namespace {

// Keeps every byte and puts the escape before each one found in special; for example, with
// backslash and single quote as special, O'Neil becomes O\'Neil.
std::string escaped(std::string_view value, std::string_view special, char escape) {
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    if (special.find(c) != std::string_view::npos) out += escape;
    out += c;
  }
  return out;
}

}  // namespace

std::string phpSingleQuotedText(std::string_view value) { return escaped(value, "\\'", '\\'); }

std::string phpDoubleQuotedText(std::string_view value) { return escaped(value, "\\\"$", '\\'); }

std::string vbStringText(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    if (c == '"') out += '"';
    out += c;
    // A quote is doubled before this check. After the % of a %> pair, the literal is closed and a
    // new one is joined with &, so the output holds %" & "> and never %> side by side.
    if (c == '%' && i + 1 < value.size() && value[i + 1] == '>') out += "\" & \"";
  }
  return out;
}

// The wizard's own connection follows the same rule.
std::string odbcValue(std::string_view value) { return schema::odbcValue(value); }

std::string htmlText(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string jsSingleQuotedText(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\' || c == '\'') out += '\\';
    if (c == '<') {
      // "</script>" inside a string would end the script block.
      out += "\\x3C";
      continue;
    }
    out += c;
  }
  return out;
}

std::string sqlTextLiteral(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Both the quote and the backslash are doubled: a'b becomes a''b, and a\b becomes a\\b.
    if (c == '\'' || c == '\\') out += c;
    out += c;
  }
  return out;
}

std::string urlParameter(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // The range tests run on the char, so any byte at 0x80 or above fails them and is encoded
    // through its unsigned value u; a blank gives %20, and byte 0xE9 gives %E9.
    const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                      c == '_' || c == '.' || c == '~';
    if (kept) {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 0xf];
    }
  }
  return out;
}

std::string jsFormInput(std::string_view form, std::string_view field) {
  if (plainJsName(field)) return "document." + std::string(form) + "." + std::string(field);
  return "document." + std::string(form) + ".elements['" + jsSingleQuotedText(field) + "']";
}

std::string jsDoubleQuotedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '/':
        // Only a slash right after < is escaped, so </script> becomes <\/script> and every other
        // slash stays as it is.
        out += (i > 0 && text[i - 1] == '<') ? "\\/" : "/";
        break;
      default:
        // The remaining bytes below 0x20 become \x and two hex digits, so 0x1B gives \x1B; the
        // unsigned comparison lets bytes at 0x80 and above pass through unchanged.
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr char kHex[] = "0123456789ABCDEF";
          out += "\\x";
          out += kHex[(c >> 4) & 0xF];
          out += kHex[c & 0xF];
        } else {
          out += c;
        }
    }
  }
  return out;
}

bool plainJsName(std::string_view name) {
  const auto part = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$';
  };
  // The empty name and any name that starts with a digit fail, so names such as 2nd or first name
  // go through elements[...].
  return !name.empty() && !(name[0] >= '0' && name[0] <= '9') && std::all_of(name.begin(), name.end(), part);
}

}  // namespace kelo
