/*
 * Works out, once per edit form page, what its generators share: the page's own script names, the
 * table and options, one generator per chosen field, and each field's form entry with its look-up
 * display variable. Names are claimed in a fixed order so that a field keeps its own name: the
 * page's names, then every field's variable, then the generators' derived names, then the look-up
 * display names. The query methods then scan the finished field list.
 */
#include "writers/record_entry/edit_detail_facts.h"

#include <algorithm>

#include "generate/login_keys.h"
#include "generate/run_context.h"
#include "generate/page_variable_names.h"
#include "writers/record_entry/record_values.h"

namespace kelo {

// Each call reserves names the page uses itself; editDetailFacts claims the fields' variables only
// after these, from facts.names.
PageScriptNames editDetailScriptNames(const RunContext& run) {
  PageScriptNames names;
  names.php({"itemNumber", "fullOrderBy", "whereclause", "total_results", "keloIfr", "redirect", "SSS_page", "Host",
             "User", "Password", "DBName", "Link", "screen", "backToSearch", "Query", "Recordset", "Row", "key", "URL",
             "keloFound", "keloToken", "keloCount", "previousurl", "nexturl", "Query2", "Recordset2", "Query3",
             "Recordset3", "keloShown", "keloWas", "keloWasName", "keloHasPrevious", "keloHasNext",
             "keloPreviousArg", "keloNextArg", "keloBefore", "keloQuery", "keloNeighbours", "keloNeighbour", "keloArg",
             "keloSum", "keloLong", "keloByKey", "keloOrderTerms", "keloWalked", "keloCountRow", "keloProbe", "keloProbeRow"});
  names.php({"keloPostNote", "keloPostMost", "keloPostSize", "keloPostLargest", "keloPostName",
             "keloPostField", "keloPostOne"});
  names.php({returnPageKey(run.options())});
  names.php(kPhpRecordPieceNames);
  names.aspDim({"connect", "query", "query2", "query3", "recordset", "recordset2", "recordset3", "key", "itemNumber",
                "NoResults"})
      .aspDim({"pageNumber", "backToSearch", "intPages", "longPages", "fullOrderBy", "keloIfr"})
      .aspDim({"keloDigits", "keloFound", "keloToken", "keloCount", "keloShown"})
      .aspDim({"query1", "keloSearch"})
      .aspDim({"keloHasPrevious", "keloHasNext", "keloPreviousArg", "keloNextArg"})
      .aspDim({"keloBefore", "keloQuery", "keloCommand", "keloNeighbours", "keloArg"})
      .aspDim({"keloOrderTerms", "keloCounted", "keloWalked", "keloTally"})
      .aspDim({"keloWas", "keloWasName"})
      .aspDim({"keloLong", "keloTooCostly", "keloProbe", "keloLongList"})
      .aspShared({"keloCountQuery", "keloOrderBy", "keloStoredOrder", "keloOrderCompared"})
      .aspShared({"keloUtf8Length"})
      .aspShared(kAspRecordPieceNames);
  return names;
}

// True as soon as one field's generator says so; false for an empty field list.
bool EditDetailFacts::selectsBeyondStored() const {
  return std::any_of(fields.begin(), fields.end(),
                     [](const EditField& f) { return f.generator().selectsBeyondStored(); });
}

// Only a loginID field the form shows counts, so an auto-numbered key or a field without a row
// never makes this true.
bool EditDetailFacts::hasLoginId() const {
  return std::any_of(fields.begin(), fields.end(), [](const EditField& f) { return f.inForm() && f.loginId; });
}

bool EditDetailFacts::hasLookup() const {
  return std::any_of(fields.begin(), fields.end(), [](const EditField& f) { return f.input() == FieldInput::Lookup; });
}

EditDetailFacts editDetailFacts(const RunContext& run) {
  const RunOptions& options = run.options();
  EditDetailFacts facts;
  // Fills only the RecordTable base; the remaining members are set one by one below.
  static_cast<RecordTable&>(facts) = recordTable(options);
  facts.twoColumns = options.layout.twoColumnEditForm;
  facts.guard = options.login.toModify;
  facts.perPage = options.recordsPerPage;
  facts.search = defaultSearch(options);

  facts.names = editDetailScriptNames(run);
  PageNames names = facts.names.variables(run.dialect());
  std::vector<FieldFacts> chosen = fieldFactsOf(options, FieldList::Chosen);
  // Every field's variable before any name made from one.
  for (auto& field : chosen) {
    // "loginID" has no input here, so no look-up entries either.
    if (field.name == DbName{"loginID"}) field.lookups.clear();
    names.variable(field.name);
  }
  // The display variables come after the fields, so a field keeps its name;
  // VBScript's start with the field's. The generators' derived names end
  // as no display variable does ("old", "_range2"; "_selected"), so either
  // may claim first: the generators do, and the form's input is asked of
  // them.
  facts.generators = FieldGeneratorTable(names, eachNameOnce(chosen));
  // Sized to chosen, so entry i belongs to field i in the second loop; a field whose input is not
  // Lookup keeps an empty string.
  std::vector<std::string> lookupVars(chosen.size());
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    const FieldFacts& field = chosen[i];
    const FieldGenerator& generator = facts.generators[field];
    if (formInput(generator.rules(), isAutoKey(options, field.name), EntryForm::Edit) != FieldInput::Lookup) continue;
    // On ASP the display name starts with the field's variable plus "DD_", so a variable "city"
    // gives a name beginning "cityDD_"; PHP adds no prefix.
    const std::string prefix = !options.php() ? generator.names().variableName + "DD_" : "";
    // Relies on a Lookup field having at least one look-up entry, since front() is read unchecked.
    lookupVars[i] = names.extra(prefix, field.lookups.front().displayField, "_selected");
  }
  // Runs only after every display name is claimed; each FormField is built from a generator held
  // in facts.generators, which must not be replaced afterwards.
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    const FieldGenerator& generator = facts.generators[chosen[i]];
    FormField f(generator, formNullability(options, generator.rules(), EntryForm::Edit), options, EntryForm::Edit);
    const bool loginId = f.name() == DbName{"loginID"};
    facts.fields.push_back({std::move(f), loginId, std::move(lookupVars[i])});
  }
  return facts;
}

std::vector<LayoutField> layoutFields(const EditDetailFacts& facts) {
  std::vector<LayoutField> layout;
  // Gives one entry per field in facts.fields order, including fields not in the form, so the
  // layout's indexes match the fields.
  for (const auto& f : facts.fields) layout.push_back({f.inForm(), f.loginId, f.richText()});
  return layout;
}

std::vector<FormLabel> formLabels(const EditDetailFacts& facts, const std::string& dateFormat) {
  std::vector<FormLabel> labels;
  // Keeps facts.fields order, so label i belongs to field i.
  for (const auto& f : facts.fields) labels.push_back(formLabelOf(f.generator(), dateFormat));
  return labels;
}

}  // namespace kelo
