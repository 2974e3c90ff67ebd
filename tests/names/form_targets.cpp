#include "names/form_targets.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "names/vbscript_tokens.h"

namespace kelo::testing {
namespace {

constexpr char kUnknown = '\x01';

// The file of the site a path written in `from` names: beside `from`, or
// (an include's include, a page one folder over) the one file of that
// name.
std::optional<std::string> resolved(const std::map<std::string, std::string>& files, const std::string& from,
                                    const std::string& path) {
  namespace fs = std::filesystem;
  const std::string beside = (fs::path(from).parent_path() / path).lexically_normal().generic_string();
  if (files.contains(beside)) return beside;
  const std::string name = fs::path(path).filename().string();
  std::optional<std::string> found;
  for (const auto& [file, text] : files) {
    if (fs::path(file).filename().string() != name) continue;
    if (found) return std::nullopt;
    found = file;
  }
  return found;
}

// An address as a page writes it: the page of the site it names, whether
// it leaves the site (another site's address, a script that opens none),
// whether server code writes the page's name, and the names of its query.
struct Address {
  std::optional<std::string> page;
  bool leaves = false;
  bool written = false;
  std::vector<std::string> names;
};

bool looksLikePage(std::string_view text) {
  const std::size_t end = text.find('?');
  const std::string_view path = text.substr(0, end);
  for (const std::string_view extension : {".php", ".asp", ".htm", ".html"})
    if (path.ends_with(extension)) return path.find_first_of(" ()") == std::string_view::npos;
  return false;
}

Address addressOf(const std::map<std::string, std::string>& files, const std::string& from, std::string text) {
  Address address;
  // javascript:newWindow('page?...'): the address the script opens; a
  // script that opens none leaves nothing to check here.
  if (text.starts_with("javascript:")) {
    std::string opened;
    for (std::size_t quote = text.find_first_of("'\""); quote != std::string::npos;) {
      const std::size_t close = text.find(text[quote], quote + 1);
      if (close == std::string::npos) break;
      if (looksLikePage(text.substr(quote + 1, close - quote - 1))) {
        opened = text.substr(quote + 1, close - quote - 1);
        break;
      }
      quote = text.find_first_of("'\"", close + 1);
    }
    if (opened.empty()) return {std::nullopt, true, false, {}};
    text = opened;
  }
  const std::size_t question = text.find('?');
  // What server code writes around the page's name (a folder before it,
  // "?root=" chosen at run time after it) is left out; two pages' names
  // with code between them are code's choice, unseen.
  std::string path;
  int pages = 0;
  for (std::size_t at = 0, end; at <= std::min(question, text.size()); at = end + 1) {
    end = std::min(text.find(kUnknown, at), std::min(question, text.size()));
    if (end > at) path = text.substr(at, end - at);
    if (end > at && path.find('.') != std::string::npos) ++pages;
  }
  address.written = text.find(kUnknown) < question;
  if (pages > 1 || (path.empty() && address.written)) return {std::nullopt, false, true, {}};
  if (path.find("://") != std::string::npos || path.starts_with("mailto:") || path.starts_with("#"))
    return {std::nullopt, true, false, {}};
  // A place on the page (page.php#top) is the page's.
  path = path.substr(0, path.find('#'));
  address.page = path.empty() ? std::optional<std::string>(from) : resolved(files, from, path);
  if (question == std::string::npos) return address;
  std::size_t at = question + 1;
  while (at < text.size()) {
    std::size_t end = text.find('&', at);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(at, end - at);
    const std::size_t equals = part.find('=');
    const std::string name = part.substr(0, equals);
    if (equals != std::string::npos && !name.empty() && name.find(kUnknown) == std::string::npos)
      address.names.push_back(name);
    at = end + 1;
  }
  return address;
}

// The files a page's code runs: the page and what it includes, and what
// those include.
std::set<std::string> filesRun(const std::map<std::string, std::string>& files,
                               const std::map<std::string, std::vector<std::string>>& includes,
                               const std::string& page) {
  std::set<std::string> run{page};
  std::vector<std::string> next{page};
  while (!next.empty()) {
    const std::string file = next.back();
    next.pop_back();
    const auto found = includes.find(file);
    if (found == includes.end()) continue;
    for (const std::string& path : found->second) {
      const auto included = resolved(files, file, path);
      if (included && run.insert(*included).second) next.push_back(*included);
    }
  }
  return run;
}

bool meets(const std::string& name, bool open, const NameUse& read) {
  if (open && read.open) return name.starts_with(read.name) || read.name.starts_with(name);
  if (open) return read.name.starts_with(name);
  if (read.open) return name.starts_with(read.name);
  return name == read.name;
}

// One sending: a form's fields and its action's query, or a link's query,
// to one page.
struct Sending {
  std::string from;
  std::size_t line;
  std::string what;  // "the form 'edit'", "a link"
  std::string page;
  struct Name {
    std::string name;
    bool open;
    std::size_t line;
    NameSource as;
  };
  std::vector<Name> names;
  // A form that carries back what was posted to its page, under the names
  // it was posted by (a field's name the page writes from the post).
  bool carries = false;
};

std::vector<Sending> sendingsOf(const std::map<std::string, std::string>& files, const HtmlReading& html,
                                const TargetRules& rules, std::vector<TargetFault>& faults) {
  std::vector<Sending> sendings;
  for (const HtmlForm& form : html.forms) {
    const Address address =
        form.action == "-" ? Address{form.file, false, false, {}} : addressOf(files, form.file, form.action);
    const std::string what = form.name.empty() ? "a form" : "the form '" + form.name + "'";
    const std::string place = form.file + ":" + std::to_string(form.line) + " (" + what + ")";
    if (!address.page) {
      if (!address.leaves && !rules.unreadable(form.file, "a form's action", form.written))
        faults.push_back({"a form's action `" + form.written +
                              "` names no page of its site, so what it posts cannot be checked",
                          place});
      continue;
    }
    Sending sending{form.file, form.line, what, *address.page, {}};
    // A browser sends a GET form's fields in place of its action's query.
    const bool get = form.method != "post";
    for (const std::string& name : address.names) {
      if (get)
        faults.push_back({what + " on " + form.file + " sends by GET to an address with '" + name +
                              "' in its query, which the browser drops",
                          place});
      else
        sending.names.push_back({name, false, form.line, NameSource::Query});
    }
    for (const HtmlField& field : html.fields) {
      if (field.file != form.file || field.form != form.number) continue;
      if (field.name == "?") {
        sending.carries = true;
        continue;
      }
      const bool open = field.name.ends_with("...");
      sending.names.push_back({open ? field.name.substr(0, field.name.size() - 3) : field.name, open, field.first,
                               form.method == "post" ? NameSource::Post : NameSource::Query});
    }
    sendings.push_back(std::move(sending));
  }
  for (const HtmlLink& link : html.links) {
    const Address address = addressOf(files, link.file, link.address);
    // A link to a page another site holds, named as written, sends to
    // what this check does not read; one named as the site's own pages are
    // (a misspelt name) reaches no page.
    if (!address.page) {
      const std::string path = link.address.substr(0, link.address.find_first_of("?#"));
      const std::string named = std::filesystem::path(path).filename().string();
      const bool own = !address.written && path.find('/') == std::string::npos && looksLikePage(path) &&
                       rules.ownPageName(named);
      if (!address.leaves && (address.written || own) && !rules.unreadable(link.file, "a link's address", link.written))
        faults.push_back({"a link's address `" + link.written +
                              "` names no page of its site, so what it sends cannot be checked",
                          link.file + ":" + std::to_string(link.line) + " (a link)"});
      continue;
    }
    Sending sending{link.file, link.line, "a link", *address.page, {}};
    for (const std::string& name : address.names) sending.names.push_back({name, false, link.line, NameSource::Query});
    sendings.push_back(std::move(sending));
  }
  return sendings;
}

// A redirect's address as its literal writes it (kUnknown where code
// writes more): one named as the site's own pages are, written whole up to
// its query, must find its page.
void checkRedirect(const std::map<std::string, std::string>& files, const TargetRules& rules, const std::string& file,
                   std::size_t line, const std::string& address, std::vector<TargetFault>& faults) {
  const std::size_t end = address.find_first_of(std::string("?#") + kUnknown);
  if (end != std::string::npos && address[end] == kUnknown) return;
  const std::string path = address.substr(0, end);
  if (path.find('/') != std::string::npos || !looksLikePage(path) || !rules.ownPageName(path) ||
      resolved(files, file, path))
    return;
  faults.push_back({"a redirect's address `" + address.substr(0, address.find(kUnknown)) + "` names no page of its site",
                    file + ":" + std::to_string(line) + " (a redirect)"});
}

// VBScript's Response.Redirect "page.asp..." in the file's server code.
void checkVbRedirects(const std::map<std::string, std::string>& files, const TargetRules& rules,
                      const std::string& file, const std::string& text, std::vector<TargetFault>& faults) {
  for (const auto& [start, end] : vbScriptBlocks(text)) {
    std::vector<VbTokenAt> tokens;
    try {
      tokens = vbScriptTokens(std::string_view(text).substr(start, end - start));
    } catch (const std::invalid_argument&) {
      continue;  // the names' reading reports the block
    }
    auto is = [&](std::size_t i, std::string_view word) {
      return i < tokens.size() && (tokens[i].lower == word || (tokens[i].kind == VbToken::Symbol && tokens[i].text == word));
    };
    for (std::size_t i = 0; i + 3 < tokens.size(); ++i) {
      if (!is(i, "response") || !is(i + 1, ".") || !is(i + 2, "redirect")) continue;
      std::size_t at = is(i + 3, "(") ? i + 4 : i + 3;
      if (at >= tokens.size() || tokens[at].kind != VbToken::String) continue;
      // Literals joined to it are its address too ("dogs_" & "search.asp").
      std::string address = tokens[at].text;
      std::size_t last = at;
      while ((is(last + 1, "&") || is(last + 1, "+")) && last + 2 < tokens.size() &&
             tokens[last + 2].kind == VbToken::String) {
        last += 2;
        address += tokens[last].text;
      }
      const bool joined = is(last + 1, "&") || is(last + 1, "+");
      const std::size_t line = 1 + std::count(text.begin(), text.begin() + start + tokens[at].at, '\n');
      checkRedirect(files, rules, file, line, address + (joined ? std::string(1, kUnknown) : ""), faults);
    }
  }
}

}  // namespace

std::vector<TargetFault> formTargetFaults(const std::map<std::string, std::string>& files,
                                          const std::vector<NameUse>& uses, const Readings& readings,
                                          const TargetRules& rules) {
  const HtmlReading& html = readings.html;
  std::vector<TargetFault> faults;
  std::map<std::string, std::vector<std::string>> includes;
  for (const auto* list : {&html.includes, &readings.php.includes})
    for (const Inclusion& inclusion : *list) includes[inclusion.file].push_back(inclusion.path);
  std::map<std::string, std::vector<const NameUse*>> readsIn;
  for (const NameUse& use : uses)
    if (use.kind == NameKind::Request && use.role == NameRole::Read && !use.unread) readsIn[use.file].push_back(&use);
  std::map<std::string, std::vector<const Sending*>> postsTo;
  const std::vector<Sending> sendings = sendingsOf(files, html, rules, faults);
  for (const Inclusion& redirect : readings.php.redirects)
    checkRedirect(files, rules, redirect.file, redirect.line, redirect.path, faults);
  for (const auto& [file, text] : files)
    if (file.ends_with(".asp") || file.ends_with(".inc")) checkVbRedirects(files, rules, file, text, faults);
  for (const Sending& sending : sendings) {
    std::vector<const NameUse*> reads;
    for (const std::string& file : filesRun(files, includes, sending.page))
      reads.insert(reads.end(), readsIn[file].begin(), readsIn[file].end());
    for (const Sending::Name& sent : sending.names) {
      if (rules.postedUnread(sending.page, sent.name)) continue;
      const bool read = std::any_of(reads.begin(), reads.end(), [&](const NameUse* use) {
        return meets(sent.name, sent.open, *use) && (use->source == NameSource::Any || use->source == sent.as);
      });
      if (!read)
        faults.push_back({sending.what + " on " + sending.from + " sends '" + sent.name + (sent.open ? "..." : "") +
                              "' to " + sending.page + ", which never reads it" +
                              (sent.as == NameSource::Post ? " from a post" : " from its query"),
                          sending.from + ":" + std::to_string(sent.line)});
    }
    if (sending.what != "a link") postsTo[sending.page].push_back(&sending);
  }
  // A page's own reads from a post (not those that look in the query too):
  // what the forms posting to it carry; a form that carries back what was
  // posted to its own page carries what the forms posting there do.
  auto carried = [&](const Sending& sending, const NameUse& use) {
    return std::any_of(sending.names.begin(), sending.names.end(),
                       [&](const Sending::Name& sent) { return meets(sent.name, sent.open, use); });
  };
  for (const auto& [page, senders] : postsTo) {
    for (const NameUse* use : readsIn[page]) {
      if (use->source != NameSource::Post || rules.readUnposted(page, use->name)) continue;
      if (std::any_of(readsIn[page].begin(), readsIn[page].end(), [&](const NameUse* other) {
            return other->line == use->line && other->name == use->name && other->source != NameSource::Post;
          }))
        continue;
      const bool posted = std::any_of(senders.begin(), senders.end(), [&](const Sending* sending) {
        if (carried(*sending, *use)) return true;
        if (!sending->carries || !postsTo.contains(sending->from)) return false;
        const auto& back = postsTo.at(sending->from);
        return std::any_of(back.begin(), back.end(), [&](const Sending* to) { return carried(*to, *use); });
      });
      if (!posted)
        faults.push_back({page + " reads '" + use->name + (use->open ? "..." : "") +
                              "' from a post, but no form posting to it carries it",
                          use->file + ":" + std::to_string(use->line) + " (" + use->place + ")"});
    }
  }
  return faults;
}

}  // namespace kelo::testing
