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
                        const std::string& prefix, bool keepAbsent) {
  const std::string v = "$" + field.var;
  const std::string posted = "$HTTP_POST_VARS['" + phpSingleQuotedText(phpRequestKey(field.name)) + "']";
  const std::string append = list + " = " + list + " . \"" + prefix;
  const std::string label = phpSingleQuotedText(field.label);
  auto refuse = [&](const std::string& in, const std::string& reason) {
    out.raw(in + "$keloValid = false;");
    out.raw(in + "$keloRefused[] = '" + label + ": " + phpSingleQuotedText(reason) + "';");
  };
  if (field.kind == ValueKind::Other) {
    // The forms give such a field no input: an insert leaves it NULL.
    out.raw(append + "NULL,\";");
    return;
  }
  // An update leaves a field the form did not send as it is.
  if (keepAbsent) {
    out.raw("if (isset(" + posted + "))");
    out.raw("{");
  }
  // An array or a missing value reads as empty.
  out.raw(v + " = (isset(" + posted + ") && is_string(" + posted + ")) ? (get_magic_quotes_gpc() ? stripslashes(" +
          posted + ") : " + posted + ") : \"\";");
  if (field.kind == ValueKind::CheckBox) {
    out.raw(v + " = (" + v + " == \"1\") ? \"1\" : \"0\";");
    out.raw(append + "\" . " + v + " . \",\";");
    if (keepAbsent) out.raw("}");
    return;
  }
  // A text's length is checked against its column when the database finds
  // one too long.
  if (field.kind == ValueKind::Text)
    out.raw("$keloTexts['" + phpSingleQuotedText(field.name) + "'] = array('" + label + "', " + v + ");");
  out.raw("if (" + v + " === \"\")");
  out.raw("{");
  if (field.required) {
    refuse("", "required, it may not be left empty.");
  } else {
    out.raw(append + (field.defaulted ? "DEFAULT" : "NULL") + ",\";");
  }
  out.raw("}");
  out.raw("else");
  out.raw("{");
  switch (field.kind) {
    case ValueKind::Number:
      out.raw("if (is_numeric(" + v + "))");
      out.raw("     " + append + "\" . " + v + " . \",\";");
      out.raw("else");
      out.raw("{");
      refuse("     ", "not a number (digits, with a point before any decimals: 12.50).");
      out.raw("}");
      break;
    case ValueKind::MysqlDate: {
      const std::string split = phpDateSplit(facts.dateFormat);
      if (split.empty()) {
        out.raw(append + "'\" . mysql_real_escape_string(" + v + ", $Link) . \"',\";");
        break;
      }
      out.raw("$date_input = " + v + ";");
      out.raw(split);
      // A day that is on the calendar, in the chosen format.
      out.raw("if (preg_match('/^[0-9]{1,2}$/', $month) && preg_match('/^[0-9]{1,2}$/', $day) && "
              "preg_match('/^[0-9]{4}$/', $year) && checkdate((int)$month, (int)$day, (int)$year))");
      out.raw("{");
      out.raw(v + " = $year . \"-\" . $month . \"-\" . $day;");
      out.raw(append + "'\" . mysql_real_escape_string(" + v + ", $Link) . \"',\";");
      out.raw("}");
      out.raw("else");
      out.raw("{");
      refuse("     ", "not a date in the form " + facts.dateFormat + ".");
      out.raw("}");
      break;
    }
    default:
      out.raw(append + "'\" . mysql_real_escape_string(" + v + ", $Link) . \"',\";");
      break;
  }
  out.raw("}");
  if (keepAbsent) out.raw("}");
}

void writeAspFieldValue(Printer& out, const RecordFacts& facts, const RecordField& field, const std::string& list,
                        const std::string& prefix, bool keepAbsent) {
  const std::string& v = field.var;
  const std::string request = "Request(\"" + vbStringText(field.name) + "\")";
  const std::string append = list + " = " + list + " + \"" + prefix;
  const std::string label = vbStringText(field.label);
  auto refuse = [&](const std::string& in, const std::string& reason) {
    out.raw(in + "keloValid = False");
    out.raw(in + "keloRefused = keloRefused & \"" + label + ": " + vbStringText(reason) + "\" & vbCrLf");
  };
  if (field.kind == ValueKind::Other) {
    out.raw(append + "NULL,\"");
    return;
  }
  // An update leaves a field the form did not send as it is.
  std::string in;
  if (keepAbsent) {
    out.raw("If Request.Form(\"" + vbStringText(field.name) + "\").Count > 0 Then");
    in = "     ";
  }
  auto line = [&](const std::string& text) { out.raw(in + text); };
  if (field.kind == ValueKind::MysqlDate) {
    line(field.postedVar + " = " + request + " & \"\"");
    if (facts.stripIt) line(field.postedVar + " = Replace(" + field.postedVar + ", \"\\#\", \"#\")");
    line(v + " = mysql_date(\"%Y/%M/%D\", " + field.postedVar + ") & \"\"");
  } else {
    line(v + " = " + request + " & \"\"");
    if (field.kind == ValueKind::Text && facts.stripIt) line(v + " = Replace(" + v + ", \"\\#\", \"#\")");
  }
  if (field.kind == ValueKind::CheckBox) {
    line("If " + v + " = \"1\" Then");
    line("  " + v + " = \"1\"");
    line("Else");
    line("  " + v + " = \"0\"");
    line("End If");
    line(append + "\" + " + v + " + \",\"");
    if (keepAbsent) out.raw("End If");
    return;
  }
  std::string inner = in;
  if (field.required || field.nullable) {
    line("If " + v + " = \"\" Then");
    if (field.required) {
      refuse(in + "     ", "required, it may not be left empty.");
    } else {
      line("     " + append + (field.defaulted ? "DEFAULT" : "NULL") + ",\"");
    }
    line("Else");
    inner = in + "     ";
  }
  if (field.kind == ValueKind::Number) {
    out.raw(inner + "If keloNumber.Test(" + v + ") Then");
    out.raw(inner + "     " + append + "\" + " + v + " + \",\"");
    out.raw(inner + "Else");
    refuse(inner + "     ", "not a number (digits, with a point before any decimals: 12.50).");
    out.raw(inner + "End If");
  } else if (field.kind == ValueKind::MysqlDate) {
    // mysql_date hands back what is not a date unchanged.
    out.raw(inner + "If IsDate(" + field.postedVar + ") Then");
    out.raw(inner + "     " + append + "'\" + " + aspSqlText(v, facts.mysql) + " + \"',\"");
    out.raw(inner + "Else");
    refuse(inner + "     ", "not a date in the form " + facts.dateFormat + ".");
    out.raw(inner + "End If");
  } else {
    out.raw(inner + append + "'\" + " + aspSqlText(v, facts.mysql) + " + \"',\"");
  }
  if (field.required || field.nullable) line("End If");
  if (keepAbsent) out.raw("End If");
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
