#include "writers/detail/detail_facts.h"

#include <algorithm>

#include "generate/run_context.h"
#include "base/text.h"
#include "writers/common/date_order.h"

namespace kelo {
namespace {

bool contains(const std::vector<DbName>& list, const DbName& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

bool DetailFacts::selectsBeyondStored() const {
  return std::any_of(fields.begin(), fields.end(),
                     [](const DetailField& f) { return f.generator().selectsBeyondStored(); });
}

namespace {

// The currency fields among the detail fields (the chosen ones), and the
// relations' local columns the page reads besides them.
void readCurrencyAndRelationLocals(const RunOptions& options, const std::vector<FieldFacts>& chosen,
                                   DetailFacts& facts) {
  auto isDetailField = [&chosen](const DbName& name) {
    return std::any_of(chosen.begin(), chosen.end(), [&](const FieldFacts& f) { return f.name == name; });
  };
  for (const DbName& name : options.currencyFields)
    if (isDetailField(name) && !contains(facts.currencyFields, name)) facts.currencyFields.push_back(name);

  facts.relations = options.relations.related;
  for (const RelatedTable& relation : options.relations.related) {
    const DbName& local = relation.localField;
    if (!isDetailField(local) && !contains(facts.relationLocals, local)) facts.relationLocals.push_back(local);
  }
}

void readPictureAndHyperlink(const RunOptions& options, DetailFacts& facts) {
  const PictureOptions& pictures = options.pictures;
  facts.pictureField = pictures.field;
  facts.pictureExt = pictures.extension;
  // The navigation section writes the picture below the page exactly when
  // it is not beside the fields.
  facts.pictureBeside = !facts.pictureField.empty() && !pictures.atBottomOfPage;
  facts.picturePopup = pictures.popup;
  facts.pictureWidth = pictures.forcedWidth;
  facts.pictureHeight = pictures.forcedHeight;
  facts.hyperlinkNewWindow = pictures.hyperlinkNewWindow;
  facts.hyperlinkMail = pictures.hyperlinkMail;
  facts.hyperlinkBase = pictures.hyperlinkBase;
  facts.hyperlinkText = pictures.hyperlinkText;
}

void readRelationLinks(const RelationOptions& relations, DetailFacts& facts) {
  facts.relationLinks = relations.links;
  facts.relationFrames = relations.frames;
  const std::string scrolling = relations.frameScrolling ? " scrolling='yes'" : " scrolling='no'";
  // An empty size leaves the frame its browser's size, not an empty attribute.
  const auto size = [](const char* name, const std::string& value) {
    return value.empty() ? std::string() : " " + std::string(name) + "=" + value;
  };
  facts.frameAttributes = size("width", relations.frameWidth) + size("height", relations.frameHeight) + scrolling;
  if (!relations.linkTarget.empty()) facts.linkTarget = " target='" + relations.linkTarget + "'";
}

// Every column the page reads has its variable before the picture's
// address is made; the fields' generators come last.
void nameVariables(const RunOptions& options, const std::vector<FieldFacts>& chosen, DetailFacts& facts) {
  facts.names = PageNames::sharedPages(options.php() ? ScriptLanguage::Php : ScriptLanguage::VbScript);
  for (const auto& field : chosen) facts.names.variable(field.name);
  facts.names.columns(facts.relationLocals);
  if (!facts.pictureField.empty()) facts.pictureVar = facts.names.pictureVariable(facts.pictureField);
  facts.generators = FieldGeneratorTable(facts.names, eachNameOnce(chosen));
}

// The chosen fields, each held by its generator with how it is shown, and
// the look-ups of those that show a linked row's text.
void readFields(const RunOptions& options, const std::vector<FieldFacts>& chosen, DetailFacts& facts) {
  const DbName& hyperlink = options.pictures.hyperlinkField;
  for (const auto& field : chosen) {
    const FieldGenerator& generator = facts.generators[field];
    DetailField detail(generator);
    detail.currency = contains(options.currencyFields, field.name);
    detail.hyperlink = !hyperlink.empty() && field.name == hyperlink;
    detail.hidden = field.name == DbName{"loginID"};
    // The hyperlink's address is the stored value itself.
    if (detail.facts().hasLookup() && !detail.hidden && !detail.hyperlink) {
      detail.lookup = facts.lookups.size();
      facts.lookups.emplace_back(generator);
    }
    facts.fields.push_back(std::move(detail));
  }
}

}  // namespace

DetailFacts detailFacts(const RunContext& run) {
  const RunOptions& options = run.options();
  DetailFacts facts;
  const std::vector<FieldFacts> chosen = fieldFactsOf(options, FieldList::Chosen);
  readCurrencyAndRelationLocals(options, chosen, facts);
  readPictureAndHyperlink(options, facts);
  readRelationLinks(options.relations, facts);
  nameVariables(options, chosen, facts);
  readFields(options, chosen, facts);
  facts.datePattern = mysqlDatePattern(options.dateFormat);
  facts.editButton = options.detailEditButton;
  facts.perPage = options.recordsPerPage;
  facts.twoColumns = options.layout.twoColumnDetail;
  facts.search = defaultSearch(options);
  return facts;
}

std::string lookupVariable(const RunContext& run, std::size_t lookup) {
  return Printer::filledAlone({{"n", std::to_string(lookup)}}, run.options().php() ? "$keloShown[«n»]" : "keloShown«n»");
}

std::string pictureVariable(const DetailFacts& facts) { return facts.pictureVar; }

std::string fieldValueCode(Printer& out, const RunContext& run, const DetailFacts& facts, const DetailField& field) {
  const bool php = run.options().php();
  if (field.lookup) {
    // The linked row's text is data, never markup.
    const std::string text = lookupVariable(run, *field.lookup);
    if (php) return out.filled({{"text", text}}, "<?=htmlspecialchars((string)«text», ENT_QUOTES)?>");
    return out.filled({{"text", text}}, R"(<%=Server.HTMLEncode(«text» & "")%>)");
  }
  const Printer::VarList value{{"value", facts.names.expression(field.name())}};
  // Rich text is shown as markup, through the allow-list cleaner.
  if (field.richText())
    return out.filled({{"clean", run.dialect().cleanRichText(facts.names.expression(field.name()))}},
                      php ? "<?=«clean»?>" : "<%=«clean»%>");
  // A memo keeps its line breaks: encoded first, then each break shown.
  const bool memo = field.generator().showsLineBreaks();
  if (php) {
    if (memo) return out.filled(value, "<?=nl2br(htmlspecialchars((string)«value», ENT_QUOTES))?>");
    return out.filled(value, "<?=htmlspecialchars((string)«value», ENT_QUOTES)?>");
  }
  if (memo)
    return out.filled(value, R"(<%=Replace(Replace(Server.HTMLEncode(«value» & ""), vbCrLf, "<br>"), vbLf, "<br>")%>)");
  return out.filled(value, R"(<%=Server.HTMLEncode(«value» & "")%>)");
}

std::string pictureSizeAttributes(const DetailFacts& facts) {
  std::vector<Printer::VarList> attributes;
  if (!facts.pictureWidth.empty())
    attributes.push_back({{"name", "width"}, {"value", OutsideText{facts.pictureWidth}}});
  if (!facts.pictureHeight.empty())
    attributes.push_back({{"name", "height"}, {"value", OutsideText{facts.pictureHeight}}});
  return Printer::joinedAlone(attributes, R"( «name»="«value:html»")", "");
}

}  // namespace kelo
