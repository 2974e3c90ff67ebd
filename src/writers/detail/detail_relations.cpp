// The detail page's related tables: links to, or inline frames of, the
// related results pages, asked for the records that belong to the shown one.
// Its changed lines are listed in
// tests/writers/detail/expected/CHANGES.md.

#include "generate/run_context.h"
#include "base/page_file_name.h"
#include "base/text.h"
#include "generate/page_names.h"
#include "writers/common/query_parts.h"
#include "writers/detail/detail_parts.h"

namespace kelo {
namespace {

class RelationWriter {
 public:
  RelationWriter(Printer& out, const RunContext& run, const DetailFacts& facts)
      : out_(out), run_(run), names_(facts.names), frameAttributes_(facts.frameAttributes),
        targetAttribute_(facts.linkTarget) {}

  // The address of the related results page asked for the related records:
  // the column by the name that page knows it by (PageNames::posted), which
  // the page takes only for its key, a column it searches or one it shows,
  // and the shown record's value;
  // the relational field's value is URL-encoded when the page runs. The
  // related table's pages were written under the base name its own run gave
  // them: a project's name, or the slug of the table's name ("Order
  // Details" names "Order_Details_search_results").
  std::string address(const RelatedTable& r) const {
    const std::string value = out_.filled({{"local", names_.expression(r.localField)}},
                                          run_.options().php() ? "<?=urlencode((string)«local»)?>"
                                                               : R"(<%=Server.URLEncode(«local» & "")%>)");
    return out_.inContexts(PageNames::pageSlug(r.relatedTable), "url") + "_search_results" + run_.pageExt() +
           firstQueryPart(PageParameters::kRelated) + PageNames::posted(r.foreignField) +
           nextQueryPart(PageParameters::kRelatedValue) + value;
  }
  void link(const RelatedTable& r) {
    out_.print({{"address", address(r)}, {"target", targetAttribute_}, {"related", r.relatedTable}},
               "<a class='links' href='«address»'«target»>[Go To «related:html»]</a>");
  }
  void frame(const RelatedTable& r) {
    out_.print({{"address", address(r)}, {"frameAttributes", frameAttributes_}},
               "<iframe class='links' src='«address»&«frameParam»=1'«frameAttributes»></iframe>");
  }

  void grid(const std::vector<RelatedTable>& relations) {
    for (std::size_t i = 0; i < relations.size(); ++i) {
      const auto& r = relations[i];
      out_.print({{"rowStart",
                   [&] {
                     if (i % 2 != 0) return;
                     writeSeparatorRow(out_, run_, SeparatorIndent::RelationGrid);
                     out_.line("         <tr>");
                   }},
                  {"related", r.relatedTable},
                  {"link", [&] { link(r); }},
                  {"rowEnd", [&] { if (i % 2 == 1) out_.line("         </tr>"); }}},
                 R"(
        «rowStart»
                     <td width="2%" valign="top">&nbsp;</td>
                     <td class="data3" width="48%" valign="top"> 
                         <span class="fieldname2">«related:html» (related)</span><br>
                         «link»
                     </td>
        «rowEnd»
      )");
    }
  }

  void linkList(const std::vector<RelatedTable>& relations) {
    for (const auto& r : relations) {
      out_.print({{"separator", [&] { writeSeparatorRow(out_, run_); }},
                  {"labelCells", [&] { writeDetailLabelCells(out_, out_.inContexts(r.relatedTable, "html") + " (related)"); }},
                  {"link", [&] { link(r); }}},
                 R"(
        «separator»
        «labelCells»
                    <td width="78%" valign="top" class="data3">
                    «link»
                     </td>
                  </tr>
      )");
    }
  }

  void oneColumnList(const std::vector<RelatedTable>& relations, bool frames) {
    for (const auto& r : relations) {
      out_.print({{"separator", [&] { writeSeparatorRow(out_, run_); }},
                  {"related", r.relatedTable},
                  {"target",
                   [&] {
                     if (frames) {
                       frame(r);
                     } else {
                       link(r);
                     }
                   }}},
                 R"(
        «separator»
                  <tr> 
                    <td width="2%" valign="top">&nbsp;</td>
                    <td width="98%" colspan="2" valign="top" class="data3">
                        <table cellpadding="1" cellspacing="0" width="18%">
                          <tr> 
                            <td class="fieldname">«related:html» (related)</td>
                          </tr>
                        </table>
                    «target»
                     </td>
                  </tr>
      )");
    }
  }

 private:
  Printer& out_;
  const RunContext& run_;
  const PageNames& names_;
  std::string frameAttributes_;
  std::string targetAttribute_;
};

void writeRelatedTables(Printer& out, const RunContext& run, const DetailFacts& facts,
                        const std::vector<RelatedTable>& relations) {
  RelationWriter writer(out, run, facts);
  out.print({{"span", facts.pictureBeside ? " colspan='2'" : ""},
             {"relations",
              [&] {
                if (facts.twoColumns && facts.relationLinks) {
                  writer.grid(relations);
                  writer.linkList(relations);
                } else {
                  writer.oneColumnList(relations, facts.relationFrames);
                }
              }}},
            R"(
    <tr>
    <td«span» class='data3'>
    <table width='100%' border='0'>
    «relations»
    </table>
    </td>
    </tr>
  )");
}

}  // namespace

void writeDetailRelations(Printer& out, const RunContext& run, const DetailFacts& facts) {
  const std::vector<RelatedTable>& relations = facts.relations;
  out.print({{"relatedTables", [&] { if (!relations.empty()) writeRelatedTables(out, run, facts, relations); }}},
            R"(
    «relatedTables»
        <tr> 
          <td class="strip" colspan="2">&nbsp;</td>
        </tr>
  )");
}

}  // namespace kelo
