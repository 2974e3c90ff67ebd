#include "model/projectfile/project_reader.h"

#include <optional>

#include "model/design_samples.h"
#include "model/labels_tooltips.h"
#include "services/dialogs.h"
#include "base/page_file_name.h"
#include "base/errors.h"
#include "model/project_model.h"
#include "model/projectfile/line_places.h"
#include "model/projectfile/record_cursor.h"
#include "model/projectfile/record_table.h"
#include "model/projectfile/values.h"
#include "base/text.h"

namespace kelo {

namespace {

constexpr int kMaxLineCounter = 32767;

MessageBoxRequest errorBox(std::string prompt, std::string title, ShadowLevel shadowLevel) {
  MessageBoxRequest box;
  box.prompt = std::move(prompt);
  box.style = MessageStyle::Critical;
  box.title = std::move(title);
  box.shadowLevel = shadowLevel;
  return box;
}

class Reader {
 public:
  Reader(ProjectModel& m, Dialogs& dialogs, const ErrorLog& log) : m_(m), dialogs_(dialogs), log_(log) {}

  void run(const std::string& path) {
    m_.shared.misplacedLines.clear();
    m_.shared.loadFailure.clear();
    // Outlives the try: a failure names the line the cursor stopped at.
    std::optional<RecordCursor> cursor;
    try {
      preparePages();
      cursor.emplace(RecordCursor::open(path, "kelogen"));
      cursor_ = &*cursor;
      for (const RecordSpec& r : projectRecords()) record(r);
      finish();
      cursor_ = nullptr;
    } catch (const KeloError& error) {
      if (cursor_ && cursor_->lineNumber() > 0)
        // The line as written, once, and what the record is.
        m_.shared.loadFailure = "line " + std::to_string(cursor_->lineNumber()) + " (\"" + lastLine_ + "\", " +
                                recordLabel_ + "): " + error.description();
      else
        m_.shared.loadFailure = error.description();
      cursor_ = nullptr;
      fail(error);
    }
    m_.shared.projectChanged = false;
  }

 private:
  // Reads one line that the trace counts and names.
  const std::string& read(const RecordSpec& r) {
    const std::string& line = cursor_->next();
    lastLine_ = shownLine(r, line);
    if (r.traceStyle != TraceStyle::NoLineNumber) {
      if (++counter_ > kMaxLineCounter) throw KeloError(ErrorNumber::Overflow, "kelogen", "Overflow");
    }
    trace(r, line);
    return line;
  }

  void trace(const RecordSpec& r, const std::string& line) {
    std::string value = recordValue(r, line);
    if (r.traceStyle == TraceStyle::Masked && !value.empty()) value = "****";
    if (r.traceStyle == TraceStyle::NoValue) value.clear();
    std::string head = r.traceStyle == TraceStyle::NoLineNumber ? std::string()
                                                                 : "Line " + std::to_string(counter_) + ": ";
    recordLabel_ = std::string(r.label);
    traceRecord_ = recordLabel_ + std::string(r.sep) + value;
    trace_ = head + traceRecord_;
  }

  void preparePages() {
    m_.frmFields.copyAll.setVisible(true);
    RelationsPage& rel = m_.frmRelations;
    for (Control* c : std::initializer_list<Control*>{
             &rel.relatedTablesList, &rel.relatedTable, &rel.relatedTableLabel, &rel.chooseRelatedProjectName,
             &rel.fieldsToRelateTo, &rel.fieldLabel2, &rel.fieldToRelateTo, &rel.relatedTablesFieldsList,
             &rel.fieldsToRelate, &rel.addRelation})
      c->setVisible(true);
    DropDownPage& dd = m_.frmDropDown;
    for (Control* c : std::initializer_list<Control*>{
             &dd.dropdownFieldsList, &dd.dropdownFieldLabel, &dd.dropdownField, &dd.linkedTablesList,
             &dd.linkedTableLabel, &dd.linkedTable, &dd.linkedFieldsList, &dd.LinkedDisplayList, &dd.LinkedDisplay,
             &dd.selectedDropDownList, &dd.linkedFieldLabel, &dd.linkedField})
      c->setVisible(true);

    m_.frmDesign.omitheadercheck.setValue(0);
    m_.frmDesign.personalfooter.setText("");
    m_.frmDesign.personalheader.setText("");
    m_.frmDatabase.dbserverName.setText("");
    m_.frmSave.yoursite.setText("");
    m_.frmDatabase.MySQLCheck.setValue(0);
    m_.frmDesign.templates.setListIndex(8);
    m_.frmLoad.mySqlOption.select();
  }

