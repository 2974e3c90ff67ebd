#include "writers/record_entry/record_values.h"

#include "writers/record_entry/offered_value.h"

#include <functional>
#include <optional>
#include <utility>

#include "writers/common/value_patterns.h"
#include "writers/common/stored_key.h"
#include "writers/fields/field_generator_table.h"
#include "generate/literals.h"

namespace kelo {
namespace {

// The two lines that refuse the field's value for reason, with «label» set;
// a reason the page works out is the script expression's value.
void writePhpRefusal(Printer& out, const std::string& label, const std::string& reason) {
  out.print({{"label", label}, {"reason", OutsideText{reason}}}, R"(
    $keloValid = false;
    $keloRefused[] = '«label»: «reason:php»';)");
}

void writePhpRefusalWith(Printer& out, const std::string& label, const std::string& expression) {
  out.print({{"label", label}, {"reason", expression}}, R"(
    $keloValid = false;
    $keloRefused[] = '«label»: ' . «reason»;)");
}

void writeAspRefusal(Printer& out, const std::string& label, const std::string& reason) {
  out.print({{"label", label}, {"reason", OutsideText{reason}}}, R"(
    keloValid = False
    keloRefused = keloRefused & "«label»: «reason:vb»" & vbCrLf)");
}

void writeAspRefusalWith(Printer& out, const std::string& label, const std::string& expression) {
  out.print({{"label", label}, {"reason", expression}}, R"(
    keloValid = False
    keloRefused = keloRefused & "«label»: " & «reason» & vbCrLf)");
}

constexpr std::string_view kRequired = "required, it may not be left empty.";

using Refusal = std::function<void(const std::string&)>;

// What an empty value of a field is, in both languages: refused where the
// field is required, left to the column's default where the insert may,
// else NULL; a field neither required nor nullable (a check box, the
// auto-numbered key) is not tested for empty: its kind reads its value.
enum class EmptyValue { Refused, LeftToDefault, Null };
std::optional<EmptyValue> emptyValueOf(const RecordField& field) {
  if (field.required) return EmptyValue::Refused;
  if (!field.nullable) return std::nullopt;
  return field.emptyLeftOut ? EmptyValue::LeftToDefault : EmptyValue::Null;
}

// The empty value's lines, none where the field has none.
Printer::Callback emptyOf(const RecordField& field, Printer::Callback write) {
  return emptyValueOf(field) ? std::move(write) : Printer::Callback{};
}

// What the field kinds' value rules read of the page and the field, with
// the page's refusals and the field's empty value.
EntryRules entryRules(const RecordFacts& facts, const RecordField& field, Refusal refuse, Refusal refuseWith,
                      Printer::Callback empty) {
  return {.database = facts.database,
          .accessDates = facts.accessDates,
          .dateFormat = facts.dateFormat,
          .stripIt = facts.stripIt,
          .richText = field.richText(),
          .refuse = std::move(refuse),
          .refuseWith = std::move(refuseWith),
          .required = field.required,
          .empty = std::move(empty)};
}

}  // namespace

void writePhpFieldValue(Printer& out, const RecordFacts& facts, const RecordField& field, const std::string& list,
                        const std::string& prefix, bool keepAbsent) {
  // The refusals and the empty value print within the kind's call, each
  // with its own variables.
  const std::string label = out.inContexts(field.label(), "php");
  const PhpEntryTarget target{.list = list, .prefix = prefix, .label = label};
  const EntryRules rules = entryRules(
      facts, field, [&](const std::string& reason) { writePhpRefusal(out, label, reason); },
      [&](const std::string& expression) { writePhpRefusalWith(out, label, expression); },
      emptyOf(field, [&] {
        switch (*emptyValueOf(field)) {
          case EmptyValue::Refused:
            return writePhpRefusal(out, label, std::string(kRequired));
          case EmptyValue::LeftToDefault:
            return out.print(R"(// left to the database's default)");
          case EmptyValue::Null:
            return out.print(appending(target), R"(«list» = «list» . "«prefix»NULL,";)");
        }
      }));
  const auto entry = [&] { field.generator().writePhpEntryValue(out, rules, target); };
  const auto value = [&] {
    if (postsFromList(field)) return writePhpOfferedCheck(out, field, label, entry);
    entry();
  };
  // An update leaves a field the form did not send as it is.
  if (keepAbsent && field.stored()) {
    out.print({{"value", value}, {"posted", out.filled({{"name", field.posted()}}, "$HTTP_POST_VARS['«name»']")}}, R"(
      if (isset(«posted»))
      {
      «value»
      })");
  } else {
    value();
  }
}

void writeAspFieldValue(Printer& out, const RecordFacts& facts, const RecordField& field, const std::string& list,
                        const std::string& prefix, bool keepAbsent) {
  // The refusals and the empty value print within the kind's call (see
  // writePhpFieldValue).
  const std::string label = out.inContexts(field.label(), "vb");
  const AspEntryTarget target{.list = list, .prefix = prefix, .text = aspSqlText(field.var(), facts.database)};
  const Printer::Callback empty = emptyOf(field, [&] {
    switch (*emptyValueOf(field)) {
      case EmptyValue::Refused:
        return writeAspRefusal(out, label, std::string(kRequired));
      case EmptyValue::LeftToDefault:
        return out.print(R"(' left to the database's default)");
      case EmptyValue::Null:
        return out.print(appending(target), R"(«list» = «list» + "«prefix»NULL,")");
    }
  });
  const EntryRules rules = entryRules(
      facts, field, [&](const std::string& reason) { writeAspRefusal(out, label, reason); },
      [&](const std::string& expression) { writeAspRefusalWith(out, label, expression); }, empty);
  const auto entry = [&] { field.generator().writeAspEntryValue(out, rules, target); };
  const auto value = [&] {
    if (postsFromList(field)) return writeAspOfferedCheck(out, field, label, facts.database, entry);
    entry();
  };
  // An update leaves a field the form did not send as it is.
  if (keepAbsent && field.stored()) {
    out.print({{"value", value}, {"form", field.posted()}}, R"(
      If Request.Form("«form»").Count > 0 Then
           «value»
      End If)");
  } else {
    value();
  }
}

void writePhpKeySql(Printer& out, const RecordFacts& facts) {
  if (facts.keyForm != KeyForm::Text) {
    // Of its own form only: another names no record.
    out.print({{"isKey", phpKeyFormTest(facts.keyForm, "$key")}, {"keySql", phpCheckedKeySql(facts.keyForm, "$key")}}, R"(
      $keloKeySql = "";
      if («isKey»)
           $keloKeySql = «keySql»;)");
  } else {
    out.print(R"(
      $keloKeySql = "";
      if (strlen($key) > 0)
           $keloKeySql = "'" . mysql_real_escape_string($key, $Link) . "'";)");
  }
}

void writeAspKeySql(Printer& out, const RecordFacts& facts) {
  if (aspCarriesMoment(facts.keyForm)) {
    // A date key of the one form the links carry.
    out.print({{"keyPattern", valuePattern(ValueForm::DateOrDateTime)}, {"mark", facts.database == Database::Access ? "#" : "'"}}, R"(
      keloKeySql = ""
      keloDigits.Pattern = "«keyPattern»"
      If keloDigits.Test(key) Then
           keloKeySql = "«mark»" & key & "«mark»"
      End If)");
  } else if (facts.keyNumeric || aspCarriesHex(facts.keyForm)) {
    out.print({{"keyPattern", aspNumberKeyPattern(facts.keyForm)}, {"keySql", aspCheckedKeySql(facts.keyForm, "key")}}, R"(
      keloKeySql = ""
      keloDigits.Pattern = "«keyPattern»"
      If keloDigits.Test(key) Then
           keloKeySql = «keySql»
      End If)");
  } else {
    out.print({{"text", aspSqlText("key", facts.database)}}, R"(
      keloKeySql = ""
      If key <> "" Then
           keloKeySql = "'" + «text» + "'"
      End If)");
  }
}

std::string phpKeyColumn(const Printer& out, const RecordFacts& facts) {
  return out.inContexts(facts.table, "sqlid,phpq") + "." + out.inContexts(facts.uniqueKey, "sqlid,phpq");
}

std::string aspKeyColumn(const Printer& out, const RecordFacts& facts) {
  return out.inContexts(facts.table, "sqlid,vb") + "." + out.inContexts(facts.uniqueKey, "sqlid,vb");
}

}  // namespace kelo
