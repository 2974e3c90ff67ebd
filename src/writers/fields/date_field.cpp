// The date kind's rules and printing: a date, a date and time, or a time of day.

#include <algorithm>
#include <optional>
#include <regex>

#include "writers/common/date_order.h"
#include "writers/common/moment_refusals.h"
#include "writers/fields/field_kinds.h"
#include "generate/literals.h"

namespace kelo {
namespace {

using namespace field_scripts;


// The order the site's keloDate reads a posted date in ("mdy"); empty for
// a format the pages do not know.
std::string dateLetters(const std::string& format) {
  const auto order = dateOrderOf(format);
  return order ? std::string(order->letters) : std::string();
}

// A date's hint, first value and date-time form follow the project's
// date format.
class DateFieldRules : public FieldKindRules {
 public:
  explicit DateFieldRules(const FieldFacts& facts) : FieldKindRules(facts) {}

  // A date and time shows its time after the date; a time alone its own
  // form.
  std::string inputHint(const std::string& dateFormat) const override {
    if (facts().isTimeOfDay()) return "<span class='data3'>(hh:mm:ss)</span>";
    const auto order = dateOrderOf(dateFormat);
    if (!order) return {};
    std::string hint(order->hint);
    if (facts().isDateTime()) hint.insert(hint.size() - 1, " hh:mm:ss");
    return "<span class='data3'>" + hint + "</span>";
  }

  // A stored date ("2000-01-31", "2000-01-31 08:30:00", a fraction of a
  // second kept after the seconds) in the date
  // format's order; as stored for a format the pages do not know. None for
  // what is not such a date, or the zero date.
  std::optional<std::string> kindShownDefault(const std::string& value, const std::string& dateFormat) const override {
    if (facts().isTimeOfDay()) return value;
    static const std::regex stored(R"((\d{4})-(\d{2})-(\d{2})( (\d{2}:\d{2}:\d{2}(\.\d{1,6})?))?)");
    std::smatch m;
    if (!std::regex_match(value, m, stored)) return std::nullopt;
    if (m[1] == "0000" || m[2] == "00" || m[3] == "00") return std::nullopt;
    const auto order = dateOrderOf(dateFormat);
    if (!order) return value;
    std::string shown;
    const std::string_view pattern = order->mysqlPattern;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      if (pattern[i] != '%' || i + 1 == pattern.size()) {
        shown += pattern[i];
        continue;
      }
      const char part = pattern[++i];
      shown += part == 'Y' ? m[1].str() : part == 'm' ? m[2].str() : part == 'd' ? m[3].str() : std::string(1, part);
    }
    if (facts().isDateTime()) shown += " " + (m[5].matched ? m[5].str() : std::string("00:00:00"));
    return shown;
  }

  // A date and time's search box takes a time after the date.
  bool aspChecksMoment() const override { return facts().isDateTime(); }
  bool aspKeepsTypedCriterion(const SearchRules& rules) const override { return *rules.database == Database::MySql; }
  std::string aspDateTimeForm(const std::string& dateFormat) const override {
    return facts().isDateTime() ? kelo::aspDateTimeForm(dateFormat) : std::string();
  }

  // Every date is listed after "*", a time alone under its own name too.
  bool selectsBeyondStored() const override { return true; }
  // The detail page's link sends the moment as it shows it: on MySQL and
  // on an Access file it is read back in the project's date format, as the
  // search boxes read a date. A format the pages do not know leaves an
  // Access date between "#" and any other as text.
  AspRelatedValue aspRelatedValue(const SearchRules& rules) const override {
    const bool access = *rules.database == Database::Access;
    if (const auto order = dateOrderOf(*rules.dateFormat); (access || *rules.database == Database::MySql) && order) {
      // An Access file holds no year before 100.
      return {.sql = Printer::filledAlone({{"kind", facts().isTimeOfDay() ? "time" : facts().isDateTime() ? "datetime" : "date"},
                                           {"order", std::string(order->letters)},
                                           {"least", access ? "100" : "1"},
                                           {"mark", access ? "#" : "'"}},
                                          R"(keloRelatedMoment(keloValue, "«kind»", "«order»", «least», "«mark»"))"),
              .number = false,
              .moment = true};
    }
    if (access) return {.sql = R"("#" & sqlAccessDate(keloValue) & "#")", .number = false, .moment = false};
    return FieldKindRules::aspRelatedValue(rules);
  }
  // The detail page's link sends the moment as it shows it: read back in
  // that form. A time alone is shown as stored.
  RelatedValue phpRelatedValue(const std::string& datePattern) const override {
    if (facts().isTimeOfDay()) return {.number = false, .datePattern = "", .time = true};
    if (datePattern.empty()) return {};
    return {.number = false, .datePattern = facts().isDateTime() ? withShownTime(datePattern) : datePattern, .time = false};
  }
 protected:
  // MySQL stores a date year-month-day; on another server a date is text.
  FieldInput kindEntryInput(bool) const override { return FieldInput::TextInput; }
  bool kindKeepsPosted(Database database) const override { return database == Database::MySql; }
  SameValue kindSameValue() const override { return SameValue::Moment; }
  bool kindChecksEntry() const override { return true; }
  void writeKindEntryCheck(Printer& out, bool) const override {
    out.print(R"(if («input» == '') errors += 'Field «name:js» is a date.  Please enter a date in this field and try again.\n')");
  }
};

// MySQL matches dates written year-month-day only: the ASP page converts
// the visitor's date and keeps the typed one beside it ("old").
class DateFieldWriter : public OrderedFieldWriter {
 public:
  DateFieldWriter(const FieldKindRules& rules, const FieldNames& names) : OrderedFieldWriter(rules, names) {}

