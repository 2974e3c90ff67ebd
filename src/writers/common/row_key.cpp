#include "writers/common/row_key.h"

#include "writers/common/asp_sql_text.h"
#include "generate/run_context.h"
#include "generate/run_options.h"
#include "writers/common/field_facts.h"
#include "writers/common/value_patterns.h"
#include "generate/name_escapes.h"

namespace kelo {

std::string RowKey::parameter(std::size_t i) {
  return std::string(PageParameters::kRowKeyPrefix) + std::to_string(i + 1);
}

std::string RowKey::phpSelect(const Printer& out) const {
  std::vector<Printer::VarList> parts;
  for (std::size_t i = 0; i < columns.size(); ++i)
    parts.push_back({{"sql", phpStoredKeySql(out, form(i), table, columns[i])}, {"p", parameter(i)}});
  return Printer::joinedAlone(parts, ", «sql» AS «p»", "");
}

std::string RowKey::aspSelect(const Printer& out) const {
  std::string select;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    std::string sql = aspStoredKeySql(out, form(i), table, columns[i]);
    if (asText(i)) sql = "CAST(" + sql + " AS CHAR)";
    if (aspCarriesHex(form(i)) || asText(i))
      select += Printer::filledAlone({{"sql", sql}, {"p", parameter(i)}}, ", «sql» AS «p»");
  }
  return select;
}

std::string aspStoredKeysQuery(const Printer& out, const StoredKey& key, const RowKey& rowKey, const std::string& query) {
  std::string select = rowKey.aspSelect(out);
  if (aspCarriesHex(key.form)) select = ", " + aspStoredKeySql(out, key.form, key.table, key.column) + " AS keloStoredKey" + select;
  if (key.aspText)
    select = ", CAST(" + aspStoredKeySql(out, key.form, key.table, key.column) + " AS CHAR) AS keloStoredKey" + select;
  return select.empty() ? query : aspQueryAlsoReading(query, select);
}

