#include "writers/common/catalogue_order.h"

#include <vector>

#include "writers/common/order_terms.h"

namespace kelo {
namespace {

// One rule: the catalogue's DATA_TYPE, as the word itself or as a part of
// it ("varchar" holds "char"), and how a column of it compares. The first
// rule that fits decides; a type no rule fits compares by value.
struct CatalogueRule {
  std::string_view type;
  bool whole;
  OrderCompare compare;
  // An ENUM counts its members, up to kMostListedMembers.
  bool countsMembers = false;
};

constexpr CatalogueRule kRules[] = {
    {"enum", true, OrderCompare::Member, true},
    {"set", true, OrderCompare::Member},
    {"char", false, OrderCompare::Text},
    {"text", false, OrderCompare::Text},
    {"blob", false, OrderCompare::Text},
    {"binary", false, OrderCompare::Text},
};

// The rules in runs of one outcome, each run's types joined into one test
// by the language's "or".
struct Branch {
  std::vector<CatalogueRule> rules;
};

std::vector<Branch> branches() {
  std::vector<Branch> list;
  for (const CatalogueRule& rule : kRules) {
    const bool same = !list.empty() && list.back().rules.back().compare == rule.compare &&
                      !list.back().rules.back().countsMembers && !rule.countsMembers;
    if (!same) list.push_back({});
    list.back().rules.push_back(rule);
  }
  return list;
}

std::string phpTest(const Branch& branch) {
  std::string test;
  for (const CatalogueRule& rule : branch.rules) {
    if (!test.empty()) test += " || ";
    test += rule.whole ? "$type === '" + std::string(rule.type) + "'"
                       : "strpos($type, '" + std::string(rule.type) + "') !== false";
  }
  return test;
}

std::string vbTest(const Branch& branch) {
  std::string test;
  for (const CatalogueRule& rule : branch.rules) {
    if (!test.empty()) test += " Or ";
    test += rule.whole ? "keloType = \"" + std::string(rule.type) + "\""
                       : "InStr(keloType, \"" + std::string(rule.type) + "\") > 0";
  }
  return test;
}

}  // namespace

bool orderClassingMarkedBy(std::string_view line) { return line == "// kelo:order-classing"; }

void writePhpOrderClassing(Printer& out) {
  bool first = true;
  for (const Branch& branch : branches()) {
    const CatalogueRule& rule = branch.rules.front();
    out.print({{"if", first ? "if" : "} elseif"}, {"test", phpTest(branch)}, {"code", orderCompareCode(rule.compare)}},
              R"(
      «if» («test») {
          $terms[$i][2] = '«code»';
    )");
    if (rule.countsMembers) {
      const auto indent = out.withIndent(4);
      out.print({{"most", std::to_string(kMostListedMembers)}}, R"(
        if ($count > 0 && $count <= «most») {
            $terms[$i][4] = $count;
        }
      )");
    }
    first = false;
  }
  out.print({{"code", orderCompareCode(OrderCompare::Value)}}, R"(
    } else {
        $terms[$i][2] = '«code»';
    }
  )");
}

bool memberNumberMarkedBy(std::string_view line) { return line == "// kelo:member-number"; }

void writePhpMemberNumber(Printer& out) {
  out.print({{"member", orderCompareCode(OrderCompare::Member)},
             {"open", kMemberNumberOpen},
             {"close", kMemberNumberClose}},
            R"($compared = $term[2] === '«member»' ? '«open»' . $column . '«close»' : $column;)");
}

bool aspOrderClassingMarkedBy(std::string_view line) { return line == "' kelo:order-classing"; }

void writeAspOrderClassing(Printer& out) {
  bool first = true;
  for (const Branch& branch : branches()) {
    const CatalogueRule& rule = branch.rules.front();
    out.print({{"if", first ? "If" : "ElseIf"}, {"test", vbTest(branch)}, {"code", orderCompareCode(rule.compare)}},
              R"(
      «if» «test» Then
           keloTypeOne(2) = "«code»"
    )");
    if (rule.countsMembers) {
      const auto indent = out.withIndent(5);
      out.print({{"most", std::to_string(kMostListedMembers)}}, R"(
        If keloTypeCount > 0 And keloTypeCount <= «most» Then
             ReDim Preserve keloTypeOne(4)
             keloTypeOne(4) = keloTypeCount
        End If
      )");
    }
    first = false;
  }
  out.print({{"code", orderCompareCode(OrderCompare::Value)}}, R"(
    Else
         keloTypeOne(2) = "«code»"
    End If
  )");
}

bool aspMemberNumberMarkedBy(std::string_view line) { return line == "' kelo:member-number"; }

void writeAspMemberNumber(Printer& out) {
  out.print({{"member", orderCompareCode(OrderCompare::Member)},
             {"open", kMemberNumberOpen},
             {"close", kMemberNumberClose}},
            R"X(If terms(keloWalkTerm)(2) = "«member»" Then keloWalkColumn = "«open»" & keloWalkColumn & "«close»")X");
}

}  // namespace kelo
