// Puts a project's saved choices back into freshly read field lists: the
// staged labels and tooltips, and the ticks the mirror lists remember.
#pragma once

#include <string>
#include <vector>

#include "model/controls.h"

namespace kelo {
class ProjectModel;
}

namespace kelo::schema {

// The whole pass, run by the field reader after the lists are filled. Neither
// the staging lists nor the mirrors change.
void restoreSavedChoices(ProjectModel& model);

// Label entry as it comes back from a staged one: the field and its label
// (a line without a comma labels the field with its name; a label loses
// what follows its first comma).
std::string restoredLabelEntry(const std::string& staged);
// Tooltip entry as it comes back: the field alone when it has no tooltip,
// else field "," tooltip with the tooltip's commas kept.
std::string restoredTooltipEntry(const std::string& staged);

// The mirror's fields ticked and moved to the front in the mirror's order;
// the other fields follow in their order.
std::vector<CheckList::Item> tickInMirrorOrder(std::vector<CheckList::Item> items,
                                               const std::vector<std::string>& mirror);
// The mirror's fields ticked where they stand.
std::vector<CheckList::Item> tickInPlace(std::vector<CheckList::Item> items,
                                         const std::vector<std::string>& mirror);

}  // namespace kelo::schema
