#include "writers/common/field_tests.h"

#include "writers/common/field_facts.h"

namespace kelo {

bool isDetailField(const ProjectModel& model, std::string_view name) { return fieldFacts(model, name).chosen; }

}  // namespace kelo
