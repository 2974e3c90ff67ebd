#include "writers/record_entry/record_values.h"

#include "writers/common/date_order.h"
#include "writers/common/sql_names.h"
#include "writers/support/literals.h"

namespace kelo {
namespace {

// The PHP statement that splits a posted date by the chosen format; empty
// for a format the pages do not know (the value then goes in as posted).
std::string phpDateSplit(const std::string& format) {
  const auto order = dateOrderOf(format);
  if (!order) return {};
  // A value with fewer parts gives empty ones, not undefined keys.
  return "list(" + std::string(order->phpParts) + ") = array_pad(split('[/.-]', $date_input), 3, \"\");";
}

// The two lines that refuse the field's value for reason, with «label» set.
void writePhpRefusal(Printer& out, const std::string& reason) {
  out.print({{"reason", phpSingleQuotedText(reason)}}, R"(
    $keloValid = false;
    $keloRefused[] = '«label»: «reason»';)");
}

void writeAspRefusal(Printer& out, const std::string& reason) {
  out.print({{"reason", vbStringText(reason)}}, R"(
    keloValid = False
    keloRefused = keloRefused & "«label»: «reason»" & vbCrLf)");
}

constexpr std::string_view kNotANumber = "not a number (digits, with a point before any decimals: 12.50).";
constexpr std::string_view kRequired = "required, it may not be left empty.";

// PHP: a given value's SQL text, with «v», «list» and «prefix» set.
void writePhpGivenValue(Printer& out, const RecordFacts& facts, const RecordField& field) {
  switch (field.kind) {
    case ValueKind::Number:
      out.print({{"refusal", [&] { writePhpRefusal(out, std::string(kNotANumber)); }}}, R"(
        if (is_numeric(«v»))
             «list» = «list» . "«prefix»" . «v» . ",";
        else
        {
             «refusal»
        })");
      return;
    case ValueKind::MysqlDate: {
      const std::string split = phpDateSplit(facts.dateFormat);
      if (split.empty()) break;
      // A day that is on the calendar, in the chosen format.
      out.print({{"split", split},
                 {"refusal", [&] { writePhpRefusal(out, "not a date in the form " + facts.dateFormat + "."); }}},
                R"(
        $date_input = «v»;
             «split»
        if (preg_match('/^[0-9]{1,2}$/', $month) && preg_match('/^[0-9]{1,2}$/', $day) && preg_match('/^[0-9]{4}$/', $year) && checkdate((int)$month, (int)$day, (int)$year))
        {
        «v» = $year . "-" . $month . "-" . $day;
        «list» = «list» . "«prefix»'" . mysql_real_escape_string(«v», $Link) . "',";
        }
        else
        {
             «refusal»
        })");
      return;
    }
    default:
      break;
  }
  out.print(R"(«list» = «list» . "«prefix»'" . mysql_real_escape_string(«v», $Link) . "',";)");
}

// ASP: the same, with «text», the value made safe inside SQL quotes.
void writeAspGivenValue(Printer& out, const RecordFacts& facts, const RecordField& field) {
  switch (field.kind) {
    case ValueKind::Number:
      out.print({{"refusal", [&] { writeAspRefusal(out, std::string(kNotANumber)); }}}, R"(
        If keloNumber.Test(«v») Then
             «list» = «list» + "«prefix»" + «v» + ","
        Else
             «refusal»
        End If)");
      return;
    case ValueKind::MysqlDate:
      // mysql_date hands back what is not a date unchanged.
      out.print({{"refusal", [&] { writeAspRefusal(out, "not a date in the form " + facts.dateFormat + "."); }}}, R"(
        If IsDate(«posted») Then
             «list» = «list» + "«prefix»'" + «text» + "',"
        Else
             «refusal»
        End If)");
      return;
    default:
      out.print(R"(«list» = «list» + "«prefix»'" + «text» + "',")");
      return;
  }
}

}  // namespace

std::string phpSql(const RecordFacts&, const std::string& name) { return phpDoubleQuotedText(sqlName(name, true)); }

std::string aspSql(const RecordFacts& facts, const std::string& name) {
  return vbStringText(sqlName(name, facts.mysql));
}

void writePhpFieldValue(Printer& out, const RecordFacts& facts, const RecordField& field, const std::string& list,
                        const std::string& prefix, bool keepAbsent) {
  const auto scope = out.withVars({{"v", "$" + field.var},
                                   {"posted", "$HTTP_POST_VARS['" + phpSingleQuotedText(phpRequestKey(field.name)) + "']"},
                                   {"list", list},
                                   {"prefix", prefix},
                                   {"label", phpSingleQuotedText(field.label)},
                                   {"name", phpSingleQuotedText(field.name)}});
  if (field.kind == ValueKind::Other) {
    // The forms give such a field no input: an insert leaves it NULL.
    out.print(R"(«list» = «list» . "«prefix»NULL,";)");
    return;
  }
  const auto value = [&] {
    // An array or a missing value reads as empty.
    out.print(R"(«v» = (isset(«posted») && is_string(«posted»)) ? (get_magic_quotes_gpc() ? stripslashes(«posted») : «posted») : "";)");
    if (field.kind == ValueKind::CheckBox) {
      out.print(R"(
        «v» = («v» == "1") ? "1" : "0";
        «list» = «list» . "«prefix»" . «v» . ",";)");
      return;
    }
    // A text's length is checked against its column when the database finds
    // one too long.
    if (field.kind == ValueKind::Text) out.print(R"($keloTexts['«name»'] = array('«label»', «v»);)");
    const auto empty = [&] {
      if (field.required) {
        writePhpRefusal(out, std::string(kRequired));
      } else {
        out.print({{"empty", field.defaulted ? "DEFAULT" : "NULL"}}, R"(«list» = «list» . "«prefix»«empty»,";)");
      }
    };
    out.print({{"empty", empty}, {"given", [&] { writePhpGivenValue(out, facts, field); }}}, R"(
      if («v» === "")
      {
      «empty»
      }
      else
      {
      «given»
      })");
  };
  // An update leaves a field the form did not send as it is.
  if (keepAbsent) {
    out.print({{"value", value}}, R"(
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
  const auto scope = out.withVars({{"v", field.var},
                                   {"posted", field.postedVar},
                                   {"request", "Request(\"" + vbStringText(field.name) + "\")"},
                                   {"list", list},
                                   {"prefix", prefix},
                                   {"label", vbStringText(field.label)},
                                   {"name", vbStringText(field.name)},
                                   {"text", aspSqlText(field.var, facts.mysql)}});
  if (field.kind == ValueKind::Other) {
    out.print(R"(«list» = «list» + "«prefix»NULL,")");
    return;
  }
  const auto value = [&] {
    if (field.kind == ValueKind::MysqlDate) {
      out.print(R"(«posted» = «request» & "")");
      if (facts.stripIt) out.print(R"(«posted» = Replace(«posted», "\#", "#"))");
      out.print(R"(«v» = mysql_date("%Y/%M/%D", «posted») & "")");
    } else {
      out.print(R"(«v» = «request» & "")");
      if (field.kind == ValueKind::Text && facts.stripIt) out.print(R"(«v» = Replace(«v», "\#", "#"))");
    }
    if (field.kind == ValueKind::CheckBox) {
      out.print(R"(
        If «v» = "1" Then
          «v» = "1"
        Else
          «v» = "0"
        End If
        «list» = «list» + "«prefix»" + «v» + ",")");
      return;
    }
    const auto given = [&] { writeAspGivenValue(out, facts, field); };
    if (!field.required && !field.nullable) {
      given();
      return;
    }
    const auto empty = [&] {
      if (field.required) {
        writeAspRefusal(out, std::string(kRequired));
      } else {
        out.print({{"empty", field.defaulted ? "DEFAULT" : "NULL"}}, R"(«list» = «list» + "«prefix»«empty»,")");
      }
    };
    out.print({{"empty", empty}, {"given", given}}, R"(
      If «v» = "" Then
           «empty»
      Else
           «given»
      End If)");
  };
  // An update leaves a field the form did not send as it is.
  if (keepAbsent) {
    out.print({{"value", value}}, R"(
      If Request.Form("«name»").Count > 0 Then
           «value»
      End If)");
  } else {
    value();
  }
}

void writePhpKeySql(Printer& out, const RecordFacts& facts) {
  if (facts.keyNumeric) {
    out.print(R"(
      $keloKeySql = "";
      if (is_numeric($key))
           $keloKeySql = $key;)");
  } else {
    out.print(R"(
      $keloKeySql = "";
      if (strlen($key) > 0)
           $keloKeySql = "'" . mysql_real_escape_string($key, $Link) . "'";)");
  }
}

void writeAspKeySql(Printer& out, const RecordFacts& facts) {
  if (facts.keyNumeric) {
    out.print(R"(
      keloKeySql = ""
      If keloNumber.Test(key) Then
           keloKeySql = key
      End If)");
  } else {
    out.print({{"text", aspSqlText("key", facts.mysql)}}, R"(
      keloKeySql = ""
      If key <> "" Then
           keloKeySql = "'" + «text» + "'"
      End If)");
  }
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
