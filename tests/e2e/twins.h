// The same project and data generated as PHP and as ASP, each served as its
// users serve it (PHP 8.2's web server; the ASP server of scripts/asp-start,
// wine64's VBScript run as IIS runs it), asked the same table of requests
// by one visitor each: the answers must say the same (status, the page a
// redirect goes to, the page's text as a reader sees it: the same rows, the
// same values, the same refusals naming the same field) and leave the
// same rows, byte for byte (the tables' checksums). Neither server may log
// a fault (a PHP warning, a VBScript error).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "e2e_support.h"

namespace kelo::e2e::twins {

// What a reader sees of a page: the window's title, then its text without
// markup, scripts and styles, entities and character references decoded,
// blanks collapsed, page names without their language's ending, a wait's
// seconds as N.
std::string seen(const std::string& body);

// One side of the twins: its site, its visitor and what it last answered.
struct Side {
  std::unique_ptr<Site> site;
  HttpClient visitor{};
  Response last{};
  std::map<std::string, Response> kept{};  // answers a later step goes back to
};

struct Step {
  const char* what;
  std::function<Response(Side&)> request;
};

// Each step asked of both sides in turn; after each, the answers as a
// reader sees them and the tables' checksums compared. KELO_TWINS_SHOW=1
// prints what each side answered.
void runTwins(Side& php, Side& asp, const std::vector<Step>& steps, const std::vector<std::string>& tables);

// --- What a visitor does, on either side --------------------------------

// An address with ".page" for the side's language's ending.
std::string neutral(const Side& side, std::string address);
// One of the table's pages ("_detail"), with a query ("?x=1").
Response get(Side& side, const std::string& page, const std::string& query = "");
// A file of the site by its name ("admin_menu.page").
Response getFile(Side& side, const std::string& file);
// Where the last answer's redirect leads.
Response followRedirect(Side& side);
// The n-th link (from 0) of the last page whose address matches the pattern
// (".page" for the language's ending), followed.
Response follow(Side& side, const std::string& pattern, std::size_t n = 0);
// The n-th pop-up window's address of the last page (a related frame's
// links to a record open one: javascript:newWindow('...')) whose address
// matches the pattern, opened.
Response followPopup(Side& side, const std::string& pattern, std::size_t n = 0);
// The link of the last page whose text is `text` ("NEXT"), followed.
Response followText(Side& side, const std::string& text);
// The form of the page kept as `from` (the last one when empty) posted with
// the columns changed as a visitor types them.
Response postForm(Side& side, const std::string& formName, const std::vector<std::pair<std::string, std::string>>& columns,
                  const std::string& from = "");
// The last page's form posted with fields set by their posted names.
Response postFields(Side& side, const std::string& formName, const Form& fields);
// The delete form of a page kept earlier, posted as its button posts it.
Response postDelete(Side& side, const std::string& kept);
// The answer, kept under a name for a later step.
Response keep(Side& side, const std::string& name, Response response);
// A log-in through the form of the check page ("login.page").
Response logIn(Side& side, const std::string& checkPage, const std::string& user, const std::string& password);

}  // namespace kelo::e2e::twins
