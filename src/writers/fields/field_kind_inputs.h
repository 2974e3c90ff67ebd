#pragma once

// What a page fills in for a field kind's printing member, one struct per
// member: the member installs these as its own variables (the entry
// targets are handed on to the templates that name them, appending()), so
// a kind reads nothing the page did not hand it. Every input is Given: it has no
// default, and a page that leaves one out does not compile.

#include <string>

#include "generate/printer.h"

#include "generate/name_escapes.h"
#include "writers/fields/given.h"

namespace kelo {

// A results row's cell: the value as the page writes it (page code) and
// the row's class.
struct ResultCell {
  Given<std::string> value;
  Given<std::string> rowClass;
};

// The linked table, its column the stored value names and its column
// shown in place of the value.
struct LinkedColumns {
  Given<DbName> display;
  Given<DbName> linked;
  Given<DbName> linkedKey;
};

// ASP: the detail page's look-up of the linked row's text, for the stored
// value (a script expression). PHP reads the value from $keloLookupKey.
struct AspDetailLookup {
  Given<std::string> value;
  LinkedColumns columns;
};

// ASP: the edit form's look-up of the record's value: the linked table,
// what the statement reads of it and compares with the value (SQL, inside
// the script's string: aspLookupTextColumns, aspLookupMatched), and the
// value as quoted SQL text.
struct AspLookupBranch {
  Given<DbName> linkedTable;
  Given<std::string> columns;
  Given<std::string> matched;
  Given<std::string> text;
};

// Where the add and update pages put a posted value: the script variable
// listing the statement's values and what goes before the value in it.
// PHP names the field's text (label, PHP page code) for the page's length
// check; ASP writes a text as the page quotes it (text, a script
// expression).
struct PhpEntryTarget {
  Given<std::string> list;
  Given<std::string> prefix;
  Given<std::string> label;
};
struct AspEntryTarget {
  Given<std::string> list;
  Given<std::string> prefix;
  Given<std::string> text;
};

// A template's variables that appends a value to the target's list, «list»
// and «prefix», and its own: each entry template names its target's
// variables where it prints.
inline Printer::VarList appending(const PhpEntryTarget& target, Printer::VarList own = {}) {
  own.emplace_back("list", *target.list);
  own.emplace_back("prefix", *target.prefix);
  return own;
}
inline Printer::VarList appending(const AspEntryTarget& target, Printer::VarList own = {}) {
  own.emplace_back("list", *target.list);
  own.emplace_back("prefix", *target.prefix);
  return own;
}

// The browser's check before a form posts: the input's value (a script
// expression), the field named in the message, and whether the column is
// Required (else it is the key the visitor gives).
struct EntryCheck {
  Given<std::string> input;
  Given<DbName> name;
  Given<bool> required;
};

}  // namespace kelo