  // Besides the shared names, ASP's copy of the posted date as typed (a
  // MySQL date is rewritten in «var»).
  Printer::VarList variables() const override {
    Printer::VarList vars = OrderedFieldWriter::variables();
    vars.emplace_back("varOld", names().typedCopy);
    return vars;
  }

  // A time alone comes as MySQL writes it; a date and time keeps its time
  // (and its fraction of a second) after the date, so a form that shows it
  // stores it unchanged.
  void writePhpResultSelect(Printer& out, const std::string& datePattern) const override {
    if (facts().isTimeOfDay()) return;
    const std::string format = facts().isDateTime() && !datePattern.empty() ? withShownTime(datePattern) : datePattern;
    const std::string col = out.filled({}, "«col:sqlid,phpq»");
    out.print({{"shown", withFraction("date_format(" + col + ", '" + format + "')", col, format)}},
              R"($Query = $Query . ", «shown» as «col:sqlid,phpq»";)");
  }

 protected:
  // A day that is on the calendar, in the chosen format; a format the pages
  // do not know leaves the value as posted.
  void writePhpKindEntry(Printer& out, const EntryRules& rules, const PhpEntryTarget& target) const override {
    if (*rules.database != Database::MySql) {
      writePhpTextEntry(out, names(), rules, target);
      return;
    }
    if (facts().isTimeOfDay()) {
      writePhpTypedEntry(out, names(), rules, target, false, [&] { writePhpTimeValue(out, rules, target); });
      return;
    }
    const std::string letters = dateLetters(*rules.dateFormat);
    // The site's keloDate, or keloMoment where a time may follow the date.
    const std::string reason = facts().isDateTime() ? notADateTime(*rules.dateFormat) : notADate(*rules.dateFormat);
    const auto given = [&] {
      if (letters.empty()) {
        writePhpQuotedValue(out, target);
        return;
      }
      out.print(appending(target, {{"order", letters},
                                   {"rule", facts().isDateTime() ? "keloMoment" : "keloDate"},
                                   {"refusal", [&] { rules.refuse(reason); }},
                                   {"finer", [&] {
                                      if (facts().isDateTime()) writePhpFinerRefusal(out, rules, "$keloDay");
                                    }}}),
                R"(
        $keloDay = «rule»(«var», '«order»', 1);
        «finer»
        if ($keloDay != '')
        {
        «var» = $keloDay;
        «list» = «list» . "«prefix»'" . mysql_real_escape_string(«var», $Link) . "',";
        }
        else
        {
             «refusal»
        })");
    };
    writePhpTypedEntry(out, names(), rules, target, false, given);
  }
  // A time alone, as MySQL's TIME takes it (the site's keloTime): hours
  // (up to 838, a duration may pass a day), minutes and perhaps seconds.
  static void writePhpTimeValue(Printer& out, const EntryRules& rules, const PhpEntryTarget& target) {
    out.print(appending(target, {{"refusal", [&] { rules.refuse(std::string(kNotATime)); }},
                                 {"finer", [&] { writePhpFinerRefusal(out, rules, "$keloClock"); }}}),
              R"(
      $keloClock = keloTime(«var»);
      «finer»
      if ($keloClock != '')
      «list» = «list» . "«prefix»'" . mysql_real_escape_string($keloClock, $Link) . "',";
      else
      {
           «refusal»
      })");
  }
  // A date and time's or a TIME's fraction of a second finer than its
  // column keeps is refused by name (the site's keloUnfit), never cut or
  // rounded by the database: the branch before the value's own.
  static void writePhpFinerRefusal(Printer& out, const EntryRules& rules, const std::string& read) {
    out.print({{"read", read}, {"unfit", [&] { rules.refuseWith("$keloWhy"); }}}, R"(
      if («read» != '' && ($keloWhy = keloUnfit($keloColumns, '«col:php»', «read», false)) != '')
      {
           «unfit»
      }
      else)");
  }
  // ASP's: the branch after the value's form is refused.
  static void writeAspFinerRefusal(Printer& out, const EntryRules& rules, const std::string& read) {
    out.print({{"read", read},
               {"unfit", [&] { rules.refuseWith("keloUnfit(\"" + out.written("col:vb") + "\", " + read + ", False)"); }}},
              R"(
      ElseIf keloUnfit("«col:vb»", «read», False) <> "" Then
           «unfit»)");
  }
  // A date is read from its parts in the project's order; a time alone is
  // stored as typed once it reads as one. A format the pages do not know
  // (the run refuses it) leaves a date as typed, as PHP's page does: no
  // second reading of it by the web server's locale.
  void writeAspKindEntry(Printer& out, const EntryRules& rules, const AspEntryTarget& target) const override {
    const auto order = dateOrderOf(*rules.dateFormat);
    if (*rules.database != Database::MySql && *rules.accessDates && facts().isDateTime() && order) {
      writeAspDatePartsEntry(out, rules, target, *order, StoredForm::AccessMoment);
      return;
    }
    if (*rules.database != Database::MySql) {
      writeAspTextEntry(out, names(), rules, target);
      return;
    }
    if (order && !facts().isTimeOfDay()) {
      writeAspDatePartsEntry(out, rules, target, *order,
                             facts().isDateTime() ? StoredForm::MysqlMoment : StoredForm::MysqlDate);
      return;
    }
    // A time alone, or a date of a format the pages do not know.
    const auto read = [&] {
      out.print(R"(«varOld» = Trim(Request.Form("«key»") & ""))");
      if (*rules.stripIt) out.print(R"(«varOld» = Replace(«varOld», "\#", "#"))");
      out.print(R"(«var» = Trim(«varOld»))");
    };
    const std::string reason(kNotATime);
    // A time as MySQL's TIME takes it (a duration may pass a day or fall
    // below zero), by the site's keloTime as the PHP page reads it: never
    // the server's idea of a time of day.
    const auto given = [&] {
      if (!facts().isTimeOfDay()) {
        out.print(appending(target, {{"text", *target.text}}), R"(«list» = «list» + "«prefix»'" + «text» + "',")");
        return;
      }
      out.print(appending(target, {{"text", *target.text},
                                   {"refusal", [&] { rules.refuse(reason); }},
                                   {"finer", [&] { writeAspFinerRefusal(out, rules, "keloWhenAt"); }}}),
                R"(
        keloWhenAt = keloTime(«var»)
        If keloWhenAt = "" Then
             «refusal»
        «finer»
        Else
             «var» = keloWhenAt
             «list» = «list» + "«prefix»'" + «text» + "',"
        End If)");
    };
    writeAspTypedEntry(out, names(), rules, read, given);
  }
  // How a date read from its parts is written into the statement.
  enum class StoredForm {
    AccessMoment,  // #year-mm-dd hh:mm:ss#, the day alone when no time was typed
    MysqlDate,     // 'year-mm-dd', no time taken
    MysqlMoment,   // 'year-mm-dd hh:mm:ss.fraction', the day alone when no time was typed
  };
  // A date as the PHP pages read it, whatever the web server's locale: the
  // site's keloDate (a day on the calendar with its parts in the project's
  // order, a four-digit year: Access from 100, as Jet keeps dates; MySQL
  // from 1), or keloMoment where the column keeps a time of day after it
  // (on MySQL with a fraction of a second).
  void writeAspDatePartsEntry(Printer& out, const EntryRules& rules, const AspEntryTarget& target, const DateOrder& order,
                              StoredForm stored) const {
    const bool withTime = stored != StoredForm::MysqlDate;
    const auto read = [&] {
      if (stored == StoredForm::AccessMoment) {
        out.print(R"(«var» = Trim(Request.Form("«key»") & ""))");
        return;
      }
      out.print(R"(«varOld» = Trim(Request.Form("«key»") & ""))");
      if (*rules.stripIt) out.print(R"(«varOld» = Replace(«varOld», "\#", "#"))");
      out.print("«var» = «varOld»");
    };
    const std::string reason = withTime ? notADateTime(*rules.dateFormat) : notADate(*rules.dateFormat);
    // The date (and time) as the database writes it.
    const auto value = [&] {
      if (stored == StoredForm::AccessMoment) {
        out.print(appending(target), R"(«list» = «list» + "«prefix»#" + keloWhenDay + "#,")");
        return;
      }
      // The page goes on with the value as the database writes it.
      out.print("«var» = keloWhenDay");
      out.print(appending(target), R"(«list» = «list» + "«prefix»'" + «var» + "',")");
    };
    const auto given = [&] {
      out.print({{"order", std::string(order.letters)},
                 {"least", stored == StoredForm::AccessMoment ? "100" : "1"},
                 {"rule", withTime ? "keloMoment" : "keloDate"},
                 {"refusal", [&] { rules.refuse(reason); }},
                 // An Access date keeps no fraction of a second: the only
                 // point keloMoment's answer may hold.
                 {"fraction", [&] {
                    if (stored == StoredForm::MysqlMoment) writeAspFinerRefusal(out, rules, "keloWhenDay");
                    if (stored != StoredForm::AccessMoment) return;
                    out.print({{"refusalAgain", [&] { rules.refuse(reason); }}}, R"(
        ElseIf InStr(keloWhenDay, ".") > 0 Then
             «refusalAgain»)");
                  }},
                 {"value", value}},
                R"(
        keloWhenDay = «rule»(«var», "«order»", «least»)
        If keloWhenDay = "" Then
             «refusal»
        «fraction»
        Else
             «value»
        End If)");
    };
    writeAspTypedEntry(out, names(), rules, read, given);
  }
  // A criterion not in the project's form is named and finds nothing
  // (the page's keloDateForm reads it; a date and time's box also takes a
  // time after the date: the page's keloMomentForm).
  void writeAspDateFormCheck(Printer& out, const SearchRules& rules, const std::string& var, bool upper) const {
    if (!dateOrderOf(*rules.dateFormat)) return;
    const bool moment = facts().isDateTime();
    const std::string reason = moment ? notADateTimeSearched(*rules.dateFormat) : notADate(*rules.dateFormat);
    const auto finer = [&] {
      writeAspFinerRead(out, "keloMoment(" + var + ", \"" + std::string(dateOrderOf(*rules.dateFormat)->letters) + "\", 1)",
                        upper);
    };
    const auto scope = out.withVars({{"bound", var},
                                     {"form", moment ? "keloMomentForm" : "keloDateForm"},
                                     {"refusal", refusalNaming(searchBoxLabel(facts(), upper), reason)}});
    if (!moment || *rules.database != Database::MySql) {
      out.print(R"(
        If «bound» <> "" Then
             If Not «form»(«bound») Then keloRefused = keloRefused & "«refusal:vb»" & vbCrLf
        End If)");
      return;
    }
    out.print({{"finer", finer}}, R"(
      If «bound» <> "" Then
           If Not «form»(«bound») Then
                keloRefused = keloRefused & "«refusal:vb»" & vbCrLf
           «finer»
           End If
      End If)");
  }
  // A MySQL date and time's or TIME's criterion finer than the decimals of
  // a second its column keeps is named (the site's keloUnfit): no value of
  // the column holds it. read: the criterion as the database reads it.
  void writeAspFinerRead(Printer& out, const std::string& read, bool upper) const {
    out.print({{"read", read}, {"name", facts().name}, {"label", searchBoxLabel(facts(), upper)}}, R"(
      ElseIf keloUnfit("«name:vb»", «read», False) <> "" Then
           keloRefused = keloRefused & "«label:vb»: " & keloUnfit("«name:vb»", «read», False) & vbCrLf)");
  }
  // MySQL: the visitor's date into year-month-day, and a date and time's
  // time after it when one was typed.
  std::string aspMysqlDate(const std::string& bound, const std::string& typed, const SearchRules& rules) const {
    // The site's keloDate or keloMoment (as the box's check read it), in
    // the project's order, from MySQL's least year.
    if (const auto order = dateOrderOf(*rules.dateFormat)) {
      return bound + " = " + (facts().isDateTime() ? "keloMoment(" : "keloDate(") + typed + ", \"" +
             std::string(order->letters) + "\", 1)";
    }
    // A format the pages do not know (the run refuses it): as typed, as
    // PHP's search keeps it.
    return bound + " = " + typed;
  }
  // A time of day's box (each bound's) is read as MySQL's TIME takes it,
  // as the PHP page reads it (the site's keloTime), and goes on as it
  // reads it: its ends trimmed.
  void writeAspTimeRead(Printer& out, const std::string& var, bool upper) const {
    out.print({{"bound", var},
               {"refusal", refusalNaming(searchBoxLabel(facts(), upper), kNotATime)},
               {"finer", [&] { writeAspFinerRead(out, "keloTime(" + var + ")", upper); }}},
              R"(
      If «bound» <> "" Then
           If keloTime(«bound») = "" Then
                keloRefused = keloRefused & "«refusal:vb»" & vbCrLf
           «finer»
           Else
                «bound» = keloTime(«bound»)
           End If
           newID = 1
      End If)");
  }
  void writeAspKindRead(Printer& out, const SearchRules& rules) const override {
    const FieldNames& names = this->names();
    if (facts().isTimeOfDay() && *rules.database == Database::MySql) {
      writeAspTimeRead(out, names.variable, false);
      if (!facts().isRange()) return;
      out.line(R"(«var2» = Trim(keloRequestValue("«key2»")))");
      writeAspTimeRead(out, names.upper, true);
      return;
    }
    writeAspDateFormCheck(out, rules, names.variable, false);
    if (!facts().isRange()) {
      if (*rules.database != Database::MySql) {
        writeAspNewSearchTest(out, names.variable);
        return;
      }
      out.print({{"converted", aspMysqlDate(names.variable, names.variable, rules)}}, R"(
        If «var» <> "" Then
         «converted»
         newID = 1
        End If
      )");
      return;
    }
    // Each bound is kept as typed in its copy (declareAsp), then rewritten.
    const auto converted = [this, &out, &rules](const std::string& bound, const std::string& copy) -> Printer::Callback {
      return [this, &out, &rules, bound, copy] {
        if (*rules.database != Database::MySql) return;
        out.print({{"bound", bound}, {"copy", copy}, {"converted", aspMysqlDate(bound, copy, rules)}}, R"(
          «copy» = «bound»
           «converted»
        )");
      };
    };
    out.print({{"lowerConverted", converted(names.variable, names.typedCopy)},
               {"upperConverted", converted(names.upper, names.upperTypedCopy)},
               {"rangeCheck", [&] { writeAspDateFormCheck(out, rules, names.upper, true); }}},
              R"(
      If «var» <> "" Then
      «lowerConverted»
       newID = 1
      End If
      «var2» = Trim(keloRequestValue("«key2»"))
      «rangeCheck»
      If «var2» <> "" Then
      «upperConverted»
       newID = 1
      End If
    )");
  }
  // A box takes what its hint shows: a time of day, a date, or a date with
  // or without a time.
  void writePhpKindRead(Printer& out, const SearchRules& rules, const PhpSource& from) const override {
    OutsideText label = searchBoxLabel(facts(), false);
    const auto read = [&] {
      if (facts().isTimeOfDay()) {
        writePhpTimeReadBlock(out, rules, from, label);
      } else {
        writePhpDateReadBlock(out, rules, from, label, facts().isDateTime());
      }
    };
    read();
    label = searchBoxLabel(facts(), true);
    for (int i = 0; i < facts().rangeCount; ++i) {
      const auto upper = upperFrame(out);
      read();
    }
  }
  // A time of day is the moment itself; a day matches as text.
  void writePhpKindCondition(Printer& out, const PhpSource& from) const override {
    if (facts().isTimeOfDay() && !facts().isRange()) {
      writePhpEqualCondition(out, from);
      return;
    }
    OrderedFieldWriter::writePhpKindCondition(out, from);
  }
  // Access writes date literals between # marks.
  // A date and time matches a whole day: up to the next day's midnight.
  void writeAspKindCondition(Printer& out, const SearchRules& rules) const override {
    const bool access = *rules.database == Database::Access;
    NextDay next;
    if (facts().isDateTime()) {
      if (access) {
        next = {"DateAdd('d', 1, ", ")"};
      } else if (*rules.database == Database::MySql) {
        next = {"DATE_ADD(", ", INTERVAL 1 DAY)"};
      } else {
        next = {"DATEADD(day, 1, ", ")"};
      }
    }
    if (access) {
      writeAspEqualOrBetween(out, names(), facts().isRange(), "#", "sqlAccessDate", next);
    } else {
      writeAspEqualOrBetween(out, names(), facts().isRange(), "'", "sqlText", next);
    }
  }
};

}  // namespace

std::unique_ptr<const FieldKindRules> dateFieldRules(const FieldFacts& facts) {
  return std::make_unique<const DateFieldRules>(facts);
}

std::unique_ptr<FieldKindWriter> dateFieldWriter(const FieldKindRules& rules, const FieldNames& names) {
  return std::make_unique<DateFieldWriter>(rules, names);
}

}  // namespace kelo