  void record(const RecordSpec& r) {
    switch (r.record()) {
      case Record::GenerateDrive: readGenerateLocation(); return;
      case Record::GeneratePath: return;  // read with the drive
      case Record::SaveDrive: readSaveLocation(); return;
      case Record::SavePath: return;  // read with the drive
      default: break;
    }
    if (isListForm(r.form)) {
      list(r);
      return;
    }
    const std::string& line = read(r);
    // A line that carries another line's label means the lines from here on
    // are read in the wrong places: the first one is named.
    if (!shifted_) {
      if (const auto why = misplacedLine(r, line)) {
        shifted_ = true;
        misplaced(r, line, *why);
      }
    }
    // The advanced query switch is written but never read back: the Fields
    // page keeps its own setting.
    if (r.is(Record::UseAdvancedQuery)) return;
    const std::string value = recordValue(r, line);
    setControl(r, line, value);
    afterRecord(r.record(), value);
  }

  // The record's own control takes the line, or its value, in the record's
  // form.
  void setControl(const RecordSpec& r, const std::string& line, const std::string& value) {
    switch (r.form) {
      case RecordForm::Text: m_.get<TextBox>(r.control).setText(value); break;
      case RecordForm::CheckBox: m_.get<CheckBox>(r.control).setValue(toInteger16(value)); break;
      case RecordForm::Option: m_.get<OptionButton>(r.control).setValue(value == "1"); break;
      case RecordForm::TrueFalse:
        if (r.item >= 0)
          m_.get<CheckList>(r.control).setChecked(static_cast<std::size_t>(r.item), toBoolean(value));
        else
          m_.get<OptionButton>(r.control).setValue(toBoolean(value));
        break;
      case RecordForm::RGB: {
        const RgbTriple colour = toRgb(line);
        m_.designRgb[*r.colour] = colour;
        paintRecordColour(m_.frmDesign, r.number, colour);
        break;
      }
      case RecordForm::ListIndex: {
        const int index = toInteger16(value);
        m_.get<ListBox>(r.control).setListIndex(r.is(Record::TemplateChoice) && index < 0 ? 8 : index);
        break;
      }
      case RecordForm::Alignment: {
        const auto& words = alignmentWords();
        for (std::size_t i = 0; i < words.size(); ++i)
          if (value == words[i]) m_.frmFormatting.tooltipAlignList.setListIndex(static_cast<int>(i));
        break;
      }
      case RecordForm::WholeLine:
        m_.get<TextBox>(r.control).setText(line);
        databaseLocation_[r.number - static_cast<int>(Record::DatabaseDrive)] = line;
        break;
      case RecordForm::CheckBoxNumber: {
        // The pages' language: a check box's third (greyed) state means
        // no language, and the run would write ASP pages unasked.
        const int value = toInteger16(line);
        if (value != 0 && value != 1)
          throw KeloError(ErrorNumber::InvalidPropertyValue, std::string(r.control),
                          "the pages' language is 1 (PHP) or 0 (ASP), not " + std::to_string(value));
        m_.get<CheckBox>(r.control).setValue(value);
        break;
      }
      case RecordForm::Banner: m_.frmLoad.loadedVersion.setText(line); break;
      case RecordForm::ItemList:
      case RecordForm::PlainList: break;
    }
  }

  // What some records do besides setting their own control.
  void afterRecord(Record record, const std::string& value) {
    switch (record) {
      case Record::DatabaseFile: m_.frmDatabase.chosenDBFile.setText(databaseLocation_[2]); break;
      case Record::SqlServerCheck:
        if (m_.frmDatabase.sqlServerCheck.value() == 1) m_.frmLoad.databaseType.setText("sql");
        break;
      case Record::LoginUserName: m_.frmOptions.adminUserLoaded.setText(value); break;
      case Record::LoginPassword: m_.frmOptions.adminPasswordLoaded.setText(value); break;
      case Record::HyperlinkPopup: {
        OptionsPage& o = m_.frmOptions;
        o.normalHyperlink.setValue(!o.email.value() && !o.hyperlinkPopupCheck.value());
        break;
      }
      case Record::MySqlCheck:
        if (value == "1") {
          m_.frmLoad.databaseType.setText("mysql");
          m_.frmLoad.mySqlOption.select();
        }
        break;
      case Record::DatabaseName: m_.frmDatabase.dblabel.setCaption(m_.frmDatabase.dbName.text()); break;
      case Record::ProjectFileName: m_.frmLoad.loadDocument.setCaption(m_.frmLoad.projectFile.text()); break;
      case Record::DatabaseType:
        selectDatabaseType(value);
        checkDatabaseLocation();
        break;
      case Record::GenerateAdminPages:
        if (m_.frmGenerate.generateAdminCheck.value() == 1) m_.shared.adminPagesWanted = true;
        break;
      default: break;
    }
  }

