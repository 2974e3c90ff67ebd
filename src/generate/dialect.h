#pragma once

// What differs between the PHP and the ASP text of a generated page, in one
// place: the script delimiters, literals, request and session reads, and
// the login guard (a visitor's text in SQL is escaped by one writer per
// language: mysql_real_escape_string, and aspSqlText in
// writers/common/asp_sql_text.h). A writer that says
// the same thing in both languages asks its Dialect instead of testing the
// language itself.

#include <string>
#include <string_view>

#include "generate/page_fragments.h"
#include "generate/printer.h"
#include "generate/run_options.h"

namespace kelo {

// One text of a page in each language.
template <class T>
struct PerScript {
  T php;
  T asp;
};

// The SQL name quoting of the run's pages (Dialect::sqlNames).
inline SqlNames sqlNamesOf(const RunOptions& options) {
  return options.sqlDialect() == Database::MySql ? SqlNames::MySql : SqlNames::Bracketed;
}

class Dialect {
 public:
  explicit Dialect(const RunOptions& options)
      : script_(options.script),
        scriptOpen_(options.scriptOpen),
        scriptClose_(options.scriptClose),
        exprOpen_(options.exprOpen),
        pageExt_(options.pageExt),
        sqlNames_(sqlNamesOf(options)),
        loginKeys_(loginKeys(options)) {}

  Script script() const { return script_; }
  // The run options' own question, for writers given only the dialect.
  bool php() const { return script_ == Script::Php; }

  const std::string& scriptOpen() const { return scriptOpen_; }
  const std::string& scriptClose() const { return scriptClose_; }
  const std::string& exprOpen() const { return exprOpen_; }
  // What closes an expression opened with exprOpen().
  std::string_view exprClose() const { return php() ? "?>" : "%>"; }
  const std::string& pageExt() const { return pageExt_; }

  // The text of the run's language.
  template <class T>
  const T& pick(const PerScript<T>& texts) const {
    return php() ? texts.php : texts.asp;
  }
  // The same, given as two (texts, or writers of one signature).
  template <class T>
  const T& pick(const T& forPhp, const T& forAsp) const {
    return php() ? forPhp : forAsp;
  }
  std::string_view pick(std::string_view forPhp, std::string_view forAsp) const { return php() ? forPhp : forAsp; }

  // How the page's database quotes a name in SQL: as MySQL does on every
  // PHP page and on an ASP page of a MySQL server, in brackets on Access
  // and SQL Server.
  SqlNames sqlNames() const { return sqlNames_; }
  // Outside text written through the contexts listed innermost first
  // ("sqlid,phpq"), for a piece of page code built before the page's
  // printer exists (a page's facts, a fixed search); as Printer::inContexts.
  std::string inContexts(const OutsideText& text, std::string_view contexts) const;

  // The escaping context (generate/name_escapes.h) of the language's
  // string literal that holds a row's key or a request's name: PHP single
  // quotes, VBScript's string.
  std::string_view stringContext() const { return php() ? "php" : "vb"; }
  // The same for the string that holds a query: PHP double quotes.
  std::string_view queryContext() const { return php() ? "phpq" : "vb"; }

  // A request parameter: PHP from the URL's or the posted form's values;
  // ASP through Request (which searches both) or Request.Form.
  enum class From { Url, Form };
  std::string requestValue(std::string_view name, From from) const;
  // A value of the visitor's session.
  std::string sessionValue(std::string_view name) const;

  // One of the page's own variables, or one its names gave a column
  // (page_names.h), as an expression: "$name" in PHP, "name" in VBScript.
  std::string pageVariable(std::string_view name) const;
  // An expression's value written into the page's text.
  std::string echo(std::string_view expression) const;
  // An expression's value as text encoded for a URL, and for HTML (PHP:
  // with ENT_QUOTES and a charset that passes every byte).
  std::string urlEncode(std::string_view expression) const;
  std::string htmlEncode(std::string_view expression) const;
  // A rich-text memo's value through the site's allow-list cleaner
  // (kelo_clean.php / kelo_clean.asp), as text.
  std::string cleanRichText(std::string_view expression) const;

  // The script blocks around page text shown on a condition of the
  // language, before its other branch and after it: each its own lines.
  std::string ifBlock(std::string_view condition) const;
  std::string elseBlock() const;
  std::string endIfBlock() const;

  // The privilege check at the top of a page's script.
  void writeLoginGuard(Printer& out, LoginGuard guard) const;

 private:
  Script script_;
  std::string scriptOpen_;
  std::string scriptClose_;
  std::string exprOpen_;
  std::string pageExt_;
  SqlNames sqlNames_;
  LoginKeys loginKeys_;
};

}  // namespace kelo
