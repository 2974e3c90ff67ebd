#include "writers/record_entry/record_values.h"

#include "writers/common/date_order.h"
#include "writers/common/sql_names.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

// The PHP line that splits a posted date by the chosen format; empty for a
// format the pages do not know (the value then goes in as posted).
std::string phpDateSplit(const std::string& format) {
  const auto order = dateOrderOf(format);
  if (!order) return {};
  // A value with fewer parts gives empty ones, not undefined keys.
  return "     list(" + std::string(order->phpParts) + ") = array_pad(split('[/.-]', $date_input), 3, \"\");";
}

}  // namespace

std::string phpSql(const RecordFacts&, const std::string& name) { return phpDoubleQuotedText(sqlName(name, true)); }

std::string aspSql(const RecordFacts& facts, const std::string& name) {
  return vbStringText(sqlName(name, facts.mysql));
}

void writePhpFieldValue(Printer& out, const RecordFacts& facts, const RecordField& field, const std::string& list,
                        const std::string& prefix) {
  const std::string v = "$" + field.var;
  const std::string posted = "$HTTP_POST_VARS['" + phpSingleQuotedText(phpRequestKey(field.name)) + "']";
  const std::string append = list + " = " + list + " . \"" + prefix;
  if (field.kind == ValueKind::Other) {
    // The forms give such a field no input: an insert leaves it NULL.
    out.raw(append + "NULL,\";");
    return;
  }
  // An array or a missing value reads as empty.
  out.raw(v + " = (isset(" + posted + ") && is_string(" + posted + ")) ? (get_magic_quotes_gpc() ? stripslashes(" +
          posted + ") : " + posted + ") : \"\";");
  if (field.kind == ValueKind::CheckBox) {
    out.raw(v + " = (" + v + " == \"1\") ? \"1\" : \"0\";");
    out.raw(append + "\" . " + v + " . \",\";");
    return;
  }
  if (field.nullable) {
    out.raw("if (" + v + " === \"\")");
    out.raw("{");
    out.raw(append + "NULL,\";");
    out.raw("}");
    out.raw("else");
    out.raw("{");
  }
  switch (field.kind) {
    case ValueKind::Number:
      out.raw("if (is_numeric(" + v + "))");
      out.raw("     " + append + "\" . " + v + " . \",\";");
      out.raw("else");
      out.raw("     $keloValid = false;");
      break;
    case ValueKind::MysqlDate: {
      const std::string split = phpDateSplit(facts.dateFormat);
      if (!split.empty()) {
        out.raw("$date_input = " + v + ";");
        out.raw(split);
        out.raw(v + " = $year . \"-\" . $month . \"-\" . $day;");
      }
      out.raw(append + "'\" . mysql_real_escape_string(" + v + ", $Link) . \"',\";");
      break;
    }
    default:
      out.raw(append + "'\" . mysql_real_escape_string(" + v + ", $Link) . \"',\";");
      break;
  }
  if (field.nullable) out.raw("}");
}

void writeAspFieldValue(Printer& out, const RecordFacts& facts, const RecordField& field, const std::string& list,
                        const std::string& prefix) {
  const std::string& v = field.var;
  const std::string request = "Request(\"" + vbStringText(field.name) + "\")";
  const std::string append = list + " = " + list + " + \"" + prefix;
  if (field.kind == ValueKind::Other) {
    out.raw(append + "NULL,\"");
    return;
  }
  if (field.kind == ValueKind::MysqlDate) {
    out.raw(field.postedVar + " = " + request + " & \"\"");
    if (facts.undoStripIt) out.raw(field.postedVar + " = Replace(" + field.postedVar + ", \"\\#\", \"#\")");
    out.raw(v + " = mysql_date(\"%Y/%M/%D\", " + field.postedVar + ") & \"\"");
  } else {
    out.raw(v + " = " + request + " & \"\"");
    if (field.kind == ValueKind::Text && facts.undoStripIt) out.raw(v + " = Replace(" + v + ", \"\\#\", \"#\")");
  }
  if (field.kind == ValueKind::CheckBox) {
    out.raw("If " + v + " = \"1\" Then");
    out.raw("  " + v + " = \"1\"");
    out.raw("Else");
    out.raw("  " + v + " = \"0\"");
    out.raw("End If");
    out.raw(append + "\" + " + v + " + \",\"");
    return;
  }
  std::string in;
  if (field.nullable) {
    out.raw("If " + v + " = \"\" Then");
    out.raw("     " + append + "NULL,\"");
    out.raw("Else");
    in = "     ";
  }
  if (field.kind == ValueKind::Number) {
    out.raw(in + "If keloNumber.Test(" + v + ") Then");
    out.raw(in + "     " + append + "\" + " + v + " + \",\"");
    out.raw(in + "Else");
    out.raw(in + "     keloValid = False");
    out.raw(in + "End If");
  } else {
    out.raw(in + append + "'\" + " + aspSqlText(v, facts.mysql) + " + \"',\"");
  }
  if (field.nullable) out.raw("End If");
}

void writePhpKeySql(Printer& out, const RecordFacts& facts) {
  out.raw("$keloKeySql = \"\";");
  if (facts.keyNumeric) {
    out.raw("if (is_numeric($key))");
    out.raw("     $keloKeySql = $key;");
  } else {
    out.raw("if (strlen($key) > 0)");
    out.raw("     $keloKeySql = \"'\" . mysql_real_escape_string($key, $Link) . \"'\";");
  }
}

void writeAspKeySql(Printer& out, const RecordFacts& facts) {
  out.raw("keloKeySql = \"\"");
  if (facts.keyNumeric) {
    out.raw("If keloNumber.Test(key) Then");
    out.raw("     keloKeySql = key");
  } else {
    out.raw("If key <> \"\" Then");
    out.raw("     keloKeySql = \"'\" + " + aspSqlText("key", facts.mysql) + " + \"'\"");
  }
  out.raw("End If");
}

std::string aspSqlText(const std::string& expression, bool mysql) {
  const std::string quotesDoubled = ", \"'\", \"''\")";
  if (mysql) return "Replace(Replace(" + expression + ", \"\\\", \"\\\\\")" + quotesDoubled;
  return "Replace(" + expression + quotesDoubled;
}

std::string phpKeyColumn(const RecordFacts& facts) {
  return phpSql(facts, facts.table) + "." + phpSql(facts, facts.uniqueKey);
}

std::string aspKeyColumn(const RecordFacts& facts) {
  return aspSql(facts, facts.table) + "." + aspSql(facts, facts.uniqueKey);
}

}  // namespace kelo
