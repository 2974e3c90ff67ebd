// Forms of generated pages read as a browser reads them: what a form posts
// when it is sent as shown, and the fields of such a post changed one by
// one.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "e2e_support.h"

namespace kelo::e2e {

// The text of HTML with its entities decoded.
std::string htmlDecoded(const std::string& text);

// What a browser posts for the form named formName, with no change made:
// text and hidden inputs that are not disabled, ticked check boxes, text
// areas and the selected option of each list (submit buttons left out).
// action: its address. Adds a failure when the page has no such form.
Form postedFields(const std::string& html, const std::string& formName, std::string& action);

// The session's change token a page carries in its hidden field, or "".
std::string hiddenToken(const std::string& html);

// The field's value set (added when the form has none).
void set(Form& form, const std::string& name, const std::string& value);
// The last value of the field, as PHP reads it, or "".
std::string posted(const Form& form, const std::string& name);

bool contains(const std::string& text, const std::string& part);

// The column's value set under the name the record and search forms post
// it by (postedFieldName); a failure when the form has no such field.
void setColumn(Form& form, const std::string& column, const std::string& value);

// The page answered without an error status, a PHP error or warning, or an
// SQL error shown.
void expectNoFault(const Response& r);

// A generated PHP site's search form as a browser first gets it: what it posts
// unchanged, and the results page it posts to.
struct SearchForm {
  Form blank;
  std::string results;
};
SearchForm openSearchForm(const Site& site, HttpClient& visitor);

// One search of a table of two rows: the values typed into the columns'
// boxes (and into boxes of the form's own, by their posted names), and
// whether the results show the first row and the second.
struct TwoRowSearch {
  const char* what;
  std::vector<std::pair<std::string, std::string>> columns;
  bool first;
  bool second;
  std::vector<std::pair<std::string, std::string>> fields = {};
};
// Sends each search as the form posts it when its button is pressed; a row
// is shown when its mark is on the results page.
void expectSearchesFind(HttpClient& visitor, const SearchForm& search, const std::vector<TwoRowSearch>& searches,
                        const std::string& firstMark, const std::string& secondMark);

}  // namespace kelo::e2e
