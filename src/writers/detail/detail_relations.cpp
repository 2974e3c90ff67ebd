// The detail page's related tables: links to, or inline frames of, the
// related results pages, asked for the records that belong to the shown one.
// Its changed lines are listed in
// tests/writers/detail/expected/CHANGES.md.

#include "generate/run_context.h"
#include "base/text.h"
#include "writers/detail/detail_parts.h"

namespace kelo {
namespace {

struct Relation {
  std::string local;
  std::string related;
  std::string foreign;
};

class RelationWriter {
 public:
  RelationWriter(Printer& out, const RunContext& run, const DetailFacts& facts)
      : out_(out), run_(run), frameAttributes_(facts.frameAttributes), targetAttribute_(facts.linkTarget) {}

  // The address of the related results page asked for the related records;
  // the relational field's value is URL-encoded when the page runs.
  std::string address(const Relation& r) const {
    const std::string value = run_.php() ? "<?=urlencode((string)$" + r.local + ")?>"
                                         : "<%=Server.URLEncode(" + r.local + " & \"\")%>";
    return r.related + "_search_results" + run_.pageExt() + "?" + r.foreign + "=" + value;
  }
  std::string link(const Relation& r) const {
    return "<a class='links' href='" + address(r) + "'" + targetAttribute_ + ">[Go To " + r.related + "]</a>";
  }
  std::string frame(const Relation& r) const {
    return "<iframe class='links' src='" + address(r) + "&keloIfr=1'" + frameAttributes_ + "></iframe>";
  }

  void grid(const std::vector<Relation>& relations) {
    for (std::size_t i = 0; i < relations.size(); ++i) {
      const auto& r = relations[i];
      if (i % 2 == 0) {
        writeSeparatorRow(out_, run_, SeparatorIndent::RelationGrid);
        out_.line("         <tr>");
      }
      out_.lines(R"(             <td width="2%" valign="top">&nbsp;</td>
             <td class="data3" width="48%" valign="top"> )");
      out_.raw("                 <span class=\"fieldname2\">" + r.related + " (related)</span><br>");
      out_.raw("                 " + link(r));
      out_.line("             </td>");
      if (i % 2 == 1) out_.line("         </tr>");
    }
  }

  void linkList(const std::vector<Relation>& relations) {
    for (const auto& r : relations) {
      writeSeparatorRow(out_, run_);
      writeLabelCells(out_, r.related + " (related)");
      out_.line("            <td width=\"78%\" valign=\"top\" class=\"data3\">");
      out_.raw("            " + link(r));
      out_.lines(R"(             </td>
          </tr>)");
    }
  }

  void oneColumnList(const std::vector<Relation>& relations, bool frames) {
    for (const auto& r : relations) {
      writeSeparatorRow(out_, run_);
      out_.lines(R"(          <tr> 
            <td width="2%" valign="top">&nbsp;</td>
            <td width="98%" colspan="2" valign="top" class="data3">
                <table cellpadding="1" cellspacing="0" width="18%">
                  <tr> )");
      out_.raw("                    <td class=\"fieldname\">" + r.related + " (related)</td>");
      out_.lines(R"(                  </tr>
                </table>)");
      out_.raw("            " + (frames ? frame(r) : link(r)));
      out_.lines(R"(             </td>
          </tr>)");
    }
  }

 private:
  Printer& out_;
  const RunContext& run_;
  std::string frameAttributes_;
  std::string targetAttribute_;
};

}  // namespace

void writeDetailRelations(Printer& out, const RunContext& run, const DetailFacts& facts) {
  std::vector<Relation> relations;
  for (const auto& entry : facts.relations)
    relations.push_back({getListItem(1, entry), getListItem(2, entry), getListItem(3, entry)});
  if (!relations.empty()) {
    RelationWriter writer(out, run, facts);
    out.line("<tr>");
    out.line(facts.pictureBeside ? "<td colspan='2' class='data3'>" : "<td class='data3'>");
    out.line("<table width='100%' border='0'>");
    if (facts.twoColumns && facts.relationLinks) {
      writer.grid(relations);
      writer.linkList(relations);
    } else {
      writer.oneColumnList(relations, facts.relationFrames);
    }
    out.lines(R"(</table>
</td>
</tr>)");
  }
  out.lines(R"(    <tr> 
      <td class="strip" colspan="2">&nbsp;</td>
    </tr>)");
}

}  // namespace kelo
