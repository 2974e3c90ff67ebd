/*
 * Checks names taken from fields against VBScript's rules, and writes each page variable's Dim
 * only once. The reserved list is all lowercase and the name is lowered before the lookup, so any
 * letter case matches. VbDeclarations starts with the page's own names already counted as
 * declared. dim then prints through the Printer only for a name whose lowercased form is new, so a
 * later call for that name in any case prints nothing. The Printer is held by reference and must
 * outlive the object.
 */
#include "generate/vbscript_names.h"

#include <algorithm>
#include <iterator>

#include "base/text.h"

namespace kelo {
namespace {

constexpr std::string_view kReserved[] = {
    "and", "as", "boolean", "byref", "byval", "call", "case", "class", "const", "currency", "dim", "do",
    "double", "each", "else", "elseif", "empty", "end", "endif", "enum", "eqv", "erase", "error", "event",
    "exit", "explicit", "false", "for", "function", "get", "goto", "if", "imp", "implements", "in",
    "integer", "is", "let", "like", "long", "loop", "lset", "me", "mod", "new", "next", "not", "nothing",
    "null", "on", "option", "optional", "or", "paramarray", "preserve", "private", "property", "public",
    "raiseevent", "redim", "rem", "resume", "rset", "select", "set", "shared", "single", "static", "step",
    "stop", "sub", "then", "to", "true", "type", "typeof", "until", "variant", "wend", "while", "with", "xor",
    "default", "request", "response", "session", "server", "application", "objectcontext", "trim",
    // VBScript's own functions and statements: a variable of that name
    // hides the function from the rest of the page, and Option Explicit
    // pages stop on the first call.
    "abs", "array", "asc", "atn", "cbool", "cbyte", "ccur", "cdate", "cdbl", "chr", "cint", "clng", "cos",
    "createobject", "csng", "cstr", "dateadd", "datediff", "datepart", "dateserial", "datevalue", "date", "day",
    "escape", "eval", "execute", "executeglobal", "exp", "filter", "fix", "formatcurrency", "formatdatetime",
    "formatnumber", "formatpercent", "getlocale", "getobject", "getref", "hex", "hour", "inputbox", "instr",
    "instrrev", "int", "isarray", "isdate", "isempty", "isnull", "isnumeric", "isobject", "join", "lbound",
    "lcase", "left", "len", "loadpicture", "log", "ltrim", "mid", "minute", "month", "monthname", "msgbox",
    "now", "oct", "randomize", "replace", "rgb", "right", "rnd", "round", "rtrim", "scriptengine",
    "scriptenginebuildversion", "scriptenginemajorversion", "scriptengineminorversion", "second", "setlocale",
    "sgn", "sin", "space", "split", "sqr", "strcomp", "string", "strreverse", "tan", "time", "timer",
    "timeserial", "timevalue", "typename", "ubound", "ucase", "unescape", "vartype", "weekday",
    "weekdayname", "year", "err", "regexp",
    // Its constants, which cannot be declared again.
    "vbcr", "vblf", "vbcrlf", "vbtab", "vbnewline", "vbnullchar", "vbnullstring", "vbbinarycompare",
    "vbtextcompare", "vbtrue", "vbfalse", "vbobjecterror", "vbstring", "vbinteger", "vblong", "vbdate",
    // The functions the pages' shared includes define.
    "mysql_date", "sqltext", "sqlnumber", "sqllike", "sqlaccessdate",
};

}  // namespace

bool isVbScriptReservedName(std::string_view name) {
  // Because the list holds lowercase words only, "Response" and "RESPONSE" both match "response".
  const std::string key = lowerAscii(name);
  return std::find(std::begin(kReserved), std::end(kReserved), key) != std::end(kReserved);
}

bool isPlainVbScriptName(std::string_view name, std::size_t maxLength) {
  // Reserved words are not checked here; isVbScriptReservedName does that. An empty name, one
  // longer than maxLength, or one whose first character is not a letter (such as "2nd") is not
  // plain.
  if (name.empty() || name.size() > maxLength || !asciiLetter(name[0])) return false;
  return std::all_of(name.begin(), name.end(), [](char c) { return asciiLetter(c) || asciiDigit(c) || c == '_'; });
}

VbDeclarations::VbDeclarations(Printer& out, std::initializer_list<std::string_view> pageNames) : out_(out) {
  // Page names are stored lowercased, so a later dim of "ID" is skipped when the page already
  // declares "id".
  for (std::string_view name : pageNames) declared_.insert(lowerAscii(name));
}

VbDeclarations::VbDeclarations(Printer& out, const std::vector<std::string>& pageNames) : out_(out) {
  for (const std::string& name : pageNames) declared_.insert(lowerAscii(name));
}

void VbDeclarations::dim(const std::string& name) {
  // insert reports .second as true only for a lowercased name not yet in the set, while the Dim
  // keeps the caller's spelling. For example, dim("Total") prints "Dim Total" and a following
  // dim("TOTAL") prints nothing.
  if (declared_.insert(lowerAscii(name)).second) out_.print({{"name", name}}, "Dim «name»");
}

}  // namespace kelo