// The site's readers of a part (kelo_value_rules.php), as ASP's pages read
// theirs: bytes by their hexadecimal, a FLOAT by its text, a number bare,
// a moment quoted; a text escaped.
std::string RowKey::phpSql(std::size_t i, const std::string& expression) const {
  const auto call = [&](const char* reader) { return Printer::filledAlone({{"value", expression}}, reader); };
  if (aspCarriesHex(form(i))) return call("keloRowBytes(«value»)");
  if (floatText(i)) return call("keloRowFloat(«value»)");
  if (form(i) == KeyForm::Whole || form(i) == KeyForm::Decimal) return call("keloSqlNumber(«value»)");
  if (aspCarriesMoment(form(i))) return call(R"(keloRowDate(«value», "'"))");
  return phpKeySqlValue(form(i), expression);
}

std::string RowKey::columnSql(const Printer& out, std::size_t i, std::string_view contexts) const {
  return Printer::filledAlone({{"table", out.inContexts(table, contexts)}, {"column", out.inContexts(columns[i], contexts)}},
                              floatText(i) ? "CAST(«table».«column» AS CHAR)" : "«table».«column»");
}

std::string RowKey::phpArgument(const std::string& rowVariable) const {
  if (columns.empty()) return "\"\"";
  std::vector<Printer::VarList> parts;
  for (std::size_t i = 0; i < columns.size(); ++i) parts.push_back({{"p", parameter(i)}, {"row", rowVariable}});
  return Printer::joinedAlone(parts, R"("&«p»=" . urlencode((string)«row»['«p»']))", " . ");
}

std::string RowKey::phpRowMatches(const std::string& rowVariable) const {
  if (columns.empty()) return "true";
  std::vector<Printer::VarList> parts;
  for (std::size_t i = 0; i < columns.size(); ++i) parts.push_back({{"p", parameter(i)}, {"row", rowVariable}});
  return Printer::joinedAlone(parts, "(!isset($keloRowKey['«p»']) || (string)«row»['«p»'] === $keloRowKey['«p»'])",
                              " && ");
}

RowKey rowKeyOf(const RunOptions& options) {
  RowKey key;
  key.table = options.table.name;
  const auto& columns = options.table.keyColumns;
  // The key field alone is the table's key: it names one row by itself.
  if (columns.size() == 1 && columns.front() == options.table.uniqueKey) return key;
  for (const auto& column : columns)
    if (column != options.table.uniqueKey) key.columns.push_back(column);
  // Only a date, a date-time or bytes differ from the text the query
  // reads: the other parts are compared as the text they are.
  for (const auto& facts : fieldFactsOf(options, key.columns)) {
    KeyForm form = keyFormOf(facts, false);
    // Only MySQL spells HEX and UNHEX so (as storedKeyOf).
    if (form == KeyForm::Bytes && !options.php() && options.sqlDialect() != Database::MySql) form = KeyForm::Text;
    key.forms.push_back(form);
    key.readAsText.push_back(!options.php() && options.sqlDialect() == Database::MySql &&
                             (form == KeyForm::Whole || form == KeyForm::Decimal || aspCarriesMoment(form)));
    key.timeAsText.push_back(!options.php() && options.sqlDialect() == Database::MySql &&
                             facts.sqlType.rfind("time", 0) == 0 && facts.sqlType.rfind("timestamp", 0) != 0);
    key.floatAsText.push_back(options.sqlDialect() == Database::MySql && facts.sqlType.rfind("float", 0) == 0);
    key.mysqlTypes.push_back(!options.php() && options.sqlDialect() == Database::MySql ? facts.sqlType : std::string());
  }
  return key;
}

RowKey rowKeyOf(const RunContext& run) {
  RowKey key = rowKeyOf(run.options());
  for (const auto& facts : fieldFactsOf(run.options(), key.columns)) key.typeWords.push_back(facts.typeWord);
  return key;
}

void writePhpRowKeyRequest(Printer& out, const RowKey& key) {
  if (key.empty()) return;
  std::vector<Printer::VarList> names;
  for (std::size_t i = 0; i < key.columns.size(); ++i) names.push_back({{"p", RowKey::parameter(i)}});
  out.print({{"parts", out.joined(names, "'«p»'", ", ")}}, R"(
    // The rest of the table's key: with the key field it names one row of
    // those that share the key field.
    $keloRowKey = array();
    foreach (array(«parts») as $keloPart)
         if (isset($HTTP_GET_VARS[$keloPart]) && is_string($HTTP_GET_VARS[$keloPart]))
              $keloRowKey[$keloPart] = $HTTP_GET_VARS[$keloPart];
  )");
}

void writePhpRowKeySql(Printer& out, const RowKey& key, bool needsAll) {
  if (key.empty()) return;
  out.print(R"(
    $keloRowSql = "";
    $keloPlaceSql = "";
  )");
  for (std::size_t i = 0; i < key.columns.size(); ++i) {
    out.print({{"p", RowKey::parameter(i)},
               {"column", key.columnSql(out, i, "sqlid,phpq")},
               {"value", key.phpSql(i, out.filled({{"p", RowKey::parameter(i)}}, "$keloRowKey['«p»']"))}},
              R"(
      if (isset($keloRowKey['«p»']))
      {
           $keloRowSql .= " AND «column» = " . «value»;
           $keloPlaceSql .= " AND «p» = '" . mysql_real_escape_string($keloRowKey['«p»'], $Link) . "'";
      }
    )");
  }
  if (needsAll) {
    out.print({{"count", std::to_string(key.columns.size())}}, R"(
      // Without every part the request names no one row.
      if (count($keloRowKey) < «count»)
           $keloKeySql = "";
    )");
  }
}

namespace {

// The VBScript expression of the part p's value as SQL: bytes by the
// hexadecimal a link carries.
std::string aspPartSql(const std::string& p, KeyForm form, const std::string& typeWord, Database database,
                       bool floatText) {
  const std::string value = Printer::filledAlone({{"p", p}}, R"(Request.QueryString("«p»"))");
  if (aspCarriesHex(form)) return Printer::filledAlone({{"value", value}}, "keloRowBytes(«value»)");
  if (floatText) return Printer::filledAlone({{"value", value}}, "keloRowFloat(«value»)");
  if (typeWord == "numeric") return Printer::filledAlone({{"value", value}}, "keloSqlNumber(«value»)");
  if (typeWord == "date") {
    return Printer::filledAlone({{"value", value}, {"quote", database == Database::Access ? "#" : "'"}},
                                R"(keloRowDate(«value», "«quote»"))");
  }
  return Printer::filledAlone({{"text", aspSqlText(value, database)}}, R"("'" & «text» & "'")");
}

}  // namespace

void writeAspRowKeyFunctions(Printer& out, const RowKey& key, const RunOptions& options) {
  writeAspRowKeyFunctions(out, key, options.sqlDialect());
}

namespace {

// Each part of the key, written by one template with the part's variables
// in scope: «p», «column» (as the part is compared), «value», «stored», of
// which each template names those it needs.
class RowKeyParts {
 public:
  RowKeyParts(Printer& out, const RowKey& key, Database database) : out_(out), key_(key), database_(database) {}

  Printer::Callback each(const char* text) const {
    return [this, text] {
      for (std::size_t i = 0; i < key_.columns.size(); ++i) {
        const std::string typeWord = i < key_.typeWords.size() ? key_.typeWords[i] : "";
        const auto part = out_.withVars({{"p", RowKey::parameter(i)},
                                         {"column", key_.columnSql(out_, i, "sqlid,vb")},
                                         {"value", aspPartSql(RowKey::parameter(i), key_.form(i), typeWord, database_,
                                                              key_.floatText(i))},
                                         {"stored", stored(i)}});
        out_.print(text);
      }
    };
  }

 private:
  // The stored value of part i in the recordset rs as a link carries it:
  // bytes as the hexadecimal the query read under the part's parameter.
  std::string stored(std::size_t i) const {
    const std::string field =
        aspCarriesHex(key_.form(i)) || key_.asText(i) ? RowKey::parameter(i) : out_.inContexts(key_.columns[i], "vb");
    return aspStoredKeyText(key_.form(i), "rs(\"" + field + "\").Value");
  }

  Printer& out_;
  const RowKey& key_;
  Database database_;
};

// The key's text as a link carries it, and the test of a record against
// the parts the request names.
void writeAspRowKeyOfRecord(Printer& out, const RowKeyParts& parts) {
  out.print({{"arg", parts.each(R"(keloRowArg = keloRowArg & "&«p»=" & Server.URLEncode(«stored»))")},
             {"matches", parts.each(R"(
                  If Request.QueryString("«p»").Count = 1 Then
                       If «stored» <> Request.QueryString("«p»") & "" Then keloRowMatches = False
                  End If)")}},
            R"X(

    ' The rest of the table's key: with the key field it names one row of
    ' those that share the key field. A link carries a date as
    ' year-month-day, a date-time with its time, which every server reads
    ' back (keloStoredKey).
    Function keloRowArg(rs)
         keloRowArg = ""
         «arg»
    End Function

    Function keloRowMatches(rs)
         keloRowMatches = True
         «matches»
    End Function
  )X");
}

// The request's parts as SQL, whether it names them all, and as a link.
void writeAspRowKeyOfRequest(Printer& out, const RowKeyParts& parts) {
  out.print({{"sql", parts.each(R"(If Request.QueryString("«p»").Count = 1 Then keloRowSql = keloRowSql & " AND «column» = " & «value»)")},
             {"complete", parts.each(R"(If Request.QueryString("«p»").Count <> 1 Then keloRowComplete = False)")},
             {"requestArg", parts.each(R"(If Request.QueryString("«p»").Count = 1 Then keloRowRequestArg = keloRowRequestArg & "&«p»=" & Server.URLEncode(Request.QueryString("«p»") & ""))")}},
            R"X(

    Function keloRowSql()
         keloRowSql = ""
         «sql»
    End Function

    Function keloRowComplete()
         keloRowComplete = True
         «complete»
    End Function

    Function keloRowRequestArg()
         keloRowRequestArg = ""
         «requestArg»
    End Function
  )X");
}

}  // namespace

void writeAspRowKeyFunctions(Printer& out, const RowKey& key, Database database) {
  if (key.empty()) return;
  const RowKeyParts parts(out, key, database);
  // A part's value reaches SQL only by the site's readers (keloSqlNumber,
  // keloRowDate, keloRowFloat, keloRowBytes in kelo_value_rules.asp).
  writeAspRowKeyOfRecord(out, parts);
  writeAspRowKeyOfRequest(out, parts);
}

std::vector<AspInclude> aspRecordPageIncludes(bool readsOrder, const RowKey& rowKey, KeyForm keyForm) {
  std::vector<AspInclude> includes;
  if (readsOrder) includes.push_back(AspInclude::Order);
  if (!rowKey.empty() || aspCarriesMoment(keyForm)) includes.push_back(AspInclude::StoredKey);
  return includes;
}

void writeAspSavedRowSqlFunction(Printer& out, const RowKey& key, const RunOptions& options) {
  writeAspSavedRowSqlFunction(out, key, options.sqlDialect());
}

void writeAspSavedRowSqlFunction(Printer& out, const RowKey& key, Database database) {
  if (key.empty()) return;
  const RowKeyParts parts(out, key, database);
  out.print({{"sql", parts.each(R"(If saved.Exists("«p»") Then keloSavedRowSql = keloSavedRowSql & " AND " & saved("«p»") Else keloSavedRowSql = keloSavedRowSql & " AND «column» = " & «value»)")}},
            R"X(

    ' The row as a save left it: each part the save wrote (saved, by its
    ' parameter) as written, the others as the request named them.
    Function keloSavedRowSql(saved)
         keloSavedRowSql = ""
         «sql»
    End Function
  )X");
}

}  // namespace kelo
