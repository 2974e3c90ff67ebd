#include "page_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <utility>
#include <vector>

#include "generate/form_names.h"

namespace kelo::e2e {
namespace {

// Attributes and tags are read without std::regex, whose matcher recurses
// per character and overflows the stack on a value of tens of thousands.
std::string lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Where the attribute's name starts in the tag (after a blank, followed by
// "=", a blank or the tag's end), or npos.
std::size_t attributeAt(const std::string& tag, const std::string& name) {
  const std::string low = lower(tag);
  for (std::size_t at = low.find(lower(name)); at != std::string::npos; at = low.find(lower(name), at + 1)) {
    const std::size_t end = at + name.size();
    if (at > 0 && std::isspace(static_cast<unsigned char>(low[at - 1])) && end < low.size() &&
        (low[end] == '=' || low[end] == '>' || std::isspace(static_cast<unsigned char>(low[end]))))
      return at;
  }
  return std::string::npos;
}

std::string attribute(const std::string& tag, const std::string& name) {
  for (std::size_t from = 0;;) {
    const std::size_t at = attributeAt(tag.substr(from), name);
    if (at == std::string::npos) return {};
    const std::size_t eq = from + at + name.size();
    if (eq + 1 < tag.size() && tag[eq] == '=' && (tag[eq + 1] == '"' || tag[eq + 1] == '\'')) {
      const std::size_t close = tag.find(tag[eq + 1], eq + 2);
      return htmlDecoded(tag.substr(eq + 2, close - eq - 2));
    }
    from = eq;
  }
}

bool hasAttribute(const std::string& tag, const std::string& name) { return attributeAt(tag, name) != std::string::npos; }

}  // namespace

namespace {

// A character as UTF-8.
std::string utf8(unsigned long code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

// The character reference at `at` ("&#233;", "&#xE9;") and its length, as
// a browser reads it; 0 when there is none.
std::size_t characterReference(const std::string& text, std::size_t at, std::string& character) {
  static const std::regex reference("^&#([0-9]{1,7}|[xX][0-9a-fA-F]{1,6});");
  std::smatch m;
  const std::string rest = text.substr(at, 12);
  if (!std::regex_search(rest, m, reference)) return 0;
  const std::string digits = m[1].str();
  const unsigned long code = digits[0] == 'x' || digits[0] == 'X' ? std::stoul(digits.substr(1), nullptr, 16) : std::stoul(digits);
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return 0;
  character = utf8(code);
  return m[0].length();
}

}  // namespace

std::string htmlDecoded(const std::string& text) {
  static const std::vector<std::pair<std::string, std::string>> entities = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    std::string character;
    if (const std::size_t length = text[i] == '&' ? characterReference(text, i, character) : 0; length > 0) {
      out += character;
      i += length;
      continue;
    }
    if (text[i] == '&') {
      for (const auto& [entity, c] : entities) {
        if (text.compare(i, entity.size(), entity) == 0) {
          out += c;
          i += entity.size();
          replaced = true;
          break;
        }
      }
    }
    if (!replaced) out += text[i++];
  }
  return out;
}

Form postedFields(const std::string& html, const std::string& formName, std::string& action) {
  Form form;
  const std::size_t named = html.find("name=\"" + formName + "\"");
  const std::size_t start = named == std::string::npos ? named : html.rfind("<form", named);
  if (start == std::string::npos) {
    ADD_FAILURE() << "no form " << formName;
    return form;
  }
  action = attribute(html.substr(start, html.find('>', start) + 1 - start), "action");
  const std::string body = html.substr(start, html.find("</form>", start) - start);
  for (std::size_t at = body.find('<', 1); at != std::string::npos; at = body.find('<', at + 1)) {
    std::string kind;
    for (const std::string k : {"input", "textarea", "select"}) {
      const std::size_t end = at + 1 + k.size();
      if (lower(body.substr(at + 1, k.size())) == k && end < body.size() &&
          (body[end] == ' ' || body[end] == '>' || body[end] == '\t' || body[end] == '\r' || body[end] == '\n'))
        kind = k;
    }
    if (kind.empty()) continue;
    const std::size_t after = body.find('>', at) + 1;
    const std::string tag = body.substr(at, after - at);
    if (hasAttribute(tag, "disabled")) continue;
    const std::string name = attribute(tag, "name");
    if (kind == "input") {
      const std::string type = attribute(tag, "type");
      if (type == "submit") continue;
      if ((type == "checkbox" || type == "radio") && !hasAttribute(tag, "checked")) continue;
      form.emplace_back(name, attribute(tag, "value"));
    } else if (kind == "textarea") {
      std::string text = body.substr(after, body.find("</textarea>", after) - after);
      // The browser drops the line break right after the tag.
      if (text.rfind("\r\n", 0) == 0) {
        text.erase(0, 2);
      } else if (text.rfind("\n", 0) == 0) {
        text.erase(0, 1);
      }
      form.emplace_back(name, htmlDecoded(text));
    } else {
      const std::string options = body.substr(after, body.find("</select>", after) - after);
      std::string chosen;
      bool first = true;
      for (std::size_t o = options.find("<option"); o != std::string::npos; o = options.find("<option", o + 1)) {
        const std::string option = options.substr(o, options.find('>', o) + 1 - o);
        if (first || hasAttribute(option, "selected")) chosen = attribute(option, "value");
        if (hasAttribute(option, "selected")) break;
        first = false;
      }
      form.emplace_back(name, chosen);
    }
  }
  return form;
}

std::string hiddenToken(const std::string& html) {
  const std::regex token("name=\"keloToken\" value=\"([0-9a-f]{32})\"");
  std::smatch m;
  return std::regex_search(html, m, token) ? m[1].str() : std::string();
}

void set(Form& form, const std::string& name, const std::string& value) {
  for (auto& [n, v] : form) {
    if (n == name) {
      v = value;
      return;
    }
  }
  form.emplace_back(name, value);
}

std::string posted(const Form& form, const std::string& name) {
  std::string value;
  for (const auto& [n, v] : form)
    if (n == name) value = v;
  return value;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

void setColumn(Form& form, const std::string& column, const std::string& value) {
  const std::string name = postedFieldName(column);
  EXPECT_TRUE(std::any_of(form.begin(), form.end(), [&](const auto& f) { return f.first == name; }))
      << column << " is not posted as " << name;
  set(form, name, value);
}

void expectNoFault(const Response& r) {
  EXPECT_LT(r.status, 500);
  EXPECT_FALSE(contains(r.body, "SQL syntax")) << r.body;
  EXPECT_FALSE(contains(r.body, "Fatal error")) << r.body;
  EXPECT_FALSE(contains(r.body, "Warning")) << r.body;
}

SearchForm openSearchForm(const Site& site, HttpClient& visitor) {
  const std::string page = site.pageBaseName() + "_search_form.php";
  const auto response = visitor.get(site.url(page));
  expectNoFault(response);
  SearchForm search;
  std::string action;
  search.blank = postedFields(response.body, "search", action);
  search.results = site.url(action.empty() ? site.pageBaseName() + "_search_results.php" : action);
  return search;
}

void expectSearchesFind(HttpClient& visitor, const SearchForm& search, const std::vector<TwoRowSearch>& searches,
                        const std::string& firstMark, const std::string& secondMark) {
  for (const auto& s : searches) {
    Form form = search.blank;
    for (const auto& [column, value] : s.columns) setColumn(form, column, value);
    for (const auto& [field, value] : s.fields) set(form, field, value);
    form.emplace_back("submit", "Search");
    const auto found = visitor.post(search.results, form);
    expectNoFault(found);
    EXPECT_EQ(contains(found.body, firstMark), s.first) << s.what << "\n" << found.body;
    EXPECT_EQ(contains(found.body, secondMark), s.second) << s.what << "\n" << found.body;
  }
}

}  // namespace kelo::e2e
