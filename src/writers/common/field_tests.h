// A question the record pages ask about a field name, an exact,
// case-sensitive comparison with every item of a project list: the answer
// of the field's facts (field_facts.h).
#pragma once

#include <string_view>

namespace kelo {

class ProjectModel;

// One of the page fields: the fields the detail and edit pages show and the
// edit form posts (the Fields page's detail list).
bool isDetailField(const ProjectModel& model, std::string_view name);

}  // namespace kelo