  void selectDatabaseType(const std::string& type) {
    if (type == "access") m_.frmLoad.accessOption.select();
    if (type == "sql") m_.frmLoad.sqlServerOption.select();
    if (type == "mysql") m_.frmLoad.mySqlOption.select();
  }

  void list(const RecordSpec& r) {
    ListBox* target = &m_.get<ListBox>(r.control);
    switch (r.record()) {
      case Record::DisplayFields: target = &m_.frmFormatting.projectDisplayFields; break;
      case Record::EditFormTooltips: target = &m_.frmFormatting.projectDisplayFieldsEF; break;
      case Record::SearchFormTooltips: target = &m_.frmFormatting.projectDisplayFieldsSF; break;
      case Record::SearchColumns:
        m_.frmAdvanced.chooseWhereField.clear();
        m_.frmFields.searchColumnTypeList.clear();
        break;
      default: break;
    }
    target->clear();
    for (;;) {
      const std::string& line = read(r);
      if (line == kListEnd) break;
      if (const auto why = misplacedLine(r, line)) {
        misplaced(r, line, *why);
        if (leftOutWhenMisplaced(r)) continue;
      }
      target->addItem(entry(r, line));
      if (r.is(Record::FieldNames)) m_.frmFields.fieldTypesList.clear();
      if (r.is(Record::SearchColumns)) {
        m_.frmAdvanced.chooseWhereField.addItem(getListItem(1, line));
        m_.frmFields.searchColumnTypeList.clear();
      }
    }
  }

  void misplaced(const RecordSpec& r, const std::string& line, const std::string& why) {
    m_.shared.misplacedLines.push_back(misplacedLineText(cursor_->lineNumber(), shownLine(r, line), why));
  }

  // A line of names typed by hand as "a, b, c": no column or table name of
  // MySQL or Access ends in a blank, and none begins with one that a
  // project could name, so the blanks around the commas go.
  static std::string namesWithoutBlanks(const std::string& line) {
    std::string out;
    std::size_t from = 0;
    for (;;) {
      const std::size_t comma = line.find(',', from);
      std::string item = line.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
      const auto first = item.find_first_not_of(" \t");
      const auto last = item.find_last_not_of(" \t");
      out += first == std::string::npos ? std::string() : item.substr(first, last - first + 1);
      if (comma == std::string::npos) return out;
      out += ',';
      from = comma + 1;
    }
  }

  static std::string entry(const RecordSpec& r, const std::string& line) {
    if (r.form == RecordForm::ItemList) return getListItem(1, line);
    switch (r.record()) {
      case Record::DropDowns: {  // a drop-down without a display field shows its value field
        const std::string names = namesWithoutBlanks(line);
        return countItems(names) == 3 ? names + "," + getListItem(3, names) : names;
      }
      case Record::Relations: return namesWithoutBlanks(line);
      case Record::DisplayFields: return entryOf(fieldLabelOf(line));
      case Record::EditFormTooltips:
      case Record::SearchFormTooltips: return entryOf(fieldTooltipOf(line));
      default: return line;
    }
  }

  static int countItems(const std::string& line) {
    int n = 1;
    for (char c : line) n += c == ',' ? 1 : 0;
    return n;
  }

  // The Generate page's drive and folder; a place that no
  // longer exists leaves the page as it was.
  void readGenerateLocation() {
    std::string folder;
    m_.frmGenerate.missingFolder.clear();
    try {
      const std::string drive = recordValue(projectRecord(static_cast<int>(Record::GenerateDrive)), cursor_->next());
      folder = recordValue(projectRecord(static_cast<int>(Record::GeneratePath)), cursor_->next());
      m_.frmGenerate.generateDrive.setDrive(drive);
      m_.frmGenerate.generateDir.setPath(folder);
    } catch (const KeloError&) {
      m_.frmGenerate.missingFolder = folder;
    }
  }

  // Records 17 and 18 are not used: the Save page follows the Load page's folder.
  void readSaveLocation() {
    try {
      cursor_->next();
      cursor_->next();
      m_.frmSave.saveDrive.setDrive(m_.frmLoad.LoadDrive.drive());
      m_.frmSave.saveDir.setPath(m_.frmLoad.LoadDir.path());
    } catch (const KeloError&) {
    }
  }

