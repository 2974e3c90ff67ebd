#include "ui/page_chrome.h"

namespace kelo {
namespace {

using P = PageId;

// One row a page, in the pages' order: the heading, the Back, Help, Close
// and Next buttons (a true: a double click presses it again) and the side
// panel's word.
constexpr std::array<PageChrome, 15> kPageChrome{{
    {P::Start, "WELCOME TO Kelo", {}, {"startHelp", true}, {"startClose", true}, {"startNext", true}, "Welcome"},
    {P::Load, "LOAD / NEW PROJECT", {}, {"loadHelp", true}, {"loadClose", true}, {"loadNext"}, "Project"},
    {P::Database, "DATABASE INFORMATION", {"databaseBack"}, {"dbHelp", true}, {"dbFileNameClose"}, {"databaseNext"},
     "Database"},
    {P::Tables, "TABLE INFORMATION", {"tableInfoBack"}, {"tableInfoHelp", true}, {"tableInfoClose"},
     {"tableInfoNext"}, "Table"},
    {P::Fields, "FIELD OPTIONS", {"fieldsInfoBack"}, {"fieldsInfoHelp", true}, {"fieldsInfoClose"},
     {"fieldsInfoNext"}, "Fields"},
    {P::MySQL, "MySQL OPTIONS", {"fieldsInfoBack"}, {"fieldsInfoHelp", true}, {"fieldsInfoClose"},
     {"fieldsInfoNext"}, "MySQL"},
    {P::Formatting, "FIELD DISPLAY OPTIONS", {"formattingBack"}, {"formattingHelp", true}, {"formattingClose"},
     {"formattingNext"}, "Display"},
    {P::Advanced, "ADVANCED OPTIONS", {"AdvancedBack"}, {"AdvancedHelp", true}, {"AdvancedClose"}, {"AdvancedNext"},
     "Advanced"},
    {P::DropDown, "DROPDOWN OPTIONS", {"dropdownBack"}, {"dropdownHelp", true}, {"dropdownClose"}, {"dropdownNext"},
     "Dropdowns"},
    {P::Relations, "RELATIONS", {"relationsBack"}, {"relationsHelp", true}, {"relationsClose"}, {"relationsNext"},
     "Relations"},
    {P::Design, "DESIGN OPTIONS", {"colorsBack"}, {"colorsHelp", true}, {"colorsClose"}, {"colorsNext"}, "Design"},
    {P::Options, "ADDITIONAL OPTIONS", {"loginBack"}, {"loginHelp", true}, {"loginClose"}, {"loginNext"}, "Options"},
    {P::Generate, "GENERATE FILES", {"generateBack"}, {"generateHelp", true}, {"generateClose"}, {"generateNext"}, ""},
    {P::FTP, "FILE UPLOADING", {"ftpBack", true}, {"ftpHelp", true}, {"FTPClose", true}, {"ftpNext"}, "Upload"},
    {P::Save, "SAVE PROJECT", {"saveBack"}, {"saveHelp", true}, {"saveClose"}, {}, "Save"},
}};

constexpr bool inThePagesOrder() {
  for (std::size_t i = 0; i < kPageChrome.size(); ++i)
    if (static_cast<std::size_t>(kPageChrome[i].page) != i) return false;
  return true;
}
static_assert(inThePagesOrder(), "the page chrome is not in the pages' order");

}  // namespace

const std::array<PageChrome, 15>& allPageChrome() { return kPageChrome; }

const PageChrome& pageChrome(PageId page) { return kPageChrome[static_cast<std::size_t>(page)]; }

}  // namespace kelo
