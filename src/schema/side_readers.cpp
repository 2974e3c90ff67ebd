#include "schema/side_readers.h"

#include <exception>
#include <memory>
#include <optional>

#include "model/project_model.h"
#include "model/relations_lookups.h"
#include "base/text.h"
#include "schema/side_tables.h"

namespace kelo::schema {

namespace {

// Side tables come from the database whose table list the pages show, so
// they are reached as the table list reaches it.
ConnectionRecipe sideTableRecipe(const SchemaReaderContext& context) {
  return ConnectionRecipe::forSchema(connectionSettings(context.model));
}

// Reads every field of one table over a fresh connection; nullopt after a
// failure, which has been reported with the failure's text between `before`
// and `after`.
std::optional<SideTableFields> readFields(const SchemaReaderContext& context, const std::string& table,
                                          const std::string& before, const std::string& after) {
  try {
    auto backend = context.open(sideTableRecipe(context));
    return readSideTableFields(*backend, table);
  } catch (const std::exception& e) {
    reportDiagnostic(context, e.what());
    context.dialogs.msgBox(centredBox(before + connectionFailureText(e) + after, MessageStyle::Critical,
                                      "Database Error", ShadowLevel::Faintest));
    return std::nullopt;
  }
}

std::string linkedTypesNotice(const std::vector<std::string>& entries) {
  std::string text = "The linked field of these drop-down entries could not be read, so its type is unknown:\r\n";
  for (const std::string& entry : entries) text += "\r\n-" + entry;
  return text;
}

}  // namespace

bool loadRelatedTableFields(const SchemaReaderContext& context) {
  RelationsPage& r = context.model.frmRelations;
  const auto fields = readFields(context, r.relatedTable.text(), "", " (related table connection error)");
  if (!fields) return false;
  for (std::size_t i = 0; i < fields->names.size(); ++i) {
    r.relatedType.addItem(fields->typeWords[i]);
    r.fieldsToRelateTo.addItem(fields->names[i]);
  }
  return true;
}

bool loadLinkedTableFields(const SchemaReaderContext& context) {
  DropDownPage& d = context.model.frmDropDown;
  const auto fields =
      readFields(context, d.linkedTable.text(), "ERROR:  ", " (drop down table connection error)");
  if (!fields) return false;
  for (std::size_t i = 0; i < fields->names.size(); ++i) {
    d.chooseDDtype.addItem(fields->typeWords[i]);
    d.linkedFieldsList.addItem(fields->names[i]);
    d.LinkedDisplayList.addItem(fields->names[i]);
  }
  return true;
}

std::vector<std::string> loadLinkedFieldTypes(const SchemaReaderContext& context) {
  const std::vector<std::string>& entries = context.model.frmDropDown.selectedDropDownList.items();
  std::vector<std::string> words;
  if (entries.empty()) return words;

  std::unique_ptr<SchemaBackend> backend;
  try {
    backend = context.open(sideTableRecipe(context));
  } catch (const std::exception& e) {
    reportDiagnostic(context, e.what());
  }
  std::vector<std::string> unread;
  for (const std::string& entry : entries) {
    // Table and field are looked up among the live ones before any SQL sees them.
    const LookUp lookUp = lookUpOf(entry);
    std::optional<std::string> word;
    if (backend) word = linkedFieldType(*backend, lookUp.linkedTable, lookUp.valueField);
    if (!word) unread.push_back(entry);
    words.push_back(word.value_or("unknown"));
  }
  backend.reset();
  if (!unread.empty())
    context.dialogs.msgBox(
        centredBox(linkedTypesNotice(unread), MessageStyle::Exclamation, "Database Error", ShadowLevel::Faintest));
  return words;
}

}  // namespace kelo::schema
