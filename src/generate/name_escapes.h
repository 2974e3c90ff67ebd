// The escaping contexts: how outside text (a table's or column's name, a
// label that defaults to one, a tooltip's text) is written into each kind
// of place in a generated page. A writer hands such text to the
// printer as OutsideText, and the template names the context after a colon:
//
//   «v:php»      PHP single-quoted string ($Row['…'] keys too)  phpSingleQuotedText
//   «v:phpq»     PHP double-quoted string                       phpDoubleQuotedText
//   «v:vb»       VBScript string                                vbStringText
//   «v:html»     HTML text and attribute value                  htmlText
//   «v:js»       JavaScript single-quoted string                jsSingleQuotedText
//   «v:jsq»      JavaScript double-quoted string (.js files)     jsDoubleQuotedText
//   «v:url»      URL parameter                                  urlParameter
//   «v:sqlid»    SQL identifier: `name` on MySQL, [name] on     sqlName
//                Access and SQL Server (the printer knows which)
//   «v:sqltext»  SQL text (a name compared as a value)          sqlTextLiteral
//
// A context leaves the text safe for its own place only: where places nest,
// the template names each, innermost first: «col:sqlid,phpq» is an SQL name
// inside the PHP string that holds the query. A list of outside texts is
// written by the printer too (Printer::joined), each element through the
// contexts its own template names; the routines themselves (in literals.h
// and sql_names.h) are called from here and by no writer. Labels as the
// author typed them, and the other values the designer types for the site
// (the company name, the hyperlink's base and text, the link target, the
// frames' and pictures' sizes ...), are the designer's page code (labelHtml,
// field_facts.h; run_options.h); script variables and posted names come
// from the page's naming (page_variable_names.h, form_names.h).
#pragma once

#include <compare>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace kelo {

// How the page's database quotes a name in SQL: `name` on MySQL, [name] on
// Access and SQL Server.
enum class SqlNames { MySql, Bracketed };

class Dialect;
class EscapingContexts;
class PageNames;
class Printer;
class RunMessage;
class RunSpelling;

// The right to read outside text as it is spelled: only the escaping
// contexts (which write it into a page), the page's naming (which derives
// plain ASCII script variables and posted names from it) and the run's own
// records and messages (run/run_spelling.h, run_message.h: no page) hold
// one.
class SpellingKey {
  SpellingKey() = default;
  friend class EscapingContexts;
  friend class PageNames;
  friend class RunSpelling;
  friend class RunMessage;
};

// Text from outside the program: a table's or column's name, a label that
// defaults to one, a tooltip's text (held in a script's string). It does
// not convert to a string: a page gets it only through a template
// placeholder that names its escaping context («label:html»), never bare,
// so no local, parameter or member can carry it into a page unescaped.
// Names compare, order and test for emptiness as their spelling does.
class OutsideText {
 public:
  // Text becomes outside text freely (it is then only ever escaped more);
  // the way back to a plain string is the escaping contexts'.
  OutsideText() = default;
  OutsideText(std::string text) : text_(std::move(text)) {}  // NOLINT: implicit on purpose
  OutsideText(std::string_view text) : text_(text) {}        // NOLINT
  OutsideText(const char* text) : text_(text) {}             // NOLINT

  bool empty() const { return text_.empty(); }
  std::string_view spelling(SpellingKey) const { return text_; }

  // Outside text joined with more outside text is outside text still.
  friend OutsideText operator+(OutsideText text, const OutsideText& more) {
    text.text_ += more.text_;
    return text;
  }
  // A plain string joined to outside text is page code glued to a name
  // ("SELECT " + f.name): the whole would be escaped as the name, and the
  // page quote its code as one. It does not build. The program's own words
  // of a message join a name as outside text themselves (refusalNaming,
  // writers/common/label_text.h).
  template <class PageCode>
    requires std::convertible_to<const PageCode&, std::string_view>
  friend OutsideText operator+(const PageCode& code, const OutsideText& text) = delete;
  template <class PageCode>
    requires std::convertible_to<const PageCode&, std::string_view>
  friend OutsideText operator+(const OutsideText& text, const PageCode& code) = delete;

  friend bool operator==(const OutsideText&, const OutsideText&) = default;
  friend auto operator<=>(const OutsideText&, const OutsideText&) = default;

 private:
  std::string text_;
};

// A name the database gives: a table's, a column's, a related or linked
// table's. Outside text like any other.
using DbName = OutsideText;

// The text written through one context; none for a name that is no context.
std::optional<std::string> escapeInContext(std::string_view context, std::string_view text, SqlNames sqlNames);

// Outside text written through the contexts listed innermost first, as a
// placeholder names them after its colon ("sqlid,phpq"). The printer's and
// the dialect's (Dialect::inContexts) alone: a writer asks one of those,
// which know how the page's database quotes a name. A context that is none
// is a programming error and throws std::logic_error.
class EscapingContexts {
 public:
  // Text that carries no SQL name, through contexts that are not an SQL
  // name's ("html", "js,html"), which no database changes: for text
  // written before any page is in view (a field's label, a connection
  // value). "sqlid" is refused.
  static std::string noSqlName(const OutsideText& text, std::string_view contexts) {
    return written(text, contexts, std::nullopt);
  }

 private:
  friend class Printer;
  friend class Dialect;
  // sqlNames: none until the page's database is known, when "sqlid" is
  // refused too.
  static std::string written(const OutsideText& text, std::string_view contexts, std::optional<SqlNames> sqlNames);
};

}  // namespace kelo