  // An Access file named in the project must still be where the project says.
  void checkDatabaseLocation() {
    if (m_.frmDatabase.dsnCheck.value() != 1 || !m_.frmLoad.accessOption.value()) return;
    const std::string& folder = databaseLocation_[1];
    const std::string& file = databaseLocation_[2];
    const std::string path = folder.empty() || folder.back() == '/' ? folder + file : folder + "/" + file;
    auto plainBox = [this](const std::string& prompt) {
      MessageBoxRequest box = errorBox(prompt, "Kelo!", ShadowLevel::Light);
      box.plainBox = true;
      box.noPointer = true;
      dialogs_.msgBox(box);
    };
    if (!pathExists(path)) {
      plainBox("Database file is unavailable.  Please a load a new file when you advance to the Database screen.");
      return;
    }
    try {
      m_.frmDatabase.databaseDrive.setDrive(databaseLocation_[0]);
    } catch (const KeloError&) {
      dialogs_.msgBox(
          errorBox("Database drive is unavailable. Please load a new file when you advance to the Database screen.",
                   "Database Error", ShadowLevel::Light));
    }
    try {
      m_.frmDatabase.databaseDir.setPath(folder);
      m_.frmDatabase.databaseFile.setPath(folder);
    } catch (const KeloError&) {
      dialogs_.msgBox(
          errorBox("Database path is unavailable. Please load a new file when you advance to the Database screen.",
                   "Database Error", ShadowLevel::Light));
    }
    savedDatabaseFile_ = file;
    try {
      m_.frmDatabase.databaseFile.setFileName(file);
    } catch (const KeloError&) {
      plainBox("Database file is unavailable.  Please load a new file when you advance to the Database screen.");
    }
  }

  void finish() {
    FormattingPage& f = m_.frmFormatting;
    for (std::size_t i = 0; i < 3; ++i) f.dateFormattingList.setChecked(i, false);
    const std::string& format = f.chosenDateFormat.text();
    for (std::size_t i = 0; i < 3; ++i)
      if (format == f.dateFormattingList.items()[i].text) f.dateFormattingList.setChecked(i, true);

    DesignPage& d = m_.frmDesign;
    if (d.SearchResultsVerticalCheck.value() == 1)
      d.resultsRowsOption.select();
    else
      d.resultsColumnsOption.select();
    paintMenuColour(d, m_.designRgb[DesignElement::menuRgb]);
    m_.frmDatabase.databaseNext.setVisible(true);
    copySampleColours(d);

    const std::string& project = m_.frmLoad.projectFile.text();
    m_.shared.pageBaseName = pageBaseNameOf(project, m_.frmTables.tableName.text());
    m_.frmLoad.loadDocument.setCaption(m_.shared.pageBaseName);
    // The project's names are held against its database when its table is
    // read next.
    m_.shared.namesUnchecked = true;
    m_.shared.tableColumnsRead.clear();
    m_.shared.loadOk = true;
  }

  void fail(const KeloError& error) {
    // A file that ends early (an older version's) never reaches its database
    // type record, though its check boxes already named the type: select it,
    // so the pages agree with what saving them writes back.
    selectDatabaseType(m_.frmLoad.databaseType.text());
    log_.append(error, trace_);
    const std::string logPath = log_.path().string();
    if (error.number() == ErrorNumber::InputPastEnd)
      dialogs_.msgBox(errorBox(
          "Your project file appears to have been created with an older version of Kelo.  This project file may be "
          "incompatible.  An error file has been generated at " +
              logPath,
          "Kelo Error", ShadowLevel::Dark));
    if (error.number() == ErrorNumber::DeviceUnavailable)
      dialogs_.msgBox(errorBox(
          "The path reference in your project file does not exist anymore. An error file has been generated at " +
              logPath,
          "Kelo Error", ShadowLevel::Dark));
    const std::string& folder = m_.frmDatabase.databaseDir.path();
    if (!folder.empty() && !savedDatabaseFile_.empty())
      dialogs_.msgBox(errorBox("Please verify that your database file is located at:" + m_.shared.crlf +
                                   m_.shared.crlf + folder + "/" + savedDatabaseFile_,
                               "Load Project Error", ShadowLevel::Light));
  }

  ProjectModel& m_;
  Dialogs& dialogs_;
  const ErrorLog& log_;
  RecordCursor* cursor_ = nullptr;
  int counter_ = 0;
  std::string trace_;
  // The record alone, for the message that names the file's own line
  // number (the trace's count of records is another).
  std::string traceRecord_;
  std::string recordLabel_;
  std::string lastLine_;
  bool shifted_ = false;
  std::string databaseLocation_[3];
  std::string savedDatabaseFile_;
};

}  // namespace

void loadProject(ProjectModel& model, const std::string& path, Dialogs& dialogs, const ErrorLog& log) {
  // Cascades between pages stay quiet while the file sets the pages: a record
  // read later must not undo one read earlier.
  struct Reading {
    bool& flag;
    bool before;
    explicit Reading(bool& f) : flag(f), before(f) { flag = true; }
    ~Reading() { flag = before; }
  } reading(model.shared.readingProject);
  Reader(model, dialogs, log).run(path);
}

}  // namespace kelo
