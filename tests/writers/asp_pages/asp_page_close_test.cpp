// Every ASP page of runs that write them all, and of the example projects'
// kept copies, read as VBScript text with its includes in place: what a
// page opens (its connection, each recordset) is closed on every way out
// of it, an early Response.End or Response.Redirect among them. A page
// stops on its last line, or on Response.End (which Response.Redirect runs
// too); each stop after the connection opens is led by keloClose, which
// names every recordset the page has opened by then. A procedure closes
// the recordsets it opens itself before it returns.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "writers/asp_pages/every_page_runs.h"
#include "writers/record_entry/asp_checks.h"

namespace kelo::testing {
namespace {

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// The page with each include of the run in its place, as the server reads it.
std::string withIncludes(const std::string& text, const std::map<std::string, std::string>& files) {
  static const std::regex include(R"re(<!--#include file="([^"]+)" ?-->)re");
  std::string out;
  auto from = text.cbegin();
  for (auto it = std::sregex_iterator(text.begin(), text.end(), include); it != std::sregex_iterator(); ++it) {
    out.append(from, (*it)[0].first);
    const std::string file = (*it)[1];
    if (files.contains(file)) out += withIncludes(files.at(file), files);
    from = (*it)[0].second;
  }
  out.append(from, text.cend());
  return out;
}

// The names a keloClose statement lists: "keloclose array(a, b)".
std::set<std::string> closedBy(const std::string& statement) {
  std::set<std::string> names;
  if (!startsWith(statement, "keloclose array(") || statement.back() != ')') return names;
  const std::string list = statement.substr(16, statement.size() - 17);
  static const std::regex name(R"(([a-z_][a-z0-9_]*))");
  for (auto it = std::sregex_iterator(list.begin(), list.end(), name); it != std::sregex_iterator(); ++it) names.insert((*it)[1]);
  return names;
}

// The recordset a statement opens: "x.Open ...", "keloRead x, ..." (the
// site's read, kelo_read.asp), or "Set x = " a connection's or command's
// Execute or keloReadCommand; "" for any other statement.
std::string openedBy(const std::string& l) {
  static const std::regex open(R"(^([a-z_][a-z0-9_]*)\.open\b)");
  static const std::regex read(R"(^keloread ([a-z_][a-z0-9_]*),)");
  static const std::regex execute(
      R"(^set ([a-z_][a-z0-9_]*) = ([a-z0-9_]*(connect|command)\.execute\b|keloreadcommand\())");
  std::smatch m;
  if (std::regex_search(l, m, open) && m[1] != "connect") return m[1];
  if (std::regex_search(l, m, read)) return m[1];
  if (std::regex_search(l, m, execute)) return m[1];
  return "";
}

// The names a procedure's first line gives what its caller owns: its
// parameters, and a function's own name (what it returns). A recordset
// opened under one of them is the caller's to close.
std::set<std::string> callersNames(const std::string& l) {
  std::set<std::string> names;
  static const std::regex name(R"(([a-z_][a-z0-9_]*))");
  const auto open = l.find('(');
  const std::string head = l.substr(0, open);
  const auto last = head.find_last_of(' ');
  if (head.find("function ") != std::string::npos && last != std::string::npos) names.insert(head.substr(last + 1));
  if (open == std::string::npos) return names;
  const std::string list = l.substr(open + 1);
  for (auto it = std::sregex_iterator(list.begin(), list.end(), name); it != std::sregex_iterator(); ++it) {
    const std::string one = (*it)[1];
    if (one != "byval" && one != "byref") names.insert(one);
  }
  return names;
}

bool stops(const std::string& l) { return l == "response.end" || startsWith(l, "response.redirect"); }

bool procedureStart(const std::string& l) {
  static const std::regex start(R"(^(?:private |public )?(?:function|sub) [a-z_])");
  return std::regex_search(l, start);
}

bool procedureEnd(const std::string& l) { return l == "end function" || l == "end sub"; }

struct PageFinding {
  std::size_t stops = 0;  // stops after the connection opened, each checked
  bool connects = false;
};

// The recordset a statement closes: "x.Close", "If ... Then x.Close".
std::string closedOne(const std::string& l) {
  static const std::regex close(R"((?:^|\s)([a-z_][a-z0-9_]*)\.close$)");
  std::smatch m;
  return std::regex_search(l, m, close) ? std::string(m[1]) : "";
}

// How a statement changes the depth of blocks: an If block, a loop, a
// Select.
int depthChange(const std::string& l) {
  const bool blockIf = startsWith(l, "if ") && l.ends_with(" then");
  const bool loop = l == "do" || startsWith(l, "do while ") || startsWith(l, "do until ") || startsWith(l, "for ") || startsWith(l, "while ");
  if (blockIf || loop || startsWith(l, "select case ")) return 1;
  if (l == "end if" || startsWith(l, "loop") || l == "next" || startsWith(l, "next ") || l == "wend" || l == "end select") return -1;
  return 0;
}

// The page's statements, read in their order: a recordset is open from
// its Open to its Close; a keloClose outside any block closes all and the
// connection (a page that is done with the database early closes it there).
PageFinding checkPage(const std::vector<std::string>& statements) {
  PageFinding found;
  std::set<std::string> opened;      // by the page's own code, and not closed since
  std::set<std::string> local;       // by the procedure being read
  std::set<std::string> localOpen;   // and not closed since
  std::set<std::string> callers;     // the procedure's parameters and its own name
  std::set<std::string> declared;    // by Dim, so far
  bool inProcedure = false;
  bool connected = false;
  bool inTransaction = false;
  int depth = 0;
  std::string previous;  // the last statement before this one that is not Response's own
  const bool defines = std::any_of(statements.begin(), statements.end(),
                                   [](const std::string& s) { return startsWith(lower(s), "sub keloclose("); });
  for (const std::string& statement : statements) {
    const std::string l = lower(statement);
    if (procedureStart(l)) {
      inProcedure = true;
      local.clear();
      localOpen.clear();
      callers = callersNames(l);
      continue;
    }
    if (procedureEnd(l)) {
      EXPECT_TRUE(localOpen.empty()) << "a procedure ends with a recordset open: " << *localOpen.begin();
      inProcedure = false;
      continue;
    }
    if (!inProcedure) depth += depthChange(l);
    if (l == "connect.begintrans") inTransaction = true;
    if (l.find("connect.committrans") != std::string::npos || l.find("connect.rollbacktrans") != std::string::npos) inTransaction = false;
    // The connection include includes keloTrim beside keloClose.
    if (l.find("kelotrim(") != std::string::npos && !startsWith(l, "function kelotrim(")) {
      EXPECT_TRUE(defines) << "keloTrim called on a page that does not load it";
    }
    if (startsWith(l, "dim ")) {
      static const std::regex name(R"(([a-z_][a-z0-9_]*))");
      for (auto it = std::sregex_iterator(l.begin() + 4, l.end(), name); it != std::sregex_iterator(); ++it) declared.insert((*it)[1]);
    }
    if (startsWith(l, "keloclose ")) {
      EXPECT_TRUE(defines) << "keloClose called on a page that does not load it";
      // Under Option Explicit a name not declared stops the page.
      for (const std::string& n : closedBy(l)) EXPECT_TRUE(declared.contains(n)) << "keloClose of a name not declared: " << n;
      EXPECT_FALSE(inTransaction) << "the connection closed inside a transaction";
    }
    if (l.find("connect.open ") != std::string::npos && !inProcedure) {
      found.connects = true;
      connected = true;
    }
    const std::string name = openedBy(l);
    if (!name.empty() && !(inProcedure && callers.contains(name))) {
      if (inProcedure && !opened.contains(name)) {
        local.insert(name);
        localOpen.insert(name);
      } else {
        opened.insert(name);
      }
    }
    if (const std::string closed = closedOne(l); !closed.empty()) {
      if (inProcedure) localOpen.erase(closed);
      if (!inProcedure) opened.erase(closed);
    }
    if (inProcedure && (l == "exit function" || l == "exit sub" || l.ends_with(" exit function") || l.ends_with(" exit sub"))) {
      EXPECT_TRUE(localOpen.empty()) << "a procedure returns with a recordset open: " << statement;
    }
    if (stops(l) && connected) {
      ++found.stops;
      const std::set<std::string> closed = closedBy(previous);
      EXPECT_TRUE(startsWith(previous, "keloclose array(")) << "a stop not led by keloClose: " << statement;
      for (const std::string& n : opened) EXPECT_TRUE(closed.contains(n)) << "open at a stop: " << n << " (" << statement << ")";
    }
    if (startsWith(l, "keloclose array(") && !inProcedure && depth == 0) {
      for (const std::string& n : opened) EXPECT_TRUE(closedBy(l).contains(n)) << "open at its close: " << n;
      opened.clear();
      connected = false;
    }
    if (!startsWith(l, "response.")) previous = l;
  }
  if (connected) {
    ++found.stops;
    ADD_FAILURE() << "the page ends with its connection open (" << depth << " blocks open)";
  }
  return found;
}

TEST(AspPageCloseTest, EveryPageClosesWhatItOpensOnEveryWayOut) {
  for (const auto& [database, files] : allFiles()) {
    SCOPED_TRACE(database);
    std::size_t pages = 0;
    std::size_t stops = 0;
    for (const auto& [name, text] : files) {
      if (isInclude(name)) continue;
      SCOPED_TRACE(name);
      const PageFinding found = checkPage(aspStatementLines(withIncludes(text, files)));
      if (found.connects) ++pages;
      stops += found.stops;
    }
    // Every page but the menu connects (painters: search and detail pages
    // only), and many stop early.
    EXPECT_GE(pages, 3u);
    EXPECT_GT(stops, pages);
  }
}

// The checker itself, on small pages: what it must refuse and take.
TEST(AspPageCloseTest, TheCheckerRefusesAnOpenWayOut) {
  struct Case {
    const char* what;
    std::vector<std::string> statements;
    bool holds;
  };
  const std::vector<std::string> close = {"Sub keloClose(recordsets)", "End Sub"};
  const auto page = [&](std::vector<std::string> body) {
    body.insert(body.begin(), "connect.Open \"dsn\"");
    body.insert(body.begin(), "Dim connect, recordset, x");
    body.insert(body.end(), close.begin(), close.end());
    return body;
  };
  const std::vector<Case> cases = {
      {"closed at its end", page({"recordset.Open query, connect", "keloClose Array(recordset)"}), true},
      {"left open at its end", page({"recordset.Open query, connect", "x = 1"}), false},
      {"a recordset left out", page({"recordset.Open query, connect", "keloClose Array()"}), false},
      {"an early stop closed",
       page({"recordset.Open query, connect", "If x Then", "keloClose Array(recordset)", "Response.Redirect \"a.asp\"",
             "Response.End", "End If", "keloClose Array(recordset)"}),
       true},
      {"an early stop open",
       page({"recordset.Open query, connect", "If x Then", "Response.Redirect \"a.asp\"", "End If",
             "keloClose Array(recordset)"}),
       false},
      {"a recordset closed before a stop",
       page({"recordset.Open query, connect", "recordset.Close", "If x Then", "keloClose Array()", "Response.End", "End If",
             "keloClose Array()"}),
       true},
      {"done with the database early",
       page({"recordset.Open query, connect", "keloClose Array(recordset)", "If x Then", "Response.Redirect \"a.asp\"",
             "End If"}),
       true},
      {"closed in a branch only",
       page({"If x Then", "keloClose Array()", "End If"}),
       false},
      {"a name not declared", page({"keloClose Array(rows)"}), false},
      {"closed inside a transaction",
       page({"connect.BeginTrans", "keloClose Array()", "Response.End", "connect.CommitTrans", "keloClose Array()"}),
       false},
      {"a procedure's own recordset closed",
       page({"Function f()", "Set rows = connect.Execute(\"SELECT 1\")", "rows.Close", "End Function", "keloClose Array()"}),
       true},
      {"a procedure returning with its recordset open",
       page({"Function f()", "Set rows = connect.Execute(\"SELECT 1\")", "If x Then Exit Function", "rows.Close",
             "End Function", "keloClose Array()"}),
       false},
      {"read through the site's keloRead and left open",
       page({"keloRead recordset, query", "keloClose Array()"}),
       false},
      {"read through the site's keloRead and closed",
       page({"keloRead recordset, query", "recordset.Close", "keloClose Array()"}),
       true},
      {"a command's rows left open", page({"Set x = keloReadCommand(command)", "keloClose Array()"}), false},
      {"a procedure opening the recordset its caller gave",
       page({"Sub keloRead(rows, query)", "rows.Open query, connect", "End Sub", "keloRead recordset, query",
             "keloClose Array(recordset)"}),
       true},
      {"a function returning the rows it read",
       page({"Function keloReadCommand(command)", "Set keloReadCommand = command.Execute", "End Function",
             "Set x = keloReadCommand(command)", "keloClose Array(x)"}),
       true},
  };
  for (const Case& c : cases) {
    ::testing::TestPartResultArray failures;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD,
                                                           &failures);
      checkPage(c.statements);
    }
    EXPECT_EQ(failures.size() == 0, c.holds) << c.what << (failures.size() ? ": " + std::string(failures.GetTestPartResult(0).message()) : "");
  }
}

}  // namespace
}  // namespace kelo::testing
